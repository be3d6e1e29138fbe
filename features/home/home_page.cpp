/*
 * Builds the start screen as one scrolling column of parts and keeps each part up to date from its
 * own source. The hero restyles itself on theme and metric signals, the device card follows
 * discovery, and the recent list follows the engine's sessions. A change of layout class throws
 * the whole column away and builds a new one, while other metric changes only adjust margins.
 * Pointers obtained from the page's accessors therefore last only until the next rebuild. Clicks
 * leave through the navigate callback in the options.
 */
#include "features/home/home_page.h"

#include "app/app_controller.h"
#include "core/platform_info.h"
#include "core/widgets/buttons.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/keyed_rows.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "features/devices/devices_list.h"
#include "features/files/received_files.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {
namespace {

using Tiles = KeyedRows<TransferSession, TransferTile>;

const QList<QColor> kSendGradient{QColor(0x00, 0xC8, 0xF8), QColor(0x11, 0x60, 0xEC), QColor(0x10, 0x2A, 0xB0)};
const QList<QColor> kReceiveGradient{QColor(0x65, 0x3B, 0xE0), QColor(0x30, 0x27, 0x8E), QColor(0x17, 0x24, 0x5C)};
const QList<QColor> kUploadGradient{QColor(0x0C, 0x7F, 0x63), QColor(0x07, 0x5E, 0x49)};
// Not localized: the names of the drives.
const QString kUploadSubtitle = QStringLiteral("Drive, OneDrive, Dropbox");

// The widget comes back without a parent, so the caller has to hand it on, as build() does with
// addPart().
QWidget* spacer(int height)
{
    auto* w = new QWidget;
    w->setFixedHeight(height);
    return w;
}

} // namespace

// The value is not rounded here. restyle() and sizeHint() round it in the same way, so the fixed
// height and the hint agree.
double homeHeroHeight(bool compact, double textScale)
{
    return scaledHeight(compact ? 150 : 200, textScale, 1.0, 1.6);
}

// HomeHero

HomeHero::HomeHero(ScreenContext& context, bool compact, QWidget* parent)
    : QWidget(parent), context_(context), compact_(compact)
{
    const AppLocalizations& t = context.texts();
    auto* col = new QVBoxLayout(this);
    col->setSpacing(10);
    welcome_ = new TextLabel(context, t.homeWelcome(), TextRole::headlineMedium, 800);
    welcome_->setHeading(true);
    tagline_ = new TextLabel(context, t.homeTagline(), TextRole::titleMedium);
    tagline_->setMaximumWidth(500);
    col->addWidget(welcome_);
    col->addWidget(tagline_);
    // The stretch holds both texts at the top and leaves the lower part of the hero to the wave.
    col->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&context_, &ScreenContext::themeChanged, this, &HomeHero::restyle);
    connect(&context_, &ScreenContext::metricsChanged, this, &HomeHero::restyle);
    // Must come last: restyle() uses the layout and both labels, which exist only from here on.
    restyle();
}

void HomeHero::setCompact(bool compact)
{
    compact_ = compact;
    restyle();
}

// Recomputes everything that depends on compactness, text scale or theme, so it can be run again
// at any time with the same result.
void HomeHero::restyle()
{
    layout()->setContentsMargins(4, compact_ ? 24 : 34, 4, 0);
    QFont f = welcome_->font();
    // Compact at a text scale of 1.5 gives 35 * 1.5 = 52.5, rounded to 53. The lower bound of 1 is
    // there because Qt takes only pixel sizes above zero.
    f.setPixelSize(std::max(1, int(std::lround((compact_ ? 35 : 48) * context_.metrics().textScale))));
    f.setLetterSpacing(QFont::AbsoluteSpacing, -1.4);
    welcome_->setFont(f);
    const bool dark = context_.theme().isDark();
    // The lambda keeps the value of dark from this call, so a theme change reaches the tagline's
    // colour choice only because themeChanged runs restyle() again.
    tagline_->setColorPick([dark](const AppTheme& t) { return dark ? QColor(0xC4, 0xD4, 0xFA) : t.colors().onSurfaceVariant; });
    setFixedHeight(int(std::lround(homeHeroHeight(compact_, context_.metrics().textScale))));
    update();
}

QSize HomeHero::sizeHint() const
{
    return {600, int(std::lround(homeHeroHeight(compact_, context_.metrics().textScale)))};
}

