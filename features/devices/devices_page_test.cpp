/*
 * Checks the devices page and the troubleshooting page on controllers held by a screen harness.
 * Controller tasks are run to their end with runTask, while waitUntil covers the widgets, which
 * catch up later through coalesced updates. One test starts a whole device on an occupied port to
 * see which port the page then names.
 */
#include "features/devices/devices_page.h"

#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/devices/devices_list.h"
#include "features/devices/devices_test_support.h"
#include "features/devices/troubleshooting_page.h"
#include "l10n/app_localizations.h"
#include "testing/async.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QToolButton>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

TEST(DevicesPage, PairedSectionListsTrustAndRemovesIt)
{
    auto discovery = std::make_shared<ScriptedDiscovery>();
    discovery->current = DiscoveryState(DiscoveryPhase::running);
    discovery->list = {discovered("Bob", "bb"), discovered("Carol", "cc")};
    AppControllerOptions o;
    o.discovery = discovery;
    ScreenHarness h(std::move(o));
    DevicesPage page(h.ctx(), h.window.get());
    EXPECT_EQ(page.frame()->title()->text(), "Devices");
    // Nothing paired: no heading at all.
    EXPECT_TRUE(page.paired()->names().isEmpty());
    // An empty names() would also fit a heading without cards, so the heading is looked for
    // separately.
    EXPECT_TRUE(page.paired()->findChildren<SectionHeader*>().isEmpty());
    ASSERT_EQ(page.list()->cards().size(), 2);
    EXPECT_NE(page.list()->cards()[0]->pairButton(), nullptr);

    // Carol is paired first although discovery lists Bob first, so the order expected below comes
    // from the pairing list and not from discovery.
    runTask(h.controller->pair(discovered("Carol", "cc")));
    runTask(h.controller->pair(discovered("Bob", "bb")));
    ASSERT_TRUE(waitUntil([&] { return page.paired()->names() == QStringList{"Carol", "Bob"}; }));
    ASSERT_EQ(page.paired()->findChildren<SectionHeader*>().size(), 1);
    EXPECT_EQ(page.paired()->findChildren<SectionHeader*>()[0]->label()->text(), "Paired");
    ASSERT_TRUE(waitUntil([&] { return page.list()->cards()[0]->trustedPill() != nullptr; }));
    // The buttons come in the order of names(), so index 0 is Carol's. The rebuild after the click
    // deletes them; these pointers must not be used after that.
    const QList<QToolButton*> remove = page.paired()->unpairButtons();
    ASSERT_EQ(remove.size(), 2);
    EXPECT_EQ(remove[0]->accessibleName(), "Remove pairing");
    remove[0]->click();
    ASSERT_TRUE(waitUntil([&] { return page.paired()->names() == QStringList{"Bob"}; }));
    EXPECT_FALSE(h.controller->isTrusted(discovered("Carol", "cc")));
}

// Two cards in their order in every language; the port named is the one this device listens on.
TEST(Troubleshooting, TwoCardsInEveryLanguageWithTheRealPort)
{
    for (const LanguageName& language : languageNames()) {
        const QString code = language.code.toString();
        SCOPED_TRACE(code.toStdString());
        // With 53319 alone, a text with that number written into it would pass; 40123 shows that
        // the port is really passed on.
        for (int port : {53319, 40123}) {
            AppControllerOptions o;
            o.controlPort = port;
            ScreenHarness h(std::move(o), code);
            TroubleshootingPage page(h.ctx());
            const AppLocalizations& t = h.ctx().texts();
            const auto entries = page.entries();
            ASSERT_EQ(entries.size(), 2);
            EXPECT_EQ(entries[0].first, t.troubleFindTitle());
            EXPECT_EQ(entries[0].second, t.troubleFindBody());
            EXPECT_EQ(entries[1].first, t.troubleBlockedTitle());
            EXPECT_EQ(entries[1].second, t.troubleBlockedBody(port));
            // A translation may show plain digits or the locale's own form, for example 40123 or
            // 40,123 in English.
            EXPECT_TRUE(entries[1].second.contains(QString::number(port)) ||
                        entries[1].second.contains(QLocale(code).toString(port)));
        }
    }
    // Without a running server the fixed port is named.
    ScreenHarness h;
    TroubleshootingPage page(h.ctx());
    EXPECT_TRUE(page.entries()[1].second.contains("53319"));
}

// The port a real start-up fell back to, when the fixed one was taken, is the one shown.
TEST(Troubleshooting, NamesTheFallbackPortOfARealStart)
{
    // Port 0 lets the system pick a free port. The listener stays open for the whole test, so the
    // device started below finds its wanted port occupied.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    BootedDevice a(QStringLiteral("alpha"), taken.serverPort());
    a.start();
    const int port = a.port();
    ASSERT_NE(port, int(taken.serverPort()));
    // port() gives 0 when the controller has no control port, so this also proves that a server is
    // running.
    ASSERT_GT(port, 0);
    // After release() the booted device holds no controller and its destructor stops nothing,
    // which is why the test shuts the controller down itself at the end.
    ScreenHarness h(a.release());
    TroubleshootingPage page(h.ctx());
    EXPECT_TRUE(page.entries()[1].second.contains(QString::number(port))) << page.entries()[1].second.toStdString();
    EXPECT_FALSE(page.entries()[1].second.contains(QString::number(taken.serverPort())));
    // The outer limit of 10 seconds is longer than the 5 given to the shutdown, so the shutdown's
    // own limit runs out first.
    runTask(h.controller->shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10));
}

TEST(Troubleshooting, BackClosesThePage)
{
    ScreenHarness h;
    h.showActive();
    showTroubleshooting(h.ctx());
    ASSERT_EQ(h.ctx().navigator().depth(), 1);
    auto* page = qobject_cast<TroubleshootingPage*>(h.ctx().navigator().top()->content());
    ASSERT_NE(page, nullptr);
    QToolButton* back = page->findChild<QToolButton*>();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->accessibleName().isEmpty());
    back->click();
    // Closing is not finished when click() returns, so the depth is polled until the stack is
    // empty.
    ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().depth() == 0; }));
}

} // namespace
