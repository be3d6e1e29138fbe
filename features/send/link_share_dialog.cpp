/*
 * Runs a link share for as long as its dialog is open and shows the addresses it can be reached
 * at. The constructor builds a fixed frame, shows the busy view and detaches compute(), which
 * starts the share, reads the local addresses and picks the next view. Each change of view goes
 * through show(), which rebuilds the content from scratch. The dialog and the coroutine share one
 * State object, so either can end first and the share is still released.
 */
#include "features/send/link_share_dialog.h"

#include "app/app_controller.h"
#include "core/layout/metrics.h"
#include "core/widgets/buttons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "features/devices/qr_view.h"
#include "features/send/send_modes.h"
#include "l10n/app_localizations.h"
#include "net/link_share.h"
#include "net/transfer_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

// The share outlives the dialog while its start is under way: whoever finishes last stops it.
struct LinkShareDialog::State {
    // Empty until the start succeeds, and again once the dialog is destroyed.
    std::unique_ptr<LinkShare> share;
    // Set by the destructor, so that a start still under way knows nobody is left to use its
    // result.
    bool closed = false;
};

QStringList linkShareUrls(const QStringList& addresses, quint16 port, const QString& token)
{
    QStringList urls;
    for (const QString& address : addresses)
        urls << QStringLiteral("http://%1:%2/%3/").arg(address).arg(port).arg(token);
    return urls;
}

LinkShareDialog::LinkShareDialog(ScreenContext& context, QList<TransferSource> files, QWidget* parent)
    : DialogSurface(context, parent), context_(context), state_(std::make_shared<State>())
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.modeLink());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 22, 24, 18);
    col->setSpacing(0);
    auto* title = new TextLabel(context, t.modeLink(), TextRole::titleLarge, 700);
    title->setHeading(true);
    col->addWidget(title);
    col->addSpacing(16);
    auto* scrolled = new QWidget;
    body_ = new QVBoxLayout(scrolled);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    scroll_ = new FittedScroll(QWIDGETSIZE_MAX, scrolled);
    col->addWidget(scroll_, 1);
    col->addSpacing(12);
    close_ = addCloseRow(context, *col, *this);
    // Needs body_ and scroll_, and comes before compute(), whose own call to show() must be the
    // later one and replace the busy view.
    show(View::computing);

    // The server starts with the dialog, before the addresses are known.
    runDetached(compute(std::move(files)));
}

LinkShareDialog::~LinkShareDialog()
{
    // If the share is running, the reset releases it here. If it is still starting there is
    // nothing to reset yet, and the flag makes compute() drop it on arrival.
    state_->closed = true;
    state_->share.reset();
}

LinkShare* LinkShareDialog::share() const
{
    return state_->share.get();
}

QCoro::Task<void> LinkShareDialog::compute(QList<TransferSource> files)
{
    // Two guards for two lifetimes: self tells whether the dialog can still be touched, while
    // state stays valid after the dialog is gone. The controller is asked before the first await,
    // while the dialog surely exists.
    QPointer<LinkShareDialog> self(this);
    std::shared_ptr<State> state = state_;
    const auto addresses = context_.controller().localAddresses();
    try {
        QCoro::Task<std::unique_ptr<LinkShare>> starting = LinkShare::start(files);
        std::unique_ptr<LinkShare> share = co_await std::move(starting);
        if (state->closed)
            co_return; // closed while starting: the share stops as it goes out of scope
        // Handed to the state before the next await, so that closing the dialog while the
        // addresses are being read releases the share at once.
        state->share = std::move(share);
        QStringList local;
        // Without an address source the list stays empty, which leads to the noNetwork view.
        if (addresses) {
            QCoro::Task<QStringList> reading = addresses();
            local = co_await std::move(reading);
        }
        // The dialog may have closed during the second await; its destructor has then also emptied
        // state->share, which is read next.
        if (!self || !state->share)
            co_return;
        urls_ = linkShareUrls(local, state->share->port(), state->share->token());
        show(urls_.isEmpty() ? View::noNetwork : View::addresses);
    } catch (...) {
        // The exception may arrive after the dialog has closed; there is then nobody to tell and
        // it is dropped.
        if (self)
            show(View::failed, P3TransferEngine::errorText(std::current_exception()));
    }
}

QString LinkShareDialog::message() const
{
    return message_ ? message_->text() : QString();
}