// Paints the wave into a separate transparent image first, then draws that image on the widget in
// one go. The detour is needed for the fade: it erases by alpha, and done directly on the widget
// it would also erase the background already there.
void HomeHero::paintEvent(QPaintEvent*)
{
    // The wave: bands of blue and violet light across the width, faded out at both ends.
    QImage layer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    // The image is sized in device pixels, and this ratio lets the code below paint in the
    // widget's own coordinates. At a ratio of 2, a hero of 600 by 200 gets an image of 1200 by
    // 400.
    layer.setDevicePixelRatio(devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is drawn onto the widget.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        const QColor colours[] = {QColor(0x2F, 0x7B, 0xFF), QColor(0x7C, 0x5C, 0xFF), QColor(0x00, 0xC8, 0xF8)};
        for (int band = 0; band < 3; ++band) {
            QPainterPath path;
            // Each band lies lower and is flatter than the one before. With a height of 200, band
            // 0 swings around 124 by 24 and band 2 around 164 by 14.
            const double base = h * (0.62 + 0.1 * band);
            const double amp = h * (0.12 - 0.025 * band);
            // The outline starts and closes 20 pixels below the widget, so its straight bottom
            // edge stays out of sight.
            path.moveTo(0, h + 20);
            // One point every 6 pixels, with 1.2 waves across the width and each band shifted by
            // 0.9 radians. The last point can fall up to 5 pixels short of the right edge; at a
            // width of 390 the fade clears about 15 pixels there, which hides the slant.
            for (int x = 0; x <= int(w); x += 6) {
                const double y = base + amp * std::sin(x / w * 2 * M_PI * 1.2 + band * 0.9);
                path.lineTo(x, y);
            }
            path.lineTo(w, h + 20);
            path.closeSubpath();
            // The colour is strongest at the crest, base - amp, and runs out at the widget's
            // bottom.
            QLinearGradient g(0, base - amp, 0, h);
            QColor top = colours[band];
            top.setAlphaF(0.55);
            QColor bottom = colours[band];
            bottom.setAlphaF(0.0);
            g.setColorAt(0, top);
            g.setColorAt(1, bottom);
            p.fillPath(path, g);
        }
        // Fully transparent at 4 % and 96 % of the width, fully shown from 22 % to 78 %.
        QLinearGradient fade(0, 0, w, 0);
        fade.setColorAt(0.0, Qt::transparent);
        fade.setColorAt(0.04, Qt::transparent);
        fade.setColorAt(0.22, Qt::black);
        fade.setColorAt(0.78, Qt::black);
        fade.setColorAt(0.96, Qt::transparent);
        fade.setColorAt(1.0, Qt::transparent);
        // DestinationIn keeps what is already painted and multiplies it by the alpha of the fade.
        // Only that alpha counts, so the black of the stops never shows.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(QRectF(0, 0, w, h), fade);
    }
    QPainter p(this);
    p.setOpacity(context_.theme().isDark() ? 0.93 : 0.36);
    p.drawImage(QPointF(0, 0), layer);
}

// ThisDeviceCard

