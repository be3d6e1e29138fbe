/*
 * Draws and lays out the furniture that screens share: the backdrop, cards, the scrolling page,
 * the brand mark and the glowing buttons. Most widgets hold a reference to the ScreenContext,
 * which must outlive them, and read its theme and metrics when they paint or measure. Its signals
 * only trigger a repaint or a new layout, so little state is copied. GlowSurface carries the
 * painting and input of both large buttons; they differ in shape, size and content.
 */
#include "core/widgets/furniture.h"

#include "core/layout/metrics.h"
#include "core/theme/material_icons.h"
#include "core/widgets/accessible.h"
#include "core/widgets/buttons.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"

#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

// Backdrop

BackdropGlows backdropGlows(const QSizeF& area, Qt::LayoutDirection direction)
{
    // Worked for an area of 400 by 800, left to right: violet spans x from 100 to 520 and y from
    // -160 to 260, and blue spans x from -140 to 340 and y from 520 to 1000. Right to left mirrors
    // x only. The parts outside the area are simply cut off when painted.
    const bool rtl = direction == Qt::RightToLeft;
    const double w = area.width();
    const double h = area.height();
    BackdropGlows g;
    // Violet: top edge 160 above the top, end edge 120 beyond the end.
    g.violet = QRectF(rtl ? -120.0 : w + 120.0 - 420.0, -160.0, 420.0, 420.0);
    // Blue: start edge 140 beyond the start, bottom edge 200 below the bottom.
    g.blue = QRectF(rtl ? w + 140.0 - 480.0 : -140.0, h + 200.0 - 480.0, 480.0, 480.0);
    return g;
}

Backdrop::Backdrop(ScreenContext& context, QWidget* child, QWidget* parent) : QWidget(parent), context_(context)
{
    // Qt does not clear the background first under this attribute, so paintEvent has to cover the
    // whole widget; the cached layer does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
    if (child)
        setChild(child);
}

void Backdrop::setChild(QWidget* child)
{
    // The backdrop owns its child, and a replaced one is deleted at once. Null just leaves the
    // backdrop empty.
    delete child_.data();
    child_ = child;
    if (child) {
        child->setParent(this);
        child->setGeometry(rect());
        // setParent hides a widget, so it must be shown again here.
        child->show();
    }
}

void Backdrop::resizeEvent(QResizeEvent*)
{
    if (child_)
        child_->setGeometry(rect());
}

void Backdrop::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = context_.theme();
    const qreal dpr = devicePixelRatioF();
    // The gradients are rendered once into layer_ and then only copied, until something in this
    // key changes. Whatever new input affects the picture has to go into the key as well, or the
    // old layer stays on screen.
    const QString key = QStringLiteral("%1x%2@%3|%4|%5")
                            .arg(width())
                            .arg(height())
                            .arg(dpr)
                            .arg(theme.isDark())
                            .arg(int(layoutDirection()));
    if (key != layerKey_) {
        layerKey_ = key;
        ++renders_;
        // The pixmap is in physical pixels, 800 by 600 for a widget of 400 by 300 at a ratio of 2.
        // Setting the ratio on it lets the painting below use widget coordinates.
        layer_ = QPixmap(size() * dpr);
        layer_.setDevicePixelRatio(dpr);
        QPainter p(&layer_);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, theme.backdropTop());
        g.setColorAt(1, theme.backdropBottom());
        p.fillRect(rect(), g);
        const BackdropGlows glows = backdropGlows(size(), layoutDirection());
        auto glow = [&p](const QRectF& r, QColor c, double opacity) {
            // The fade reaches zero exactly at the rim of the circle, so no edge shows. It ends in
            // the same colour at opacity 0, which keeps the hue on the way out.
            QRadialGradient rg(r.center(), r.width() / 2);
            rg.setColorAt(0, withOpacity(c, opacity));
            rg.setColorAt(1, withOpacity(c, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(rg);
            p.drawEllipse(r);
        };
        glow(glows.violet, brand::violet, theme.isDark() ? 0.28 : 0.045);
        glow(glows.blue, brand::seed, theme.isDark() ? 0.26 : 0.045);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, layer_);
}

// SoftCard

