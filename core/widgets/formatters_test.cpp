/*
 * Pins the exact text of the formatters, mostly with tables of inputs at the points where the
 * output changes form.
 */
#include "core/widgets/formatters.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

TEST(FormattersTest, BytesInUnitsOf1024WithOneDecimal)
{
    struct Case {
        qint64 bytes;
        const char* expected;
    };
    // The pairs around 1024, 1048576 and 1073741824 fix where the unit switches. The values just
    // below the two larger limits show 1024.0 of the smaller unit, and negative values stay in
    // bytes.
    const Case cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KiB"},
        {1536, "1.5 KiB"},
        {1048575, "1024.0 KiB"},
        {1048576, "1.0 MiB"},
        {1073741823, "1024.0 MiB"},
        {1073741824, "1.0 GiB"},
        {21474836480LL, "20.0 GiB"},
        {-5, "-5 B"},
        {-2048, "-2048 B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatBytes(c.bytes).toStdString(), c.expected) << c.bytes;
}

TEST(FormattersTest, DurationsAsMinutesAndSeconds)
{
    using namespace std::chrono;
    struct Case {
        microseconds d;
        const char* expected;
    };
    // 59900 ms must not round up to a minute, and minutes may grow to three digits.
    const Case cases[] = {
        {seconds(0), "00:00"},
        {milliseconds(59900), "00:59"},
        {seconds(61), "01:01"},
        {hours(2) + minutes(5), "125:00"},
        {minutes(100) + seconds(7), "100:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDuration(c.d).toStdString(), c.expected);
}

TEST(FormattersTest, RatesRoundToWholeBytesFirst)
{
    // 1023.6 rounds to 1024 and so crosses into KiB; without rounding first it would be cut to
    // 1023 B.
    EXPECT_EQ(formatRate(1023.6).toStdString(), "1.0 KiB/s");
    EXPECT_EQ(formatRate(512.4).toStdString(), "512 B/s");
    EXPECT_EQ(formatRate(3.5 * 1048576).toStdString(), "3.5 MiB/s");
}

TEST(FormattersTest, ShortDatesAbbreviateTheMonthInTheLanguage)
{
    const QDateTime at(QDate(2026, 12, 31), QTime(9, 0));
    EXPECT_EQ(formatShortDate(at, QStringLiteral("en")).toStdString(), "Dec 31, 2026");
    const QString de = formatShortDate(at, QStringLiteral("de"));
    // For German only the month's abbreviation and the year are checked, which leaves order and
    // punctuation to the locale data.
    EXPECT_TRUE(de.contains(QStringLiteral("Dez"))) << de.toStdString();
    EXPECT_TRUE(de.contains(QStringLiteral("2026")));
}

} // namespace
} // namespace tandelo
