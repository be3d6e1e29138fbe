/*
 * Builds the receive page from top to bottom and keeps three parts of it live: the discoverability
 * line, the address line and the list of incoming transfers. Engine updates overwrite sessions_
 * and request a redraw, which runs sync() to filter the sessions, reconcile the tiles and show or
 * hide the waiting hint. The addresses arrive through a coroutine that adds their label to the
 * identity card if the page still exists. The constructor must set waiting_ and keyed_ before
 * sync() runs, because sync() uses both without a null check.
 */
#include "features/receive/receive_page.h"

#include "app/app_controller.h"
#include "core/platform_info.h"
#include "core/widgets/buttons.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/keyed_rows.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "features/devices/qr_view.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"
#include "protocol/approval.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tandelo {
namespace {

using Tiles = KeyedRows<TransferSession, TransferTile>;

// These four end states drop a session from the list; any other state, paused included, keeps it
// there.
bool finished(TransferState s)
{
    return s == TransferState::completed || s == TransferState::failed || s == TransferState::cancelled
        || s == TransferState::rejected;
}

QWidget* spacer(int height)
{
    auto* w = new QWidget;
    w->setFixedHeight(height);
    return w;
}

} // namespace

QStringList ownAddressItems(const QStringList& addresses, std::optional<int> controlPort)
{
    QStringList items;
    // An unknown port is treated like the default one, so both give the short form.
    const bool defaultPort = !controlPort || *controlPort == kDefaultControlPort;
    for (const QString& a : addresses) {
        if (a.isEmpty())
            continue;
        if (defaultPort)
            items << QStringLiteral("%1 (#%2)").arg(a, a.mid(a.lastIndexOf(QLatin1Char('.')) + 1));
        else
            items << QStringLiteral("%1:%2").arg(a).arg(*controlPort);
    }
    return items;
}

QList<TransferSession> unfinishedIncoming(const QList<TransferSession>& sessions)
{
    QList<TransferSession> kept;
    for (const TransferSession& s : sessions)
        if (s.direction() == TransferDirection::receive && !finished(s.state()))
            kept.append(s);
    return kept;
}

