#pragma once

#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "protocol/session.h"

#include <QList>
#include <QStringList>

class QPushButton;

namespace tandelo {

class ScreenContext;
class TextLabel;

// The lines of an offer on the television: one per file, by its path inside the offer, in the
// manifest's order; folders get no line of their own.
QStringList tvOfferLines(const TransferManifest& manifest);

// The television's offer dialog: the sender, who it is and what it offers, then Reject (which
// has the focus, so a press of Select declines) and Accept. It finishes its route with false
// for Reject and true for Accept and asks the engine nothing itself.
class TvOfferDialog : public DialogSurface {
    Q_OBJECT
public:
    static constexpr int contentWidth = 620;
    static constexpr int listMaxHeight = 250;

    TvOfferDialog(ScreenContext& context, const TransferSession& session, QWidget* parent = nullptr);
    // Not closed by a tap outside; the remote's Back closes it with no answer.
    static RouteOptions options(const ScreenContext& context);
    QSize sizeHint() const override;

    const QString& sessionId() const { return id_; }
    TextLabel* alias() const { return alias_; }
    QList<TextLabel*> lines() const { return lines_; }
    QPushButton* rejectButton() const { return reject_; }
    QPushButton* acceptButton() const { return accept_; }

private:
    QString id_;
    TextLabel* alias_;
    QList<TextLabel*> lines_;
    QPushButton* reject_;
    QPushButton* accept_;
};

} // namespace tandelo
