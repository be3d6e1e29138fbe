/*
 * Builds the card of one transfer, its pause control and the dialog for a received text message,
 * and runs a clean-up when a transfer ends. A new snapshot is stored by setSession, which asks for
 * a coalesced sync; sync has describeTransfer turn session and engine into a plain view and copies
 * that view into the existing widgets. Clicks go the other way, to the engine through a QPointer,
 * so a card may outlive its engine. A message file is read on a worker thread, so showMessage
 * checks that the tile still exists before it goes on.
 */
#include "core/widgets/transfer_tile.h"

#include "core/theme/material_icons.h"
#include "core/widgets/accessible.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <utility>

namespace tandelo {
namespace {

// Asks at run time whether the engine also implements the pausing interface; null for an engine
// that does not, and for a null engine. The const_cast lets the const queries below share this
// helper with the click handler, which needs a mutable object.
PausableTransfers* pausable(const TransferEngine* engine)
{
    return dynamic_cast<PausableTransfers*>(const_cast<TransferEngine*>(engine));
}

FileTransferEngine* working(const TransferEngine* engine)
{
    return dynamic_cast<FileTransferEngine*>(const_cast<TransferEngine*>(engine));
}

// A pill with the state's icon and label in the status colour.
class StatusChip final : public QWidget {
public:
    explicit StatusChip(ScreenContext& context) : context_(context)
    {
        // Fixed in both directions, so a layout gives the chip exactly its size hint; that is why
        // a new label must call updateGeometry.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleRole(this, QAccessible::StaticText);
    }
    void set(const QString& icon, const QString& label, QColor color)
    {
        // The tile calls this on each sync, mostly with unchanged values while a transfer
        // advances; returning here spares a relayout and a repaint.
        if (icon == icon_ && label == label_ && color == color_)
            return;
        icon_ = icon;
        label_ = label;
        color_ = color;
        setAccessibleName(label);
        updateGeometry();
        update();
    }
    QFont chipFont() const { return context_.font(TextRole::labelMedium, 700); }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(chipFont());
        // Leading margin 10, icon 14, gap 6, the label, trailing margin 12: a label 60 pixels wide
        // gives a chip of 102. paintEvent uses the same numbers, so change them together.
        return {10 + 14 + 6 + fm.horizontalAdvance(label_) + 12, std::max(24, fm.height() + 8)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(color_, 0.16));
        p.drawRoundedRect(QRectF(rect()), 20, 20);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QFontMetrics fm(chipFont());
        // Right to left mirrors the layout: in a chip 102 wide the icon starts at 78 and the label
        // fills 12 to 72, against 10 and 30 to 90 left to right.
        const int iconX = rtl ? width() - 10 - 14 : 10;
        MaterialIcons::paint(p, QRectF(iconX, (height() - 14) / 2.0, 14, 14), icon_, color_);
        p.setPen(color_);
        p.setFont(chipFont());
        const QRect text = rtl ? QRect(12, 0, width() - 12 - 30, height()) : QRect(30, 0, width() - 30 - 12, height());
        p.drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), label_);
    }

private:
    ScreenContext& context_;
    QString icon_;
    QString label_;
    QColor color_;
};

} // namespace

bool canPause(const TransferEngine* engine, const TransferSession& session)
{
    // Both interfaces are required, since pausing goes through one and the held state is read from
    // the other.
    if (!engine || !pausable(engine) || !working(engine))
        return false;
    if (session.direction() != TransferDirection::send)
        return false;
    const TransferState s = session.state();
    return s == TransferState::queued || s == TransferState::transferring || s == TransferState::paused;
}

bool isHeld(const TransferEngine* engine, const TransferSession& session)
{
    // A null engine, or one lacking either interface, holds nothing, so callers need no check of
    // their own.
    FileTransferEngine* w = engine && pausable(engine) ? working(engine) : nullptr;
    return w && w->isHeld(session.id());
}

// PauseButton

