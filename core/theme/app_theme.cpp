/*
 * Builds the light and dark themes and turns them into fonts, a QPalette and a Qt style sheet. A
 * theme starts as a full colour scheme generated from the brand seed's hue, and the constructor
 * then overwrites the roles that have fixed colours. The palette and the style sheet read the
 * finished scheme and the accent, so a changed role reaches both. A theme has no setters and
 * depends on its brightness alone; text scale is passed in by the caller on each request.
 */
#include "core/theme/app_theme.h"

#include <cmath>

namespace tandelo {
namespace {

// Takes 0xRRGGBB and returns an opaque colour, so 0x2563EB becomes 37, 99, 235. Bits above the
// lowest 24 are ignored.
QColor rgb(unsigned value)
{
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// One tone of a tonal palette: the hue kept, the given saturation, lightness as the tone.
QColor tone(double hue, double saturation, double lightness)
{
    // fromHslF wants a hue from 0 to 1, so the angle is wrapped first: 350 + 20 = 370 degrees
    // becomes 10. Adding 360 before fmod keeps angles down to -360 from giving a negative result.
    return QColor::fromHslF(std::fmod(hue + 360.0, 360.0) / 360.0, saturation, lightness);
}

// Fills every role of the scheme, so that none is left an invalid QColor. After the constructor's
// overrides, error, onError, outline, inverseSurface and onInverseSurface still come from here;
// changing another role here has no visible effect.
ColorScheme generated(Brightness brightness)
{
    // About 218 degrees for the present seed. The offsets below then put secondary near 238 and
    // tertiary near 278. A grey seed reports -1, which tone wraps to 0.
    const double hue = brand::seed.hslHueF() * 360.0;
    const double errorHue = 5.0;
    const bool dark = brightness == Brightness::dark;
    ColorScheme s;
    // Light and dark differ in lightness alone. Paired roles sit far apart for contrast: in dark,
    // primary at 0.80 carries onPrimary at 0.20, and in light 0.40 carries 1.0, which is white.
    s.primary = tone(hue, 0.80, dark ? 0.80 : 0.40);
    s.onPrimary = tone(hue, 0.80, dark ? 0.20 : 1.0);
    s.secondary = tone(hue + 20, 0.30, dark ? 0.78 : 0.42);
    s.secondaryContainer = tone(hue + 20, 0.40, dark ? 0.30 : 0.90);
    s.onSecondaryContainer = tone(hue + 20, 0.40, dark ? 0.90 : 0.12);
    s.tertiary = tone(hue + 60, 0.35, dark ? 0.78 : 0.40);
    s.error = tone(errorHue, 0.75, dark ? 0.80 : 0.42);
    s.onError = tone(errorHue, 0.75, dark ? 0.20 : 1.0);
    // The surface steps move away from the base in both themes: dark climbs from 0.07 to 0.22,
    // light falls from 0.98 to 0.90.
    s.surface = tone(hue, 0.20, dark ? 0.07 : 0.98);
    s.surfaceContainerLow = tone(hue, 0.20, dark ? 0.10 : 0.96);
    s.surfaceContainer = tone(hue, 0.20, dark ? 0.12 : 0.94);
    s.surfaceContainerHigh = tone(hue, 0.20, dark ? 0.17 : 0.92);
    s.surfaceContainerHighest = tone(hue, 0.20, dark ? 0.22 : 0.90);
    s.outline = tone(hue, 0.10, dark ? 0.58 : 0.46);
    s.outlineVariant = tone(hue, 0.12, dark ? 0.30 : 0.80);
    s.onSurface = tone(hue, 0.15, dark ? 0.90 : 0.10);
    s.onSurfaceVariant = tone(hue, 0.12, dark ? 0.80 : 0.30);
    s.inverseSurface = tone(hue, 0.15, dark ? 0.90 : 0.19);
    s.onInverseSurface = tone(hue, 0.15, dark ? 0.19 : 0.95);
    return s;
}

// Writes a colour in a form that style sheets accept. Opaque colours become #rrggbb; a translucent
// one needs rgba, because the short form would drop its alpha.
QString css(const QColor& c)
{
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    // The dark onSurface at 38% gives rgba(234,240,255,0.380). The plain place markers format the
    // number with a point whatever the locale, as the comma separates the components.
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

} // namespace

TextRoleStyle textRoleStyle(TextRole role)
{
    switch (role) {
    case TextRole::headlineMedium:
        return {28, 400, 0};
    case TextRole::titleLarge:
        return {22, 400, 0};
    case TextRole::titleMedium:
        return {16, 500, 0.15};
    case TextRole::titleSmall:
        return {14, 500, 0.1};
    case TextRole::bodyLarge:
        return {16, 400, 0.5};
    case TextRole::bodyMedium:
        return {14, 400, 0.25};
    case TextRole::bodySmall:
        return {12, 400, 0.4};
    case TextRole::labelLarge:
        return {14, 500, 0.1};
    case TextRole::labelMedium:
        return {12, 500, 0.5};
    case TextRole::labelSmall:
        return {11, 500, 0.5};
    }
    // Reached only by a value outside the enum. The switch has no default, so that compiler
    // warnings can reveal a role without a style.
    return {14, 400, 0};
}

// Replaces the alpha and does not multiply it: a colour already at 50% given 0.38 ends at 38%.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return color;
}

// Interpolates each channel linearly, alpha included, and clamps the amount. The filled button's
// hover moves primary 12% towards white: red goes from 37 to 37 + 218 * 0.12, about 63.
QColor mixed(const QColor& color, const QColor& other, double amount)
{
    const double a = std::clamp(amount, 0.0, 1.0);
    return QColor::fromRgbF(color.redF() + (other.redF() - color.redF()) * a,
                            color.greenF() + (other.greenF() - color.greenF()) * a,
                            color.blueF() + (other.blueF() - color.blueF()) * a,
                            color.alphaF() + (other.alphaF() - color.alphaF()) * a);
}

// Runs after generated has filled colors_, so the assignments below win over the generated values.
// Both themes share primary, onPrimary, secondary and tertiary; the other roles set here depend on
// brightness.
AppTheme::AppTheme(Brightness brightness) : brightness_(brightness), colors_(generated(brightness))
{
    const bool dark = brightness == Brightness::dark;
    ColorScheme& s = colors_;
    s.primary = rgb(0x2563EB);
    s.onPrimary = Qt::white;
    s.secondary = rgb(0x7C5CFF);
    s.secondaryContainer = dark ? rgb(0x2456C8) : rgb(0xD9E6FF);
    s.onSecondaryContainer = dark ? QColor(Qt::white) : rgb(0x0B1230);
    s.tertiary = rgb(0x22C55E);
    s.surface = dark ? rgb(0x0B1646) : QColor(Qt::white);
    s.surfaceContainerLow = dark ? rgb(0x101D45) : QColor(Qt::white);
    s.surfaceContainer = dark ? rgb(0x101D45) : QColor(Qt::white);
    s.surfaceContainerHigh = dark ? rgb(0x182C55) : rgb(0xF0F4FC);
    s.surfaceContainerHighest = dark ? rgb(0x182C55) : rgb(0xE8EEFA);
    s.outlineVariant = dark ? rgb(0x24386E) : rgb(0xD3DBF0);
    s.onSurface = dark ? rgb(0xEAF0FF) : rgb(0x0B1230);
    s.onSurfaceVariant = dark ? rgb(0x9FAEDB) : rgb(0x4A5680);
    // Light uses primary itself as the accent, while dark takes a paler blue to stand out on its
    // dark surfaces.
    accent_ = dark ? rgb(0x7FB0FF) : rgb(0x2563EB);
}

AppTheme AppTheme::light()
{
    return AppTheme(Brightness::light);
}

AppTheme AppTheme::dark()
{
    return AppTheme(Brightness::dark);
}

AppTheme AppTheme::forBrightness(Brightness brightness)
{
    return AppTheme(brightness);
}

QColor AppTheme::activeStatus() const
{
    return isDark() ? rgb(0x22D3EE) : rgb(0x2563EB);
}

QColor AppTheme::navigationBarBackground() const
{
    return isDark() ? rgb(0x050B20) : rgb(0xF8FAFF);
}

QColor AppTheme::backdropTop() const
{
    return isDark() ? rgb(0x050B20) : QColor(Qt::white);
}

// In dark the gradient ends in the scheme's surface colour, so a change to that surface should be
// matched here.
QColor AppTheme::backdropBottom() const
{
    return isDark() ? rgb(0x0B1646) : rgb(0xF4F7FC);
}

QString AppTheme::fontFamily()
{
    return QStringLiteral("Noto Sans");
}

// Starts from the role's defaults and lets the arguments override them. The text scale affects the
// size alone; letter spacing stays in unscaled pixels.
QFont AppTheme::font(TextRole role, double textScale, int weight, double letterSpacing) const
{
    const TextRoleStyle style = textRoleStyle(role);
    QFont f(fontFamily());
    // Rounds to whole pixels, halves upwards: 14 at 1.3 is 18.2 and gives 18, 11 at 1.5 is 16.5
    // and gives 17. The two lower limits keep the size positive, as setPixelSize requires.
    f.setPixelSize(std::max(1, int(std::lround(style.size * std::max(textScale, 0.1)))));
    f.setWeight(QFont::Weight(weight > 0 ? weight : style.weight));
    // The default of -1000 means "not given". A plain negative test would not do, since -0.5 is a
    // usable spacing that tightens the text.
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing > -999 ? letterSpacing : style.letterSpacing);
    return f;
}

// Covers what widgets paint from the palette, with the same scheme and accent that the style sheet
// uses.
QPalette AppTheme::palette() const
{
    const ColorScheme& s = colors_;
    QPalette p;
    p.setColor(QPalette::Window, s.surface);
    p.setColor(QPalette::WindowText, s.onSurface);
    p.setColor(QPalette::Base, s.surfaceContainer);
    p.setColor(QPalette::AlternateBase, s.surfaceContainerHigh);
    p.setColor(QPalette::Text, s.onSurface);
    p.setColor(QPalette::Button, s.surfaceContainer);
    p.setColor(QPalette::ButtonText, accent_);
    p.setColor(QPalette::BrightText, s.onPrimary);
    p.setColor(QPalette::Highlight, s.primary);
    p.setColor(QPalette::HighlightedText, s.onPrimary);
    p.setColor(QPalette::PlaceholderText, s.onSurfaceVariant);
    p.setColor(QPalette::ToolTipBase, s.inverseSurface);
    p.setColor(QPalette::ToolTipText, s.onInverseSurface);
    p.setColor(QPalette::Link, accent_);
    p.setColor(QPalette::LinkVisited, accent_);
    p.setColor(QPalette::Light, s.surfaceContainerHighest);
    p.setColor(QPalette::Midlight, s.surfaceContainerHigh);
    p.setColor(QPalette::Mid, s.outlineVariant);
    p.setColor(QPalette::Dark, s.outline);
    p.setColor(QPalette::Shadow, QColor(0, 0, 0, 80));
    // Must come after the calls above: setColor without a group writes to all groups, so it would
    // overwrite the disabled colours if it ran later.
    const QColor disabled = withOpacity(s.onSurface, 0.38);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Button, withOpacity(s.onSurface, 0.12));
    return p;
}