ThisDeviceCard::ThisDeviceCard(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    const AppLocalizations& t = context.texts();
    const AppController& c = context.controller();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Three outcomes: the full card with an identity, an explanation when loading it failed, and a
    // hidden widget when there is neither. The label pointers stay null in the last two, so users
    // of the accessors must expect that.
    if (c.self()) {
        const DeviceDescriptor& self = c.self()->device();
        auto* card = new SoftCard(context, QMargins(20, 20, 20, 20));
        auto* row = new QHBoxLayout;
        row->setSpacing(15);
        row->addWidget(new BrandLogo(48), 0, Qt::AlignTop);
        auto* col = new QVBoxLayout;
        col->setSpacing(0);
        col->addWidget(new TextLabel(context, t.thisDevice(), TextRole::labelMedium, 700, colors::onSurfaceVariant));
        col->addSpacing(3);
        auto* name = new QHBoxLayout;
        name->setSpacing(6);
        name->addWidget(new IconGlyph(context, DevicePlatformUi::icon(self.platform()), 18), 0, Qt::AlignVCenter);
        alias_ = new TextLabel(context, peerDisplayText(self.alias()), TextRole::titleMedium, 800);
        alias_->setMaxLines(1);
        alias_->setNaturalDirection(true);
        name->addWidget(alias_, 1, Qt::AlignVCenter);
        col->addLayout(name);
        visible_ = new TextLabel(context, t.discoverableAs(peerDisplayText(self.alias())), TextRole::bodySmall, -1,
                                 colors::onSurfaceVariant);
        visible_->setMaxLines(2);
        visible_->setContentsMargins(0, 4, 0, 0);
        col->addWidget(visible_);
        // The isolate marks keep the groups of the fingerprint in left-to-right order when the
        // surrounding text runs right to left, as in Arabic.
        fingerprint_ = new TextLabel(context, t.fingerprintLabel() + QStringLiteral(": ")
                                                  + leftToRightIsolate(shortFingerprint(self.fingerprint())),
                                     TextRole::bodySmall);
        fingerprint_->setMonospace(true);
        fingerprint_->setMaxLines(2);
        fingerprint_->setContentsMargins(0, 8, 0, 0);
        col->addWidget(fingerprint_);
        row->addLayout(col, 1);
        card->body()->addLayout(row);
        outer->addWidget(card);
        // Called once by hand for the phase discovery is in now; the connection then covers later
        // changes.
        followDiscovery();
        connect(&context_.controller().discovery(), &DiscoveryService::states, this, [this] { followDiscovery(); });
    } else if (c.identityError()) {
        unavailable_ = true;
        EmptyState::Options o;
        o.body = t.identityUnavailableBody();
        outer->addWidget(new EmptyState(context, QStringLiteral("lock"), t.identityUnavailable(), o));
    } else {
        hide();
    }
}

// Shows the line in the running phase and hides it in every other one, including a failed start.
void ThisDeviceCard::followDiscovery()
{
    if (visible_)
        visible_->setVisible(context_.controller().discovery().state().phase() == DiscoveryPhase::running);
}

// RecentTransfers

RecentTransfers::RecentTransfers(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context), redraw_(this, [this] { sync(); })
{
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(10);
    empty_ = new EmptyState(context, QStringLiteral("swap_horiz"), context.texts().emptyTransfers());
    rows_->addWidget(empty_);
    // Tiles are matched to sessions by id: the first function gives the key, the second makes a
    // tile for a new key, the third updates an existing tile in place.
    auto* tiles = new Tiles(rows_, {
        [](const TransferSession& s) { return s.id(); },
        [this](const TransferSession& s) {
            return new TransferTile(context_, s, &context_.controller().transfers(), true);
        },
        [](TransferTile* tile, const TransferSession& s) { tile->setSession(s); },
    });
    // The empty state holds index 0 of the layout, so the tiles start at index 1.
    tiles->setOffset(1);
    keyed_ = tiles;
    // The cleanup captures the typed pointer and not this: keyed_ is a void*, which cannot be
    // deleted properly, and the members of this object are already gone when destroyed is emitted.
    connect(this, &QObject::destroyed, [tiles] { delete tiles; });
    TransferEngine& engine = context.controller().transfers();
    sessions_ = engine.currentSessions();
    connect(&engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& s) {
        // The list is stored before the redraw is requested, so whenever sync() runs it reads the
        // latest one.
        sessions_ = s;
        redraw_.request();
    });
    // Fills the list right away from the snapshot taken above, without waiting for a signal. It
    // needs keyed_ to be set.
    sync();
}

QList<TransferTile*> RecentTransfers::tiles() const
{
    return static_cast<Tiles*>(keyed_)->rows();
}

void RecentTransfers::sync()
{
    // The engine's order is newest first.
    const QList<TransferSession> newest = sessions_.mid(0, shownCount);
    static_cast<Tiles*>(keyed_)->reconcile(newest);
    empty_->setVisible(newest.isEmpty());
}

// HomePage

HomePage::HomePage(ScreenContext& context, HomePageOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options)), class_(context.metrics().layoutClass())
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    build();
    // Going from 800 to 900 pixels stays in one class and keeps every widget; going from 1280 to
    // 390 changes the class and rebuilds.
    connect(&context_, &ScreenContext::metricsChanged, this, [this] {
        if (context_.metrics().layoutClass() != class_) {
            // Must be set before build(), which chooses the parts and margins by class_.
            class_ = context_.metrics().layoutClass();
            build();
        } else {
            applyMargins();
        }
    });
}

// Resizing rebuilds nothing by itself; the page reacts to metricsChanged instead.
void HomePage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}