PauseButton::PauseButton(ScreenContext& context, TransferSession session, TransferEngine* engine, bool iconOnly,
                         QWidget* parent)
    : QWidget(parent), context_(context), session_(std::move(session)), engine_(engine), iconOnly_(iconOnly)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (iconOnly_)
        button_ = iconButton(context, QStringLiteral("pause"), QString());
    else
        button_ = tonalButton(context, QString(), QStringLiteral("pause"));
    layout->addWidget(button_);
    connect(button_, &QAbstractButton::clicked, this, [this] {
        // The engine is looked up at click time; if it has gone, or cannot pause, the click does
        // nothing.
        auto* p = engine_ ? pausable(engine_.data()) : nullptr;
        if (!p)
            return;
        // Acts on the state shown when the button was last built.
        runDetached(held_ ? p->resume(session_.id()) : p->pause(session_.id()));
    });
    connect(&context_, &ScreenContext::textsChanged, this, &PauseButton::sync);
    sync();
}

void PauseButton::setSession(const TransferSession& session)
{
    // There is no shortcut for an equal session, because the held state comes from the engine and
    // can differ while the snapshot is the same.
    session_ = session;
    sync();
}

void PauseButton::sync()
{
    // Updated before the early return below, because the click handler picks resume or pause from
    // it.
    held_ = isHeld(engine_.data(), session_);
    const QString label = held_ ? context_.texts().syncResume() : context_.texts().syncPause();
    const QString icon = held_ ? QStringLiteral("play_arrow") : QStringLiteral("pause");
    // The shown icon is kept as a property so that an unchanged button is left alone. On the first
    // call the property is unset and matches neither icon name, so the button gets filled; a
    // change of language passes through the label.
    if (button_->property("tdShownIcon").toString() == icon && button_->accessibleName() == label)
        return;
    button_->setProperty("tdShownIcon", icon);
    if (iconOnly_) {
        button_->setToolTip(label);
        button_->setAccessibleName(label);
        setThemedIcon(context_, button_, icon, colors::onSurfaceVariant);
    } else {
        // A button reads a single & as a mnemonic marker, so it is doubled to show as itself. The
        // accessible name keeps the plain label, which the comparison above relies on.
        button_->setText(QString(label).replace(QLatin1Char('&'), QLatin1String("&&")));
        button_->setAccessibleName(label);
        setThemedIcon(context_, button_, icon, [](const AppTheme& t) { return t.colors().onSecondaryContainer; });
    }
}

// The view

