/*
 * Follows one transfer in a dialog whose parts are updated in place. Lists published by the engine
 * reach setSessions(), which stores them and requests a sync(); that finds the session by id, has
 * describeProgress() turn it into a plain ProgressView and copies the view into the widgets. What
 * to show is decided in describeProgress(), which touches no widget. The constructor creates the
 * permanent widgets before it calls sync() itself, while the completion mark and the pause button
 * are created there when first needed. The mark then runs on its own animation, independent of
 * these updates.
 */
#include "features/transfer/transfer_progress.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/formatters.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/transfer_tile.h"
#include "data/received_folder_opener.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEasingCurve>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {
namespace {

// The ends other than success. They share the red badge, hide the progress block and may carry an
// error text.
bool isFinalFailure(TransferState s)
{
    return s == TransferState::failed || s == TransferState::cancelled || s == TransferState::rejected;
}

// Compares whole path components: "/data/in/" is trimmed to "/data/in" and matched as "/data/in/",
// so "/data/in/a.txt" is inside while "/data/inbox/a.txt" is not. The comparison is purely
// textual; neither links nor ".." are resolved.
bool startsWithFolder(const QString& path, const QString& folder)
{
    QString prefix = folder;
    while (prefix.size() > 1 && prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return path.startsWith(prefix + QLatin1Char('/'));
}

// A paused session reads as held or as paused, which isHeld() decides with the engine's help. With
// no default label, compilers can warn when a new state has no text; the empty string after the
// switch covers values outside the enum.
QString stateText(const TransferSession& session, const TransferEngine* engine, const AppLocalizations& t)
{
    switch (session.state()) {
    case TransferState::queued:
        return t.transferQueued();
    case TransferState::pending:
        return t.transferPending();
    case TransferState::transferring:
        return t.transferActive();
    case TransferState::paused:
        return isHeld(engine, session) ? t.transferHeld() : t.transferPaused();
    case TransferState::completed:
        return t.transferCompleted();
    case TransferState::failed:
        return t.transferFailed();
    case TransferState::cancelled:
        return t.transferCancelled();
    case TransferState::rejected:
        return t.transferRejected();
    }
    return {};
}

} // namespace

std::optional<QString> savedFolder(const TransferSession& session, const ReceiveFolders& folders)
{
    if (session.savedPaths().isEmpty())
        return std::nullopt;
    const QString first = session.savedPaths().first();
    // Only the first folder that is set gets tested. With save set to "/a" and a file at
    // "/b/x/f.txt", downloads and received are not tried and the result is the file's parent,
    // "/b/x".
    const std::optional<QString>& known = folders.save ? folders.save : folders.downloads ? folders.downloads
                                                                                          : folders.received;
    if (known && !known->isEmpty() && startsWithFolder(first, *known))
        return *known;
    return QFileInfo(first).path();
}

ProgressView describeProgress(const TransferSession& session, const TransferEngine* engine,
                              const ReceiveFolders& folders, bool animations, const AppLocalizations& texts)
{
    ProgressView v;
    const TransferState state = session.state();
    const bool outgoing = session.direction() == TransferDirection::send;
    const TransferManifest& m = session.manifest();
    v.completed = state == TransferState::completed;
    v.finalFailure = isFinalFailure(state);

    // The mark paints itself, so this case leaves badgeIcon and tint empty. Without animations the
    // same state gets a still badge instead.
    if (v.completed && animations) {
        v.visual = ProgressVisual::successMark;
    } else if (v.completed) {
        v.visual = ProgressVisual::doneBadge;
        v.badgeIcon = QStringLiteral("check");
        v.tint = kSuccessGreen;
    } else if (v.finalFailure) {
        v.visual = ProgressVisual::failedBadge;
        v.badgeIcon = QStringLiteral("close");
        v.tint = kFailureRed;
    } else {
        v.visual = ProgressVisual::activeBadge;
        v.badgeIcon = outgoing ? QStringLiteral("north_east") : QStringLiteral("south_west");
        v.tint = kActiveBlue;
    }
    v.stateText = stateText(session, engine, texts);
    v.peer = peerDisplayText(session.peer().alias());

    // The first file stands for the transfer, and a folder does so only when there are no files.
    // An empty manifest gives an empty name.
    v.representative = !m.files().isEmpty() ? m.files().first().name()
                                             : (m.directories().isEmpty() ? QString() : m.directories().first());
    v.representative = peerDisplayText(v.representative);
    v.name = v.representative;
    // The suffix counts the other files: three files starting with a.txt read "a.txt  +2". Folders
    // are not counted, and the suffix is kept out of representative, which sync() passes to the
    // thumbnail as a file name.
    if (m.files().size() > 1)
        v.name += QStringLiteral("  +%1").arg(m.files().size() - 1);
    // A received picture is previewed from its saved file; the decoding runs off the event loop.
    if (v.completed && !outgoing && !m.files().isEmpty() && !session.savedPaths().isEmpty()
        && isPictureVisual(fileVisual(m.files().first().name())))
        v.previewPath = session.savedPaths().first();

    // In a final failure, progress stays 0 and the amount, rate and time stay empty, since sync()
    // hides their whole block. An empty error message counts as none.
    if (v.finalFailure) {
        if (session.error() && !session.error()->isEmpty())
            v.error = peerDisplayText(*session.error(), 2000);
    } else {
        // Success forces a full bar whatever fraction was last reported; before that the clamp
        // keeps the value in the bar's range.
        v.progress = v.completed ? 1.0 : std::clamp(session.progress(), 0.0, 1.0);
        // Rounded to the nearest whole number: 0.456 reads "46%", and 0.996 already reads "100%"
        // although the transfer is still running.
        if (!v.completed)
            v.percent = QStringLiteral("%1%").arg(std::lround(v.progress * 100));
        v.amount = v.completed ? formatBytes(m.totalBytes())
                               : formatBytes(session.bytesTransferred()) + QStringLiteral(" / ")
                                     + formatBytes(m.totalBytes());
        // A zero, negative, infinite or NaN rate leaves the text unset, and sync() then hides the
        // label.
        const double rate = session.bytesPerSecond();
        if (!v.completed && std::isfinite(rate) && rate > 0)
            v.rate = formatRate(rate);
        if (!v.completed)
            if (const auto left = session.remaining())
                v.remaining = formatDuration(std::chrono::seconds(*left));
    }

    // A folder is set only for a completed receive on a desktop that can open it, so "Open folder"
    // and Cancel are not shown together. The history button stands in when no folder is set, for
    // example after a send.
    if (v.completed && !outgoing && folders.canOpen)
        v.folder = savedFolder(session, folders);
    v.pause = canPause(engine, session);
    v.cancel = !v.completed && !v.finalFailure;
    v.history = v.completed && !v.folder;
    return v;
}

// SuccessMark

namespace {

// Announced as an animation (nothing to press, nothing to read: the state text says what
// happened), so that assistive technology can tell the finished dialog from a running one.
class SuccessMarkAccessible final : public QAccessibleWidget {
public:
    explicit SuccessMarkAccessible(QWidget* mark) : QAccessibleWidget(mark, QAccessible::Animation) {}
};

// Qt passes the class name from the meta-object, namespace included, so renaming or moving
// SuccessMark means changing this string too. The isWidgetType() test makes the cast valid, and a
// null result leaves the object to other factories.
QAccessibleInterface* successMarkFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tandelo::SuccessMark") && object && object->isWidgetType())
        return new SuccessMarkAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Runs during static initialisation, so the factory is in place without a call from elsewhere. The
// bool exists only to give the lambda something to initialise.
const bool successMarkFactoryInstalled = [] {
    QAccessible::installFactory(successMarkFactory);
    return true;
}();

} // namespace

SuccessMark::SuccessMark(int size, QWidget* parent) : QWidget(parent), size_(std::max(0, size))
{
    setFixedSize(size_, size_);
    setFocusPolicy(Qt::NoFocus);
    // A picture only: the state text below it says what happened.
    setAccessibleName(QString());
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(durationMs);
    animation_.setEasingCurve(QEasingCurve::Linear);
    // The linear curve makes phase_ the plain share of the elapsed time; paintFrame() does the
    // easing for each part.
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        phase_ = v.toDouble();
        update();
    });
}

