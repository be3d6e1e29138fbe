#pragma once

#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "protocol/session.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QProgressBar;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class IconGlyph;
class ScreenContext;
class SectionHeader;
class TransferEngine;

// How a row shows a state: the label, the icon and the colour.
struct SendStateLook {
    QString label;
    QString icon;
    ColorPick color;
};
SendStateLook sendStateLook(TransferState state, const ScreenContext& context);
// The row's title: the first file's relative path, else the first directory.
QString sendRowTitle(const TransferSession& session);
// The list box's height for `rows` rows: 67 each, at most 240.
int recentSendsHeight(int rows);
// The outgoing sessions of an engine's list, in its order.
QList<TransferSession> outgoingSessions(const QList<TransferSession>& sessions);

// One outgoing transfer in one compact row: arrow, title over the peer's alias, the status,
// a cancel button while it runs and its progress while it transfers.
class SendTransferRow : public QWidget {
    Q_OBJECT
public:
    SendTransferRow(ScreenContext& context, const TransferSession& session, TransferEngine* transfers,
                    QWidget* parent = nullptr);
    void setSession(const TransferSession& session);
    const TransferSession& session() const { return session_; }
    TextLabel* titleLabel() const { return title_; }
    TextLabel* aliasLabel() const { return alias_; }
    TextLabel* statusLabel() const { return status_; }
    QString statusTooltip() const;
    QToolButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void apply();

    ScreenContext& context_;
    TransferSession session_;
    QPointer<TransferEngine> transfers_;
    TextLabel* title_;
    TextLabel* alias_;
    IconGlyph* icon_ = nullptr;
    QWidget* statusBox_;
    TextLabel* status_;
    QToolButton* cancel_;
    QProgressBar* progress_;
    QString iconName_;
};

// The outgoing transfers the engine knows, from its current sessions and then its session
// stream; nothing at all when there is none.
class RecentSends : public QWidget {
    Q_OBJECT
public:
    explicit RecentSends(ScreenContext& context, QWidget* parent = nullptr);
    ~RecentSends() override;
    QList<SendTransferRow*> rows() const;
    QScrollArea* listBox() const { return box_; }
    // Applies what the stream brought now (tests).
    void syncNow();

private:
    void sync();

    ScreenContext& context_;
    QList<TransferSession> sessions_;
    SyncCoalescer redraw_;
    SectionHeader* header_;
    QScrollArea* box_;
    QWidget* list_;
    QVBoxLayout* column_;
    void* keyed_ = nullptr;
};

} // namespace tandelo
