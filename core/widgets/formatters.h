#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

namespace tandelo {

// "512 B", "1.5 KiB", "20.0 GiB": units of 1024, one decimal, "." whatever the language.
QString formatBytes(qint64 bytes);
// "mm:ss" with the minutes going on past 59; no hour field.
QString formatDuration(std::chrono::microseconds d);
// A rate as "<bytes>/s", the rate rounded to whole bytes first.
QString formatRate(double bytesPerSecond);
// The abbreviated month, the day and the year in the language's order ("Dec 31, 2026").
QString formatShortDate(const QDateTime& at, const QString& language);

// How screens abbreviate a fingerprint: its first 16 digits in groups of four, upper case,
// and an ellipsis ("3F9A 3F9A 3F9A 3F9A…").
QString shortFingerprint(const QString& fingerprint);
// Text that reads left to right whatever surrounds it (fingerprints, addresses inside a
// sentence of a right-to-left language): wrapped in a left-to-right isolate.
QString leftToRightIsolate(const QString& text);

} // namespace tandelo