void HomePage::applyMargins()
{
    if (!frame_)
        return;
    const bool compact = class_ == LayoutClass::compact;
    frame_->column()->layout()->setContentsMargins(compact ? 20 : 40, compact ? 4 : 12, compact ? 20 : 40, 36);
}

// Replaces the frame and everything in it for the current class_. It runs once from the
// constructor and again on each change of class.
void HomePage::build()
{
    ScreenContext& c = context_;
    const AppLocalizations& t = c.texts();
    int scroll = 0;
    if (frame_) {
        // Read before the old frame goes, so that the new one can return to the same place.
        scroll = frame_->verticalScrollBar()->value();
        layout()->removeWidget(frame_);
        // Deletion is deferred because build() can run inside metricsChanged, a signal that
        // widgets in the old frame are connected to as well.
        frame_->deleteLater();
    }
    // These pointers belong to the old frame.
    actions_.clear();
    const bool compact = class_ == LayoutClass::compact;
    const bool expanded = class_ == LayoutClass::expanded;
    frame_ = new PageFrame(c);
    layout()->addWidget(frame_);
    connect(&c, &ScreenContext::metricsChanged, frame_, [this] { applyMargins(); });
    applyMargins();

    hero_ = new HomeHero(c, compact);
    frame_->addPart(hero_);
    frame_->addPart(spacer(16));

    // Returns a click handler for one destination. The callback is checked at the click, so a page
    // made with empty options has actions that do nothing.
    auto go = [this](AppDestination d) {
        return [this, d] {
            if (options_.navigate)
                options_.navigate(d);
        };
    };
    auto* receive = new GradientActionCard(c, QStringLiteral("download"), t.homeReceive(), t.homeReceiveHint(),
                                           kReceiveGradient, go(AppDestination::receive), compact ? 132 : 156);
    auto* upload = new GradientActionCard(c, QStringLiteral("cloud_upload"), t.homeUpload(), kUploadSubtitle,
                                          kUploadGradient, go(AppDestination::clouds), compact ? 132 : 156);
    auto* cards = new QWidget;
    auto* row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 0, 0, 0);
    // A compact page gives sending a wide button of its own above a row of two cards; wider pages
    // put three equal cards in one row.
    if (compact) {
        auto* hero = new HeroSendButton(c, t.navSend(), t.homeSendHint(), go(AppDestination::send));
        frame_->addPart(hero);
        frame_->addPart(spacer(20));
        actions_ << hero;
        row->setSpacing(12);
    } else {
        auto* send = new GradientActionCard(c, QStringLiteral("send"), t.homeSend(), t.homeSendHint(), kSendGradient,
                                            go(AppDestination::send), 156);
        row->addWidget(send, 1);
        actions_ << send;
        row->setSpacing(16);
    }
    row->addWidget(receive, 1);
    row->addWidget(upload, 1);
    actions_ << receive << upload;
    frame_->addPart(cards);

    frame_->addPart(new SectionHeader(c, t.homeNearby()));
    DevicesListOptions list;
    list.embedded = true;
    list.dense = false;
    // Eight devices in two columns take four rows; a single column stops at six.
    list.limit = expanded ? 8 : 6;
    list.columns = expanded ? 2 : 1;
    list.onSend = options_.onSend;
    devices_ = new DevicesList(c, list);
    frame_->addPart(devices_);

    frame_->addPart(spacer(18));
    thisDevice_ = new ThisDeviceCard(c);
    frame_->addPart(thisDevice_);

    // The previous panel goes with its frame, so without this reset the accessor would return a
    // dangling pointer after the window shrinks.
    quickAccess_ = nullptr;
    if (expanded) {
        frame_->addPart(new SectionHeader(c, t.quickAccess()));
        quickAccess_ = new QuickAccess(c);
        frame_->addPart(quickAccess_);
    }
    frame_->addPart(new SectionHeader(c, t.homeRecent()));
    recent_ = new RecentTransfers(c);
    frame_->addPart(recent_);
    // Receive and upload are created before the send action, so the step from send to receive is
    // set explicitly.
    setTabOrder(actions_.first(), actions_.value(1));
    // Delayed until the event loop runs, since a scroll bar limits a value to its range and the
    // new frame has no layout yet. Using frame_ as context drops the call if the frame is deleted
    // first.
    if (scroll)
        QTimer::singleShot(0, frame_, [f = frame_, scroll] { f->verticalScrollBar()->setValue(scroll); });
}

} // namespace tandelo