SoftCard::SoftCard(ScreenContext& context, QMargins spacing, QWidget* parent) : QFrame(parent), context_(context)
{
    body_ = new QVBoxLayout(this);
    // paintCardSurface ends the card 2.5 above the widget's bottom but starts it 0.5 below the
    // top; the extra 2 evens out the padding inside the visible card.
    body_->setContentsMargins(spacing.left(), spacing.top(), spacing.right(), spacing.bottom() + 2);
    body_->setSpacing(0);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

SoftCard::SoftCard(ScreenContext& context, QWidget* child, QMargins spacing, QWidget* parent)
    : SoftCard(context, spacing, parent)
{
    if (child)
        body_->addWidget(child);
}

// The label is handed back through text, which is written without a check and so must not be null.
// The card owns the label; the card itself is created without a parent, so the caller has to place
// it in a layout or give it one.
QWidget* statusCard(ScreenContext& context, const QString& icon, ColorPick color, TextLabel** text)
{
    auto* card = new SoftCard(context, QMargins(16, 12, 16, 12));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Aligned to the top, so the icon stays beside the first line when the text wraps.
    row->addWidget(new IconGlyph(context, icon, 22, color), 0, Qt::AlignTop);
    *text = new TextLabel(context, {}, TextRole::bodyMedium, -1, color);
    (*text)->setNaturalDirection(true);
    row->addWidget(*text, 1);
    card->body()->addLayout(row);
    return card;
}

void paintCardSurface(QPainter& p, const QRectF& area, const AppTheme& theme)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the outline, 1 wide, inside the area and on whole pixels. The
    // further 2 at the bottom leave room for the shadow: in an area 100 high the card ends at
    // 97.5, and the copy moved down by 2.5 ends at 100.
    const QRectF card = area.adjusted(0.5, 0.5, -0.5, -2.5);
    if (!theme.isDark()) {
        // Elevation 1.5 in the brand's shadow blue.
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(QColor(0x1F, 0x4F, 0xD8), 0.08));
        p.drawRoundedRect(card.translated(0, 1.5), 20, 20);
        p.setBrush(withOpacity(QColor(0x1F, 0x4F, 0xD8), 0.06));
        p.drawRoundedRect(card.translated(0, 2.5), 20, 20);
    }
    p.setPen(QPen(theme.colors().outlineVariant, 1));
    p.setBrush(theme.colors().surfaceContainer);
    p.drawRoundedRect(card, 20, 20);
    p.restore();
}

void SoftCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCardSurface(p, QRectF(rect()), context_.theme());
}

// PageFrame

PageFrame::PageFrame(ScreenContext& context, const QString& title, QWidget* parent)
    : QScrollArea(parent), context_(context)
{
    setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so the text wraps to it and only vertical scrolling
    // is needed.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("tdScrollBody"));
    body->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    column_ = new QWidget(body);
    column_->setMaximumWidth(kMaxPageWidth);
    // With factors of 1, 1000 and 1 the column takes nearly the whole width while it is below its
    // maximum. Once it reaches kMaxPageWidth, the two stretches share the rest equally and keep it
    // centred.
    row->addStretch(1);
    row->addWidget(column_, 1000);
    row->addStretch(1);
    list_ = new QVBoxLayout(column_);
    list_->setSpacing(0);
    // The parts sit at the top, each as tall as its width needs; a stretch below them takes
    // the rest. (An aligned layout would be laid out at its preferred width's height, which
    // at a narrow width is less than its wrapped text needs.)
    list_->addStretch(1);
    if (!title.isEmpty()) {
        title_ = new TextLabel(context, title, TextRole::headlineMedium, 800);
        title_->setLetterSpacing(-0.5);
        title_->setHeading(true);
        title_->setContentsMargins(0, 4, 0, 16);
        list_->insertWidget(list_->count() - 1, title_);
    }
    setWidget(body);
    connect(&context_, &ScreenContext::metricsChanged, this, &PageFrame::applyMargins);
    // The signal reports changes only, so the first margins are set by hand.
    applyMargins();
}

void PageFrame::addPart(QWidget* part)
{
    // The last item is the stretch from the constructor, and parts go in just before it. Appending
    // after it would push a part to the bottom of the page.
    list_->insertWidget(list_->count() - 1, part);
}

QList<QWidget*> PageFrame::parts() const
{
    QList<QWidget*> list;
    for (int i = 0; i < list_->count(); ++i)
        if (QWidget* w = list_->itemAt(i)->widget(); w && w != title_)
            list.append(w);
    return list;
}

