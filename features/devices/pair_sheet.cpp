/*
 * Shows one peer's fingerprint beside this device's own and lets the user pair or unpair.
 * Controller, discovery and text changes all lead to sync(), which looks the peer up again,
 * compares a key of everything shown, and rebuilds the content when that key differs. The buttons
 * start pair() or unpair(), and both run through act(), which blocks a second operation, survives
 * the sheet's destruction and closes the sheet on success. Widget pointers such as confirm_ and
 * qr_ are valid only until the next rebuild.
 */
#include "features/devices/pair_sheet.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "features/devices/devices_list.h"
#include "features/devices/flow_layout.h"
#include "features/devices/qr_view.h"
#include "l10n/app_localizations.h"
#include "protocol/pairing.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainterPath>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tandelo {

// FingerprintBlock

FingerprintBlock::FingerprintBlock(ScreenContext& context, const QString& title, const QString& fingerprint,
                                   QWidget* trailing, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new SoftCard(context, QMargins(14, 14, 14, 14));
    outer->addWidget(card);
    auto* head = new QWidget();
    // A wrapping row, so the trailing widget moves below a title that leaves it no room.
    auto* flow = new FlowLayout(head, 8, 6);
    // The peer's alias is its own text: plain, in its own direction, on at most two lines.
    auto* titleLabel = new TextLabel(context, title, TextRole::labelLarge, 700);
    titleLabel->setNaturalDirection(true);
    titleLabel->setMaxLines(2);
    flow->addWidget(titleLabel);
    if (trailing)
        flow->addWidget(trailing);
    card->body()->addWidget(head);
    card->body()->addSpacing(8);
    fingerprint_ = new TextLabel(context, formatFingerprint(fingerprint), TextRole::bodyMedium);
    fingerprint_->setMonospace(true);
    fingerprint_->setLetterSpacing(0.5);
    // Keeps the fingerprint's groups in the same order under a right-to-left interface, so two
    // devices can be compared group by group.
    fingerprint_->setLeftToRightText();
    fingerprint_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Keyboard selection needs focus, which a plain label does not take. A screen reader then gets
    // the title as the name and the formatted fingerprint as the description.
    fingerprint_->setFocusPolicy(Qt::StrongFocus);
    fingerprint_->setAccessibleName(title);
    fingerprint_->setAccessibleDescription(formatFingerprint(fingerprint));
    card->body()->addWidget(fingerprint_);
}

// PairSheet

PairSheet::PairSheet(ScreenContext& context, DiscoveredPeer peer, QWidget* parent)
    : QWidget(parent), context_(context), peerKey_(peer.key()), opened_(peer), shown_(std::move(peer))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    column_ = new QWidget();
    column_->setAutoFillBackground(false);
    column_->setObjectName(QStringLiteral("tdScrollBody"));
    auto* col = new QVBoxLayout(column_);
    // The top margin of 20 leaves room for the drag handle, which paintEvent() draws from y 8 to
    // 12.
    col->setContentsMargins(20, 4 + 16, 20, 20);
    scroll->setWidget(column_);
    outer->addWidget(scroll);

    coalescer_ = std::make_unique<SyncCoalescer>(this, [this] { sync(); });
    connect(&context_.controller(), &AppController::changed, this, [this] { coalescer_->request(); });
    connect(&context_, &ScreenContext::textsChanged, this, [this] {
        // The key holds the language but not the texts themselves, so it is cleared to force a
        // rebuild. A built key is never empty, since it contains separators, and so cannot equal
        // the cleared one.
        shownKey_.clear();
        coalescer_->request();
    });
    connect(&context_.controller().discovery(), &DiscoveryService::peers, this,
            [this](const QList<DiscoveredPeer>& peers) {
                latest_ = peers;
                coalescer_->request();
            });
    setAccessibleName(context_.texts().pairTitle(shown_.device().alias()));
    // Builds the first content directly, so the sheet has a real height when sizeHint() is asked
    // before it is shown.
    sync();
}

PairSheet::~PairSheet() = default;

void PairSheet::syncNow()
{
    sync();
}

