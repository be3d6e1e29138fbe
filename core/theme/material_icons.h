#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <optional>

class QPainter;

namespace tandelo {

// The Material Icons font of the system's icon font package, with the code points read from
// the package's own name table.
class MaterialIcons {
public:
    // Where the package puts its font and its table.
    static QString defaultFontPath();
    static QString defaultTablePath();

    // The code point of an icon name ("folder", "check_circle_outline"), or none.
    static std::optional<char32_t> codepoint(QStringView name);
    // The font family once the font is loaded; empty when the font is missing.
    static QString family();
    static bool available() { return !family().isEmpty(); }

    // Paints the icon centred in `rect`, as large as the rect's shorter side, in `color`.
    // An unknown name or a missing font paints nothing.
    static void paint(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color);

    // An icon drawn from the font at any size; disabled modes are drawn at 38 % opacity.
    static QIcon icon(const QString& name, const QColor& color);
};

} // namespace tandelo