int PageFrame::sideMargin() const
{
    // The window's class, not the frame's own width.
    return pageSideMargin(context_.metrics().layoutClass());
}

void PageFrame::applyMargins()
{
    const int m = sideMargin();
    list_->setContentsMargins(m, 12, m, 32);
}

void PageFrame::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
}

// SectionHeader

SectionHeader::SectionHeader(ScreenContext& context, const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 28, 0, 12);
    label_ = new TextLabel(context, title, TextRole::titleMedium, 700);
    label_->setHeading(true);
    layout->addWidget(label_);
}

// EmptyState

EmptyState::EmptyState(ScreenContext& context, const QString& icon, const QString& title, Options options,
                       QWidget* parent)
    : SoftCard(context, QMargins(24, 32, 24, 32), parent)
{
    QVBoxLayout* col = body();
    col->setAlignment(Qt::AlignHCenter);
    // A leading widget given by the caller takes the badge's place, and icon is then not used. The
    // layout gives either one this card as parent, so the card deletes it.
    leading_ = options.leading ? options.leading : new IconBadge(icon, brand::badgeTint, 64);
    col->addWidget(leading_, 0, Qt::AlignHCenter);
    col->addSpacing(16);
    auto* titleLabel = new TextLabel(context, title, TextRole::titleMedium, 700);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    col->addWidget(titleLabel);
    if (!options.body.isEmpty()) {
        col->addSpacing(6);
        auto* bodyLabel = new TextLabel(context, options.body, TextRole::bodyMedium, -1, colors::onSurfaceVariant);
        bodyLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Long text wraps at 420 instead of running across a wide card.
        bodyLabel->setMaximumWidth(420);
        col->addWidget(bodyLabel, 0, Qt::AlignHCenter);
    }
    if (options.action) {
        col->addSpacing(16);
        col->addWidget(options.action, 0, Qt::AlignHCenter);
    }
}

// BrandLogo

BrandLogo::BrandLogo(int size, QWidget* parent) : QWidget(parent), size_(std::max(0, size))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The role before the name: naming announces the widget and fixes its interface.
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(QStringLiteral("Tandelo"));
}

