/*
 * Lays out, measures and paints wrapped text labels that can be cut to a number of lines. Size
 * hints, the elision check and painting all go through layoutWrappedText(), with or without a
 * painter, so the measured height matches what is drawn. Setters that affect font or colour end in
 * restyle(), which rebuilds both from the context's theme and text scale and also runs when either
 * changes. A separate function cleans up and shortens text for display, and an accessibility
 * interface gives screen readers the uncut text.
 */
#include "core/widgets/text_label.h"

#include "core/widgets/screen_context.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace tandelo {

// The limit counts UTF-16 units and the ellipsis comes on top: "abcdef" with a limit of 3 gives
// "abc…", four characters. Replacement is one for one, so it never changes the length.
QString peerDisplayText(const QString& text, int maxLength)
{
    const bool cut = text.size() > maxLength;
    QString out = cut ? text.left(std::max(0, maxLength)) : text;
    // Never end on half of a surrogate pair.
    if (cut && !out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Line breaks and tabs are in the control category; the line and paragraph separators
        // U+2028 and U+2029 are not, so they are named.
        const bool control = c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029;
        // These are the direction marks, embeddings, overrides and isolates, which could reorder
        // the text shown around them.
        const bool bidi = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F
                          || u == 0x061C;
        if (control || bidi)
            c = QChar(0xFFFD);
    }
    if (cut)
        out += QChar(0x2026);
    return out;
}

TextLabel::TextLabel(ScreenContext& context, const QString& text, TextRole role, int weight, ColorPick color,
                     QWidget* parent)
    : QLabel(parent), context_(context), role_(role), weight_(weight), color_(std::move(color))
{
    // Set before the text, so that a string that looks like markup is shown as it is.
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(&context_, &ScreenContext::themeChanged, this, &TextLabel::restyle);
    connect(&context_, &ScreenContext::metricsChanged, this, &TextLabel::restyle);
    restyle();
}

void TextLabel::setMaxLines(int lines)
{
    // 0 means no limit, and negative values count as 0.
    maxLines_ = std::max(0, lines);
    updateGeometry();
    update();
}

void TextLabel::setColorPick(ColorPick color)
{
    color_ = std::move(color);
    restyle();
}

void TextLabel::setTextScaleCap(double cap)
{
    scaleCap_ = cap;
    restyle();
}

void TextLabel::setLetterSpacing(double spacing)
{
    letterSpacing_ = spacing;
    restyle();
}

void TextLabel::setLeftToRightText()
{
    // An explicit direction stops the label from following its window, so the text keeps its order
    // and stays at the left in a right-to-left window too.
    setLayoutDirection(Qt::LeftToRight);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TextLabel::setMonospace(bool monospace)
{
    monospace_ = monospace;
    restyle();
}

void TextLabel::setNaturalDirection(bool natural)
{
    natural_ = natural;
    update();
}

void TextLabel::setHeading(bool heading)
{
    heading_ = heading;
}

void TextLabel::restyle()
{
    const double scale = std::min(context_.metrics().textScale, scaleCap_);
    QFont f = context_.theme().font(role_, scale, weight_, letterSpacing_);
    if (monospace_) {
        // Only the families are replaced, so size, weight and letter spacing still come from the
        // theme's font.
        f.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"), QStringLiteral("monospace")});
        f.setStyleHint(QFont::Monospace);
    }
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color_ ? color_(context_.theme()) : context_.theme().colors().onSurface);
    setPalette(pal);
    updateGeometry();
    update();
}

void TextLabel::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange)
        updateGeometry();
    QLabel::changeEvent(e);
}