TransferTileView describeTransfer(const TransferSession& session, const TransferEngine* engine, bool showSavedPath,
                                  const AppLocalizations& texts, const QString& language)
{
    TransferTileView v;
    const TransferManifest& m = session.manifest();
    const TransferState state = session.state();
    const bool receive = session.direction() == TransferDirection::receive;
    // The first file stands for the whole transfer. Only a completed receive gets a picture
    // source, as its saved path then names a local file; otherwise the thumbnail has just the name
    // to go by.
    if (!m.files().isEmpty()) {
        v.title = peerDisplayText(m.files().first().relativePath());
        v.thumbName = v.title;
        if (receive && state == TransferState::completed && !session.savedPaths().isEmpty())
            v.thumbPath = session.savedPaths().first();
    } else {
        // With no files the first directory gives the title; with no directories either, the title
        // stays empty.
        v.folderBadge = true;
        v.title = m.directories().isEmpty() ? QString() : peerDisplayText(m.directories().first());
    }
    // The alias is the peer's own text in any script: isolated, so it cannot reorder the rest.
    QStringList sub{QChar(0x2068) + peerDisplayText(session.peer().alias(), 128) + QChar(0x2069), QString::number(m.files().size())};
    // A session without a valid time just drops this part, so a peer called Desk sending 3 files
    // reads "Desk · 3".
    if (session.at().isValid())
        sub.append(formatShortDate(session.at(), language));
    v.subtitle = sub.join(QStringLiteral(" · "));

    v.pause = canPause(engine, session);
    // Unlike pausing, cancelling is offered in both directions and also while pending; the four
    // finished states offer neither.
    v.cancel = state == TransferState::queued || state == TransferState::pending
        || state == TransferState::transferring || state == TransferState::paused;

    const QString arrow = receive ? QStringLiteral("south_west") : QStringLiteral("north_east");
    switch (state) {
    case TransferState::queued:
        v.stateLabel = texts.transferQueued();
        break;
    case TransferState::pending:
        v.stateLabel = texts.transferPending();
        break;
    case TransferState::transferring:
        v.stateLabel = texts.transferActive();
        break;
    case TransferState::paused:
        // Only an outgoing job can be held; a paused receive waits for its sender.
        v.stateLabel = !receive && isHeld(engine, session) ? texts.transferHeld() : texts.transferPaused();
        break;
    case TransferState::completed:
        v.stateLabel = texts.transferCompleted();
        break;
    case TransferState::failed:
        v.stateLabel = texts.transferFailed();
        break;
    case TransferState::cancelled:
        v.stateLabel = texts.transferCancelled();
        break;
    case TransferState::rejected:
        v.stateLabel = texts.transferRejected();
        break;
    }
    switch (state) {
    case TransferState::failed:
        v.tone = StatusTone::failed;
        v.statusIcon = QStringLiteral("error_outline");
        break;
    case TransferState::rejected:
        v.tone = StatusTone::rejected;
        v.statusIcon = QStringLiteral("block");
        break;
    case TransferState::completed:
        v.tone = StatusTone::completed;
        v.statusIcon = QStringLiteral("check_circle_outline");
        break;
    // Queued, pending, transferring, paused and cancelled all land here: they share the active
    // tone and show the direction arrow, so only the label tells them apart.
    default:
        v.tone = StatusTone::active;
        v.statusIcon = arrow;
    }

    // Outside this state the progress fields keep their defaults and the tile hides the whole
    // block. A progress of 0.426 becomes "43%" in the figures, while the bar gets 426 of 1000.
    if (state == TransferState::transferring) {
        v.progressShown = true;
        v.progress = session.progress();
        v.figures = QString::number(std::lround(v.progress * 100)) + QStringLiteral("% · ")
            + formatBytes(session.bytesTransferred()) + QStringLiteral(" / ") + formatBytes(m.totalBytes());
        const double rate = session.bytesPerSecond();
        // A rate that is zero, negative, infinite or not a number leaves the field empty, which
        // hides its label instead of showing a meaningless speed.
        if (std::isfinite(rate) && rate > 0)
            v.rate = formatRate(rate);
        if (const auto left = session.remaining())
            v.remaining = formatDuration(std::chrono::seconds(*left));
    }
    // Only the first saved path is shown, however many files were saved.
    if (showSavedPath && state == TransferState::completed && !session.savedPaths().isEmpty())
        v.savedPath = session.savedPaths().first();
    // The reading button needs a received, completed and saved transfer of exactly one file with
    // the message type. The size tested here is the one in the manifest; readMessageFile measures
    // the file on disk again.
    if (m.files().size() == 1 && m.files().first().mimeType() == QLatin1String(kMessageMediaType)
        && m.files().first().size() <= kMaxTextMessageBytes && receive && state == TransferState::completed
        && !session.savedPaths().isEmpty())
        v.readMessage = true;
    if (state == TransferState::failed && session.error())
        v.error = *session.error();
    return v;
}

// The tile