ReceivePage::ReceivePage(ScreenContext& context, std::function<void(AppDestination)> navigate, QWidget* parent)
    : QWidget(parent), context_(context), navigate_(std::move(navigate)), redraw_(this, [this] { sync(); })
{
    const AppLocalizations& t = context.texts();
    const AppController& c = context.controller();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context, t.homeReceive());
    outer->addWidget(frame_);

    // With an identity the card is built; with only an identity error the notice takes its place;
    // with neither, the page starts at the transfer list. The label pointers of a branch not taken
    // stay null, which callers of the accessors have to expect.
    if (c.self()) {
        const DeviceDescriptor& self = c.self()->device();
        auto* card = new SoftCard(context, QMargins(20, 20, 20, 20));
        identityColumn_ = card->body();
        identityColumn_->setSpacing(0);
        auto* name = new QHBoxLayout;
        name->setSpacing(8);
        name->addStretch(1);
        name->addWidget(new IconGlyph(context, DevicePlatformUi::icon(self.platform()), 24, colors::onSurface), 0,
                        Qt::AlignVCenter);
        alias_ = new TextLabel(context, peerDisplayText(self.alias()), TextRole::titleLarge, 800);
        alias_->setMaxLines(2);
        alias_->setNaturalDirection(true);
        alias_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        name->addWidget(alias_, 0, Qt::AlignVCenter);
        name->addStretch(1);
        identityColumn_->addLayout(name);
        visible_ = new TextLabel(context, t.discoverableAs(peerDisplayText(self.alias())), TextRole::bodySmall, -1,
                                 colors::onSurfaceVariant);
        visible_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        visible_->setMaxLines(3);
        visible_->setContentsMargins(0, 4, 0, 0);
        identityColumn_->addWidget(visible_);
        identityColumn_->addSpacing(16);
        qr_ = new QrView(c.self()->pairingPayload().toUri(), 200, t.fingerprintLabel());
        identityColumn_->addWidget(qr_, 0, Qt::AlignHCenter);
        identityColumn_->addSpacing(12);
        // The isolate keeps the fingerprint's groups in left-to-right order when the surrounding
        // label is in a right-to-left language.
        fingerprint_ = new TextLabel(context, t.fingerprintLabel() + QStringLiteral(": ")
                                                  + leftToRightIsolate(shortFingerprint(self.fingerprint())),
                                     TextRole::bodySmall, -1, colors::onSurfaceVariant);
        fingerprint_->setMonospace(true);
        fingerprint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        identityColumn_->addWidget(fingerprint_);
        frame_->addPart(card);
        // The signal reports only later changes, so the present phase is applied once by hand.
        followDiscovery();
        connect(&c.discovery(), &DiscoveryService::states, this, [this] { followDiscovery(); });
        // Started only after identityColumn_ is filled, because the coroutine appends its label at
        // the end of that column, below the fingerprint.
        loadAddresses();
    } else if (c.identityError()) {
        EmptyState::Options o;
        o.body = t.identityUnavailableBody();
        noIdentity_ = new EmptyState(context, QStringLiteral("lock"), t.identityUnavailable(), o);
        frame_->addPart(noIdentity_);
    }
    frame_->addPart(spacer(16));

    auto* list = new QWidget;
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(10);
    // The approval policy is read once, here; sync() later changes only whether the hint is
    // visible, not its wording.
    waiting_ = new EmptyState(context, QStringLiteral("downloading"),
                              c.approvalPolicy() == ApprovalPolicy::rejectAll ? t.receivePauseHint()
                                                                               : t.receiveWaiting());
    rows_->addWidget(waiting_);
    frame_->addPart(list);
    // Sessions are matched to tiles by id: a new id gets a new tile, while a known one has its
    // session replaced in the existing tile.
    auto* tiles = new Tiles(rows_, {
        [](const TransferSession& s) { return s.id(); },
        [this](const TransferSession& s) {
            return new TransferTile(context_, s, &context_.controller().transfers(), true);
        },
        [](TransferTile* tile, const TransferSession& s) { tile->setSession(s); },
    });
    // The waiting hint already occupies index 0 of rows_, so the tiles begin at index 1.
    tiles->setOffset(1);
    keyed_ = tiles;
    // keyed_ is a plain void pointer with no owner of its own, so the helper is deleted when the
    // page is destroyed. The lambda captures the typed pointer, as deleting through void* would
    // not run the destructor.
    connect(this, &QObject::destroyed, [tiles] { delete tiles; });

    frame_->addPart(spacer(12));
    history_ = textButton(context, t.navHistory(), QStringLiteral("schedule"));
    auto* centred = new QWidget;
    auto* row = new QHBoxLayout(centred);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(history_);
    row->addStretch(1);
    frame_->addPart(centred);
    connect(history_, &QPushButton::clicked, this, [this] {
        if (navigate_)
            navigate_(AppDestination::history);
    });

    TransferEngine& engine = c.transfers();
    // The current sessions are taken as a starting point, since the signal brings only later
    // lists. Each list replaces the previous one whole, so a redraw needs just the latest.
    sessions_ = engine.currentSessions();
    connect(&engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& s) {
        sessions_ = s;
        redraw_.request();
    });
    // The first fill is done directly, so the tiles and the hint are right as soon as the
    // constructor returns.
    sync();
}

QList<TransferTile*> ReceivePage::tiles() const
{
    return static_cast<Tiles*>(keyed_)->rows();
}

void ReceivePage::followDiscovery()
{
    // visible_ is null when there is no identity card. The line shows only in the running phase,
    // because in any other phase it would claim that the device can be discovered.
    if (visible_)
        visible_->setVisible(context_.controller().discovery().state().phase() == DiscoveryPhase::running);
}

void ReceivePage::sync()
{
    const QList<TransferSession> incoming = unfinishedIncoming(sessions_);
    static_cast<Tiles*>(keyed_)->reconcile(incoming);
    waiting_->setVisible(incoming.isEmpty());
}

QCoro::Task<void> ReceivePage::loadAddresses()
{
    // Asked once per visit; a failed request shows no line.
    QPointer<ReceivePage> self(this);
    // The callable is held in a local, so it stays alive in the coroutine frame while the task it
    // returned is awaited.
    const auto request = context_.controller().localAddresses();
    if (!request)
        co_return;
    QStringList addresses;
    try {
        addresses = co_await request();
    } catch (...) {
        co_return;
    }
    // The page may have been destroyed during the await, so no member, context_ included, may be
    // touched before this check.
    if (!self)
        co_return;
    const QStringList items = ownAddressItems(addresses, context_.controller().controlPort());
    // Empty strings are dropped by ownAddressItems(), so a non-empty reply can still end here;
    // addressLabel() then stays null and addressesShown is not emitted.
    if (items.isEmpty())
        co_return;
    addresses_ = new TextLabel(context_, context_.texts().addressOwn(leftToRightIsolate(items.join(QStringLiteral(", ")))),
                               TextRole::bodySmall, -1, colors::onSurfaceVariant);
    addresses_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addresses_->setContentsMargins(0, 4, 0, 0);
    identityColumn_->addWidget(addresses_);
    emit addressesShown();
}

} // namespace tandelo
