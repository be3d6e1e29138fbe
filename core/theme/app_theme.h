#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace tandelo {

enum class Brightness { light, dark };

// Colours that do not follow the active scheme.
namespace brand {
inline const QColor seed{0x2F, 0x7B, 0xFF};      // wordmark accent, logo and backdrop glow
inline const QColor badgeTint{0x25, 0x63, 0xEB}; // default tint of icon badges
inline const QColor violet{0x7C, 0x5C, 0xFF};    // backdrop glow, picture files
inline const QColor logoTile{0x05, 0x0B, 0x20};
} // namespace brand

// The colour roles the screens read. Roles not fixed by the design keep the values the tonal
// generator derives from the seed.
struct ColorScheme {
    QColor primary, onPrimary;
    QColor secondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary;
    QColor error, onError;
    QColor surface, surfaceContainerLow, surfaceContainer, surfaceContainerHigh, surfaceContainerHighest;
    QColor outline, outlineVariant;
    QColor onSurface, onSurfaceVariant;
    QColor inverseSurface, onInverseSurface;
};

enum class TextRole {
    headlineMedium,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};

// A text role's defaults: size in logical pixels, weight, letter spacing in pixels.
struct TextRoleStyle {
    double size;
    int weight;
    double letterSpacing;
};
TextRoleStyle textRoleStyle(TextRole role);

// One of the application's two themes. Every call of light() or dark() builds a new value.
class AppTheme {
public:
    static AppTheme light();
    static AppTheme dark();
    static AppTheme forBrightness(Brightness brightness);

    Brightness brightness() const { return brightness_; }
    bool isDark() const { return brightness_ == Brightness::dark; }
    const ColorScheme& colors() const { return colors_; }
    // Text and outlined buttons, list icons, focused fields, progress.
    QColor accent() const { return accent_; }
    // Queued, pending, transferring, paused and cancelled transfers.
    QColor activeStatus() const;
    // The compact shell's navigation bar.
    QColor navigationBarBackground() const;
    // The backdrop's vertical gradient, top and bottom.
    QColor backdropTop() const;
    QColor backdropBottom() const;

    // The font of a role at the user's text scale; weight -1 keeps the role's weight.
    QFont font(TextRole role, double textScale = 1.0, int weight = -1, double letterSpacing = -1000) const;
    static QString fontFamily();

    QPalette palette() const;
    // The component settings as one style sheet for the window the theme is applied to.
    QString styleSheet(double textScale = 1.0) const;

    bool operator==(const AppTheme& other) const;

private:
    explicit AppTheme(Brightness brightness);
    Brightness brightness_;
    ColorScheme colors_;
    QColor accent_;
};

// `color` with the given opacity (0 to 1).
QColor withOpacity(QColor color, double opacity);
// `color` mixed `amount` (0 to 1) of the way towards `other`.
QColor mixed(const QColor& color, const QColor& other, double amount);

} // namespace tandelo
