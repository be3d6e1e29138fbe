/*
 * Draws the tiles for choosing what to send, lays them out in two or three columns, and holds the
 * dialog for typing a message. A fixed table gives each tile its action, icon and accent; the grid
 * builds one button per entry and passes the action of a clicked one to its callback. Measuring
 * and placing share the same column, width and height helpers, so the height reported to a parent
 * layout fits the rows that place() sets. The message dialog cuts its text on each change, so it
 * finishes with at most maxLength UTF-16 units.
 */
#include "features/send/source_grid.h"

#include "core/widgets/accessible.h"
#include "core/widgets/buttons.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

namespace {

constexpr int kGap = 8;
constexpr int kBadge = 44;
constexpr int kPadX = 8;
constexpr int kPadY = 14;
constexpr double kRadius = 18;

} // namespace

const QList<SourceTileInfo>& sourceTiles()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The order here is the order on screen: place() derives row and column from the
    // index.
    static const QList<SourceTileInfo> tiles{
        {SourceAction::files, QStringLiteral("description"), QColor(0x25, 0x63, 0xEB)},
        {SourceAction::media, QStringLiteral("photo_library"), QColor(0x7C, 0x5C, 0xFF)},
        {SourceAction::folder, QStringLiteral("folder"), QColor(0xE8, 0x8A, 0x1A)},
        {SourceAction::message, QStringLiteral("notes"), QColor(0xE0, 0x45, 0x7B)},
        {SourceAction::paste, QStringLiteral("content_paste"), QColor(0x14, 0x9E, 0x73)},
        {SourceAction::appPackage, QStringLiteral("apps"), QColor(0x0E, 0x74, 0x90)},
    };
    return tiles;
}

std::optional<SelectionKind> pickKindOf(SourceAction action)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // action not handled here; until it is, that action yields no picker kind.
    switch (action) {
    case SourceAction::files:
        return SelectionKind::files;
    case SourceAction::media:
        return SelectionKind::media;
    case SourceAction::folder:
        return SelectionKind::folder;
    case SourceAction::appPackage:
        return SelectionKind::appPackage;
    case SourceAction::message:
    case SourceAction::paste:
        break;
    }
    return std::nullopt;
}

QString sourceLabel(const ScreenContext& context, SourceAction action)
{
    const AppLocalizations& t = context.texts();
    switch (action) {
    case SourceAction::files:
        return t.sendFiles();
    case SourceAction::media:
        return t.sendMedia();
    case SourceAction::folder:
        return t.sendFolder();
    case SourceAction::message:
        return t.sendMessage();
    case SourceAction::paste:
        return t.pasteText();
    case SourceAction::appPackage:
        // Leaves the switch for the shared return below, so every path gives a label.
        break;
    }
    return t.sendAppPackage();
}

int sourceGridColumns(int available)
{
    // At 570 the three tiles are (570 - 16) / 3, about 184.7 wide; at 569 the two are (569 - 8) /
    // 2 = 280.5.
    return available >= 570 ? 3 : 2;
}

double sourceTileWidth(int available)
{
    const int columns = sourceGridColumns(available);
    // The lower bound covers a grid narrower than its gaps: width 0 would otherwise give (0 - 8) /
    // 2 = -4.
    return std::max(0.0, double(available - (columns - 1) * kGap) / columns);
}

// SourceTile

SourceTile::SourceTile(ScreenContext& context, const SourceTileInfo& info, QWidget* parent)
    : QAbstractButton(parent), context_(context), info_(info)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label());
    setText(label());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
    // New metrics can change the wrapped label's height, so the size hint has to be asked for
    // again; a theme change needs only a repaint.
    connect(&context_, &ScreenContext::metricsChanged, this, [this] { updateGeometry(); });
}

QString SourceTile::label() const
{
    return sourceLabel(context_, info_.action);
}

QFont SourceTile::labelFont() const
{
    return context_.font(TextRole::labelLarge, 600);
}

int SourceTile::heightAt(int width) const
{
    // Same font, inner width and two-line limit as in paintEvent(), so the measured height fits
    // what is drawn. The lower bound of 1 keeps the wrap width positive for tiles of 16 pixels or
    // less.
    const WrappedText lines = layoutWrappedText(label(), labelFont(), std::max(1, width - 2 * kPadX), 2,
                                                Qt::AlignHCenter, layoutDirection());
    // The fixed parts add up to 14 + 44 + 8 + 14 = 80, so a label 20 high gives a tile of 100.
    return kPadY + kBadge + 8 + lines.height + kPadY;
}

QSize SourceTile::sizeHint() const
{
    return {160, heightAt(160)};
}

