/*
 * Builds the television's receive page and keeps it in step with two sources: the peers signal of
 * the discovery service and the session lists handed to setSessions. The constructor lays out
 * empty strips and boxes, then runs setPeers and setSessions once to fill them. Both compare a
 * list of keys with the one from the previous call and rebuild widgets only when it differs, so a
 * plain progress update leaves focus and decoded pictures alone. Transfer rows live in a hash by
 * session id, and rowOrder_ holds the order in which they are shown. A row derives its whole
 * appearance from its session in sync(), through the free functions that work out title, look and
 * percentage.
 */
#include "tv/tv_inbox.h"

#include "app/app_controller.h"
#include "core/theme/material_icons.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/thumbnails.h"
#include "features/devices/qr_view.h"
#include "tv/tv_action.h"
#include "tv/tv_parts.h"
#include "tv/tv_shell.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"
#include "protocol/pairing.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

namespace {

const QColor cyan{0x22, 0xD3, 0xEE};
const QColor green{0x22, 0xC5, 0x5E};
const QColor peach{0xFF, 0xB6, 0x8A};
const QColor card{0x18, 0x2C, 0x55};

} // namespace

// Keeps the order that tvReceivedFiles gives, so the result is newest first only as far as that
// list is.
QList<TvFile> tvRecentMedia(const QList<TransferSession>& sessions)
{
    QList<TvFile> recent;
    for (const TvFile& f : tvReceivedFiles(sessions)) {
        // The size is tested before the next file is examined, so once ten are found no further
        // file is looked up on disk.
        if (recent.size() == 10)
            break;
        // The kind is tested first, so the disk is asked only about names that are media.
        if (TvMediaKinds::of(f.entry.name()) && QFileInfo::exists(f.path))
            recent << f;
    }
    return recent;
}

QString tvPercent(double progress)
{
    // lround takes halves away from zero: 0.005 gives 0.5 and so 1%, 0.004 gives 0%. A transfer at
    // 0.995 therefore reads 100% while it is still running.
    return QString::number(std::lround(progress * 100)) + QLatin1Char('%');
}

QString tvRowTitle(const TransferSession& session)
{
    const QList<FileEntry>& files = session.manifest().files();
    return files.isEmpty() ? session.peer().alias() : files.first().name();
}

TvRowLook tvRowLook(TransferState state, const QString& title, const AppLocalizations& t, const AppTheme& theme)
{
    // The kind comes from the title alone. A row without files has the peer's alias as its title,
    // which normally matches no kind and gets the plain file icon.
    const std::optional<TvMediaKind> kind = TvMediaKinds::of(title);
    const QString kindIcon = kind ? TvMediaKinds::icon(*kind) : QStringLiteral("insert_drive_file");
    // There is no default case, so a compiler can warn when a new state is added without a look.
    // The cancellable flag set here is the only thing that decides whether a row shows its cancel
    // button.
    switch (state) {
    case TransferState::queued:
        return {t.transferQueued(), cyan, kindIcon, true};
    case TransferState::pending:
        return {t.transferPending(), cyan, kindIcon, true};
    case TransferState::transferring:
        return {QString(), cyan, kindIcon, true};
    case TransferState::paused:
        return {t.transferPaused(), cyan, kindIcon, true};
    case TransferState::completed:
        return {t.transferCompleted(), green, QStringLiteral("check_circle"), false};
    case TransferState::failed:
        return {t.transferFailed(), theme.colors().error, QStringLiteral("error_outline"), false};
    case TransferState::cancelled:
        // A cancelled transfer keeps the cyan and the icon of its kind; completed, failed and
        // rejected replace both.
        return {t.transferCancelled(), cyan, kindIcon, false};
    case TransferState::rejected:
        return {t.transferRejected(), peach, QStringLiteral("block"), false};
    }
    return {};
}

// TvTransferRow

namespace {
// The badge: the state's icon on its colour.
class StateBadge : public QWidget {
public:
    // The class has no Q_OBJECT macro, so qobject_cast cannot find it. TvTransferRow::sync() looks
    // it up by object name and casts statically, which is valid only while no other kind of widget
    // in the row bears that name.
    StateBadge(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(76, 76); }
    void set(const QString& icon, const QColor& color)
    {
        icon_ = icon;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(color_, 0.15));
        p.drawRoundedRect(QRectF(rect()), 17, 17);
        // The 38-pixel icon is centred in the 76-pixel badge: 19 + 38 + 19.
        MaterialIcons::paint(p, QRectF(19, 19, 38, 38), icon_, color_);
    }

private:
    QString icon_;
    QColor color_;
};
} // namespace

