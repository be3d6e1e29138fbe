/*
 * Builds the television's dialog for one incoming offer and reports the answer through the route
 * that shows it. The constructor lays everything out once from the session and keeps just its id,
 * so later changes to the session do not show. The file list scrolls within a limited height,
 * which keeps a long offer from pushing the buttons away. sizeHint() and options() both work from
 * contentWidth plus the side margins and have to stay in step.
 */
#include "tv/tv_offer_dialog.h"

#include "core/widgets/buttons.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "features/transfer/offer_dialog.h"
#include "tv/tv_parts.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tandelo {

// Returns the paths as the manifest has them; the dialog passes each through peerDisplayText
// before showing it.
QStringList tvOfferLines(const TransferManifest& manifest)
{
    QStringList lines;
    for (const FileEntry& f : manifest.files())
        lines << f.relativePath();
    return lines;
}

TvOfferDialog::TvOfferDialog(ScreenContext& context, const TransferSession& session, QWidget* parent)
    : DialogSurface(context, parent), id_(session.id())
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.transferPending());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(32, 28, 32, 24);
    col->setSpacing(0);

    auto* icon = new IconGlyph(context, QStringLiteral("download"), 40, colors::accent);
    col->addWidget(icon, 0, Qt::AlignHCenter);
    col->addSpacing(12);
    auto* title = new TextLabel(context, t.transferPending(), TextRole::headlineMedium, 700);
    title->setFont(tvFont(title->font(), 32, 700));
    title->setHeading(true);
    title->setAlignment(Qt::AlignHCenter);
    col->addWidget(title);
    col->addSpacing(18);

    alias_ = new TextLabel(context, peerDisplayText(session.peer().alias()), TextRole::titleLarge, 700);
    alias_->setFont(tvFont(alias_->font(), 26, 700));
    alias_->setMaxLines(2);
    alias_->setNaturalDirection(true);
    col->addWidget(alias_);
    col->addSpacing(10);
    col->addWidget(new OfferIdentity(context, session, 22));
    col->addSpacing(12);

    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 8, 0);
    rows->setSpacing(6);
    for (const QString& line : tvOfferLines(session.manifest())) {
        auto* l = new TextLabel(context, peerDisplayText(line), TextRole::bodyLarge);
        l->setFont(tvFont(l->font(), 20));
        l->setMaxLines(2);
        l->setNaturalDirection(true);
        rows->addWidget(l);
        lines_ << l;
    }
    // Takes up spare height, so a short list stays at the top instead of being spread out.
    rows->addStretch(1);
    auto* list = new FittedScroll(listMaxHeight, body);
    // Without focus of its own the list is passed over when the focus moves with the remote.
    list->setFocusPolicy(Qt::NoFocus);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    col->addWidget(list, 1);
    col->addSpacing(22);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addStretch(1);
    reject_ = tonalButton(context, t.transferReject());
    accept_ = filledButton(context, t.transferAccept());
    for (QPushButton* b : {reject_, accept_})
        actions->addWidget(b);
    // Read from across the room: large labels, and the focus in the TV's own cyan.
    setStyleSheet(QStringLiteral("QPushButton { font-size: 22px; min-height: 60px; min-width: 120px;"
                                 " padding: 0 32px; border-radius: 20px; outline: none; }\n"
                                 "QPushButton:focus { border: 3px solid #22D3EE; }"));
    col->addLayout(actions);
    // The route is looked up at the click, because the dialog need not be in one yet while it is
    // being constructed.
    connect(reject_, &QPushButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish(false);
    });
    connect(accept_, &QPushButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish(true);
    });
    // Has to follow addLayout, which puts both buttons into this dialog: setTabOrder needs its two
    // widgets in the same window.
    setTabOrder(reject_, accept_);
    reject_->setProperty("tdInitialFocus", true);

    // Wrapped text makes the height depend on the width, and this flag tells an enclosing layout
    // to ask for it.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize TvOfferDialog::sizeHint() const
{
    // The 64 is the left and right margin of 32 set in the constructor, giving 620 + 64 = 684. The
    // height is asked for at that same width.
    return {contentWidth + 64, heightForWidth(contentWidth + 64)};
}

RouteOptions TvOfferDialog::options(const ScreenContext& context)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.dismissible = false;
    // Caps the width at the same 684 and leaves the height practically unlimited.
    o.maxSize = QSize(contentWidth + 64, 16777215);
    o.accessibleName = context.texts().transferPending();
    return o;
}

} // namespace tandelo
