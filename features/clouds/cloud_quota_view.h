#pragma once

#include "data/cloud/cloud_types.h"

#include <QWidget>

class QProgressBar;

namespace tandelo {

class ScreenContext;
class TextLabel;

// The line under a drive's quota bar: "<used> / <total>" with a total, "<used> used" without.
QString cloudQuotaText(const CloudQuota& quota, const QString& usedText);

// A drive's quota: a bar at used / total when the total is known and above 0, then the line.
class CloudQuotaView : public QWidget {
    Q_OBJECT
public:
    CloudQuotaView(ScreenContext& context, CloudQuota quota, QWidget* parent = nullptr);
    QProgressBar* bar() const { return bar_; }
    TextLabel* line() const { return line_; }

private:
    QProgressBar* bar_ = nullptr;
    TextLabel* line_;
};

} // namespace tandelo