void SourceTile::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = context_.theme();
    const ColorScheme& c = theme.colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward, so that a one pixel outline centred on the path covers whole pixels
    // instead of blurring over two.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    p.fillPath(shape, c.surfaceContainerHigh);
    // A pressed tile gets the stronger tint even while hovered; a disabled one gets none.
    if (isEnabled() && (hovered_ || isDown()))
        p.fillPath(shape, withOpacity(c.onSurface, isDown() ? 0.10 : 0.05));
    p.setPen(QPen(hasFocus() ? theme.accent() : c.outlineVariant, hasFocus() ? 2 : 1));
    p.drawPath(shape);

    const QRectF badge((width() - kBadge) / 2.0, kPadY, kBadge, kBadge);
    // Confines the lowered opacity to the badge. The label below dims through its own colour, and
    // with both in force it would fall to 0.45 * 0.45, about 0.2.
    p.save();
    if (!isEnabled())
        p.setOpacity(0.45);
    paintIconBadge(p, badge, info_.icon, info_.accent, false);
    p.restore();

    p.setPen(isEnabled() ? c.onSurface : withOpacity(c.onSurface, 0.45));
    // Moves the origin to the label's top left corner, (8, 66), the same offset heightAt() counts
    // above the text.
    p.translate(kPadX, kPadY + kBadge + 8);
    layoutWrappedText(label(), labelFont(), std::max(1, width() - 2 * kPadX), 2, Qt::AlignHCenter, layoutDirection(),
                      &p);
}

void SourceTile::keyPressEvent(QKeyEvent* e)
{
    // QAbstractButton reacts to Space by itself; this adds both Enter keys. Returning without the
    // base call leaves the event accepted, so it does not travel on to a parent widget.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isEnabled()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void SourceTile::enterEvent(QEnterEvent* e)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void SourceTile::leaveEvent(QEvent* e)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void SourceTile::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The base call is needed on a change of the enabled state: it releases a tile held down at
    // that moment and schedules the repaint that shows the dimming.
    QAbstractButton::changeEvent(e);
}

// SourceGrid

SourceGrid::SourceGrid(ScreenContext& context, bool enabled, std::function<void(SourceAction)> run, QWidget* parent)
    : QWidget(parent), context_(context), enabled_(enabled), run_(std::move(run))
{
    for (const SourceTileInfo& info : sourceTiles()) {
        auto* tile = new SourceTile(context, info, this);
        tile->setEnabled(enabled_);
        // The action is copied into the lambda. The check of run_ matters because calling an empty
        // std::function throws.
        connect(tile, &QAbstractButton::clicked, this, [this, action = info.action] {
            if (enabled_ && run_)
                run_(action);
        });
        tiles_ << tile;
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Other font metrics change the tile heights even if the grid keeps its size and gets no
    // resize event, so the tiles are placed again directly.
    connect(&context_, &ScreenContext::metricsChanged, this, [this] {
        updateGeometry();
        place(width());
    });
}

void SourceGrid::setGridEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    for (SourceTile* tile : tiles_)
        tile->setEnabled(enabled);
}

// The tallest label sets the height for all tiles, which keeps the rows even. Measuring at the
// rounded down width is the cautious choice, since place() never makes a tile narrower than that.
int SourceGrid::tileHeight(int width) const
{
    const int tileWidth = int(std::floor(sourceTileWidth(width)));
    int height = 0;
    for (SourceTile* tile : tiles_)
        height = std::max(height, tile->heightAt(tileWidth));
    return height;
}

int SourceGrid::heightForWidth(int width) const
{
    const int columns = sourceGridColumns(width);
    // Division rounded up: six tiles give (6 + 2) / 3 = 2 rows in three columns and (6 + 1) / 2 =
    // 3 rows in two.
    const int rows = int((tiles_.size() + columns - 1) / columns);
    return rows * tileHeight(width) + (rows - 1) * kGap;
}

QSize SourceGrid::sizeHint() const
{
    return {600, heightForWidth(600)};
}

// The minimum width is two tiles of 60 and one gap, 128 in all.
QSize SourceGrid::minimumSizeHint() const
{
    // The height follows the width (heightForWidth); as a minimum, the two rows of the widest
    // layout, so that a sheet around the grid is not held at the height of the narrowest one.
    return {2 * 60 + kGap, heightForWidth(570)};
}

void SourceGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    place(width());
}

void SourceGrid::place(int width)
{
    const int columns = sourceGridColumns(width);
    const double tileWidth = sourceTileWidth(width);
    const int height = tileHeight(width);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < tiles_.size(); ++i) {
        const int row = i / columns, column = i % columns;
        // Both edges are rounded from the exact position, so rounding errors do not add up. At
        // width 600 a tile is 194.67 wide and the columns span 0 to 195, 203 to 397 and 405 to
        // 600.
        const int x0 = int(std::lround(column * (tileWidth + kGap)));
        const int x1 = int(std::lround(column * (tileWidth + kGap) + tileWidth));
        // Mirrors the column for right-to-left layouts: at width 600 the first tile starts at 600
        // - 195 = 405.
        const int x = rtl ? width - x1 : x0;
        tiles_[i]->setGeometry(x, row * (height + kGap), x1 - x0, height);
    }
}