TvTransferRow::TvTransferRow(ScreenContext& context, const TransferSession& session, QWidget* parent)
    : QWidget(parent), context_(context), session_(session)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(20, 20, 20, 20);
    col->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    auto* badge = new StateBadge;
    badge->setObjectName(QStringLiteral("tvBadge"));
    row->addWidget(badge);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    title_ = tvHeading(context, {}, 24, 700);
    title_->setHeading(false);
    title_->setMaxLines(1);
    title_->setNaturalDirection(true);
    // With the Ignored policy a long file name does not widen the row; the label takes the width
    // the stretch leaves it. The peer's label below does the same.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    peer_ = tvText(context, {}, 18, [](const AppTheme&) { return QColor(255, 255, 255, 190); });
    peer_->setMaxLines(1);
    peer_->setNaturalDirection(true);
    peer_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(title_);
    texts->addWidget(peer_);
    row->addLayout(texts, 1);
    state_ = tvText(context, {}, 20);
    row->addWidget(state_);
    cancel_ = iconButton(context, QStringLiteral("close"), context.texts().cancel(), colors::white);
    cancel_->setIconSize(QSize(26, 26));
    connect(cancel_, &QToolButton::clicked, this, [this] {
        // The id is read at the moment of the click, from the session last given to setSession.
        // The cancel request runs detached, and the row changes only when a new session arrives.
        runDetached(context_.controller().transfers().cancel(session_.id()));
    });
    row->addWidget(cancel_);
    col->addLayout(row);
    bar_ = new QProgressBar;
    bar_->setTextVisible(false);
    // The bar counts in thousandths, finer than the whole percentages of the label: 0.995 puts it
    // at 995.
    bar_->setRange(0, 1000);
    bar_->setFixedHeight(10);
    col->addWidget(bar_);
    bytes_ = tvText(context, {}, 18);
    // The counts read left to right, at the start of the row in either direction.
    bytes_->setLayoutDirection(Qt::LeftToRight);
    bytes_->setAlignment(Qt::AlignVCenter
                         | (context.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    col->addWidget(bytes_);
    error_ = tvText(context, {}, 17);
    error_->setMaxLines(2);
    error_->setNaturalDirection(true);
    col->addWidget(error_);
    // This has to come last. sync() uses every label, and the widgets in the nested layout become
    // children of the row only once that layout has been added to the column. Earlier, findChild
    // would miss the badge, and setVisible(true) on a label without a parent would open it as a
    // window of its own.
    sync();
}

void TvTransferRow::setSession(const TransferSession& session)
{
    // The row is reused for the same transfer, so the caller passes a session with the id the row
    // is stored under.
    session_ = session;
    sync();
}

// Sets every changing property on each call, including those for the opposite state, so a row can
// go from any state to any other without leftovers.
void TvTransferRow::sync()
{
    const QString title = tvRowTitle(session_);
    look_ = tvRowLook(session_.state(), title, context_.texts(), context_.theme());
    if (auto* badge = findChild<QWidget*>(QStringLiteral("tvBadge")))
        static_cast<StateBadge*>(badge)->set(look_.icon, look_.color);
    title_->setText(peerDisplayText(title));
    peer_->setText(peerDisplayText(session_.peer().alias()));
    const QColor color = look_.color;
    const bool running = session_.state() == TransferState::transferring;
    // The colour is captured by value, so the label keeps this state's colour until the next
    // sync(), even if the theme changes.
    state_->setColorPick([color](const AppTheme&) { return color; });
    if (running) {
        state_->setText(tvPercent(session_.progress()));
        state_->setFont(tvFont(state_->font(), 36, 800));
    } else {
        state_->setText(look_.text);
        state_->setFont(tvFont(state_->font(), 20, 400));
    }
    cancel_->setVisible(look_.cancellable);
    bar_->setVisible(running);
    bar_->setValue(int(std::lround(session_.progress() * 1000)));
    bar_->setStyleSheet(QStringLiteral("QProgressBar { background: rgba(255,255,255,40); border: none; border-radius: 5px; }"
                                       "QProgressBar::chunk { background: %1; border-radius: 5px; }")
                            .arg(color.name()));
    bytes_->setVisible(running);
    bytes_->setText(QStringLiteral("%1 / %2 B").arg(session_.bytesTransferred()).arg(session_.manifest().totalBytes()));
    // The error is optional and is dereferenced below only when this flag holds. A failed transfer
    // without a text shows just its state.
    const bool failedWithText = session_.state() == TransferState::failed && session_.error();
    error_->setVisible(failedWithText);
    error_->setColorPick([color](const AppTheme&) { return color; });
    error_->setText(failedWithText ? peerDisplayText(*session_.error()) : QString());
    setAccessibleName(title + QStringLiteral(", ") + (running ? tvPercent(session_.progress()) : look_.text));
    update();
}

void TvTransferRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the one-pixel border on pixel centres, which keeps it sharp and
    // inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 22, 22);
    p.fillPath(path, card);
    p.setPen(QPen(withOpacity(look_.color, 0.38), 1));
    p.drawPath(path);
}

