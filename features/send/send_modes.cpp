/*
 * Builds the menu of ways to send, the dialog that explains them and the header row above the
 * nearby devices. A click on the menu button starts open(), which builds fresh entries from the
 * current mode, waits for the answer and hands it to choose(). From there a mode is stored and
 * reported through a callback, the link callback runs, or the help dialog is pushed. The menu
 * holds its own copy of the mode, so an owner whose mode changes elsewhere has to call setMode().
 * The header is independent of the menu and takes it, like other extra widgets, as one of its
 * actions.
 */
#include "features/send/send_modes.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "l10n/app_localizations.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {

// SendModeMenu

SendModeMenu::SendModeMenu(ScreenContext& context, SendMode mode, std::function<void(SendMode)> onChanged,
                           std::function<void()> onLink, QWidget* parent)
    : QWidget(parent), context_(context), mode_(mode), onChanged_(std::move(onChanged)), onLink_(std::move(onLink))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    button_ = iconButton(context, QStringLiteral("tune"), context.texts().sendMode());
    row->addWidget(button_);
    connect(button_, &QToolButton::clicked, this, [this] { runDetached(open()); });
}

// The icons are chosen from mode_ at the moment of the call, so a list built earlier does not
// follow a later setMode(). The int given to each menuAction() is what open() turns back into a
// SendModeChoice.
QList<QAction*> SendModeMenu::entries(QObject* parent) const
{
    const AppLocalizations& t = context_.texts();
    auto radio = [this](SendMode m) {
        return mode_ == m ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked");
    };
    QList<QAction*> list;
    list << menuAction(context_, int(SendModeChoice::single), radio(SendMode::single), t.modeSingle(), parent);
    list << menuAction(context_, int(SendModeChoice::multi), radio(SendMode::multi), t.modeMulti(), parent);
    list << menuAction(context_, int(SendModeChoice::link), QStringLiteral("link"), t.modeLink(), parent);
    auto* divider = new QAction(parent);
    divider->setSeparator(true);
    list << divider;
    list << menuAction(context_, int(SendModeChoice::help), QStringLiteral("help_outline"), t.modeHelp(), parent);
    return list;
}

void SendModeMenu::choose(SendModeChoice choice)
{
    switch (choice) {
    case SendModeChoice::single:
    case SendModeChoice::multi:
        // Stored before the callback runs, so a callback that reads mode() already gets the new
        // value.
        mode_ = choice == SendModeChoice::single ? SendMode::single : SendMode::multi;
        if (onChanged_)
            onChanged_(mode_);
        return;
    case SendModeChoice::link:
        if (onLink_)
            onLink_();
        return;
    case SendModeChoice::help:
        showSendModesHelp(context_);
        return;
    }
}

QCoro::Task<void> SendModeMenu::open()
{
    // The menu can stay open longer than this widget lives. After the wait no member may be
    // touched until this pointer has been checked.
    QPointer<SendModeMenu> self(this);
    // Parent of the entries for one opening. As a child of this widget it goes away with it, which
    // is why the early return below leaves it alone; otherwise it is deleted once the menu has
    // answered.
    auto* owner = new QObject(this);
    QCoro::Task<std::optional<QVariant>> showing = showMenu(context_, button_, entries(owner));
    const std::optional<QVariant> chosen = co_await std::move(showing);
    if (!self)
        co_return;
    owner->deleteLater();
    // Both tests are needed: an invalid QVariant converts to 0, which is SendModeChoice::single,
    // so without isValid() an empty answer would switch the mode to single.
    if (chosen && chosen->isValid())
        choose(SendModeChoice(chosen->toInt()));
}

// SendModesHelp

QPushButton* addCloseRow(ScreenContext& context, QVBoxLayout& column, DialogSurface& dialog)
{
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    QPushButton* close = textButton(context, toolkitCloseText());
    close->setProperty("tdInitialFocus", true);
    actions->addWidget(close);
    column.addLayout(actions);
    // The route is looked up at the click, not here, because the help dialog calls this from its
    // constructor, before it is pushed. With no route the click does nothing. The dialog is also
    // the connection's context, so the captured pointer is not used after its destruction.
    QObject::connect(close, &QPushButton::clicked, &dialog, [d = &dialog] {
        if (auto* route = OverlayRoute::of(d))
            route->finish();
    });
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    dialog.setSizePolicy(policy);
    return close;
}