TransferTile::TransferTile(ScreenContext& context, const TransferSession& session, TransferEngine* engine,
                           bool showSavedPath, QWidget* parent)
    : QWidget(parent), context_(context), session_(session), engine_(engine), showSavedPath_(showSavedPath),
      redraw_(this, [this] { sync(); })
{
    // As tall as its parts need at the width it is given: names, figures and paths wrap.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 18);
    col->setSpacing(0);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    // The parts are created without a parent; the layouts hand them to the tile or to the progress
    // box, which then owns them. Thumbnail and folder badge both sit in the row, and since sync
    // hides one of them, only the other takes up room.
    thumb_ = new FileThumb(context, QString(), std::nullopt, 44);
    folder_ = new IconBadge(QStringLiteral("folder"), brand::badgeTint, 44);
    head->addWidget(thumb_, 0, Qt::AlignVCenter);
    head->addWidget(folder_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new TextLabel(context, QString(), TextRole::titleMedium, 700);
    title_->setMaxLines(1);
    title_->setNaturalDirection(true);
    subtitle_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    subtitle_->setMaxLines(1);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    head->addLayout(texts, 1);
    pause_ = new PauseButton(context, session, engine, true);
    head->addWidget(pause_, 0, Qt::AlignVCenter);
    cancel_ = iconButton(context, QStringLiteral("close"), context.texts().cancel());
    head->addWidget(cancel_, 0, Qt::AlignVCenter);
    col->addLayout(head);
    // The id is read from the current session at click time, so the handler stays right after
    // setSession has replaced the snapshot.
    connect(cancel_, &QToolButton::clicked, this, [this] {
        if (engine_)
            runDetached(engine_->cancel(session_.id()));
    });

    col->addSpacing(12);
    chip_ = new StatusChip(context);
    col->addWidget(chip_, 0, Qt::AlignLeading);

    progressBox_ = new QWidget;
    auto* pcol = new QVBoxLayout(progressBox_);
    pcol->setContentsMargins(0, 8, 0, 0);
    pcol->setSpacing(6);
    bar_ = new QProgressBar;
    // A thousand steps let the bar move by tenths of a percent, finer than the whole percent in
    // the figures.
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(context.texts().transferActive());
    pcol->addWidget(bar_);
    auto* figures = new QHBoxLayout;
    figures->setSpacing(12);
    figures_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    figures_->setMaxLines(1);
    rate_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    rate_->setMaxLines(1);
    clock_ = new IconGlyph(context, QStringLiteral("schedule"), 14);
    remaining_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    remaining_->setMaxLines(1);
    figures->addWidget(figures_);
    figures->addWidget(rate_);
    auto* left = new QHBoxLayout;
    left->setSpacing(4);
    left->addWidget(clock_, 0, Qt::AlignVCenter);
    left->addWidget(remaining_);
    figures->addLayout(left);
    figures->addStretch(1);
    pcol->addLayout(figures);
    col->addWidget(progressBox_);

    saved_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    saved_->setMaxLines(2);
    saved_->setLeftToRightText();
    saved_->setContentsMargins(0, 8, 0, 0);
    col->addWidget(saved_);
    read_ = textButton(context, context.texts().messageOpen(), QStringLiteral("notes"));
    col->addWidget(read_, 0, Qt::AlignLeading);
    connect(read_, &QPushButton::clicked, this, [this] {
        if (!session_.savedPaths().isEmpty())
            showMessage(session_.savedPaths().first());
    });
    error_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::error);
    error_->setMaxLines(3);
    error_->setNaturalDirection(true);
    error_->setContentsMargins(0, 8, 0, 0);
    col->addWidget(error_);

    // Tones and labels are computed in sync and stored in the widgets, so a change of theme or
    // language has to run it again although the session is the same.
    connect(&context_, &ScreenContext::themeChanged, this, &TransferTile::sync);
    connect(&context_, &ScreenContext::textsChanged, this, &TransferTile::sync);
    // Must come after every part exists, since it touches all of them. It also fills the view
    // before the constructor returns.
    sync();
}

void TransferTile::setSession(const TransferSession& session)
{
    if (session == session_)
        return;
    // The new session is visible at once, but the view and the widgets still show the old one
    // until the coalesced sync has run.
    session_ = session;
    redraw_.request();
}