void SuccessMark::showEvent(QShowEvent*)
{
    // Plays once, from its first frame, when first shown; rebuilds never restart it.
    if (started_)
        return;
    started_ = true;
    animation_.start();
}

// Draws in a fixed 240 x 216 frame and depends only on the phase, so any moment can be painted
// without running the animation. The parts overlap in time: disc 0 to 0.35, ring 0.1 to 0.55,
// check 0.4 to 0.85, sparks 0.45 to 1. At phase 1 the sparks are gone, and disc, ring and check
// remain as the resting picture.
void SuccessMark::paintFrame(QPainter& p, double phase)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(frameWidth / 2.0, frameHeight / 2.0);
    // Maps a slice of the animation to 0 to 1: for the sparks, phase 0.725 lies halfway between
    // 0.45 and 1.0 and gives 0.5. The cubic ease then starts fast and settles, turning 0.5 into
    // 0.875.
    auto span = [phase](double from, double to) { return std::clamp((phase - from) / (to - from), 0.0, 1.0); };
    const auto ease = [](double x) { return 1 - std::pow(1 - x, 3); };

    // Sparks that fly out and fade.
    const double sparks = span(0.45, 1.0);
    if (sparks > 0 && sparks < 1) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            // Eight directions 45 degrees apart, turned by 22.5 so that none points straight up or
            // sideways. With sparks at 0.5 the dots are 56 + 40 * 0.875 = 91 from the centre, with
            // a radius of 3.5 and half their opacity.
            const double a = i * M_PI / 4 + M_PI / 8;
            const double r = 56 + 40 * ease(sparks);
            QColor c = i % 2 ? kSuccessGreen : QColor(0x22, 0xC5, 0x8B);
            c.setAlphaF(1 - sparks);
            p.setBrush(c);
            p.drawEllipse(centre + QPointF(std::cos(a) * r, std::sin(a) * r), 5 * (1 - sparks) + 1, 5 * (1 - sparks) + 1);
        }
    }
    // The disc grows in, then the ring closes around it.
    const double disc = ease(span(0.0, 0.35));
    QColor fill = kSuccessGreen;
    fill.setAlphaF(0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, 52 * disc, 52 * disc);
    const double ring = ease(span(0.1, 0.55));
    if (ring > 0) {
        p.setPen(QPen(kSuccessGreen, 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. The
        // arc therefore starts at the top, and the negative span closes it clockwise.
        p.drawArc(QRectF(centre.x() - 46, centre.y() - 46, 92, 92), 90 * 16, int(-360 * 16 * ring));
    }
    // The check draws itself.
    const double check = ease(span(0.4, 0.85));
    if (check > 0) {
        QPainterPath path;
        const QPointF a = centre + QPointF(-22, 2), b = centre + QPointF(-6, 18), c = centre + QPointF(24, -16);
        // The check is cut by length, so that the pen passes the corner without a jump. The
        // strokes measure about 22.6 and 45.3; at half of the total, 34, the first is complete and
        // a quarter of the second is drawn.
        const double first = QLineF(a, b).length(), second = QLineF(b, c).length();
        const double drawn = check * (first + second);
        path.moveTo(a);
        if (drawn <= first) {
            path.lineTo(a + (b - a) * (drawn / first));
        } else {
            path.lineTo(b);
            path.lineTo(b + (c - b) * ((drawn - first) / second));
        }
        p.setPen(QPen(kSuccessGreen, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.restore();
}

void SuccessMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The frame is moved but not scaled. In a mark of 128 the offsets are -56 and -44: the disc,
    // with a radius of 52, fits in the 64 on each side, while the sparks fly past the edge and are
    // clipped.
    p.setClipRect(rect());
    // The frame centred in the square; what lies outside is cut off.
    p.translate((width() - frameWidth) / 2.0, (height() - frameHeight) / 2.0);
    paintFrame(p, phase_);
}

// TransferProgress

TransferProgress::TransferProgress(ScreenContext& context, QString id, std::function<void()> historyAction,
                                   std::optional<QString> historyLabel, QWidget* parent)
    : DialogSurface(context, parent), context_(context), id_(std::move(id)), historyAction_(std::move(historyAction)),
      historyLabel_(std::move(historyLabel)), redraw_(this, [this] { sync(); })
{
    const AppLocalizations& t = context.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Stands in for the content while the engine's list has no session with this id; sync() shows
    // one or the other.
    placeholder_ = new QWidget;
    placeholder_->setFixedHeight(placeholderHeight);
    outer->addWidget(placeholder_);

    content_ = new QWidget;
    auto* col = new QVBoxLayout(content_);
    col->setContentsMargins(24, 28, 24, 20);
    col->setSpacing(0);

    visualBox_ = new QWidget;
    auto* visualRow = new QHBoxLayout(visualBox_);
    visualRow->setContentsMargins(0, 0, 0, 0);
    visualRow->addStretch(1);
    badge_ = new IconBadge(QStringLiteral("north_east"), kActiveBlue, 72);
    visualRow->addWidget(badge_);
    visualRow->addStretch(1);
    col->addWidget(visualBox_);
    col->addSpacing(16);

    state_ = new TextLabel(context, QString(), TextRole::titleLarge, 800);
    state_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    state_->setHeading(true);
    col->addWidget(state_);
    col->addSpacing(4);
    peer_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    peer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    peer_->setMaxLines(2);
    peer_->setNaturalDirection(true);
    col->addWidget(peer_);
    col->addSpacing(20);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(12);
    thumb_ = new FileThumb(context, QString(), std::nullopt, 40);
    fileRow->addWidget(thumb_, 0, Qt::AlignVCenter);
    name_ = new TextLabel(context, QString(), TextRole::titleSmall, 700);
    name_->setMaxLines(2);
    name_->setNaturalDirection(true);
    fileRow->addWidget(name_, 1, Qt::AlignVCenter);
    col->addLayout(fileRow);
    col->addSpacing(16);

    error_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    error_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    error_->setMaxLines(6);
    error_->setNaturalDirection(true);
    col->addWidget(error_);

    progressBox_ = new QWidget;
    auto* progressCol = new QVBoxLayout(progressBox_);
    progressCol->setContentsMargins(0, 0, 0, 0);
    progressCol->setSpacing(10);
    bar_ = new QProgressBar;
    // Steps of a tenth of a percent let the bar move more finely than the rounded percentage
    // beside it.
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(10);
    bar_->setAccessibleName(t.transferActive());
    progressCol->addWidget(bar_);
    percent_ = new TextLabel(context, QString(), TextRole::titleMedium, 800);
    amount_ = new TextLabel(context, QString(), TextRole::bodyMedium);
    rate_ = new TextLabel(context, QString(), TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    remaining_ = new TextLabel(context, QString(), TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    for (TextLabel* l : {percent_, amount_, rate_, remaining_}) {
        l->setLeftToRightText();
        l->setMaxLines(1);
    }
    figures_ = new FlowBox({percent_, amount_, rate_, remaining_}, 10, 4, true);
    progressCol->addWidget(figures_);
    col->addWidget(progressBox_);

    folderBox_ = new QWidget;
    auto* folderCol = new QVBoxLayout(folderBox_);
    folderCol->setContentsMargins(0, 16, 0, 0);
    folderCol->setSpacing(2);
    auto* caption = new TextLabel(context, t.receivedFolder(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    folderCol->addWidget(caption);
    folder_ = new TextLabel(context, QString(), TextRole::bodyMedium);
    folder_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    folder_->setMaxLines(3);
    folder_->setNaturalDirection(true);
    folderCol->addWidget(folder_);
    col->addWidget(folderBox_);
    col->addSpacing(22);

    // An empty holder that keeps the first place in the row for the pause button, which sync()
    // creates only once the session can be paused.
    pauseSlot_ = new QWidget;
    auto* pauseRow = new QHBoxLayout(pauseSlot_);
    pauseRow->setContentsMargins(0, 0, 0, 0);
    cancel_ = outlinedButton(context, t.cancel());
    openFolder_ = tonalButton(context, t.openFolder(), QStringLiteral("folder_open"));
    history_ = tonalButton(context, historyLabel_.value_or(t.navHistory()), QStringLiteral("schedule"));
    close_ = filledButton(context, toolkitCloseText());
    close_->setObjectName(QStringLiteral("transferClose"));
    close_->setProperty("tdInitialFocus", true);
    actions_ = new FlowBox({pauseSlot_, cancel_, openFolder_, history_, close_}, 10, 8, true);
    col->addWidget(actions_);
    setTabOrder(cancel_, openFolder_);
    setTabOrder(openFolder_, history_);
    setTabOrder(history_, close_);

    scroll_ = new FittedScroll(QWIDGETSIZE_MAX, content_);
    outer->addWidget(scroll_, 1);

    // The click only starts the cancelling. The dialog stays open and changes when the engine
    // publishes the new state.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        runDetached(context_.controller().transfers().cancel(id_));
    });
    // view_ is empty whenever the session is missing from the engine's list, so both levels are
    // checked before the path is used.
    connect(openFolder_, &QPushButton::clicked, this, [this] {
        if (view_ && view_->folder)
            runDetached(ReceivedFolderOpener::open(*view_->folder));
    });
    // The local copy keeps the call valid even if finish() destroys this dialog and historyAction_
    // with it.
    connect(history_, &QPushButton::clicked, this, [this] {
        // The dialog closes first, then the history opens.
        const std::function<void()> action = historyAction_;
        if (auto* route = OverlayRoute::of(this))
            route->finish();
        if (action)
            action();
    });
    connect(close_, &QPushButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });

    // Subscribing before reading the current list leaves no gap in which a published list could be
    // missed. The direct sync() then fills the dialog before it is first shown, and it has to come
    // last because it uses the widgets made above.
    TransferEngine& engine = context.controller().transfers();
    connect(&engine, &TransferEngine::sessions, this, &TransferProgress::setSessions);
    connect(&context, &ScreenContext::motionChanged, this, [this] { redraw_.request(); });
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    sessions_ = engine.currentSessions();
    sync();
}

RouteOptions TransferProgress::options(const ScreenContext& context)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    // Dismissing the dialog does not stop the transfer; only the Cancel button calls cancel().
    o.dismissible = true;
    o.maxSize = QSize(maxWidth, 16777215);
    o.accessibleName = context.texts().transferActive();
    return o;
}

// Has to agree with what sync() made visible: the placeholder's fixed height without a session,
// otherwise whatever the content needs at this width.
int TransferProgress::heightForWidth(int width) const
{
    if (!session_)
        return placeholderHeight;
    return content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height();
}

void TransferProgress::setSessions(const QList<TransferSession>& sessions)
{
    sessions_ = sessions;
    redraw_.request();
}

// Filled by position, and the first three members have the same type, so a swapped order would
// still compile. savedFolder() takes the first one that is set.
ReceiveFolders TransferProgress::folders() const
{
    const AppController& c = context_.controller();
    return ReceiveFolders{c.saveDirectory(), c.downloadsDirectory(), c.receivedDirectory(), c.folderPicker() != nullptr};
}

// Brings every part in line with the current session and may run any number of times. Each pass
// sets both the shown and the hidden state, so nothing from an earlier state lingers.
void TransferProgress::sync()
{
    ++syncs_;
    // Cleared before the search, so that a session the engine has dropped brings back the
    // placeholder instead of its last known state.
    session_.reset();
    for (const TransferSession& s : std::as_const(sessions_))
        if (s.id() == id_) {
            session_ = s;
            break;
        }
    placeholder_->setVisible(!session_);
    scroll_->setVisible(bool(session_));
    if (!session_) {
        view_.reset();
        updateGeometry();
        return;
    }
    TransferEngine* engine = &context_.controller().transfers();
    const ProgressView v = describeProgress(*session_, engine, folders(), context_.animationsEnabled(), context_.texts());
    // Noted before view_ is replaced. The focus step at the end is skipped when no session was
    // shown before, as in the constructor's own call.
    const bool first = !view_;
    view_ = v;

    // Created once and then only shown or hidden, so later syncs do not replay the animation.
    // Index 1 puts it after the leading stretch and next to the badge, of which only one is
    // visible at a time.
    if (v.visual == ProgressVisual::successMark && !mark_) {
        mark_ = new SuccessMark(128);
        mark_->setObjectName(QStringLiteral("successAnimation"));
        static_cast<QHBoxLayout*>(visualBox_->layout())->insertWidget(1, mark_);
    }
    if (mark_)
        mark_->setVisible(v.visual == ProgressVisual::successMark);
    badge_->setVisible(v.visual != ProgressVisual::successMark);
    if (v.visual != ProgressVisual::successMark)
        badge_->setIcon(v.badgeIcon, v.tint);

    state_->setText(v.stateText);
    peer_->setText(v.peer);
    thumb_->setFile(v.representative, v.previewPath);
    name_->setText(v.name);
    error_->setVisible(v.finalFailure && v.error);
    error_->setText(v.error.value_or(QString()));
    progressBox_->setVisible(!v.finalFailure);
    bar_->setValue(int(std::lround(v.progress * 1000)));
    // The green repeats kSuccessGreen as text, so a change to that constant has to be made here as
    // well.
    bar_->setStyleSheet(v.completed ? QStringLiteral("QProgressBar { min-height: 10px; max-height: 10px; border-radius: 5px; }"
                                                     " QProgressBar::chunk { background: #149E73; border-radius: 5px; }")
                                    : QStringLiteral("QProgressBar { min-height: 10px; max-height: 10px; border-radius: 5px; }"
                                                     " QProgressBar::chunk { border-radius: 5px; }"));
    percent_->setVisible(bool(v.percent));
    percent_->setText(v.percent.value_or(QString()));
    amount_->setText(v.amount);
    rate_->setVisible(bool(v.rate));
    rate_->setText(v.rate.value_or(QString()));
    remaining_->setVisible(bool(v.remaining));
    remaining_->setText(v.remaining.value_or(QString()));
    folderBox_->setVisible(bool(v.folder));
    folder_->setText(v.folder.value_or(QString()));

    // Once made, the button is kept and given the new session on every pass, even while its slot
    // is hidden. It comes before Cancel in the tab order, as it does in the row.
    if (v.pause && !pause_) {
        pause_ = new PauseButton(context_, *session_, engine, false);
        pauseSlot_->layout()->addWidget(pause_);
        setTabOrder(pause_->button(), cancel_);
    }
    if (pause_)
        pause_->setSession(*session_);
    pauseSlot_->setVisible(v.pause);
    cancel_->setVisible(v.cancel);
    openFolder_->setVisible(bool(v.folder));
    history_->setVisible(v.history);

    // Runs after all texts and visibilities are set, from the inside out: the flow rows drop their
    // cached sizes first, so that the content and then the dialog are measured afresh.
    figures_->flow()->invalidate();
    actions_->flow()->invalidate();
    content_->updateGeometry();
    updateGeometry();
    // A dialog that changes its parts keeps the focus on a control that is still shown.
    if (!first && focusWidget() && !focusWidget()->isVisibleTo(this))
        close_->setFocus(Qt::OtherFocusReason);
}

// Enter is tried on Close, and keys that pressOnEnter() does not take go on to DialogSurface.
void TransferProgress::keyPressEvent(QKeyEvent* e)
{
    if (!pressOnEnter(this, e, close_))
        DialogSurface::keyPressEvent(e);
}

} // namespace tandelo
