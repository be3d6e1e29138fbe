/*
 * Builds the themed push, chip and icon buttons and the small decorative icon widget. The push
 * button variants share one builder and differ in a variant property and in the function that
 * picks the icon's colour from the theme. Button icons are rendered in a fixed colour, so they are
 * made again on each theme change; the decorative icon picks its colour while painting and just
 * needs a repaint. The screen context is held by reference and must outlive what is built here.
 */
#include "core/widgets/buttons.h"

#include "core/theme/material_icons.h"
#include "core/widgets/screen_context.h"

#include <QPainter>

namespace tandelo {
namespace {

QPushButton* make(ScreenContext& context, const QString& text, const QString& icon, const char* variant,
                  ColorPick color, QWidget* parent)
{
    // "&" would mark a shortcut letter; labels show it as it is ("Sync & Backup").
    auto* b = new QPushButton(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")), parent);
    // Set from the plain text, so screen readers don't get the doubled "&&".
    b->setAccessibleName(text);
    b->setProperty("tdVariant", QString::fromLatin1(variant));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    // Inside a QDialog, push buttons would otherwise become default buttons that react to Enter on
    // their own.
    b->setAutoDefault(false);
    b->setIconSize(QSize(18, 18));
    if (!icon.isEmpty())
        setThemedIcon(context, b, icon, std::move(color));
    return b;
}

} // namespace

void setThemedIcon(ScreenContext& context, QAbstractButton* button, const QString& icon, ColorPick color)
{
    // The lambda keeps its own copies of the name and the colour function, because it runs again
    // long after this call has returned.
    auto apply = [button, icon, color, &context] { button->setIcon(MaterialIcons::icon(icon, color(context.theme()))); };
    apply();
    // Drops the connection of an earlier call. Otherwise a button whose icon was switched would
    // run both handlers on a theme change. On the first call the property is unset and there is
    // nothing to disconnect.
    QObject::disconnect(button->property("tdIconConnection").value<QMetaObject::Connection>());
    // With the button as receiver, the connection ends when the button is destroyed.
    const auto c = QObject::connect(&context, &ScreenContext::themeChanged, button, apply);
    button->setProperty("tdIconConnection", QVariant::fromValue(c));
}

QPushButton* filledButton(ScreenContext& context, const QString& text, const QString& icon, QWidget* parent)
{
    return make(context, text, icon, "filled", [](const AppTheme& t) { return t.colors().onPrimary; }, parent);
}

QPushButton* tonalButton(ScreenContext& context, const QString& text, const QString& icon, QWidget* parent)
{
    return make(context, text, icon, "tonal", [](const AppTheme& t) { return t.colors().onSecondaryContainer; },
                parent);
}

QPushButton* textButton(ScreenContext& context, const QString& text, const QString& icon, QWidget* parent)
{
    return make(context, text, icon, "text", colors::accent, parent);
}

QPushButton* outlinedButton(ScreenContext& context, const QString& text, const QString& icon, QWidget* parent)
{
    return make(context, text, icon, "outlined", colors::accent, parent);
}

QPushButton* chipButton(ScreenContext& context, const QString& text, const QString& icon, bool checkable,
                        QWidget* parent)
{
    QPushButton* b = make(context, text, icon, "chip", colors::accent, parent);
    b->setCheckable(checkable);
    b->setIconSize(QSize(18, 18));
    return b;
}

QToolButton* iconButton(ScreenContext& context, const QString& icon, const QString& tooltip, ColorPick color,
                        QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setToolTip(tooltip);
    // The button has no text, so without this a screen reader would have no name to read.
    b->setAccessibleName(tooltip);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    setThemedIcon(context, b, icon, std::move(color));
    return b;
}

IconGlyph::IconGlyph(ScreenContext& context, QString icon, int size, ColorPick color, QWidget* parent)
    : QWidget(parent), context_(context), icon_(std::move(icon)), color_(std::move(color))
{
    setFixedSize(size, size);
    setFocusPolicy(Qt::NoFocus);
    // A repaint is enough, since no colour is stored. The overload is named because update() has
    // several.
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

void IconGlyph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Picked anew on each paint from the theme active at that moment.
    QColor c = color_(context_.theme());
    if (!isEnabled())
        c = withOpacity(c, 0.38);
    MaterialIcons::paint(p, rect(), icon_, c);
}

} // namespace tandelo