void TransferTile::sync()
{
    ++syncs_;
    // The view is computed in full before any widget changes, so every part below shows the same
    // snapshot and the same engine state.
    view_ = describeTransfer(session_, engine_.data(), showSavedPath_, context_.texts(), context_.language());
    const TransferTileView& v = view_;
    thumb_->setVisible(!v.folderBadge);
    folder_->setVisible(v.folderBadge);
    if (!v.folderBadge)
        thumb_->setFile(v.thumbName, v.thumbPath);
    title_->setText(v.title);
    subtitle_->setText(v.subtitle);
    pause_->setVisible(v.pause);
    // The pause button keeps its own copy of the session, so it needs the new one whenever it is
    // shown; while hidden it may hold an older one.
    if (v.pause)
        pause_->setSession(session_);
    cancel_->setVisible(v.cancel);
    QColor tone;
    switch (v.tone) {
    case StatusTone::failed:
        tone = context_.theme().colors().error;
        break;
    case StatusTone::rejected:
        tone = context_.theme().colors().secondary;
        break;
    case StatusTone::completed:
        tone = context_.theme().colors().tertiary;
        break;
    case StatusTone::active:
        tone = context_.theme().activeStatus();
        break;
    }
    // The member is a plain QWidget because the chip's class is local to this source. The cast
    // holds as long as the constructor puts a StatusChip there.
    static_cast<StatusChip*>(chip_)->set(v.statusIcon, v.stateLabel, tone);
    progressBox_->setVisible(v.progressShown);
    if (v.progressShown) {
        bar_->setValue(int(std::lround(v.progress * 1000)));
        // Figures and units read left to right inside any layout.
        const auto ltr = [](const QString& t) { return QChar(0x2066) + t + QChar(0x2069); };
        figures_->setText(ltr(v.figures));
        rate_->setVisible(bool(v.rate));
        rate_->setText(ltr(v.rate.value_or(QString())));
        clock_->setVisible(bool(v.remaining));
        remaining_->setVisible(bool(v.remaining));
        remaining_->setText(v.remaining.value_or(QString()));
    }
    // An absent value hides the label and also clears its text, so no path from an earlier
    // snapshot remains in it.
    saved_->setVisible(bool(v.savedPath));
    saved_->setText(v.savedPath.value_or(QString()));
    read_->setVisible(v.readMessage);
    error_->setVisible(bool(v.error));
    error_->setText(v.error.value_or(QString()));
}

void TransferTile::paintEvent(QPaintEvent*)
{
    // The card is drawn by the tile itself, so that a list holds one widget a row.
    QPainter p(this);
    paintCardSurface(p, QRectF(rect()), context_.theme());
}

std::optional<QString> readMessageFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat describes a link itself, not its target, so a symbolic link fails the regular-file
    // test. Testing before opening also keeps out a named pipe, where opening for reading could
    // block the worker until a writer appears.
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxTextMessageBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte more than allowed: the file may have grown since it was measured.
    const QByteArray bytes = file.read(kMaxTextMessageBytes + 1);
    // Exactly 65536 bytes pass; a result of 65537 means the file is over the limit, and it is
    // refused rather than cut.
    if (bytes.size() > kMaxTextMessageBytes || file.error() != QFile::NoError)
        return std::nullopt;
    // Stateless makes an incomplete sequence at the end an error instead of keeping it for a next
    // call. Decoding happens on conversion to QString, so hasError is only meaningful after that
    // line. An empty file gives an empty text, not none.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

namespace {

class MessageDialog final : public DialogSurface {
public:
    MessageDialog(ScreenContext& context, const QString& text) : DialogSurface(context)
    {
        setAccessibleName(context.texts().sendMessage());
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 24, 24, 16);
        col->setSpacing(16);
        auto* t = new TextLabel(context, context.texts().sendMessage(), TextRole::titleLarge);
        t->setHeading(true);
        col->addWidget(t);
        auto* body = new QLabel;
        // The text comes from a peer: as plain text, any tags in it are shown literally instead of
        // being rendered.
        body->setTextFormat(Qt::PlainText);
        body->setText(text);
        body->setWordWrap(true);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Must follow the interaction flags, because setting those resets the policy to click
        // focus; strong focus lets the Tab key reach the text too.
        body->setFocusPolicy(Qt::StrongFocus);
        body->setAccessibleName(context.texts().sendMessage());
        body->setFont(context.font(TextRole::bodyMedium));
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(body);
        scroll->setFixedWidth(420);
        scroll->setMaximumHeight(320);
        // Measured at 400, a little narrower than the area, with 8 pixels to spare: a text 52 high
        // gives a minimum of 60, and one of 900 stops at 320 and scrolls. The font has to be set
        // before this, as the height depends on it.
        scroll->setMinimumHeight(std::min(320, body->heightForWidth(400) + 8));
        scroll->viewport()->setAutoFillBackground(false);
        // QScrollArea turns this on for its widget in setWidget, so it can only be switched off
        // afterwards; the dialog's own surface then shows behind the text.
        body->setAutoFillBackground(false);
        col->addWidget(scroll);
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        auto* copy = textButton(context, context.texts().messageCopy(), QStringLiteral("content_copy"));
        auto* cancel = textButton(context, context.texts().cancel());
        actions->addWidget(copy);
        actions->addWidget(cancel);
        col->addLayout(actions);
        ScreenContext* ctx = &context;
        connect(copy, &QPushButton::clicked, this, [ctx, text] { ctx->platform().copyText(text); });
        // The route is looked up on the click because it does not exist yet here: showMessage
        // builds the dialog first and then hands it to the navigator.
        connect(cancel, &QPushButton::clicked, this, [this] {
            if (auto* r = OverlayRoute::of(this))
                r->finish();
        });
    }
};

} // namespace