// Brings the sheet in line with the controller and discovery. It deletes and recreates all
// content, so no pointer to a child may be kept across a call.
void PairSheet::sync()
{
    AppController& controller = context_.controller();
    // Until discovery has sent its first list, its current peers are read directly; afterwards the
    // last list received counts.
    const QList<DiscoveredPeer> peers = latest_ ? *latest_ : controller.discovery().currentPeers();
    // If the peer has dropped out of the list, the sheet falls back to the peer as it was when
    // opened, so it still has an alias and a fingerprint to show.
    shown_ = opened_;
    for (const DiscoveredPeer& p : peers) {
        if (p.key() == peerKey_) {
            shown_ = p;
            break;
        }
    }
    const bool trusted = controller.isTrusted(shown_);
    const bool proven = canSendTo(shown_);
    const std::optional<SelfInfo>& self = controller.self();
    // Everything that changes the content must be part of this key, or a change to it would not be
    // drawn. The zero character keeps neighbouring fields apart, so "ab" and "c" do not read like
    // "a" and "bc".
    const QString key = QStringList{shown_.device().alias(), shown_.device().fingerprint(),
                                    QString::number(int(shown_.status())), proven ? "v" : "",
                                    trusted ? "t" : "", self ? self->device().fingerprint() : QString(),
                                    busy_ ? "b" : "", context_.language()}
                            .join(QChar(0));
    if (key == shownKey_)
        return;
    shownKey_ = key;
    // Has to be read before the delete, which takes the focused button with it.
    const bool hadFocus = content_ && content_->isAncestorOf(QApplication::focusWidget());
    delete content_;
    // These pointed into the deleted content. Not all are set again below: a trusted peer gets no
    // confirm_, an untrusted one no unpair_, and qr_ needs a usable URI.
    qr_ = nullptr;
    confirm_ = nullptr;
    unpair_ = nullptr;
    cancel_ = nullptr;

    const AppLocalizations& t = context_.texts();
    content_ = new QWidget();
    auto* col = new QVBoxLayout(content_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    static_cast<QVBoxLayout*>(column_->layout())->addWidget(content_);

    const QString alias = shown_.device().alias();
    auto* title = new TextLabel(context_, t.pairTitle(alias), TextRole::titleLarge, 800);
    title->setHeading(true);
    title->setNaturalDirection(true);
    title->setMaxLines(2);
    col->addWidget(title);
    col->addWidget(new TextLabel(context_, t.pairBody(), TextRole::bodyMedium, -1, colors::onSurfaceVariant));
    if (self)
        col->addWidget(new FingerprintBlock(context_, t.thisDevice(), self->device().fingerprint()));
    col->addWidget(new FingerprintBlock(context_, alias, shown_.device().fingerprint(),
                                        new StatusPill(context_, shown_.status())));
    // Without this device's own info, both its fingerprint block and the code are left out, and
    // the peer's block still shows.
    if (self) {
        QString uri;
        try {
            uri = self->pairingPayload().toUri();
        } catch (const std::exception&) {
            // A descriptor without a valid key shows no code.
        }
        if (!uri.isEmpty()) {
            qr_ = new QrView(uri, 180, t.fingerprintLabel());
            col->addWidget(qr_, 0, Qt::AlignHCenter);
            auto* hint = new TextLabel(context_, t.pairQrHint(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
            hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            col->addWidget(hint);
        }
    }
    // Pairing needs a proven peer, while unpairing does not. The notice therefore appears only for
    // a peer that is neither trusted nor proven, the case in which the confirm button is disabled
    // for lack of proof.
    waiting_ = !trusted && !proven;
    if (waiting_)
        col->addWidget(new TextLabel(context_, t.pairNeedsVerified(), TextRole::bodyMedium, -1, colors::error));

    auto* actions = new QHBoxLayout();
    actions->setSpacing(8);
    actions->addStretch(1);
    cancel_ = textButton(context_, t.cancel());
    actions->addWidget(cancel_);
    connect(cancel_, &QAbstractButton::clicked, this, [this] {
        // Outside an overlay route there is nothing to close, and the click does nothing.
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    if (trusted) {
        unpair_ = tonalButton(context_, t.unpair());
        unpair_->setEnabled(!busy_);
        actions->addWidget(unpair_);
        connect(unpair_, &QAbstractButton::clicked, this, [this] { unpair(); });
    } else {
        confirm_ = filledButton(context_, t.pairConfirm(), QStringLiteral("verified_user"));
        confirm_->setEnabled(proven && !busy_);
        actions->addWidget(confirm_);
        connect(confirm_, &QAbstractButton::clicked, this, [this] { pair(); });
    }
    col->addLayout(actions);
    // Gives the keyboard user a place again after the rebuild. If an untrusted peer stops being
    // proven, confirm_ is disabled and unpair_ is null, so focus goes to cancel_.
    if (hadFocus) {
        if (confirm_ && confirm_->isEnabled())
            confirm_->setFocus();
        else if (unpair_)
            unpair_->setFocus();
        else
            cancel_->setFocus();
    }
    updateGeometry();
}

namespace {

// A free coroutine with value parameters, so its frame owns the pointer and the peer for the whole
// operation, independent of the sheet and of the lambda that calls it. If the controller is
// already gone it finishes without an error.
QCoro::Task<void> pairWith(QPointer<AppController> controller, DiscoveredPeer peer)
{
    if (controller)
        co_await controller->pair(std::move(peer));
}

QCoro::Task<void> unpairFrom(QPointer<AppController> controller, QString fingerprint)
{
    if (controller)
        co_await controller->unpair(std::move(fingerprint));
}

} // namespace

// Uses only locals after the await, because a successful act() closes the sheet and may leave
// `this` destroyed. The snack bar host is watched by a QPointer for the same reason.
QCoro::Task<void> PairSheet::pair()
{
    QPointer<AppController> controller(&context_.controller());
    QPointer<SnackBarHost> snacks(&context_.snackBars());
    // Composed before anything is awaited: the sheet may be gone afterwards.
    const QString snack = context_.texts().pairedSnack(shown_.device().alias());
    // A copy, since sync() may replace shown_ while the operation runs.
    const DiscoveredPeer peer = shown_;
    // Named, not a temporary of the awaited expression: the compiler destroys those twice.
    std::function<QCoro::Task<void>()> operation = [controller, peer] { return pairWith(controller, peer); };
    const bool ok = co_await act(std::move(operation));
    if (ok && snacks)
        snacks->show(snack);
}

QCoro::Task<void> PairSheet::unpair()
{
    QPointer<AppController> controller(&context_.controller());
    const QString fingerprint = shown_.device().fingerprint();
    std::function<QCoro::Task<void>()> operation = [controller, fingerprint] {
        return unpairFrom(controller, fingerprint);
    };
    co_await act(std::move(operation));
}

// Runs one operation at a time and returns whether it succeeded. A call made while another is
// running returns false without starting anything, so pair() announces nothing for it.
QCoro::Task<bool> PairSheet::act(std::function<QCoro::Task<void>()> operation)
{
    if (busy_)
        co_return false;
    // After the await this pointer tells whether the sheet still exists; members are touched only
    // through it from there on.
    QPointer<PairSheet> self(this);
    busy_ = true;
    // Not rebuilt now: the pressed button is still delivering its click.
    if (confirm_)
        confirm_->setEnabled(false);
    if (unpair_)
        unpair_->setEnabled(false);
    bool ok = true;
    try {
        co_await operation();
    } catch (const std::exception&) {
        // The sheet stays open and offers the action again; nothing is announced.
        ok = false;
    }
    // The operation's outcome is still returned when the sheet is gone, so pair() can announce a
    // pairing that succeeded.
    if (!self)
        co_return ok;
    self->busy_ = false;
    if (!ok) {
        // If nothing was synced during the operation, the key still equals the one from before it,
        // and sync() would return early with the buttons left disabled. Clearing it forces the
        // rebuild that enables them again.
        self->shownKey_.clear();
        self->coalescer_->request();
    } else if (auto* route = OverlayRoute::of(self)) {
        route->finish();
    }
    co_return ok;
}

// Lists the labels first and then the pills, so the order is not the one seen on the sheet. Texts
// inside nested blocks are included, because findChildren() searches recursively.
QStringList PairSheet::shownTexts() const
{
    QStringList out;
    if (!content_)
        return out;
    for (const TextLabel* l : content_->findChildren<TextLabel*>())
        out << l->text();
    for (const Pill* p : content_->findChildren<Pill*>())
        out << p->label();
    return out;
}

// Measures the scrolled column, not the scroll area, so the sheet can ask for the full height of
// its content. The outer layout has no margins and the scroll area no frame that would add to it.
int PairSheet::heightForWidth(int width) const
{
    return column_->layout()->totalHeightForWidth(width);
}

QSize PairSheet::sizeHint() const
{
    return {560, heightForWidth(560)};
}

void PairSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& c = context_.theme().colors();
    // A sheet: rounded at the top, square where it meets the window's edge.
    QPainterPath path;
    // The half pixel puts the 1 wide outline on pixel centres. The bottom lies 20 below the
    // widget, so on a sheet 400 high the shape ends at 420 and its lower border is clipped away.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 20);
    path.addRoundedRect(r, 24, 24);
    p.fillPath(path, c.surfaceContainerLow);
    p.setPen(QPen(c.outlineVariant, 1));
    p.drawPath(path);
    // The drag handle.
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(c.onSurfaceVariant, 0.4));
    // Centred on the width: at 560 the handle runs from 264 to 296.
    p.drawRoundedRect(QRectF(width() / 2.0 - 16, 8, 32, 4), 2, 2);
}

// Opens the sheet as an overlay route and waits for it to end. The route's result is dropped,
// since pairing is carried out by the sheet itself.
QCoro::Task<void> showPairSheet(ScreenContext& context, DiscoveredPeer peer)
{
    try {
        auto* sheet = new PairSheet(context, std::move(peer));
        RouteOptions o;
        o.kind = RouteKind::sheet;
        o.maxSize = QSize(560, 16777215);
        o.accessibleName = sheet->accessibleName();
        co_await context.navigator().open<bool>(sheet, o);
    } catch (const std::exception&) {
        // Nothing to report: the sheet only shows what the controller holds.
    }
}

} // namespace tandelo
