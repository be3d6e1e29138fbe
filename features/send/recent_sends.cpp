/*
 * Shows the engine's outgoing transfers as a short scrolling list that hides itself when there are
 * none. The session stream only stores the newest list and asks for a redraw; sync() then filters
 * it to sends, reconciles the rows by session id and sets visibility and height. A row keeps its
 * own copy of its session, and setSession() replaces that copy and runs apply(), which derives the
 * texts, the icon, the cancel button and the progress from it.
 */
#include "features/send/recent_sends.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/furniture.h"
#include "core/widgets/keyed_rows.h"
#include "core/widgets/screen_context.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

namespace {

constexpr int kRowHeight = 67;
constexpr int kMaxBoxHeight = 240;

// Stands in with the secondary colour when the theme leaves its tertiary colour unset, as an
// invalid QColor carries no usable colour.
QColor completedColor(const AppTheme& t)
{
    return t.colors().tertiary.isValid() ? t.colors().tertiary : t.colors().secondary;
}

// Rows one under the other with a divider between each two, inset 16 at both ends.
class DividedColumn : public QWidget {
public:
    explicit DividedColumn(ScreenContext& context) : context_(context) {}

protected:
    // Each line is drawn in the one-pixel gap that the column's spacing of 1 leaves between rows.
    // Without that spacing the next row would lie over its divider.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor line = context_.theme().colors().outlineVariant;
        QList<QWidget*> rows;
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                rows << w;
        // findChildren follows the order in which children were added, which can differ from the
        // order on screen once a row is inserted above older ones.
        std::sort(rows.begin(), rows.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        // Stops before the last row, so a single row gets no line. QRect::bottom() is the last
        // pixel inside the row: a row at y 0 with height 66 has bottom 65, and its line goes to y
        // 66.
        for (int i = 0; i + 1 < rows.size(); ++i)
            p.fillRect(QRect(16, rows[i]->geometry().bottom() + 1, std::max(0, width() - 32), 1), line);
    }

private:
    ScreenContext& context_;
};

using Rows = KeyedRows<TransferSession, SendTransferRow>;

} // namespace

// The colour is handed out as a function of the theme, not as a fixed value. Each icon name goes
// with exactly one colour here, and SendTransferRow::apply() relies on that when it compares names
// only.
SendStateLook sendStateLook(TransferState state, const ScreenContext& context)
{
    const AppLocalizations& t = context.texts();
    const QString clock = QStringLiteral("schedule");
    switch (state) {
    case TransferState::queued:
        return {t.transferQueued(), clock, colors::onSurfaceVariant};
    case TransferState::pending:
        return {t.transferPending(), clock, colors::onSurfaceVariant};
    case TransferState::transferring:
        return {t.transferActive(), clock, colors::onSurfaceVariant};
    case TransferState::paused:
        return {t.transferPaused(), clock, colors::onSurfaceVariant};
    case TransferState::completed:
        return {t.transferCompleted(), QStringLiteral("check_circle"), completedColor};
    case TransferState::failed:
        return {t.transferFailed(), QStringLiteral("error_outline"), colors::error};
    case TransferState::cancelled:
        return {t.transferCancelled(), clock, colors::onSurfaceVariant};
    // Leaves the switch for the return below it. With no default case, the compiler can warn when
    // a new state is not handled.
    case TransferState::rejected:
        break;
    }
    return {t.transferRejected(), QStringLiteral("block"), [](const AppTheme& th) { return th.colors().secondary; }};
}

QString sendRowTitle(const TransferSession& session)
{
    const TransferManifest& m = session.manifest();
    if (!m.files().isEmpty())
        return m.files().first().relativePath();
    // value(0) gives an empty string when there is no directory either, where first() would need a
    // non-empty list.
    return m.directories().value(0);
}

// Three rows give 201; four would give 268 and are cut to 240. Zero rows give 0.
int recentSendsHeight(int rows)
{
    return std::min(kMaxBoxHeight, kRowHeight * rows);
}

QList<TransferSession> outgoingSessions(const QList<TransferSession>& sessions)
{
    QList<TransferSession> out;
    for (const TransferSession& s : sessions)
        if (s.direction() == TransferDirection::send)
            out << s;
    return out;
}

// SendTransferRow

SendTransferRow::SendTransferRow(ScreenContext& context, const TransferSession& session, TransferEngine* transfers,
                                 QWidget* parent)
    : QWidget(parent), context_(context), session_(session), transfers_(transfers)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 9, 16, 9);
    col->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new IconGlyph(context, QStringLiteral("north_east"), 18, colors::primary), 0, Qt::AlignVCenter);
    auto* text = new QVBoxLayout;
    text->setSpacing(1);
    title_ = new TextLabel(context, {}, TextRole::bodyMedium, 700);
    title_->setMaxLines(1);
    title_->setNaturalDirection(true);
    alias_ = new TextLabel(context, {}, TextRole::bodySmall, -1, colors::onSurfaceVariant);
    alias_->setMaxLines(1);
    alias_->setNaturalDirection(true);
    text->addWidget(title_);
    text->addWidget(alias_);
    row->addLayout(text, 1);

    statusBox_ = new QWidget;
    auto* status = new QHBoxLayout(statusBox_);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(4);
    status_ = new TextLabel(context, {}, TextRole::labelSmall);
    status_->setMaxLines(1);
    status->addWidget(status_, 1, Qt::AlignVCenter);
    row->addWidget(statusBox_, 0, Qt::AlignVCenter);

    cancel_ = iconButton(context, QStringLiteral("close"), context.texts().cancel());
    cancel_->setIconSize(QSize(18, 18));
    cancel_->setFixedSize(28, 28);
    // The id is read at the click, so it belongs to the session set last. transfers_ is a
    // QPointer, so a click after the engine has gone does nothing.
    connect(cancel_, &QToolButton::clicked, this, [this] {
        if (transfers_)
            runDetached(transfers_->cancel(session_.id()));
    });
    row->addWidget(cancel_, 0, Qt::AlignVCenter);
    col->addLayout(row);

    progress_ = new QProgressBar;
    // The bar counts in whole numbers, so a progress from 0 to 1 is shown in thousandths.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    col->addSpacing(6);
    col->addWidget(progress_);
    // Has to come last: it writes to the labels, the button and the bar created above, and puts
    // the first icon into the status box.
    apply();
}

