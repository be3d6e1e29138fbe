#pragma once

#include "core/widgets/dialogs.h"
#include "net/transfer_source.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class FittedScroll;
class LinkShare;
class QrView;
class ScreenContext;
class TextLabel;

// "http://<address>:<port>/<token>/" for every address, in their order.
QStringList linkShareUrls(const QStringList& addresses, quint16 port, const QString& token);

// Offers the selection's files to browsers on the local network while it is open: it starts
// a link share at once, shows one address per local IPv4 address with a QR code of the first
// and copy buttons, warns that the link is not encrypted, and stops the server when it goes
// away (right after the start, when that is still under way).
class LinkShareDialog : public DialogSurface {
    Q_OBJECT
public:
    enum class View { computing, failed, noNetwork, addresses };

    LinkShareDialog(ScreenContext& context, QList<TransferSource> files, QWidget* parent = nullptr);
    ~LinkShareDialog() override;

    View view() const { return view_; }
    const QStringList& urls() const { return urls_; }
    // The running share, once started (tests); null before and after.
    LinkShare* share() const;
    QrView* qr() const { return qr_; }
    QList<QToolButton*> copyButtons() const { return copies_; }
    QPushButton* closeButton() const { return close_; }
    // The text shown instead of addresses (failure, no network).
    QString message() const;
    static RouteOptions options(const ScreenContext& context);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void viewChanged();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    struct State;
    QCoro::Task<void> compute(QList<TransferSource> files);
    void show(View view, const QString& message = {});

    ScreenContext& context_;
    std::shared_ptr<State> state_;
    View view_ = View::computing;
    QStringList urls_;
    QVBoxLayout* body_;
    FittedScroll* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QrView* qr_ = nullptr;
    TextLabel* message_ = nullptr;
    QList<QToolButton*> copies_;
    QPushButton* close_;
};

// Opens the dialog for `files` (a tap outside does not close it); completes when it closes.
QCoro::Task<void> showLinkShareDialog(ScreenContext& context, QList<TransferSource> files);

} // namespace tandelo
