/*
 * Provides the parts settings pages are put together from: a painted switch, a row of icon and
 * texts, the frame of a pushed page and the swap of a page's content. Both button classes hold a
 * reference to the screen context and read its theme while painting, so the context must outlive
 * them and a theme change needs only a repaint. switchRow joins the two by passing a click on the
 * row to its switch, which holds the on/off state. pushedPageFrame installs the page's own layout
 * and so runs once per page, while replaceContent can run repeatedly, with the caller's QPointer
 * carrying the current content between calls.
 */
#include "features/settings/settings_parts.h"

#include "core/widgets/buttons.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {

ToggleSwitch::ToggleSwitch(ScreenContext& context, QWidget* parent) : QAbstractButton(parent), context_(context)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& c = context_.theme().colors();
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double r = track.height() / 2;
    const bool on = isChecked();
    const double dim = isEnabled() ? 1.0 : 0.38;
    QColor fill = on ? context_.theme().accent() : c.surfaceContainerHighest;
    fill.setAlphaF(fill.alphaF() * dim);
    p.setBrush(fill);
    QColor rim = on ? Qt::transparent : c.outline;
    rim.setAlphaF(rim.alphaF() * dim);
    p.setPen(on ? Qt::NoPen : QPen(rim, 2));
    // The 2 px pen is centred on its path, so the path lies 1 px further in, with a radius to
    // match, and the rim stays within the track.
    p.drawRoundedRect(track.adjusted(1, 1, -1, -1), r - 1, r - 1);
    // The knob sits at the end while on, in the reading direction.
    const bool atEnd = on != (layoutDirection() == Qt::RightToLeft);
    const double knob = on ? 24 : 16;
    // At 52 by 32 the track spans x 1 to 51 and r is 15, so the knob centres on 36 at the right or
    // 16 at the left. Switched on in a right-to-left layout, atEnd is false and the knob goes
    // left.
    const double cx = atEnd ? track.right() - r : track.left() + r;
    QColor knobColor = on ? c.onPrimary : c.outline;
    knobColor.setAlphaF(knobColor.alphaF() * (isEnabled() ? 1.0 : 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(knobColor);
    p.drawEllipse(QPointF(cx, track.center().y()), knob / 2, knob / 2);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(context_.theme().accent(), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
}

SettingsRow::SettingsRow(ScreenContext& context, const QString& icon, const QString& title, const QString& subtitle,
                         bool boldTitle, QWidget* parent)
    : QAbstractButton(parent), context_(context)
{
    setFocusPolicy(Qt::NoFocus);
    // Buttons keep their hinted width by default; a row shrinks with its column and wraps.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(12, 10, 12, 10);
    row_->setSpacing(16);
    auto* glyph = new IconGlyph(context, icon, 24, colors::accent);
    // Glyph and texts let the mouse through, so a press on them reaches the row as its own click.
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    row_->addWidget(glyph, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new TextLabel(context, title, TextRole::titleSmall, boldTitle ? 700 : -1);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title_);
    // Only a bold title without a subtitle leaves subtitle_ null, which is why the setters below
    // check it. A plain row with an empty subtitle still gets a label, hidden, that
    // subtitleLabel() hands out.
    if (!subtitle.isEmpty() || boldTitle == false) {
        subtitle_ = new TextLabel(context, subtitle, TextRole::bodySmall, -1, colors::onSurfaceVariant);
        subtitle_->setAttribute(Qt::WA_TransparentForMouseEvents);
        subtitle_->setVisible(!subtitle.isEmpty());
        texts->addWidget(subtitle_);
    }
    row_->addLayout(texts, 1);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

void SettingsRow::addTrailing(QWidget* part)
{
    row_->addWidget(part, 0, Qt::AlignVCenter);
}

void SettingsRow::setSubtitleLines(int lines)
{
    if (subtitle_)
        subtitle_->setMaxLines(lines);
}

void SettingsRow::setSubtitleNatural()
{
    if (subtitle_)
        subtitle_->setNaturalDirection(true);
}

void SettingsRow::setSubtitleSelectable()
{
    if (!subtitle_)
        return;
    // Selecting text needs the label itself to receive the mouse, so the constructor's
    // pass-through is undone for this label.
    subtitle_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    subtitle_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Governs focus, cursor, the Enter key and the hover veil, but does not stop mouse clicks from
// emitting clicked(); switchRow relies on that.
void SettingsRow::setPressable(bool pressable)
{
    pressable_ = pressable;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(pressable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize SettingsRow::sizeHint() const
{
    return layout()->sizeHint();
}

QSize SettingsRow::minimumSizeHint() const
{
    return {layout()->minimumSize().width(), 48};
}

int SettingsRow::heightForWidth(int w) const
{
    // Texts wrap, so the height follows the width, with 48 as the floor: a layout needing 44 gets
    // 48, one needing 70 gets 70.
    return std::max(48, layout()->totalHeightForWidth(w));
}

void SettingsRow::paintEvent(QPaintEvent*)
{
    if (!pressable_ || (!hovered_ && !hasFocus() && !isDown()))
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor veil = context_.theme().colors().onSurface;
    veil.setAlphaF(isDown() ? 0.10 : 0.06);
    p.setPen(hasFocus() ? QPen(context_.theme().accent(), 2) : Qt::NoPen);
    p.setBrush(veil);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
}

void SettingsRow::keyPressEvent(QKeyEvent* e)
{
    if (pressable_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        // Space is left to QAbstractButton. Returning here keeps the key event accepted, so it
        // does not travel on to the parent widget.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void SettingsRow::enterEvent(QEnterEvent* e)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void SettingsRow::leaveEvent(QEvent* e)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

PageFrame* pushedPageFrame(ScreenContext& context, QWidget* page, const QString& title, TextLabel** titleOut)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget();
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    outer->addWidget(new Backdrop(context, inner));
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(8, 8, 16, 8);
    bar->setSpacing(8);
    const bool rtl = context.layoutDirection() == Qt::RightToLeft;
    QToolButton* back =
        iconButton(context, rtl ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"), toolkitBackText());
    back->setObjectName(QStringLiteral("back"));
    // The route is looked up at the click, so the page may be laid out before it is in one;
    // without a route the click does nothing.
    QObject::connect(back, &QToolButton::clicked, page, [page] {
        if (auto* route = OverlayRoute::of(page))
            route->finish(std::nullopt);
    });
    bar->addWidget(back);
    auto* label = new TextLabel(context, title, TextRole::titleLarge, 700);
    label->setHeading(true);
    bar->addWidget(label, 1);
    if (titleOut)
        *titleOut = label;
    col->addLayout(bar);
    auto* frame = new PageFrame(context);
    col->addWidget(frame, 1);
    return frame;
}

void replaceContent(QWidget* page, QVBoxLayout* host, QPointer<QWidget>& content, QWidget* fresh)
{
    QString focused;
    // Must run before the old content is hidden, since hiding moves the focus. The walk climbs to
    // the nearest named widget inside the page: an unnamed button in a row named "network" yields
    // "network". Focus outside the page leaves the name empty.
    for (QWidget* w = QApplication::focusWidget(); w && w != page; w = w->parentWidget())
        if (!w->objectName().isEmpty() && page->isAncestorOf(w)) {
            focused = w->objectName();
            break;
        }
    if (content) {
        QWidget* old = content;
        host->removeWidget(old);
        old->hide();
        // Deferred, because the call may come from a signal of a widget inside the old content,
        // which must survive until its handler returns.
        old->deleteLater();
    }
    content = fresh;
    // Appends to host, and fresh must not be null. The search below covers its descendants, not
    // fresh itself.
    host->addWidget(fresh);
    if (!focused.isEmpty())
        if (auto* w = fresh->findChild<QWidget*>(focused))
            w->setFocus(Qt::OtherFocusReason);
}

SettingsRow* switchRow(ScreenContext& context, const QString& icon, const QString& title, const QString& subtitle,
                       bool on, bool enabled, ToggleSwitch** switchOut)
{
    auto* row = new SettingsRow(context, icon, title, subtitle);
    auto* toggle = new ToggleSwitch(context);
    // Set before a caller can connect to the switch, so the initial state does not reach it as a
    // change.
    toggle->setChecked(on);
    toggle->setEnabled(enabled);
    toggle->setAccessibleName(title);
    toggle->setAccessibleDescription(subtitle);
    row->addTrailing(toggle);
    // Keeps the row out of the tab order and without a veil, leaving one focus stop, the switch.
    row->setPressable(false);
    row->setEnabled(enabled);
    // A click anywhere on the row flips the switch; the switch itself takes the focus.
    QObject::connect(row, &QAbstractButton::clicked, toggle, [toggle] {
        if (toggle->isEnabled())
            toggle->click();
    });
    // Has to follow setPressable(false), which sets the arrow cursor.
    row->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (switchOut)
        *switchOut = toggle;
    return row;
}

} // namespace tandelo