void SendTransferRow::setSession(const TransferSession& session)
{
    session_ = session;
    apply();
}

// Only a failed session shows its own error text; one that carries none falls back on the label,
// like the other states.
QString SendTransferRow::statusTooltip() const
{
    const SendStateLook look = sendStateLook(session_.state(), context_);
    if (session_.state() == TransferState::failed)
        return session_.error().value_or(look.label);
    return look.label;
}

void SendTransferRow::apply()
{
    const SendStateLook look = sendStateLook(session_.state(), context_);
    title_->setText(peerDisplayText(sendRowTitle(session_)));
    alias_->setText(peerDisplayText(session_.peer().alias()));
    // The glyph is replaced only when its name changes, so going from queued through transferring
    // to paused keeps the same one. iconName_ starts empty, so the first call builds the icon, and
    // deleting the null icon_ then does nothing. Deleting a widget also takes it out of its
    // layout, which leaves index 0 for the new one.
    if (look.icon != iconName_) {
        delete icon_;
        icon_ = new IconGlyph(context_, look.icon, 15, look.color);
        static_cast<QHBoxLayout*>(statusBox_->layout())->insertWidget(0, icon_, 0, Qt::AlignVCenter);
        iconName_ = look.icon;
    }
    status_->setText(look.label);
    status_->setColorPick(look.color);
    statusBox_->setToolTip(statusTooltip());
    status_->setToolTip(statusTooltip());
    const bool running = !isTerminalState(session_.state());
    cancel_->setVisible(running);
    const bool transferring = session_.state() == TransferState::transferring;
    progress_->setVisible(transferring);
    // Values outside 0 to 1 are clamped before scaling: 0.4567 becomes 457 and 1.2 becomes 1000.
    if (transferring)
        progress_->setValue(int(std::lround(std::clamp(session_.progress(), 0.0, 1.0) * 1000)));
    setAccessibleName(sendRowTitle(session_) + QStringLiteral(", ") + session_.peer().alias() + QStringLiteral(", ")
                      + look.label);
}

void SendTransferRow::resizeEvent(QResizeEvent* e)
{
    // The status takes at most 35 % of the window's width.
    const int limit = int(context_.metrics().width * 0.35);
    // Set only on a change, because a new maximum makes the layout run again. A window 400 wide
    // gives a limit of 140.
    if (statusBox_->maximumWidth() != limit)
        statusBox_->setMaximumWidth(std::max(0, limit));
    QWidget::resizeEvent(e);
}

// RecentSends

RecentSends::RecentSends(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context), redraw_(this, [this] { sync(); })
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    header_ = new SectionHeader(context, context.texts().homeRecent());
    col->addWidget(header_);
    auto* card = new SoftCard(context, QMargins(0, 0, 0, 0));
    box_ = new QScrollArea;
    box_->setWidgetResizable(true);
    box_->setFrameShape(QFrame::NoFrame);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box_->viewport()->setAutoFillBackground(false);
    list_ = new DividedColumn(context);
    list_->setAutoFillBackground(false);
    column_ = new QVBoxLayout(list_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(1);
    column_->addStretch(1);
    box_->setWidget(list_);
    // Set after setWidget, which turns it on.
    list_->setAutoFillBackground(false);
    card->body()->addWidget(box_);
    col->addWidget(card);
    // The three functions give a session's key, build a row for a new one and update the row of a
    // known one.
    auto* rows = new Rows(column_, {
        [](const TransferSession& s) { return s.id(); },
        [this](const TransferSession& s) {
            return new SendTransferRow(context_, s, &context_.controller().transfers());
        },
        [](SendTransferRow* row, const TransferSession& s) { row->setSession(s); },
    });
    // The header holds this as void* because Rows is an alias local to this source file. Each use
    // casts it back to exactly this type.
    keyed_ = rows;
    TransferEngine& engine = context.controller().transfers();
    sessions_ = engine.currentSessions();
    // Only stores the list and requests a redraw, so several emissions can end in one sync().
    connect(&engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& s) {
        sessions_ = s;
        redraw_.request();
    });
    // Needs keyed_, box_, list_ and sessions_, so it follows all of them.
    sync();
}

// The cast is required, as deleting a void* would run no destructor. This body runs before QWidget
// deletes the children, so column_ still exists at this point.
RecentSends::~RecentSends()
{
    delete static_cast<Rows*>(keyed_);
}

QList<SendTransferRow*> RecentSends::rows() const
{
    return static_cast<Rows*>(keyed_)->rows();
}

void RecentSends::syncNow()
{
    sync();
}

void RecentSends::sync()
{
    const QList<TransferSession> outgoing = outgoingSessions(sessions_);
    static_cast<Rows*>(keyed_)->reconcile(outgoing);
    // Hides the header along with the list when nothing is being sent.
    setVisible(!outgoing.isEmpty());
    box_->setFixedHeight(recentSendsHeight(int(outgoing.size())));
    // The dividers belong to the list and not to the rows, so the list is repainted whenever rows
    // may have come, gone or moved.
    list_->update();
}

} // namespace tandelo
