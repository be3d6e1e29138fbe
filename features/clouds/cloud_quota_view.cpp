/*
 * Draws a cloud account's quota as a thin bar above one centred line of text. The constructor
 * builds both from the quota it is given and keeps no copy, so a changed quota needs a new view.
 */
#include "features/clouds/cloud_quota_view.h"

#include "core/widgets/formatters.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "l10n/app_localizations.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tandelo {

QString cloudQuotaText(const CloudQuota& quota, const QString& usedText)
{
    if (quota.total)
        return formatBytes(quota.used) + QStringLiteral(" / ") + formatBytes(*quota.total);
    return usedText;
}

CloudQuotaView::CloudQuotaView(ScreenContext& context, CloudQuota quota, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (quota.total && *quota.total > 0) {
        bar_ = new QProgressBar;
        bar_->setRange(0, 1000);
        bar_->setTextVisible(false);
        bar_->setMaximumHeight(6);
        // The bar counts in thousandths, as byte counts may not fit an int: 3 GB of 4 GB gives
        // 0.75 and so 750. Use above the total is held at 1000.
        const double share = std::clamp(double(quota.used) / double(*quota.total), 0.0, 1.0);
        bar_->setValue(int(share * 1000));
        column->addWidget(bar_);
    }
    line_ = new TextLabel(context, cloudQuotaText(quota, context.texts().cloudUsed(formatBytes(quota.used))),
                          TextRole::bodySmall, -1, colors::onSurfaceVariant);
    line_->setAlignment(Qt::AlignHCenter);
    line_->setMaxLines(1);
    line_->setLeftToRightText();
    column->addWidget(line_);
    if (bar_)
        bar_->setAccessibleName(line_->text());
}

} // namespace tandelo
