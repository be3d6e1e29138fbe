/*
 * Draws icons as glyphs of an icon font. A name is looked up in a table parsed from the font
 * package's stylesheet, which gives a code point, and that character is painted with the font in
 * the wanted colour. The table and the font are each loaded on first use and kept for the rest of
 * the process. Icons handed out as QIcon carry an engine that goes through the same paint path, so
 * they are redrawn at each requested size.
 */
#include "core/theme/material_icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

namespace tandelo {
namespace {

QHash<QString, char32_t> readTable(const QString& path)
{
    // A file that can't be opened gives an empty table, which makes every name unknown. If a name
    // occurs twice, the later entry replaces the earlier one.
    QHash<QString, char32_t> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    // Entries look like:  "check_circle_outline": e92d,
    static const QRegularExpression entry(QStringLiteral(R"re("([a-z0-9_]+)"\s*:\s*([0-9a-fA-F]{4,6})\s*,?)re"));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        bool ok = false;
        const uint value = m.captured(2).toUInt(&ok, 16);
        if (ok)
            table.insert(m.captured(1), char32_t(value));
    }
    return table;
}

const QHash<QString, char32_t>& table()
{
    // Read once, on the first lookup. An empty result is kept too, so a table installed later is
    // not noticed until the program restarts.
    static const QHash<QString, char32_t> value = readTable(MaterialIcons::defaultTablePath());
    return value;
}

class MaterialIconEngine final : public QIconEngine {
public:
    MaterialIconEngine(QString name, QColor color) : name_(std::move(name)), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor c = color_;
        // The factor multiplies the colour's own alpha: 1.0 becomes 0.38, and 0.5 becomes 0.19.
        if (mode == QIcon::Disabled)
            c.setAlphaF(c.alphaF() * 0.38);
        MaterialIcons::paint(*painter, rect, name_, c);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // With a size of 24 x 24 and a scale of 2 the pixmap has 48 x 48 pixels, while the painter
        // still works in 24 x 24 units. A new pixmap's content is undefined, hence the transparent
        // fill.
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new MaterialIconEngine(name_, color_); }
    QString key() const override { return QStringLiteral("tandelo-material"); }
    QString iconName() override { return name_; }
    bool isNull() override { return !MaterialIcons::codepoint(name_) || !MaterialIcons::available(); }

private:
    QString name_;
    QColor color_;
};

} // namespace

QString MaterialIcons::defaultFontPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

QString MaterialIcons::defaultTablePath()
{
    return QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss");
}

std::optional<char32_t> MaterialIcons::codepoint(QStringView name)
{
    const auto& t = table();
    const auto it = t.constFind(name.toString());
    if (it == t.constEnd())
        return std::nullopt;
    return *it;
}

QString MaterialIcons::family()
{
    static QMutex lock;
    static bool loaded = false;
    static QString family;
    QMutexLocker guard(&lock);
    if (!loaded) {
        // Set before the attempt, so a missing font is tried once and not again on each paint.
        loaded = true;
        const int id = QFontDatabase::addApplicationFont(defaultFontPath());
        if (id >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                family = families.first();
        }
    }
    return family;
}

void MaterialIcons::paint(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color)
{
    const auto cp = codepoint(name);
    const QString fam = family();
    if (!cp || fam.isEmpty() || rect.isEmpty())
        return;
    // The glyph goes into a centred square: a rect of 48 x 30 gives a side of 30, starting 9 from
    // the left.
    const double side = std::min(rect.width(), rect.height());
    QFont font(fam);
    // QFont refuses a pixel size of zero, which a side below 1 would round down to.
    font.setPixelSize(std::max(1, int(side)));
    // Without this, Qt could take a glyph missing from the icon font from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    const char32_t glyph[] = {*cp};
    // Icons are pictures, not text: they keep their drawing in right-to-left layouts.
    painter.setLayoutDirection(Qt::LeftToRight);
    QRectF square(0, 0, side, side);
    square.moveCenter(rect.center());
    // The array has no terminator, so the length is passed. Code points above 0xFFFF become a
    // surrogate pair here.
    painter.drawText(square, Qt::AlignCenter, QString::fromUcs4(glyph, 1));
    painter.restore();
}

QIcon MaterialIcons::icon(const QString& name, const QColor& color)
{
    // The QIcon takes ownership of the engine. The name is not checked here; an unknown one gives
    // an icon that reports itself as null.
    return QIcon(new MaterialIconEngine(name, color));
}

} // namespace tandelo
