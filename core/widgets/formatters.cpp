/*
 * Turns sizes, durations, rates, dates and fingerprints into display text with stateless
 * functions.
 */
#include "core/widgets/formatters.h"

#include "protocol/pairing.h"

#include <QLocale>

#include <cmath>

namespace tandelo {

QString formatBytes(qint64 n)
{
    auto unit = [](double value, const char* suffix) {
        return QString::number(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(suffix);
    };
    // The unit is chosen before rounding, so 1048575 reads "1024.0 KiB". Negative values fail both
    // upper tests and stay in bytes: -2048 reads "-2048 B".
    if (n >= 1073741824LL)
        return unit(double(n) / 1073741824.0, "GiB");
    if (n >= 1048576LL)
        return unit(double(n) / 1048576.0, "MiB");
    if (n < 1024)
        return QString::number(n) + QStringLiteral(" B");
    return unit(double(n) / 1024.0, "KiB");
}

QString formatDuration(std::chrono::microseconds d)
{
    using namespace std::chrono;
    // Both casts cut off fractions: 59.9 s reads "00:59", and 125 minutes read "125:00".
    const qint64 minutes = duration_cast<std::chrono::minutes>(d).count();
    const qint64 seconds = duration_cast<std::chrono::seconds>(d).count() - 60 * minutes;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

QString formatRate(double bytesPerSecond)
{
    return formatBytes(qint64(std::llround(bytesPerSecond))) + QStringLiteral("/s");
}

QString formatShortDate(const QDateTime& at, const QString& language)
{
    const QLocale locale(language);
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The long form without the weekday, its month abbreviated.
    for (const char* weekday : {"dddd, ", "dddd ", ", dddd", " dddd", "dddd"})
        format.remove(QLatin1String(weekday));
    format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return locale.toString(at.date(), format.trimmed());
}

QString shortFingerprint(const QString& fingerprint)
{
    return formatFingerprint(fingerprint.left(16)) + QChar(0x2026);
}

QString leftToRightIsolate(const QString& text)
{
    // U+2066 opens the isolate and U+2069 closes it; without the closing mark the text that
    // follows would be drawn in too.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace tandelo