void BrandLogo::paintMark(QPainter& p, const QRectF& tile)
{
    // All measures are fractions of the tile's width, so the mark scales as a whole: on a tile of
    // 100 the strokes are 11 wide and the first arrow runs from (24, 60) to (62, 26). The
    // painter's pen and brush are left changed.
    const double s = tile.width();
    auto at = [&](double x, double y) { return QPointF(tile.left() + x * s, tile.top() + y * s); };
    auto arrow = [&](QPointF from, QPointF to, QColor a, QColor b) {
        QLinearGradient g(from, to);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        QPen pen(QBrush(g), 0.11 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawLine(from, to);
        // The head: two strokes back from the tip.
        const QPointF d = (from - to) / std::hypot((from - to).x(), (from - to).y());
        const QPointF n(-d.y(), d.x());
        const double len = 0.17 * s;
        QPainterPath head;
        // d + n and d - n point back at 45 degrees on either side of the shaft. Their length is
        // about 1.41, so the factor 0.72 brings each stroke to roughly len.
        head.moveTo(to + (d + n) * len * 0.72);
        head.lineTo(to);
        head.lineTo(to + (d - n) * len * 0.72);
        QPen headPen(b, 0.11 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(headPen);
        p.drawPath(head);
    };
    // Two arrows passing each other: what goes out and what comes in.
    arrow(at(0.24, 0.60), at(0.62, 0.26), QColor(0x00, 0xC8, 0xF8), brand::seed);
    // The first arrow turned by half a turn about the tile's centre: (0.24, 0.60) becomes (0.76,
    // 0.40). Moving one means moving the other to keep the symmetry.
    arrow(at(0.76, 0.40), at(0.38, 0.74), QColor(0xB0, 0x9C, 0xFF), brand::violet);
}

void BrandLogo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size_;
    const QRectF tile((width() - s) / 2.0, (height() - s) / 2.0, s, s);
    const double radius = 0.26 * s;
    // The glow: the seed blue at 35 %, fading out over 0.4 s around the tile.
    const double blur = 0.4 * s;
    QRadialGradient glow(tile.center(), s / 2 + blur / 2);
    glow.setColorAt(0.0, withOpacity(brand::seed, 0.35));
    // This stop falls on the middle of the tile's sides. For s = 100, blur is 40 and the
    // gradient's radius 70, so 100 / 140 of it is 50, half the tile.
    glow.setColorAt(s / (s + blur), withOpacity(brand::seed, 0.20));
    glow.setColorAt(1.0, withOpacity(brand::seed, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(tile.adjusted(-blur / 2, -blur / 2, blur / 2, blur / 2), radius + blur / 2, radius + blur / 2);
    QPainterPath clip;
    clip.addRoundedRect(tile, radius, radius);
    p.setBrush(brand::logoTile);
    p.drawPath(clip);
    // The tile's own outline clips the mark, so a stroke cannot run past the rounded corners.
    p.setClipPath(clip);
    paintMark(p, tile);
}

// BrandWordmark

BrandWordmark::BrandWordmark(ScreenContext& context, int logoSize, QWidget* parent) : QWidget(parent), context_(context)
{
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(QStringLiteral("Tandelo"));
    logo_ = new BrandLogo(logoSize, this);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
    connect(&context_, &ScreenContext::metricsChanged, this, [this] {
        // The name's font follows the text scale, so a metric change alters the size hint and not
        // just the picture.
        updateGeometry();
        update();
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QFont BrandWordmark::nameFont() const
{
    // Used for both measuring and painting; a font built separately in one of them could cut off
    // the name or leave a gap.
    QFont f = context_.font(TextRole::titleLarge, 800, maxTextScale);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    return f;
}

QSize BrandWordmark::sizeHint() const
{
    const QFontMetrics fm(nameFont());
    const QSize logo = logo_->sizeHint();
    // glow() is taken off the logo's width before the gap of 10 is added, so the name may start
    // over the fading glow. paintEvent computes textStart the same way, and the two must stay in
    // step.
    return {logo.width() - logo_->glow() + 10 + fm.horizontalAdvance(QStringLiteral("Tandelo")) + 2,
            std::max(logo.height(), fm.height())};
}

QSize BrandWordmark::minimumSizeHint() const
{
    // Only the logo has to fit; in less room than the hint asks for, paintEvent shortens the name
    // with an ellipsis.
    return {logo_->sizeHint().width(), sizeHint().height()};
}

void BrandWordmark::paintEvent(QPaintEvent*)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QSize logo = logo_->sizeHint();
    const int logoX = rtl ? width() - logo.width() : 0;
    logo_->setGeometry(logoX, (height() - logo.height()) / 2, logo.width(), logo.height());
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = nameFont();
    p.setFont(f);
    const QFontMetrics fm(f);
    const int textStart = logo.width() - logo_->glow() + 10;
    const int room = std::max(0, width() - textStart);
    const QString name = QStringLiteral("Tandelo");
    const QString shown = fm.elidedText(name, Qt::ElideRight, room);
    // The split is made in the shortened text, so an ellipsis takes the colour of the part it
    // falls in.
    const QString first = shown.left(3);
    const QString rest = shown.mid(3);
    // The name is a Latin word: it reads left to right in every layout.
    const int textWidth = fm.horizontalAdvance(shown);
    // In a right-to-left layout the block is mirrored but the letters are not: with a width of
    // 300, a start of 60 and text 80 wide, x is 160 and the text ends 60 before the right edge.
    const int x = rtl ? width() - textStart - textWidth : textStart;
    // drawText takes the baseline. With a height of 40, an ascent of 20 and a descent of 6, it
    // lies at 27 and the text fills 7 to 33, which is centred.
    const int y = (height() + fm.ascent() - fm.descent()) / 2;
    p.setPen(context_.theme().colors().onSurface);
    p.drawText(x, y, first);
    p.setPen(brand::seed);
    p.drawText(x + fm.horizontalAdvance(first), y, rest);
}

// GlowSurface

GlowSurface::GlowSurface(ScreenContext& context, QList<QColor> gradient, Shape shape, std::function<void()> onTap,
                         QWidget* parent)
    : QWidget(parent), context_(context), gradient_(std::move(gradient)), shape_(shape), onTap_(std::move(onTap))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setAccessibleRole(this, QAccessible::Button);
    // The glow: the gradient's middle colour at 42 %, 10 down, blurred over 28.
    auto* glow = new QGraphicsDropShadowEffect(this);
    glow->setOffset(0, 10);
    glow->setBlurRadius(28);
    // Index size / 2 is the second of two or three colours; an empty gradient falls back to the
    // seed colour.
    glow->setColor(withOpacity(gradient_.isEmpty() ? brand::seed : gradient_[gradient_.size() / 2], 0.42));
    setGraphicsEffect(glow);
    connect(&context_, &ScreenContext::metricsChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void GlowSurface::setContent(ScaledColumnContent content)
{
    content_ = std::move(content);
    // The surface paints its text itself, so assistive tools learn it only from this name. Without
    // a subtitle the comma is left out too.
    setAccessibleName(content_.subtitle.isEmpty() ? content_.title : content_.title + QStringLiteral(", ") + content_.subtitle);
    update();
}

void GlowSurface::activate()
{
    // Keys and mouse both end here. Listeners of the signal run before the callback.
    emit clicked();
    if (onTap_)
        onTap_();
}

QRectF GlowSurface::shapeRect() const
{
    // The lowest 24 of the widget belong to the glow, so the shape ends above them. Painting,
    // scaling and the click test all go through this rectangle.
    return QRectF(0, 0, width(), std::max(0, height() - 24));
}

double GlowSurface::padding() const
{
    return 14;
}

double GlowSurface::columnHeight(double width) const
{
    const double scale = context_.metrics().textScale;
    const QFont title = context_.theme().font(TextRole::titleMedium, scale, 800);
    const QFont sub = context_.theme().font(TextRole::bodySmall, scale);
    const int w = std::max(1, int(width));
    // Called without a painter, just for the height; the fonts and the limit of two lines match
    // those in paintEvent. An icon of 36, a title 24 high and a subtitle 16 high make 36 + 8 + 24
    // + 2 + 16 = 86.
    const auto t = layoutWrappedText(content_.title, title, w, 2, Qt::AlignHCenter, layoutDirection());
    const auto s = layoutWrappedText(content_.subtitle, sub, w, 2, Qt::AlignHCenter, layoutDirection());
    return content_.iconSize + 8 + t.height + (content_.subtitle.isEmpty() ? 0 : 2 + s.height);
}

double GlowSurface::contentScale() const
{
    const QRectF inner = shapeRect().adjusted(padding(), padding(), -padding(), -padding());
    const double natural = columnHeight(inner.width());
    if (natural <= 0 || inner.height() <= 0)
        return inner.height() <= 0 ? 0.0 : 1.0;
    // Shrinks but does not enlarge: with 60 of room for a column of 86 the result is about 0.70,
    // and with 100 it is 1. paintEvent derives its factor k in the same way.
    return std::min(1.0, inner.height() / natural);
}

void GlowSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = shapeRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QPainterPath path;
    if (shape_ == Shape::circle)
        path.addEllipse(r);
    else
        path.addRoundedRect(r, 22, 22);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // The colours are spread evenly: three of them sit at 0, 0.5 and 1. The case of a single
    // colour avoids dividing by zero.
    for (qsizetype i = 0; i < gradient_.size(); ++i)
        g.setColorAt(gradient_.size() == 1 ? 0 : double(i) / (gradient_.size() - 1), gradient_[i]);
    p.fillPath(path, g);
    // Focus wins over hover, so a focused surface looks the same with and without the mouse over
    // it.
    if (hasFocus())
        p.fillPath(path, withOpacity(Qt::white, 0.24));
    else if (hovered_)
        p.fillPath(path, withOpacity(Qt::white, 0.10));
    p.setPen(QPen(withOpacity(Qt::white, 0.22), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setClipPath(path);

    // The column, centred, scaled down as one when it does not fit.
    const double pad = padding();
    const QRectF inner = r.adjusted(pad, pad, -pad, -pad);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    const double natural = columnHeight(inner.width());
    // The lower bound of 1 keeps the division valid for an empty column.
    const double k = std::min(1.0, inner.height() / std::max(1.0, natural));
    p.translate(inner.center().x(), inner.center().y());
    p.scale(k, k);
    // The width is divided by k because the painter is already scaled: for an inner width of 200
    // and k = 0.5 the text wraps at 400, which covers 200 on screen. The origin then moves to the
    // column's top left corner, so that the column is centred in inner.
    const double w = inner.width() / k;
    p.translate(-w / 2, -natural / 2);
    const double scale = context_.metrics().textScale;
    QRectF iconRect((w - content_.iconSize) / 2, 0, content_.iconSize, content_.iconSize);
    MaterialIcons::paint(p, iconRect, content_.icon, Qt::white);
    // From here the origin steps down the column, past the icon and then past the title by its
    // real height. The gaps of 8 and 2 must equal those in columnHeight, or the scale would be
    // worked out for a different column.
    p.translate(0, content_.iconSize + 8);
    p.setPen(Qt::white);
    const auto t = layoutWrappedText(content_.title, context_.theme().font(TextRole::titleMedium, scale, 800), int(w),
                                     2, Qt::AlignHCenter, layoutDirection(), &p);
    if (!content_.subtitle.isEmpty()) {
        p.translate(0, t.height + 2);
        p.setPen(withOpacity(Qt::white, 0.94));
        layoutWrappedText(content_.subtitle, context_.theme().font(TextRole::bodySmall, scale), int(w), 2,
                          Qt::AlignHCenter, layoutDirection(), &p);
    }
}

void GlowSurface::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        activate();
        // Other keys go to the base class, so that Tab and shortcuts still work.
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void GlowSurface::mouseReleaseEvent(QMouseEvent* e)
{
    // Acting on release lets the user cancel by dragging off the shape. A release over the strip
    // kept for the glow does nothing.
    if (e->button() == Qt::LeftButton && shapeRect().contains(e->position()))
        activate();
}

void GlowSurface::enterEvent(QEnterEvent*)
{
    hovered_ = true;
    update();
}

void GlowSurface::leaveEvent(QEvent*)
{
    hovered_ = false;
    update();
}

void GlowSurface::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // paintEvent reads hasFocus(), so gaining focus has to trigger a repaint for the highlight to
    // show.
    update();
}

void GlowSurface::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

// GradientActionCard

double actionCardHeight(double base, double textScale)
{
    return scaledHeight(base, textScale, 1.0, 1.6);
}

GradientActionCard::GradientActionCard(ScreenContext& context, const QString& icon, const QString& title,
                                       const QString& subtitle, QList<QColor> gradient, std::function<void()> onTap,
                                       double height, QWidget* parent)
    : GlowSurface(context, std::move(gradient), Shape::roundedRect, std::move(onTap), parent), base_(height)
{
    setContent({icon, 36, title, subtitle});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height is fixed, so a layout does not adjust it by itself; it has to be set again when
    // the text scale changes.
    connect(&context_, &ScreenContext::metricsChanged, this, [this] { setFixedHeight(sizeHint().height()); });
    setFixedHeight(sizeHint().height());
}

double GradientActionCard::cardHeight() const
{
    return actionCardHeight(base_, context_.metrics().textScale);
}

QSize GradientActionCard::sizeHint() const
{
    // Rounded up before the glow's 24 are added, so the shape is not lower than cardHeight():
    // 100.2 gives 101 + 24 = 125, and shapeRect takes the 24 off again.
    return {240, int(std::ceil(cardHeight())) + 24};
}

// HeroSendButton

double heroDiameter(double width)
{
    return squareSideFor(width, 0, HeroSendButton::largest);
}

HeroSendButton::HeroSendButton(ScreenContext& context, const QString& title, const QString& subtitle,
                               std::function<void()> onTap, QWidget* parent)
    : GlowSurface(context, {QColor(0x00, 0xC8, 0xF8), QColor(0x11, 0x60, 0xEC), QColor(0x10, 0x2A, 0xB0)},
                  Shape::circle, std::move(onTap), parent)
{
    // The icon is sized for the largest circle at first, as the real width is not known yet;
    // resizeEvent corrects it.
    setContent({QStringLiteral("send"), heroIconSize(largest), title, subtitle});
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Makes a parent layout ask for the height that goes with a width, which a circle filling the
    // width needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HeroSendButton::resizeEvent(QResizeEvent*)
{
    // Works on a copy with only the icon size changed; setContent stores it and asks for the
    // repaint.
    ScaledColumnContent c = content();
    c.iconSize = heroIconSize(diameter());
    setContent(c);
}

QRectF HeroSendButton::shapeRect() const
{
    // The circle also has to fit the height left above the glow. In a widget of 300 by 224 with a
    // diameter() of 280, d is 200 and the circle sits at (50, 0).
    const double d = std::min(diameter(), std::max(0.0, height() - 24.0));
    return QRectF((width() - d) / 2.0, (height() - 24 - d) / 2.0, d, d);
}

} // namespace tandelo
