#pragma once

#include "core/theme/app_theme.h"
#include "core/widgets/text_label.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tandelo {

class ScreenContext;
class TextLabel;

// Where the backdrop's two glows sit in an area; start and end follow the reading direction.
struct BackdropGlows {
    QRectF violet;
    QRectF blue;
};
BackdropGlows backdropGlows(const QSizeF& area, Qt::LayoutDirection direction);

// The application's background: a vertical gradient with a violet and a blue glow, painted
// once per size, theme and direction, with its content on top.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop(ScreenContext& context, QWidget* child = nullptr, QWidget* parent = nullptr);
    void setChild(QWidget* child);
    int paints() const { return renders_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    ScreenContext& context_;
    QPointer<QWidget> child_;
    QPixmap layer_;
    QString layerKey_;
    int renders_ = 0;
};

// Paints the card surface into `area`: radius 20, an outline, a faint shadow in the light theme.
void paintCardSurface(QPainter& painter, const QRectF& area, const AppTheme& theme);

// The rounded card surface of lists and panels.
class SoftCard : public QFrame {
    Q_OBJECT
public:
    SoftCard(ScreenContext& context, QWidget* child, QMargins spacing, QWidget* parent = nullptr);
    explicit SoftCard(ScreenContext& context, QMargins spacing = {16, 16, 16, 16}, QWidget* parent = nullptr);
    QVBoxLayout* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
    QVBoxLayout* body_;
};

// A card in a status colour: an icon and a text, which `*text` points to afterwards.
QWidget* statusCard(ScreenContext& context, const QString& icon, ColorPick color, TextLabel** text);

// The scrolling, width-limited body of a page, margins by the window's layout class.
class PageFrame : public QScrollArea {
    Q_OBJECT
public:
    PageFrame(ScreenContext& context, const QString& title = {}, QWidget* parent = nullptr);
    void addPart(QWidget* part);
    int sideMargin() const;
    TextLabel* title() const { return title_; }
    QWidget* column() const { return column_; }
    QList<QWidget*> parts() const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void applyMargins();

    ScreenContext& context_;
    QWidget* column_;
    QVBoxLayout* list_;
    TextLabel* title_ = nullptr;
};

// A bold section title, a heading for assistive technology.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    SectionHeader(ScreenContext& context, const QString& title, QWidget* parent = nullptr);
    TextLabel* label() const { return label_; }

private:
    TextLabel* label_;
};

// What an empty list shows: a badge (or a leading part in its place), a title, an optional body
// and an optional action.
struct EmptyStateOptions {
    QString body;
    QWidget* action = nullptr;
    QWidget* leading = nullptr;
};

class EmptyState : public SoftCard {
    Q_OBJECT
public:
    using Options = EmptyStateOptions;
    EmptyState(ScreenContext& context, const QString& icon, const QString& title, Options options = {},
               QWidget* parent = nullptr);
    QWidget* leading() const { return leading_; }

private:
    QWidget* leading_;
};

// The product's mark on its dark tile, one image named "Tandelo" for assistive technology.
class BrandLogo : public QWidget {
    Q_OBJECT
public:
    BrandLogo(int size, QWidget* parent = nullptr);
    int side() const { return size_; }
    QSize sizeHint() const override { return {size_ + 2 * glow(), size_ + 2 * glow()}; }
    int glow() const { return int(std::ceil(size_ * 0.2)); }
    // The mark itself, for anything that needs it as a picture (the window icon).
    static void paintMark(QPainter& painter, const QRectF& tile);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int size_;
};

// The logo and the product name, the name's last four letters in the brand blue; the text
// scale applies to the name only up to 1.3.
class BrandWordmark : public QWidget {
    Q_OBJECT
public:
    static constexpr double maxTextScale = 1.3;
    BrandWordmark(ScreenContext& context, int logoSize, QWidget* parent = nullptr);
    QFont nameFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
    BrandLogo* logo_;
};

// The icon, the title and the subtitle of a coloured action, scaled down as one to fit.
struct ScaledColumnContent {
    QString icon;
    double iconSize = 36;
    QString title;
    QString subtitle;
};

// A pressable surface filled with a gradient, with its glow and white rim; one button for
// assistive technology, named by its texts.
class GlowSurface : public QWidget {
    Q_OBJECT
public:
    enum class Shape { roundedRect, circle };
    GlowSurface(ScreenContext& context, QList<QColor> gradient, Shape shape, std::function<void()> onTap,
                QWidget* parent = nullptr);
    void setContent(ScaledColumnContent content);
    const ScaledColumnContent& content() const { return content_; }
    // The scale the column is drawn at (1 when it fits).
    double contentScale() const;

public slots:
    void activate();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    virtual QRectF shapeRect() const;
    virtual double padding() const;

    ScreenContext& context_;

private:
    double columnHeight(double width) const;

    QList<QColor> gradient_;
    Shape shape_;
    std::function<void()> onTap_;
    ScaledColumnContent content_;
    bool hovered_ = false;
};

// Height of an action card: the base height times the text scale held between 1.0 and 1.6.
double actionCardHeight(double base, double textScale);

class GradientActionCard : public GlowSurface {
    Q_OBJECT
public:
    GradientActionCard(ScreenContext& context, const QString& icon, const QString& title, const QString& subtitle,
                       QList<QColor> gradient, std::function<void()> onTap, double height = 156,
                       QWidget* parent = nullptr);
    double cardHeight() const;
    QSize sizeHint() const override;

protected:
    double padding() const override { return 14; }

private:
    double base_;
};

// The hero's circle: the smaller of the width and 176, never below 0.
double heroDiameter(double width);
inline double heroIconSize(double diameter) { return 0.27 * diameter; }

class HeroSendButton : public GlowSurface {
    Q_OBJECT
public:
    static constexpr double largest = 176;
    HeroSendButton(ScreenContext& context, const QString& title, const QString& subtitle, std::function<void()> onTap,
                   QWidget* parent = nullptr);
    double diameter() const { return heroDiameter(width()); }
    QSize sizeHint() const override { return {int(largest), int(largest)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return int(std::ceil(heroDiameter(w))) + 24; }

protected:
    QRectF shapeRect() const override;
    double padding() const override { return 0.15 * diameter(); }
    void resizeEvent(QResizeEvent*) override;
};

} // namespace tandelo