void LinkShareDialog::show(View view, const QString& text)
{
    const AppLocalizations& t = context_.texts();
    view_ = view;
    // deleteLater() keeps the old content alive until the event loop runs, so it is taken out of
    // the layout first to leave room for its successor.
    if (content_) {
        body_->removeWidget(content_);
        content_->deleteLater();
    }
    // These pointers refer to widgets inside the old content and would dangle once it is deleted.
    // Views that don't use them leave them empty, so message() returns an empty string there.
    qr_ = nullptr;
    message_ = nullptr;
    copies_.clear();
    content_ = new QWidget;
    auto* col = new QVBoxLayout(content_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    switch (view) {
    case View::computing: {
        auto* bar = new QProgressBar;
        // A range of 0 to 0 makes the bar a busy indicator, as the start reports no progress.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        bar->setAccessibleName(t.modeLink());
        col->addWidget(bar);
        break;
    }
    case View::failed:
    case View::noNetwork:
        message_ = new TextLabel(context_, view == View::failed ? text : t.noNetworkBody(), TextRole::bodyMedium);
        // The text argument is used only for a failure; its language may differ from the
        // interface's, so its direction follows the text itself.
        message_->setNaturalDirection(view == View::failed);
        col->addWidget(message_);
        break;
    case View::addresses: {
        col->addWidget(new TextLabel(context_, t.linkHint(), TextRole::bodyMedium));
        col->addSpacing(12);
        const int side = int(squareSideFor(context_.metrics().width, 144, 200));
        // first() needs at least one entry; compute() chooses this view only when urls_ is not
        // empty.
        qr_ = new QrView(urls_.first(), side, urls_.first());
        col->addWidget(qr_, 0, Qt::AlignHCenter);
        col->addSpacing(8);
        for (const QString& url : urls_) {
            auto* row = new QHBoxLayout;
            row->setSpacing(4);
            auto* address = new QLabel(url);
            address->setTextFormat(Qt::PlainText);
            address->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // Addresses read left to right even when the interface is mirrored.
            address->setLayoutDirection(Qt::LeftToRight);
            address->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            address->setWordWrap(true);
            address->setFont(context_.font(TextRole::bodyMedium));
            QPalette palette = address->palette();
            palette.setColor(QPalette::WindowText, context_.theme().colors().onSurface);
            address->setPalette(palette);
            address->setAccessibleName(url);
            row->addWidget(address, 1);
            QToolButton* copy = iconButton(context_, QStringLiteral("content_copy"), t.messageCopy());
            // The address is captured by value because the loop variable is gone when the button
            // is clicked. Copying is an optional platform function, so without one a click does
            // nothing.
            connect(copy, &QToolButton::clicked, this, [this, url] {
                if (context_.platform().copyText)
                    context_.platform().copyText(url);
            });
            copies_ << copy;
            row->addWidget(copy, 0, Qt::AlignVCenter);
            col->addLayout(row);
        }
        col->addSpacing(8);
        col->addWidget(new TextLabel(context_, t.linkWarning(), TextRole::bodySmall, -1, colors::error));
        break;
    }
    }
    body_->addWidget(content_);
    // The scroll's height follows its content: ask again now, and once the new content is laid
    // out at its width (wrapped addresses take more lines than a first guess gives).
    scroll_->updateGeometry();
    updateGeometry();
    // With the dialog as context object, the call is dropped if the dialog is destroyed before the
    // event loop gets to it.
    QTimer::singleShot(0, this, [this] {
        scroll_->updateGeometry();
        updateGeometry();
    });
    // Emitted last, so that listeners find view(), qr(), message() and the copy buttons already in
    // their new state.
    emit viewChanged();
}

QSize LinkShareDialog::sizeHint() const
{
    // The height is worked out for a width of 420, the same width options() sets as the maximum.
    return {420, heightForWidth(420)};
}

int LinkShareDialog::heightForWidth(int width) const
{
    // Wrapped text makes the height depend on the width, so the answer comes from the layout, not
    // from a fixed size.
    return layout()->heightForWidth(width);
}

void LinkShareDialog::resizeEvent(QResizeEvent* e)
{
    DialogSurface::resizeEvent(e);
}

RouteOptions LinkShareDialog::options(const ScreenContext& context)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.dismissible = false; // a tap outside must not end the share by accident
    o.maxSize = QSize(420, 16777215);
    o.accessibleName = context.texts().modeLink();
    return o;
}

QCoro::Task<void> showLinkShareDialog(ScreenContext& context, QList<TransferSource> files)
{
    auto* dialog = new LinkShareDialog(context, std::move(files));
    QCoro::Task<std::optional<bool>> opening = context.navigator().open<bool>(dialog, LinkShareDialog::options(context));
    // The dialog's result is ignored; the await only makes this task last until the dialog closes.
    // The context is held by reference and has to outlive that wait.
    co_await std::move(opening);
}

} // namespace tandelo