// MessageDialog

MessageDialog::MessageDialog(ScreenContext& context, QWidget* parent) : DialogSurface(context, parent), context_(context)
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.sendMessage());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 22, 24, 18);
    col->setSpacing(0);
    auto* title = new TextLabel(context, t.sendMessage(), TextRole::titleLarge, 700);
    title->setHeading(true);
    col->addWidget(title);
    col->addSpacing(16);

    field_ = new QPlainTextEdit;
    field_->setPlaceholderText(t.messageHint());
    field_->setAccessibleName(t.messageHint());
    // Tab moves on to the buttons instead of inserting a tab character.
    field_->setTabChangesFocus(true);
    field_->setFont(context.font(TextRole::bodyLarge));
    const int lineHeight = QFontMetrics(field_->font()).lineSpacing();
    // Room for five lines, the document margin above and below, and 8 pixels more. The font has to
    // be set before this, as the line height comes from it.
    field_->setFixedHeight(lineHeight * 5 + 2 * int(field_->document()->documentMargin()) + 8);
    field_->setMinimumWidth(200);
    field_->setMaximumWidth(fieldWidth);
    field_->setProperty("tdInitialFocus", true);
    col->addWidget(field_);
    col->addSpacing(4);
    counter_ = new TextLabel(context, QStringLiteral("0/%1").arg(maxLength), TextRole::bodySmall, -1,
                             colors::onSurfaceVariant);
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter_->setLeftToRightText();
    col->addWidget(counter_);
    col->addSpacing(14);
    connect(field_, &QPlainTextEdit::textChanged, this, &MessageDialog::enforceLimit);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    cancel_ = textButton(context, t.cancel());
    add_ = filledButton(context, t.messageAdd());
    actions->addWidget(cancel_);
    actions->addWidget(add_);
    col->addLayout(actions);
    // Finishing without a value is what marks a cancel; the add button passes a string even if it
    // is empty.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    connect(add_, &QPushButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish(field_->toPlainText());
    });
    setTabOrder(field_, cancel_);
    setTabOrder(cancel_, add_);
}

// Runs on each text change, cuts the text to maxLength and then renews the counter. Lengths are
// UTF-16 units, as QString counts them.
void MessageDialog::enforceLimit()
{
    const QString text = field_->toPlainText();
    if (text.size() > maxLength) {
        // Refuse what goes beyond the limit, wherever it was typed or pasted.
        QTextCursor cursor = field_->textCursor();
        const int position = cursor.position();
        const int excess = int(text.size()) - maxLength;
        // Without this, each removal below would emit textChanged and enter this method again.
        const QSignalBlocker block(field_);
        // New text ends at the cursor, so the excess is taken from just before it. With 15998
        // characters and 5 pasted at 100, the cursor is at 105 and the excess is 3: 102 to 105 go,
        // and the first two pasted characters stay.
        cursor.setPosition(std::max(0, position - excess));
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // Happens when fewer characters than the excess stand before the cursor, for instance with
        // the cursor at 0. The rest is then cut from the end.
        if (field_->toPlainText().size() > maxLength) {
            cursor.setPosition(maxLength);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        field_->setTextCursor(cursor);
    }
    // Reads the field again, because the text taken at the top may have been shortened since.
    counter_->setText(QStringLiteral("%1/%2").arg(field_->toPlainText().size()).arg(maxLength));
}

void MessageDialog::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the field (new lines); elsewhere it presses the focused button.
    if (!pressOnEnter(this, e, add_))
        DialogSurface::keyPressEvent(e);
}

QSize MessageDialog::sizeHint() const
{
    return {fieldWidth + 48, DialogSurface::sizeHint().height()};
}

RouteOptions MessageDialog::options(const ScreenContext& context)
{
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.dismissible = true;
    // Caps the width at the 468 that sizeHint() asks for and leaves the height practically free.
    o.maxSize = QSize(fieldWidth + 48, 16777215);
    o.accessibleName = context.texts().sendMessage();
    return o;
}

QCoro::Task<std::optional<QString>> showMessageDialog(ScreenContext& context)
{
    auto* dialog = new MessageDialog(context);
    QCoro::Task<std::optional<QString>> opening = context.navigator().open<QString>(dialog, MessageDialog::options(context));
    // The context is held by reference across this wait and must outlive it. An empty string in
    // the result means the user added nothing but did confirm.
    std::optional<QString> text = co_await std::move(opening);
    co_return text;
}

} // namespace tandelo
