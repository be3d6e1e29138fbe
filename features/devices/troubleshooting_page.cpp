/*
 * Builds a static help page, a back bar above two cards of advice, and pushes it onto the window's
 * navigator. Texts and port are read once, while the page is built. The labels made then are kept,
 * so that entries() reports what is on screen.
 */
#include "features/devices/troubleshooting_page.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "features/devices/address_dialog.h"
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {

TroubleshootingPage::TroubleshootingPage(ScreenContext& context, QWidget* parent) : QWidget(parent)
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.troubleTitle());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget();
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    outer->addWidget(new Backdrop(context, inner));

    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(8, 8, 16, 8);
    bar->setSpacing(8);
    const bool rtl = context.layoutDirection() == Qt::RightToLeft;
    // The arrow is swapped by hand for right-to-left layouts, so that it points to where "back"
    // lies.
    QToolButton* back = iconButton(context, rtl ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"),
                                   toolkitBackText());
    connect(back, &QToolButton::clicked, this, [this] {
        // The route is looked up at the click, because the page is not yet pushed while its
        // constructor runs. Outside a route the button does nothing.
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    bar->addWidget(back);
    auto* title = new TextLabel(context, t.troubleTitle(), TextRole::titleLarge, 700);
    title->setHeading(true);
    bar->addWidget(title, 1);
    col->addLayout(bar);

    auto* frame = new PageFrame(context);
    col->addWidget(frame, 1);
    // The port this device really listens on: the fixed one unless start-up had to take another.
    const int port = context.controller().controlPort().value_or(kControlPort);
    const QList<QPair<QString, QString>> entries{{t.troubleFindTitle(), t.troubleFindBody()},
                                                 {t.troubleBlockedTitle(), t.troubleBlockedBody(port)}};
    auto* cards = new QWidget();
    auto* list = new QVBoxLayout(cards);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(12);
    for (const auto& [head, body] : entries) {
        auto* card = new SoftCard(context, QMargins(20, 20, 20, 20));
        auto* h = new TextLabel(context, head, TextRole::titleMedium, 700);
        // Card titles are marked as headings like the page title above them.
        h->setHeading(true);
        card->body()->addWidget(h);
        card->body()->addSpacing(8);
        auto* b = new TextLabel(context, body, TextRole::bodyMedium, -1, colors::onSurfaceVariant);
        card->body()->addWidget(b);
        list->addWidget(card);
        // Title and body stay paired in the order of the cards, which is the order entries()
        // returns.
        cards_.append(qMakePair(h, b));
    }
    frame->addPart(cards);
}

QList<QPair<QString, QString>> TroubleshootingPage::entries() const
{
    QList<QPair<QString, QString>> out;
    // Reads the labels rather than the translations, so the result is the text really set.
    for (const auto& [h, b] : cards_)
        out.append(qMakePair(h->text(), b->text()));
    return out;
}

void showTroubleshooting(ScreenContext& context)
{
    auto* page = new TroubleshootingPage(context);
    RouteOptions o;
    o.kind = RouteKind::page;
    // The route is announced by the same title that the page gave itself.
    o.accessibleName = page->accessibleName();
    context.navigator().push(page, o);
}

} // namespace tandelo