// Joins the rules for one widget kind after another. The order matters: attribute and state
// selectors weigh the same in Qt, so between equally specific rules the later one wins.
QString AppTheme::styleSheet(double textScale) const
{
    const ColorScheme& s = colors_;
    // Rounded as in font, so a scale of 1.25 gives 17.5 and then 18. The other pixel sizes in the
    // sheet do not follow the text scale.
    const int labelSize = std::max(1, int(std::lround(14 * textScale)));
    const QString disabledText = css(withOpacity(s.onSurface, 0.38));
    const QString disabledFill = css(withOpacity(s.onSurface, 0.12));
    QString sheet;
    // The first arg call fills %1. The second takes several strings at once and assigns them to
    // the remaining markers in rising order, %2 to %7, so its arguments must keep that order.
    sheet += QStringLiteral(
                 "QPushButton { min-height: 48px; min-width: 48px; border-radius: 16px; padding: 0 20px;"
                 " font-size: %1px; font-weight: 600; color: %2; background: %3; border: 1px solid %4; }\n"
                 "QPushButton:hover { background: %5; }\n"
                 "QPushButton:focus { border: 2px solid %2; }\n"
                 "QPushButton:disabled { color: %6; border-color: %7; }\n")
                 .arg(labelSize)
                 .arg(css(accent_), css(s.surfaceContainer), css(s.outlineVariant), css(s.surfaceContainerHigh),
                      disabledText, disabledFill);
    // Variants are chosen by the widget's dynamic property tdVariant. A widget already styled must
    // be polished again after the property changes. The variant rule outranks the plain
    // QPushButton rule and, coming later, also beats its hover and disabled rules, so those states
    // are repeated here.
    sheet += QStringLiteral("QPushButton[tdVariant=\"filled\"] { color: %1; background: %2; border: none; }\n"
                            "QPushButton[tdVariant=\"filled\"]:hover { background: %3; }\n"
                            "QPushButton[tdVariant=\"filled\"]:focus { border: 2px solid %4; }\n"
                            "QPushButton[tdVariant=\"filled\"]:disabled { color: %5; background: %6; }\n")
                 .arg(css(s.onPrimary), css(s.primary), css(mixed(s.primary, Qt::white, 0.12)), css(s.onSurface),
                      disabledText, disabledFill);
    // The hover colour moves 8% towards the text colour, which darkens the button in light and
    // brightens it in dark.
    sheet += QStringLiteral("QPushButton[tdVariant=\"tonal\"] { color: %1; background: %2; border: none; }\n"
                            "QPushButton[tdVariant=\"tonal\"]:hover { background: %3; }\n"
                            "QPushButton[tdVariant=\"tonal\"]:focus { border: 2px solid %4; }\n"
                            "QPushButton[tdVariant=\"tonal\"]:disabled { color: %5; background: %6; }\n")
                 .arg(css(s.onSecondaryContainer), css(s.secondaryContainer),
                      css(mixed(s.secondaryContainer, s.onSecondaryContainer, 0.08)), css(accent_), disabledText,
                      disabledFill);
    // Sets no text colour, so the accent and the disabled colour come from the plain QPushButton
    // rules.
    sheet += QStringLiteral("QPushButton[tdVariant=\"text\"] { background: transparent; border: none; padding: 0 12px;"
                            " min-height: 40px; }\n"
                            "QPushButton[tdVariant=\"text\"]:hover { background: %1; }\n"
                            "QPushButton[tdVariant=\"text\"]:focus { border: 2px solid %2; }\n")
                 .arg(css(withOpacity(accent_, 0.10)), css(accent_));
    // The focus rule follows the checked one, so a chip that is both shows the accent border on
    // the checked fill.
    sheet += QStringLiteral("QPushButton[tdVariant=\"chip\"] { min-height: 32px; border-radius: 8px; padding: 0 12px;"
                            " font-weight: 500; color: %1; background: transparent; border: 1px solid %2; }\n"
                            "QPushButton[tdVariant=\"chip\"]:hover { background: %3; }\n"
                            "QPushButton[tdVariant=\"chip\"]:checked { color: %4; background: %5; border-color: %5; }\n"
                            "QPushButton[tdVariant=\"chip\"]:focus { border: 2px solid %6; }\n")
                 .arg(css(s.onSurface), css(s.outline), css(withOpacity(s.onSurface, 0.08)), css(s.onSecondaryContainer),
                      css(s.secondaryContainer), css(accent_));
    // 24 px of content and 8 px of padding on both sides make 40 px, which the 20 px radius turns
    // into a circle.
    sheet += QStringLiteral("QToolButton { background: transparent; border: none; border-radius: 20px; padding: 8px;"
                            " min-width: 24px; min-height: 24px; }\n"
                            "QToolButton:hover { background: %1; }\n"
                            "QToolButton:focus { border: 2px solid %2; }\n"
                            // A field's own icons (search, clear) keep the size the field gives them, so
                            // they stay centred in it.
                            "QLineEdit QToolButton { padding: 0; min-width: 0; min-height: 0; border-radius: 0; }\n"
                            "QLineEdit QToolButton:hover { background: transparent; }\n")
                 .arg(css(withOpacity(s.onSurface, 0.08)), css(accent_));
    // On focus the border grows from 1 to 2 px and the padding shrinks by 1 px, so 1 + 10 and 2 +
    // 9 both come to 11 and the text stays put. Change the two together.
    sheet += QStringLiteral(
                 "QLineEdit, QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 16px;"
                 " padding: 10px 14px; min-height: 28px; selection-background-color: %4;"
                 " selection-color: %5; }\n"
                 "QLineEdit:focus, QComboBox:focus { border: 2px solid %6; padding: 9px 13px; }\n"
                 "QLineEdit:disabled, QComboBox:disabled { color: %7; }\n"
                 "QComboBox::drop-down { border: none; width: 32px; }\n"
                 "QComboBox QAbstractItemView { background: %8; color: %2; border: 1px solid %3; padding: 6px;"
                 " selection-background-color: %9; selection-color: %2; outline: none; }\n")
                 .arg(css(s.surfaceContainer), css(s.onSurface), css(s.outlineVariant), css(s.primary),
                      css(s.onPrimary), css(accent_), disabledText, css(s.surfaceContainerHighest),
                      css(withOpacity(accent_, 0.16)));
    sheet += QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: 16px;"
                            " padding: 6px; }\n"
                            "QMenu::item { min-height: 48px; padding: 0 16px; border-radius: 10px; }\n"
                            "QMenu::item:selected { background: %4; }\n")
                 .arg(css(s.surfaceContainerHighest), css(s.onSurface), css(s.outlineVariant),
                      css(withOpacity(accent_, 0.14)));
    // The 4 px radius is half the fixed 8 px height, which gives the bar round ends.
    sheet += QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; min-height: 8px;"
                            " max-height: 8px; }\n"
                            "QProgressBar::chunk { background: %2; border-radius: 4px; }\n")
                 .arg(css(s.surfaceContainerHighest), css(accent_));
    sheet += QStringLiteral("QToolTip { background: %1; color: %2; border: none; border-radius: 6px; padding: 4px 8px; }\n")
                 .arg(css(s.inverseSurface), css(s.onInverseSurface));
    // qt_scrollarea_viewport is the object name Qt gives a scroll area's viewport. The content
    // widget has to be named tdScrollBody to become transparent as well; otherwise it could cover
    // the backdrop.
    sheet += QStringLiteral("QScrollArea, QWidget#qt_scrollarea_viewport, QWidget#tdScrollBody { background: transparent; }\n"
                            "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }\n"
                            "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px; }\n"
                            "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }\n"
                            "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
                 .arg(css(s.outlineVariant));
    sheet += QStringLiteral("QTextBrowser, QPlainTextEdit { background: transparent; color: %1; border: none; }\n")
                 .arg(css(s.onSurface));
    return sheet;
}

// Brightness alone decides the colours and the accent, so comparing it is enough. A field that can
// vary independently would have to be compared here too.
bool AppTheme::operator==(const AppTheme& other) const
{
    return brightness_ == other.brightness_;
}

} // namespace tandelo