// TvThumb

TvThumb::TvThumb(ScreenContext& context, TvFile file, std::function<void()> onTap, int height, QWidget* parent)
    : QWidget(parent), context_(context), file_(std::move(file)), onTap_(std::move(onTap)), height_(height)
{
    setFocusPolicy(Qt::StrongFocus);
    // Here width is the class constant 190, which hides QWidget::width(). The widget itself is 202
    // pixels wide, and the extra 12 are the gap to the next thumbnail.
    setFixedSize(width + 12, height_);
    setAccessibleName(file_.entry.name());
    // Only photos are decoded; videos and songs keep their kind's icon.
    if (TvMediaKinds::of(file_.entry.name()) == TvMediaKind::photo)
        runDetached(load());
}

QCoro::Task<void> TvThumb::load()
{
    // setSessions may rebuild the strip while the picture is being decoded. The guarded pointer
    // lives in the coroutine's frame and tells, after the wait, whether the widget still exists.
    QPointer<TvThumb> self(this);
    ThumbnailLoader* loader = context_.platform().thumbnails.get();
    if (!loader)
        co_return;
    // Decoded off the event loop at the width the strip needs on a large screen.
    auto loading = loader->load(file_.path, 400);
    const std::optional<QImage> image = co_await loading;
    // Members may be touched only after this check. If no image came back, picture_ stays null and
    // paintEvent goes on drawing the icon.
    if (!self || !image)
        co_return;
    picture_ = *image;
    update();
}

void TvThumb::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 12-pixel gap follows the picture on its trailing side.
    const QRectF tile(layoutDirection() == Qt::RightToLeft ? 12 : 0, 0, width, height_);
    QPainterPath clip;
    clip.addRoundedRect(tile, 16, 16);
    p.save();
    p.setClipPath(clip);
    if (!picture_.isNull()) {
        // Cropped to fill the tile.
        const QSizeF scaled = QSizeF(picture_.size()).scaled(tile.size(), Qt::KeepAspectRatioByExpanding);
        // The source is the centred part of the picture, converted from scaled size back to its
        // own pixels. A 380x380 picture on a 190x112 tile scales to 190x190; 78 rows too many
        // leave 39 above, which is 78 in the picture, so the source is (0, 78, 380, 224).
        const QRectF source((scaled.width() - tile.width()) / 2 * picture_.width() / scaled.width(),
                            (scaled.height() - tile.height()) / 2 * picture_.height() / scaled.height(),
                            tile.width() * picture_.width() / scaled.width(),
                            tile.height() * picture_.height() / scaled.height());
        p.drawImage(tile, picture_, source);
    } else {
        p.fillRect(tile, card);
        const auto kind = TvMediaKinds::of(file_.entry.name());
        MaterialIcons::paint(p, QRectF(tile.center().x() - 22, tile.center().y() - 22, 44, 44),
                             kind ? TvMediaKinds::icon(*kind) : QStringLiteral("insert_drive_file"), Qt::white);
    }
    p.restore();
    const bool focused = hasFocus();
    p.setPen(QPen(focused ? cyan : QColor(255, 255, 255, 61), focused ? 4 : 1));
    // The outline is inset by half its pen width, 2 for the 4-pixel pen and 0.5 for the 1-pixel
    // one, so the whole stroke stays within the tile.
    p.drawRoundedRect(tile.adjusted(focused ? 2 : 0.5, focused ? 2 : 0.5, focused ? -2 : -0.5, focused ? -2 : -0.5), 16, 16);
}

void TvThumb::keyPressEvent(QKeyEvent* e)
{
    // Keys other than Space go to the base class, which ignores them so that they travel on to the
    // parent.
    if (e->key() == Qt::Key_Space && onTap_) {
        onTap_();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TvThumb::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && onTap_)
        onTap_();
}

