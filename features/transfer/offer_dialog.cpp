/*
 * Builds the dialog that puts a pending incoming transfer to the user, and the block inside it
 * that says who is sending and how much. Free functions recognise such a session and turn its
 * manifest into list entries and a one-line summary. The session is read only while the widgets
 * are built: the dialog keeps its id, so later changes to the transfer do not show here. Both
 * buttons end in answer(), which hands a bool to the enclosing route and does nothing else.
 */
#include "features/transfer/offer_dialog.h"

#include "core/widgets/buttons.h"
#include "core/widgets/formatters.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tandelo {
namespace {

const QColor kTrustedGreen(0x22, 0xC5, 0x8B);
const QColor kUntrustedAmber(0xF5, 0xA5, 0x24);

} // namespace

// The direction counts as well as the state, so a send that is still pending is not taken for an
// offer.
bool isIncomingOffer(const TransferSession& session)
{
    return session.direction() == TransferDirection::receive && session.state() == TransferState::pending;
}

// Names come back just as the manifest holds them. The OfferDialog constructor passes each through
// peerDisplayText() before showing it, and any other caller that displays them has to do the same.
QStringList offerEntries(const TransferManifest& manifest)
{
    QStringList entries = manifest.directories();
    for (const FileEntry& f : manifest.files())
        entries << f.name();
    return entries;
}

// Folders add rows to the list but not to this count: 2 folders and 3 files give 5 entries and a
// summary that starts with 3.
QString offerSummary(const TransferManifest& manifest)
{
    return QStringLiteral("%1 · %2").arg(manifest.files().size()).arg(formatBytes(manifest.totalBytes()));
}

OfferIdentity::OfferIdentity(ScreenContext& context, const TransferSession& session, double fontSize, QWidget* parent)
    : QWidget(parent)
{
    const AppLocalizations& t = context.texts();
    // Pairing is looked up by the whole fingerprint, while the label below shows a shortened one.
    // The answer is taken once, so trusted() does not follow a pairing that changes while the
    // dialog is open.
    trusted_ = context.controller().pairing().isTrusted(session.peer().fingerprint());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);

    const QColor tone = trusted_ ? kTrustedGreen : kUntrustedAmber;
    auto* trustRow = new QHBoxLayout;
    trustRow->setSpacing(6);
    const int iconSize = int(std::lround(fontSize + 4));
    trustRow->addWidget(new IconGlyph(context, trusted_ ? QStringLiteral("verified_user") : QStringLiteral("gpp_maybe"),
                                      iconSize, [tone](const AppTheme&) { return tone; }),
                        0, Qt::AlignVCenter);
    trust_ = new TextLabel(context, trusted_ ? t.trusted() : t.notPaired(), TextRole::bodyMedium, 700,
                           [tone](const AppTheme&) { return tone; });
    trustRow->addWidget(trust_, 1, Qt::AlignVCenter);
    col->addLayout(trustRow);

    fingerprint_ = new TextLabel(context, t.fingerprintLabel() + QStringLiteral(": ")
                                              + leftToRightIsolate(shortFingerprint(session.peer().fingerprint())),
                                 TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    fingerprint_->setMaxLines(2);
    col->addWidget(fingerprint_);
    // A count and a size read left to right in every language ("40 · 91.6 MiB").
    summary_ = new TextLabel(context, leftToRightIsolate(offerSummary(session.manifest())), TextRole::bodyMedium, -1,
                             colors::onSurfaceVariant);
    col->addWidget(summary_);
    for (TextLabel* l : {trust_, fingerprint_, summary_}) {
        QFont f = l->font();
        // A size of 14 at a text scale of 1.5 gives 21 pixels. The floor of 1 is there because
        // QFont does not accept a pixel size of 0 or less.
        f.setPixelSize(std::max(1, int(std::lround(fontSize * context.metrics().textScale))));
        l->setFont(f);
    }
}

OfferDialog::OfferDialog(ScreenContext& context, const TransferSession& session, QWidget* parent)
    : DialogSurface(context, parent), id_(session.id())
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.transferPending());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 22, 24, 18);
    col->setSpacing(0);

    auto* title = new TextLabel(context, t.transferPending(), TextRole::titleLarge, 700);
    title->setHeading(true);
    col->addWidget(title);
    col->addSpacing(14);

    alias_ = new TextLabel(context, peerDisplayText(session.peer().alias()), TextRole::titleMedium);
    alias_->setMaxLines(2);
    alias_->setNaturalDirection(true);
    col->addWidget(alias_);
    col->addSpacing(8);
    identity_ = new OfferIdentity(context, session, 14);
    col->addWidget(identity_);
    col->addSpacing(12);

    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 8, 0);
    rows->setSpacing(6);
    // Each entry is a label of at most two lines, which bounds the height of a single long name;
    // the scroll area below bounds that of the whole list.
    for (const QString& entry : offerEntries(session.manifest())) {
        auto* e = new TextLabel(context, peerDisplayText(entry), TextRole::bodyMedium);
        e->setMaxLines(2);
        e->setNaturalDirection(true);
        rows->addWidget(e);
        entries_ << e;
    }
    // Takes the spare height, so that a short list stays packed at the top.
    rows->addStretch(1);
    auto* list = new FittedScroll(listMaxHeight, body);
    // Reachable with Tab, so that a long list scrolls with the arrow keys.
    list->setFocusPolicy(Qt::StrongFocus);
    list->setAccessibleName(offerSummary(session.manifest()));
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    list_ = list;
    col->addWidget(list, 1);
    col->addSpacing(18);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    reject_ = textButton(context, t.transferReject());
    accept_ = filledButton(context, t.transferAccept());
    actions->addWidget(reject_);
    actions->addWidget(accept_);
    col->addLayout(actions);
    connect(reject_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(accept_, &QPushButton::clicked, this, [this] { answer(true); });
    setTabOrder(list, reject_);
    setTabOrder(reject_, accept_);
    accept_->setProperty("tdInitialFocus", true);

    // Labels wrap, so the height depends on the width; the flag makes an enclosing layout ask
    // heightForWidth().
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

RouteOptions OfferDialog::options(const ScreenContext& context)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    // Only Accept and Reject end it: neither a tap outside nor Escape.
    o.dismissible = false;
    // The 48 is the left and right margin of the constructor's layout, 24 each, and sizeHint()
    // adds the same: change them together.
    o.maxSize = QSize(contentWidth + 48, 16777215);
    o.accessibleName = context.texts().transferPending();
    return o;
}

// Outside an overlay route there is nothing to finish, and the click has no effect.
void OfferDialog::answer(bool accept)
{
    if (auto* route = OverlayRoute::of(this))
        route->finish(accept);
}

void OfferDialog::keyPressEvent(QKeyEvent* e)
{
    if (!pressOnEnter(this, e, accept_))
        DialogSurface::keyPressEvent(e);
}

} // namespace tandelo
