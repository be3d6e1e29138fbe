/*
 * Checks which connection kinds count as a local link and how LanStatus rebuilds its content as
 * reports arrive. Built acts as the widget's builder and records the link value of each build, so
 * the tests compare whole sequences of builds. ScreenHarness supplies a connectivity source whose
 * answer is set before the widget is made and whose changes and failure are triggered by hand. The
 * last test asks the real system source instead.
 */
#include "core/widgets/lan_status.h"

#include "core/widgets/widgets_test_support.h"
#include "testing/async.h"

#include <QLabel>
#include <QNetworkInterface>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::ScreenHarness;
using testing::waitUntil;
using K = ConnectionKind;

TEST(LanStatusTest, OnlyWifiAndEthernetAreLocalLinks)
{
    struct Case {
        ConnectivityReport report;
        bool expected;
    };
    const Case cases[] = {
        {{K::wifi}, true},          {{K::ethernet}, true},       {{K::vpn, K::wifi}, true},
        {{K::mobile}, false},       {{K::none}, false},          {{}, false},
        {{K::vpn, K::other}, false}, {{K::bluetooth, K::satellite}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasLocalLink(c.report), c.expected);
}

struct Built {
    QList<bool> values;
    // The lambda captures this, so a Built has to outlive the LanStatus that holds the builder;
    // the tests declare it first for that reason.
    LanStatus::Builder builder()
    {
        return [this](bool link) {
            values << link;
            return new QLabel(link ? "link" : "no link");
        };
    }
};

TEST(LanStatusTest, AssumesALinkUntilTheFirstAnswer)
{
    ScreenHarness h;
    h.connectivity->answer = ConnectivityReport{K::mobile};
    Built built;
    LanStatus status(h.ctx(), built.builder());
    EXPECT_EQ(built.values, QList<bool>{true});
    ASSERT_TRUE(waitUntil([&] { return built.values.size() == 2; }));
    EXPECT_EQ(built.values, (QList<bool>{true, false}));
}

TEST(LanStatusTest, EqualChangeReportsRebuildOnce)
{
    ScreenHarness h;
    h.connectivity->answer = ConnectivityReport{K::wifi};
    Built built;
    LanStatus status(h.ctx(), built.builder());
    ASSERT_TRUE(waitUntil([&] { return built.values.size() == 2; }));
    // The first change is delivered although it equals the query's answer; repeats are not.
    h.connectivity->change({K::wifi});
    h.connectivity->change({K::wifi});
    h.connectivity->change({K::none});
    h.connectivity->change({K::none});
    h.connectivity->change({K::vpn, K::ethernet});
    // In order: true assumed at construction, true from the query, true from the first change,
    // false for none, true because Ethernet is up beside the VPN. The two repeats add nothing, so
    // six reports and the assumption give five builds.
    EXPECT_EQ(built.values, (QList<bool>{true, true, true, false, true}));
    EXPECT_EQ(status.builds(), 5);
}

TEST(LanStatusTest, AFailureKeepsTheLastAnswer)
{
    {
        ScreenHarness h;
        h.connectivity->answer.reset(); // the query throws
        Built built;
        LanStatus status(h.ctx(), built.builder());
        // The condition never holds, so this just lets 100 ms pass for the query to fail before a
        // change is sent.
        waitUntil([] { return false; }, std::chrono::milliseconds(100));
        h.connectivity->change({K::none});
        EXPECT_EQ(built.values, QList<bool>{true});
        EXPECT_TRUE(status.hasLink());
    }
    {
        ScreenHarness h;
        h.connectivity->answer = ConnectivityReport{K::mobile};
        Built built;
        LanStatus status(h.ctx(), built.builder());
        ASSERT_TRUE(waitUntil([&] { return built.values.size() == 2; }));
        h.connectivity->fail();
        // The failure has ended the reports, so this Wi-Fi change must not turn the last answer
        // back to true.
        h.connectivity->change({K::wifi});
        EXPECT_EQ(built.values, (QList<bool>{true, false}));
        EXPECT_FALSE(status.hasLink());
    }
}

TEST(LanStatusTest, SystemConnectivityAnswersFromSomeBackend)
{
    SystemConnectivity system;
    EXPECT_FALSE(system.backend().isEmpty());
    const ConnectivityReport report = testing::runTask(system.query());
    EXPECT_FALSE(report.isEmpty());
    // Loopback alone is no connection.
    QList<QNetworkInterface> loopbackOnly;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (i.flags() & QNetworkInterface::IsLoopBack)
            loopbackOnly << i;
    // The result is a list holding none, not an empty list.
    EXPECT_EQ(SystemConnectivity::fromInterfaces(loopbackOnly), ConnectivityReport{K::none});
}

} // namespace
} // namespace tandelo
