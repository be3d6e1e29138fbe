/*
 * Checks the link paths, the fallback shown for an unopened link, and the platform labels and
 * icons. The fallback test swaps both process-wide hooks for fakes, runs openLink to its end for
 * each table row and compares what the presenter received. No browser or mail program is started,
 * because the fake opener answers in place of the desktop.
 */
#include "core/platform_info.h"
#include "core/site_links.h"

#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

TEST(SiteLinks, PathIsSectionThenPage)
{
    EXPECT_EQ(siteLink(QStringLiteral("de"), QStringLiteral("privacy")).path(), QStringLiteral("/de/privacy/"));
    // Leaving the page out must not leave an empty path segment behind.
    EXPECT_EQ(siteLink(QStringLiteral("de")).path(), QStringLiteral("/de/"));
    const QUrl link = siteLink(QStringLiteral("en"), QStringLiteral("help"));
    EXPECT_EQ(link.scheme(), QStringLiteral("https"));
    EXPECT_EQ(link.toString(), QStringLiteral("https://tandelo.app/en/help/"));
}

TEST(SiteLinks, AnUnopenedLinkShowsItsAddress)
{
    struct Case {
        const char* uri;
        std::function<QCoro::Task<bool>(QUrl)> opener;
        // Without a value, the presenter must not be called at all; otherwise this is the expected
        // text without its isolate characters.
        std::optional<QString> shown;
    };
    auto answer = [](bool value) { return [value](QUrl) -> QCoro::Task<bool> { co_return value; }; };
    auto failing = [](QUrl) -> QCoro::Task<bool> {
        throw std::runtime_error("no handler");
        // Never reached, but a co_return is what makes the lambda a coroutine. The exception is
        // therefore stored in the task and rethrown at openLink's co_await, instead of leaving the
        // call itself.
        co_return true;
    };
    const Case cases[] = {
        {"https://tandelo.app/en/help/", answer(true), std::nullopt},
        {"https://tandelo.app/en/help/", answer(false), QStringLiteral("https://tandelo.app/en/help/")},
        {"mailto:help@tandelo.app", failing, QStringLiteral("help@tandelo.app")},
        {"mailto:help@tandelo.app", answer(false), QStringLiteral("help@tandelo.app")},
    };
    // Copies, not references: the loop assigns to the hooks themselves, and these values are put
    // back after it.
    const LinkOpener previousOpener = linkOpener();
    const SnackBarPresenter previousPresenter = snackBarPresenter();
    QWidget screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        // Fresh for each row, so that text from an earlier row cannot satisfy a later one.
        std::optional<QString> shown;
        linkOpener() = c.opener;
        snackBarPresenter() = [&](QWidget* context, const QString& text) {
            EXPECT_EQ(context, &screen);
            shown = text;
        };
        runTask(openLink(&screen, QUrl(QString::fromLatin1(c.uri))));
        if (c.shown) {
            // Stops the test here when nothing was shown, since the next line reads the optional's
            // value.
            ASSERT_TRUE(shown);
            EXPECT_EQ(*shown, QChar(0x2066) + *c.shown + QChar(0x2069));
        } else {
            EXPECT_FALSE(shown);
        }
    }
    linkOpener() = previousOpener;
    snackBarPresenter() = previousPresenter;
}

TEST(DevicePlatformUi, LabelsAreFixedExceptTheUnknownOne)
{
    const auto english = lookupAppLocalizations(QStringLiteral("en"));
    EXPECT_EQ(DevicePlatformUi::label(DevicePlatform::lgWebOs, *english), QStringLiteral("LG webOS"));
    EXPECT_EQ(DevicePlatformUi::label(DevicePlatform::androidTv, *english), QStringLiteral("Android TV"));
    // This text comes from the English strings, so rewording it there means changing it here too.
    EXPECT_EQ(DevicePlatformUi::label(DevicePlatform::unknown, *english), QStringLiteral("Unknown device"));
    EXPECT_EQ(DevicePlatformUi::icon(DevicePlatform::windows), QStringLiteral("desktop_windows"));
    EXPECT_EQ(DevicePlatformUi::icon(DevicePlatform::appleTv), QStringLiteral("tv"));
    EXPECT_EQ(DevicePlatformUi::icon(DevicePlatform::unknown), QStringLiteral("devices_other"));
}