void TvThumb::focusInEvent(QFocusEvent* e)
{
    // The outline depends on hasFocus(), so gaining and losing the focus both ask for a repaint.
    update();
    QWidget::focusInEvent(e);
}

void TvThumb::focusOutEvent(QFocusEvent* e)
{
    update();
    QWidget::focusOutEvent(e);
}

// TvInbox

int TvInbox::nearbyHeight(double textScale)
{
    return int(std::lround(104 * textScale));
}

TvInbox::TvInbox(TvShell& shell, const QList<TransferSession>& sessions, QWidget* parent)
    : TvSectionPage(parent), shell_(shell)
{
    ScreenContext& c = shell_.context();
    const AppLocalizations& t = c.texts();
    QVBoxLayout* col = tvScrollingColumn(this);

    // Heading and strip share one container, so setSessions can hide both together when there is
    // nothing recent.
    recentBox_ = new QWidget;
    auto* recentCol = new QVBoxLayout(recentBox_);
    recentCol->setContentsMargins(0, 0, 0, 0);
    recentCol->addWidget(tvHeading(c, t.homeRecent(), 24, 600));
    recentStrip_ = tvStrip(recentCol, recentHeight).row;
    col->addWidget(recentBox_);

    auto* welcome = new QHBoxLayout;
    auto* greet = new QVBoxLayout;
    greet->addWidget(tvHeading(c, t.homeWelcome(), 28, 700));
    // Without an identity there is no payload to encode: qr_ stays null and only the greeting is
    // shown. Callers of qr() must expect null.
    if (const auto& self = c.controller().self()) {
        auto* hint = tvText(c, t.pairQrHint(), 18);
        hint->setMaxLines(2);
        greet->addWidget(hint);
        greet->addStretch(1);
        welcome->addLayout(greet, 1);
        qr_ = new QrView(self->pairingPayload().toUri(), 132, t.fingerprintLabel());
        welcome->addWidget(qr_);
    } else {
        welcome->addLayout(greet, 1);
    }
    col->addLayout(welcome);

    col->addWidget(tvHeading(c, t.homeNearby(), 24, 600));
    const TvStrip nearby = tvStrip(col, nearbyHeight(c.metrics().textScale));
    nearbyStrip_ = nearby.row;
    // The strip grows with the user's text.
    QPointer<QScrollArea> nearbyArea(nearby.area);
    connect(&c, &ScreenContext::metricsChanged, this, [nearbyArea, &c] {
        if (nearbyArea)
            nearbyArea->setFixedHeight(nearbyHeight(c.metrics().textScale));
    });

    col->addWidget(tvHeading(c, t.navInbox(), 24, 600));
    rowsBox_ = new QVBoxLayout;
    rowsBox_->setSpacing(12);
    col->addLayout(rowsBox_);
    col->addStretch(1);

    DiscoveryService& discovery = c.controller().discovery();
    connect(&discovery, &DiscoveryService::peers, this, &TvInbox::setPeers);
    // The signal reports only later changes, so the list known by now is read once here. Both
    // setters fill layouts created above and cannot run before them.
    setPeers(discovery.currentPeers());
    setSessions(sessions);
}

QList<TvThumb*> TvInbox::recent() const
{
    QList<TvThumb*> list;
    for (int i = 0; i < recentStrip_->count(); ++i)
        if (auto* t = qobject_cast<TvThumb*>(recentStrip_->itemAt(i)->widget()))
            list << t;
    return list;
}

QList<TvTransferRow*> TvInbox::rows() const
{
    QList<TvTransferRow*> list;
    // The hash has no order of its own, so the rows are gathered through rowOrder_.
    for (const QString& id : rowOrder_)
        if (TvTransferRow* r = rows_.value(id))
            list << r;
    return list;
}

