/*
 * Checks the sync texts against fixed English wording and against labels taken from the
 * localizations themselves. The first test covers the rounding and unit limits of the rate, the
 * second the lookup of codes and labels, and the third the parts that a history line shows or
 * leaves out.
 */
#include "features/storage_common/sync_texts.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

TEST(SyncTexts, RatesInKilobytesBelowAMebibyteAndOneDecimalAbove)
{
    // The rows sit on both sides of each change: 511 and 512 around the first half kilobyte, 1535
    // and 1536 around one and a half, 1048575 and 1048576 around the change of unit. 1101005 is
    // just above 1.05 MiB and so rounds up to 1.1. The last row starts with 10LL because the
    // product, 10737418240, does not fit in 32 bits.
    const struct {
        qint64 rate;
        const char* text;
    } cases[] = {
        {0, "0 KB/s"},          {511, "0 KB/s"},         {512, "1 KB/s"},
        {1535, "1 KB/s"},       {1536, "2 KB/s"},        {1048575, "1024 KB/s"},
        {1048576, "1.0 MB/s"},  {1572864, "1.5 MB/s"},   {1101005, "1.1 MB/s"},
        {10LL * 1048576 * 1024, "10240.0 MB/s"},
    };
    // The rate is streamed into the assertion so that a failure names its row.
    for (const auto& c : cases)
        EXPECT_EQ(formatBytesPerSecond(c.rate), QString::fromLatin1(c.text)) << c.rate;
}

TEST(SyncTexts, MessagesMatchTheCodeExactly)
{
    const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(u"en");
    // "WIFI" shows that case matters, since it gets the general failure text and not the Wi-Fi
    // one. "other" and "mobileOnly" have no row in the table and get the same general text, while
    // the empty code gives no text at all.
    const struct {
        const char* code;
        const char* text;
    } cases[] = {
        {"", ""},
        {"wifi", "Waiting for Wi-Fi."},
        {"WIFI", "The operation could not be completed."},
        {"busy", "Already running."},
        {"signIn", "The session has expired. Tap the provider card to connect again."},
        {"nameTaken", "That name is already in use."},
        {"certificateChanged",
         "The server certificate has changed. Edit the server and check it before trusting again."},
        {"denied", "You do not have permission for this folder or file."},
        {"other", "The operation could not be completed."},
        {"mobileOnly", "The operation could not be completed."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(syncMessage(*en, QString::fromLatin1(c.code)), QString::fromUtf8(c.text)) << c.code;
    // "running" has no label, so the word itself comes back.
    EXPECT_EQ(syncStatusLabel(*en, QStringLiteral("running")), QStringLiteral("running"));
    EXPECT_EQ(syncStatusLabel(*en, QStringLiteral("skipped")), QStringLiteral("Skipped"));
    EXPECT_EQ(syncKindLabel(*en, SyncKind::photos), QStringLiteral("Photos and videos"));
    // The units and the full stop stay in every language.
    const std::unique_ptr<AppLocalizations> de = lookupAppLocalizations(u"de");
    // Compares the two languages with each other, so the German wording can change without
    // breaking the test.
    EXPECT_NE(syncMessage(*de, QStringLiteral("wifi")), syncMessage(*en, QStringLiteral("wifi")));
    EXPECT_EQ(formatBytesPerSecond(1572864), QStringLiteral("1.5 MB/s"));
}

TEST(SyncTexts, HistoryLineShowsOnlyWhatTheEntryHas)
{
    const std::unique_ptr<AppLocalizations> t = lookupAppLocalizations(u"en");
    const QString dot = QStringLiteral(" \u00b7 ");
    // The time is not part of the line, so using the current one cannot change the result.
    const QDateTime at = QDateTime::currentDateTimeUtc();
    // The labels come from the same localizations as the tested line, so this pins the order, the
    // separators and the counts 12 and 1, not the wording.
    const QString base = t->syncCompleted() + dot + QStringLiteral("12 ") + t->syncCopied() + dot + QStringLiteral("1 ")
                         + t->syncVersions();
    // 3000000 bytes in 4 seconds are 750000 per second, and 750000 / 1024 is about 732.4.
    EXPECT_EQ(syncHistoryLine(*t, SyncHistoryEntry(QStringLiteral("p"), at, QStringLiteral("completed"), 12, 1, {}, 0,
                                                   3000000, 4)),
              base + dot + QStringLiteral("732 KB/s"));
    // No rate without time or bytes; no failed part at 0.
    EXPECT_EQ(syncHistoryLine(*t, SyncHistoryEntry(QStringLiteral("p"), at, QStringLiteral("completed"), 12, 1, {}, 0,
                                                   3000000, 0)),
              base);
    // The other half of the condition: there is a time but no bytes, so the rate is left out here
    // too.
    EXPECT_EQ(
        syncHistoryLine(*t, SyncHistoryEntry(QStringLiteral("p"), at, QStringLiteral("completed"), 12, 1, {}, 0, 0, 4)),
        base);
    // Failed files and a message on its own line.
    EXPECT_EQ(syncHistoryLine(*t, SyncHistoryEntry(QStringLiteral("p"), at, QStringLiteral("failed"), 0, 0,
                                                   QStringLiteral("unreachable"), 3)),
              t->syncFailed() + dot + QStringLiteral("0 ") + t->syncCopied() + dot + QStringLiteral("0 ")
                  + t->syncVersions() + dot + t->syncFailedFiles() + QStringLiteral(": 3\n") + t->nasUnreachable());
}

} // namespace
} // namespace tandelo
