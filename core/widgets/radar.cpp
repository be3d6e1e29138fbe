/*
 * Draws three fading rings and an icon on a disc, and moves the rings with a looping animation.
 * The animation writes its progress into value_ and asks for a repaint; paintEvent() turns value_
 * into radii and opacities through radarRings(). decide() alone starts and stops the animation,
 * and the constructor, setAnimate() and the context's motionChanged signal all lead to it. Colours
 * are read from the context's theme while painting, so a theme change needs only a repaint.
 */
#include "core/widgets/radar.h"

#include "core/theme/material_icons.h"
#include "core/widgets/screen_context.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace tandelo {
namespace {

// Decoration only: screen readers are told it is not there to read.
class SilentAccessible final : public QAccessibleWidget {
public:
    explicit SilentAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Animation) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* radarAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("tandelo::Radar") && object && object->isWidgetType())
        return new SilentAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

std::array<RadarRing, 3> radarRings(double v, bool running)
{
    std::array<RadarRing, 3> rings{};
    for (int i = 0; i < 3; ++i) {
        // The rings sit a third of a cycle apart: at v = 0.5 the phases are 0.5, 0.83 and 0.17,
        // the last one wrapped round by fmod.
        const double p = std::fmod(v + i / 3.0, 1.0);
        rings[i].opacity = (1 - p) * (running ? 0.45 : 0.18);
        // Moving rings grow from 0.4 to 1.0 with their phase; still ones stand at 0.6, 0.8 and 1.0
        // whatever v is, though their opacity keeps following it.
        rings[i].radiusFactor = running ? 0.4 + 0.6 * p : 0.4 + 0.6 * (i + 1) / 3.0;
    }
    return rings;
}

Radar::Radar(ScreenContext& context, int size, QString icon, bool animate, QWidget* parent)
    : QWidget(parent), context_(context), size_(size), icon_(std::move(icon)), animate_(animate)
{
    // One factory serves the whole process, so only the first Radar installs it.
    static const bool installed = [] {
        QAccessible::installFactory(radarAccessible);
        return true;
    }();
    (void)installed;
    setFixedSize(size, size);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(periodMs);
    animation_.setLoopCount(-1);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        value_ = v.toDouble();
        update();
    });
    connect(&context_, &ScreenContext::motionChanged, this, &Radar::decide);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&Radar::update));
    decide();
}

void Radar::setAnimate(bool animate)
{
    if (animate_ == animate)
        return;
    animate_ = animate;
    decide();
}

void Radar::decide()
{
    const bool should = animate_ && context_.animationsEnabled();
    if (should && !running()) {
        // Go on from where the rings stopped.
        const int from = int(std::lround(value_ * periodMs));
        // start() rewinds to time 0 and can write that into value_, so the old position is worked
        // out before it and set after it: a value_ of 0.5 resumes at 1500 ms.
        animation_.start();
        animation_.setCurrentTime(from);
    } else if (!should && running()) {
        animation_.stop();
    }
    // The rings look different when still, and a stopped animation asks for no more repaints.
    update();
}

void Radar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = context_.theme().colors().primary;
    const QRectF area(0, 0, width(), height());
    const QPointF c = area.center();
    const double r = std::min(area.width(), area.height()) / 2.0;
    for (const RadarRing& ring : radarRings(value_, running())) {
        p.setPen(QPen(withOpacity(primary, ring.opacity), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * ring.radiusFactor, r * ring.radiusFactor);
    }
    const double iconSide = 0.28 * size_;
    // With size_ 100 the icon is 28 wide and the disc 28 + 34 = 62.
    const double disc = iconSide + 2 * 0.17 * size_;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primary, 0.16));
    p.drawEllipse(c, disc / 2, disc / 2);
    QRectF iconRect(0, 0, iconSide, iconSide);
    iconRect.moveCenter(c);
    MaterialIcons::paint(p, iconRect, icon_, primary);
}

} // namespace tandelo