void TvInbox::setPeers(const QList<DiscoveredPeer>& peers)
{
    QStringList keys;
    // The key covers what a tile shows, alias and platform, besides the peer's own key. A change
    // in anything else about the peer does not rebuild the strip or take the focus from a tile.
    for (const DiscoveredPeer& p : peers)
        keys << p.key() + QLatin1Char('\n') + p.device().alias() + QLatin1Char('\n') + wire(p.device().platform());
    // Equal keys are not enough on the first call: with no peers both lists are empty, yet the
    // scanning text has not been made. The second half lets that call through.
    if (keys == peerKeys_ && (scanning_ || !nearby_.isEmpty()))
        return;
    peerKeys_ = keys;
    tvClearLayout(nearbyStrip_);
    // These are plain pointers to widgets that have just been cleared from the strip, so both
    // members are reset before anything reads them.
    nearby_.clear();
    scanning_ = nullptr;
    ScreenContext& c = shell_.context();
    if (peers.isEmpty()) {
        scanning_ = tvText(c, c.texts().devicesScanning(), 20);
        nearbyStrip_->addWidget(scanning_);
        return;
    }
    QPointer<TvShell> shell(&shell_);
    for (const DiscoveredPeer& p : peers) {
        TvAction::Options o;
        o.icon = QStringLiteral("devices");
        o.label = peerDisplayText(p.device().alias());
        o.subtitle = wire(p.device().platform());
        o.onTap = [shell] {
            if (shell)
                shell->setSection(TvSection::send);
        };
        auto* tile = new TvAction(c, o);
        tile->setFixedWidth(320);
        tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        nearby_ << tile;
        nearbyStrip_->addWidget(tile);
    }
    // The stretch takes up the spare width; without it a few fixed-width tiles would be spread
    // across the strip.
    nearbyStrip_->addStretch(1);
}

void TvInbox::setSessions(const QList<TransferSession>& sessions)
{
    ScreenContext& c = shell_.context();
    // The recent strip.
    const QList<TvFile> recent = tvRecentMedia(sessions);
    QStringList keys;
    // Session id and path together identify a file, so the same name received twice still gives
    // two keys.
    for (const TvFile& f : recent)
        keys << f.session.id() + QLatin1Char('\n') + f.path;
    if (keys != recentKeys_) {
        recentKeys_ = keys;
        tvClearLayout(recentStrip_);
        QPointer<TvShell> shell(&shell_);
        for (const TvFile& f : recent) {
            auto* thumb = new TvThumb(
                c, f,
                [shell, f] {
                    if (shell)
                        runDetached(shell->openMedia(f));
                },
                recentHeight);
            thumb->setObjectName(QStringLiteral("tvRecent-") + f.entry.name());
            recentStrip_->addWidget(thumb);
        }
        recentStrip_->addStretch(1);
    }
    // This runs even when the keys are unchanged, which covers the first call with nothing recent:
    // no thumbnails are built and the box is hidden.
    recentBox_->setVisible(!recent.isEmpty());

    // The incoming transfers, keyed by id so that progress updates rows in place.
    QStringList order;
    QHash<QString, TransferSession> byId;
    for (const TransferSession& s : sessions)
        if (s.direction() == TransferDirection::receive) {
            order << s.id();
            byId.insert(s.id(), s);
        }
    // Rows whose transfer is no longer listed are dropped. erase() returns the next entry, so the
    // iterator advances by itself only in the other branch. deleteLater() waits for the event
    // loop, so a row whose own signal led to this call is not destroyed while it is still running.
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (!byId.contains(it.key()) || !it.value()) {
            if (it.value())
                it.value()->deleteLater();
            it = rows_.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& id : order) {
        // Each id in order was inserted into byId in the same loop, so the lookup finds it.
        const TransferSession& s = *byId.constFind(id);
        if (TvTransferRow* r = rows_.value(id))
            r->setSession(s);
        else
            rows_.insert(id, new TvTransferRow(c, s));
    }
    if (order != rowOrder_) {
        // takeAt() hands over only the layout item; deleting it leaves the row widget alive, to be
        // added again below in the new order.
        while (QLayoutItem* item = rowsBox_->takeAt(0)) {
            if (item->widget() == empty_ && empty_)
                empty_->deleteLater();
            delete item;
        }
        // Cleared at once although the label is deleted later, so emptyText() returns null as soon
        // as rows are shown.
        empty_ = nullptr;
        for (const QString& id : order)
            rowsBox_->addWidget(rows_.value(id));
        if (order.isEmpty()) {
            empty_ = tvText(c, c.texts().inboxEmpty(), 24);
            empty_->setContentsMargins(0, 30, 0, 30);
            rowsBox_->addWidget(empty_);
        }
        rowOrder_ = order;
    }
    // On a first call without incoming transfers, order equals the still empty rowOrder_ and the
    // block above is skipped; the text is made here instead.
    if (order.isEmpty() && !empty_) {
        empty_ = tvText(c, c.texts().inboxEmpty(), 24);
        empty_->setContentsMargins(0, 30, 0, 30);
        rowsBox_->addWidget(empty_);
    }
}

} // namespace tandelo
