#pragma once

#include "core/theme/app_theme.h"

#include <QLabel>

#include <functional>

namespace tandelo {

class ScreenContext;

// Picks a colour from the active theme.
using ColorPick = std::function<QColor(const AppTheme&)>;
namespace colors {
inline QColor onSurface(const AppTheme& t) { return t.colors().onSurface; }
inline QColor onSurfaceVariant(const AppTheme& t) { return t.colors().onSurfaceVariant; }
inline QColor primary(const AppTheme& t) { return t.colors().primary; }
inline QColor error(const AppTheme& t) { return t.colors().error; }
inline QColor accent(const AppTheme& t) { return t.accent(); }
inline QColor white(const AppTheme&) { return Qt::white; }
} // namespace colors

// Lays out plain text in `width`, wrapping, at most `maxLines` lines (0: any) with an ellipsis
// on the last; paints it when given a painter. Returns the height used and whether it was cut.
struct WrappedText {
    int lines = 0;
    int height = 0;
    bool elided = false;
};
WrappedText layoutWrappedText(const QString& text, const QFont& font, int width, int maxLines, Qt::Alignment alignment,
                              Qt::LayoutDirection direction, QPainter* painter = nullptr,
                              Qt::LayoutDirection textDirection = Qt::LayoutDirectionAuto);

// Text that another device chose (an alias, a file name), made safe to lay out: control
// characters, line breaks and direction overrides become U+FFFD, so that they can neither break
// lines nor reorder what follows; text beyond `maxLength` UTF-16 units is cut with an ellipsis,
// so that a huge name costs no more to lay out than a long one.
QString peerDisplayText(const QString& text, int maxLength = 512);

// Plain text in one of the theme's text roles, following the theme and the text scale, cut
// with an ellipsis after `maxLines` lines (0: no limit). Never reads its text as markup.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(ScreenContext& context, const QString& text, TextRole role, int weight = -1,
              ColorPick color = colors::onSurface, QWidget* parent = nullptr);

    void setMaxLines(int lines);
    int maxLines() const { return maxLines_; }
    void setColorPick(ColorPick color);
    void setTextScaleCap(double cap);
    void setLetterSpacing(double spacing);
    // Addresses, fingerprints, paths: always laid out left to right.
    void setLeftToRightText();
    // Addresses and fingerprints: a fixed-width face in the role's size.
    void setMonospace(bool monospace);
    // Text whose language is not the screen's (file names, failure texts): its own first
    // strong letter sets its direction; it stays aligned with the layout.
    void setNaturalDirection(bool natural);
    // Marks the label as a heading for assistive technology.
    void setHeading(bool heading);
    bool isHeading() const { return heading_; }
    // Whether the text was cut at the current width.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void restyle();
    WrappedText lay(int width, QPainter* painter) const;

    ScreenContext& context_;
    TextRole role_;
    int weight_;
    ColorPick color_;
    int maxLines_ = 0;
    double scaleCap_ = 1e9;
    double letterSpacing_ = -1000;
    bool heading_ = false;
    bool natural_ = false;
    bool monospace_ = false;
};

} // namespace tandelo