SendModesHelp::SendModesHelp(ScreenContext& context, QWidget* parent) : DialogSurface(context, parent)
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.modeHelpTitle());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 22, 24, 18);
    col->setSpacing(0);
    auto* title = new TextLabel(context, t.modeHelpTitle(), TextRole::titleLarge, 700);
    title->setHeading(true);
    col->addWidget(title);
    col->addSpacing(16);
    auto* body = new QWidget;
    auto* sections = new QVBoxLayout(body);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(0);
    // Same order as the entries of the menu.
    const QList<QPair<QString, QString>> parts{{t.modeSingle(), t.modeSingleBody()},
                                               {t.modeMulti(), t.modeMultiBody()},
                                               {t.modeLink(), t.modeLinkBody()}};
    for (const auto& [head, text] : parts) {
        auto* h = new TextLabel(context, head, TextRole::titleSmall, 700);
        h->setHeading(true);
        sections->addWidget(h);
        sections->addSpacing(4);
        sections->addWidget(new TextLabel(context, text, TextRole::bodyMedium, -1, colors::onSurfaceVariant));
        sections->addSpacing(16);
    }
    // Stretch 1 gives the scrolling text the height that the title and the close row leave, so
    // those two stay in view.
    col->addWidget(new FittedScroll(QWIDGETSIZE_MAX, body), 1);
    close_ = addCloseRow(context, *col, *this);
}

RouteOptions SendModesHelp::options(const ScreenContext& context)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    // Width stops at 420. The height is Qt's own maximum for a widget, so it sets no limit of its
    // own.
    o.maxSize = QSize(420, 16777215);
    o.accessibleName = context.texts().modeHelpTitle();
    return o;
}

void showSendModesHelp(ScreenContext& context)
{
    context.navigator().push(new SendModesHelp(context), SendModesHelp::options(context));
}

// NearbyHeader

NearbyHeader::NearbyHeader(ScreenContext& context, QList<QWidget*> actions, NearbyHeaderOptions options,
                           QWidget* parent)
    : QWidget(parent)
{
    const AppLocalizations& t = context.texts();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 20, 0, 8);
    row->setSpacing(2);
    heading_ = new TextLabel(context, t.homeNearby(), TextRole::titleMedium, 700);
    heading_->setHeading(true);
    heading_->setMaxLines(2);
    row->addWidget(heading_, 1, Qt::AlignVCenter);
    refresh_ = iconButton(context, QStringLiteral("refresh"), t.nearbyRefresh());
    address_ = iconButton(context, QStringLiteral("add_link"), t.addressTitle());
    favorites_ = iconButton(context, QStringLiteral("favorite_border"), t.favoritesTitle());
    AppController* controller = &context.controller();
    // The controller is not owned here and may go first; a refresh click then does nothing.
    QPointer<AppController> guard(controller);
    connect(refresh_, &QToolButton::clicked, this, [guard] {
        if (guard)
            runDetached(guard->discovery().refresh());
    });
    // Copies the function into the connection, since `options` ends with the constructor.
    connect(address_, &QToolButton::clicked, this, [open = options.onAddress] {
        if (open)
            open();
    });
    connect(favorites_, &QToolButton::clicked, this, [open = options.onFavorites] {
        if (open)
            open();
    });
    // The buttons join the row before their visibility is set below: setVisible(true) on a widget
    // without a parent would open it as a window.
    for (QWidget* b : {static_cast<QWidget*>(refresh_), static_cast<QWidget*>(address_),
                       static_cast<QWidget*>(favorites_)})
        row->addWidget(b, 0, Qt::AlignVCenter);
    // Adding them to the row makes this header their parent, so it deletes them with itself.
    for (QWidget* a : actions)
        row->addWidget(a, 0, Qt::AlignVCenter);
    // A button with nothing to open behind it would do nothing when pressed.
    address_->setVisible(bool(options.onAddress));
    favorites_->setVisible(bool(options.onFavorites));
}

} // namespace tandelo
