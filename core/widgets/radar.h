#pragma once

#include <QColor>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <array>

namespace tandelo {

class ScreenContext;

struct RadarRing {
    double radiusFactor; // of half the shorter side
    double opacity;
};

// The three rings for animation value v (0 to 1), moving or still.
std::array<RadarRing, 3> radarRings(double v, bool running);

// The scanning mark: rings that grow and fade around an icon, every 3 seconds. It moves only
// while asked to and while animations are allowed; stopped, it keeps its value and goes on
// from there.
class Radar : public QWidget {
    Q_OBJECT
public:
    static constexpr int periodMs = 3000;
    Radar(ScreenContext& context, int size, QString icon, bool animate, QWidget* parent = nullptr);

    void setAnimate(bool animate);
    bool animate() const { return animate_; }
    bool running() const { return animation_.state() == QAbstractAnimation::Running; }
    double value() const { return value_; }

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void decide();

    ScreenContext& context_;
    int size_;
    QString icon_;
    bool animate_;
    double value_ = 0;
    QVariantAnimation animation_;
};

} // namespace tandelo