QCoro::Task<void> TransferTile::showMessage(QString path)
{
    // The tile can be destroyed while the coroutine waits, for example when its row leaves the
    // list, so this guard is tested before going on. The path is taken by value for a similar
    // reason: a new snapshot may replace the saved paths meanwhile.
    QPointer<TransferTile> self(this);
    ScreenContext* context = &context_;
    QFuture<std::optional<QString>> reading = QtConcurrent::run(&readMessageFile, path);
    const std::optional<QString> text = co_await reading;
    if (!self)
        co_return;
    // The reader does not say why it failed, so every cause leads to the same notice.
    if (!text) {
        context->snackBars().show(context->texts().messageUnavailable());
        co_return;
    }
    RouteOptions o;
    o.maxSize = QSize(520, 16777215);
    o.accessibleName = context->texts().sendMessage();
    co_await context->navigator().open<bool>(new MessageDialog(*context, *text), o);
}

namespace {

// Waits for one transfer to end and then runs a callback once. The engine is its parent, so it
// needs no other owner and goes with the engine at the latest.
class TransferEndWatch final : public QObject {
public:
    TransferEndWatch(TransferEngine& engine, QString id, std::function<void()> cleanUp)
        : QObject(&engine), id_(std::move(id)), cleanUp_(std::move(cleanUp))
    {
        connect(&engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& s) { check(s); });
        connect(&engine, &TransferEngine::sessionsEnded, this, [this] { finish(); });
    }
    // Covers an engine destroyed before the transfer ended. The watch is then deleted as a child
    // from the engine's QObject destructor, so the callback must not use the engine.
    ~TransferEndWatch() override { run(); }

    void check(const QList<TransferSession>& sessions)
    {
        for (const TransferSession& s : sessions)
            if (s.id() == id_ && isTerminalState(s.state())) {
                // The list is left at once, since the watch is done. An id that is not in the list
                // means nothing either way, and the watch keeps waiting.
                finish();
                return;
            }
    }

private:
    void finish()
    {
        run();
        // Deferred because this usually runs inside one of the engine's signals. More signals may
        // arrive before the deletion; run then finds no callback left.
        deleteLater();
    }
    void run()
    {
        // The callback is taken out before it is called, so a second call, even one made from
        // inside the callback, finds nothing to run.
        if (std::function<void()> cleanUp = std::exchange(cleanUp_, nullptr))
            cleanUp();
    }
    QString id_;
    std::function<void()> cleanUp_;
};

} // namespace

void cleanUpWhenTransferEnds(TransferEngine& engine, const QString& transferId, std::function<void()> cleanUp)
{
    // A closed stream may bring no further signal to wait for, so the callback runs before this
    // function returns.
    if (engine.sessionsClosed()) {
        cleanUp();
        return;
    }
    auto* watch = new TransferEndWatch(engine, transferId, std::move(cleanUp));
    // Catches a transfer that ended before the watch was connected. In that case too the callback
    // runs before this returns, so whatever it uses must be ready by then.
    watch->check(engine.currentSessions());
}

} // namespace tandelo