WrappedText layoutWrappedText(const QString& t, const QFont& font, int width, int maxLines, Qt::Alignment alignment,
                              Qt::LayoutDirection direction, QPainter* painter, Qt::LayoutDirection textDirection)
{
    WrappedText laid;
    const QFontMetricsF fm(font);
    if (t.isEmpty())
        return laid;
    // QTextLayout needs a usable width, and margins can leave a caller with zero or less.
    width = std::max(width, 1);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(textDirection == Qt::LayoutDirectionAuto ? direction : textDirection);
    // Alignment follows the layout direction and not the text's own: AlignLeft in a right-to-left
    // layout becomes right, even for a Latin text.
    const Qt::Alignment horizontal = QStyle::visualAlignment(direction, alignment) & Qt::AlignHorizontal_Mask;
    option.setAlignment(horizontal ? horizontal : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    struct Line {
        QTextLine line;
        double y;
    };
    QList<Line> lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The line past the limit is created only to learn that text is left over. With maxLines 2
        // and text for three lines, the third sets elided and is dropped, so lines stays 2.
        if (maxLines > 0 && int(lines.size()) == maxLines) {
            laid.elided = true;
            break;
        }
        line.setPosition(QPointF(0, y));
        lines.append({line, y});
        // A line is as tall as its tallest font: characters that the label's font lacks
        // (direction marks in a monospace font, a script of its own) come from a fallback font.
        y += std::max(fm.lineSpacing(), line.height());
    }
    layout.endLayout();
    laid.lines = int(lines.size());
    laid.height = int(std::ceil(y));
    if (!painter)
        return laid;
    painter->setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (laid.elided && i == lines.size() - 1) {
            // The last line is drawn from everything that remains, not from its wrapped part, so
            // the ellipsis comes where the width runs out. simplified() turns line breaks in the
            // rest into spaces, as it is drawn as a single line.
            const QString rest = t.mid(l.line.textStart());
            const QString cut = fm.elidedText(rest.simplified(), Qt::ElideRight, width);
            QRectF r(0, l.y, width, fm.lineSpacing());
            // The cut line in the text's own direction, as the lines above it.
            const Qt::LayoutDirection before = painter->layoutDirection();
            painter->setLayoutDirection(option.textDirection());
            painter->drawText(r, int(option.alignment()) | Qt::AlignTop | Qt::TextSingleLine, cut);
            painter->setLayoutDirection(before);
        } else {
            l.line.draw(painter, QPointF(0, 0));
        }
    }
    return laid;
}

WrappedText TextLabel::lay(int width, QPainter* painter) const
{
    const QString t = text();
    // With natural_ set the text decides its own reading direction, while the layout direction is
    // still passed on for the alignment.
    const Qt::LayoutDirection own = natural_ ? (t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight) : layoutDirection();
    return layoutWrappedText(t, font(), width, maxLines_, alignment(), layoutDirection(), painter, own);
}

bool TextLabel::isElided() const
{
    return lay(contentsRect().width(), nullptr).elided;
}

QSize TextLabel::sizeHint() const
{
    const QFontMetricsF fm(font());
    const int natural = int(std::ceil(fm.horizontalAdvance(text()))) + 2;
    // A longer text asks for 520 and the height it needs when wrapped there: an advance of 800
    // gives a width of 520, not 802.
    const int w = std::min(natural, 520);
    return {w, heightForWidth(w)};
}

QSize TextLabel::minimumSizeHint() const
{
    const QFontMetricsF fm(font());
    // Room for an ellipsis on one line, so a layout may shrink the label far below its text.
    return {int(std::ceil(fm.horizontalAdvance(QStringLiteral("…")))) + 2, int(std::ceil(fm.lineSpacing()))};
}

int TextLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return 0;
    // Layouts ask at their own width; the label is never laid out wider than its maximum.
    width = std::min(width, maximumWidth());
    const QMargins m = contentsMargins();
    // Text gets the width inside the margins and the result includes them again: 200 wide with
    // margins of 8 lays out at 184 and adds 16 to the height.
    return lay(width - m.left() - m.right(), nullptr).height + m.top() + m.bottom();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    const QRect r = contentsRect();
    p.translate(r.topLeft());
    // The first pass only measures, for the centring. A text of 20 in a height of 40 moves down by
    // 10; one taller than the label starts at the top.
    const int h = lay(r.width(), nullptr).height;
    if (alignment() & Qt::AlignVCenter)
        p.translate(0, std::max(0, (r.height() - h) / 2));
    lay(r.width(), &p);
}

} // namespace tandelo

#include <QAccessible>
#include <QAccessibleWidget>

namespace tandelo {
namespace {

// Labels are read by their whole text (also when cut on screen); headings say so.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(TextLabel* label)
        : QAccessibleWidget(label, label->isHeading() ? QAccessible::Heading : QAccessible::StaticText)
    {
    }
    QAccessible::Role role() const override
    {
        // Looked up on each call, so setHeading() still counts after this interface was created.
        return static_cast<TextLabel*>(widget())->isHeading() ? QAccessible::Heading : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        auto* label = static_cast<TextLabel*>(widget());
        if (t == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* labelFactory(const QString& className, QObject* object)
{
    // The name must match the class's meta-object name, namespace included. Returning null leaves
    // other objects to other factories.
    if (className == QLatin1String("tandelo::TextLabel") && object)
        return new LabelAccessible(static_cast<TextLabel*>(object));
    return nullptr;
}

// Runs during static initialisation, so the constructor of TextLabel has nothing to install.
const bool labelFactoryInstalled = [] {
    QAccessible::installFactory(labelFactory);
    return true;
}();

} // namespace
} // namespace tandelo
