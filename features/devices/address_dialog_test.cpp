#include "features/devices/address_dialog.h"

#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/devices/devices_list.h"
#include "features/devices/devices_test_support.h"
#include "net/control.h"
#include "net/identity.h"
#include "testing/async.h"
#include "testing/netns.h"
#include "testing/require.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

TEST(AddressParsing, EveryFormAsOneTable)
{
    struct Case {
        const char* text;
        std::optional<AddressCandidate> expected;
    } cases[] = {
        {"192.168.1.20", AddressCandidate{"192.168.1.20", 53319}},
        {"192.168.1.20:8080", AddressCandidate{"192.168.1.20", 8080}},
        {"  192.168.1.20  ", AddressCandidate{"192.168.1.20", 53319}},
        {" 192.168.1.20: 8080 ", AddressCandidate{"192.168.1.20", 8080}},
        {"10.0.0.1:65535", AddressCandidate{"10.0.0.1", 65535}},
        {"0.0.0.0", AddressCandidate{"0.0.0.0", 53319}},
        {"255.255.255.255:1", AddressCandidate{"255.255.255.255", 1}},
        {"192.168.1.20:0", std::nullopt},
        {"192.168.1.20:65536", std::nullopt},
        {"192.168.1.20:", std::nullopt},
        {"192.168.1.20:http", std::nullopt},
        {"192.168.1.20:0x50", std::nullopt},   // no hexadecimal port
        {"192.168.1.20:-80", std::nullopt},
        {"192.168.1.20:80:1", std::nullopt},
        {"192.168.1", std::nullopt},           // short forms name other hosts
        {"192.168.1.256", std::nullopt},
        {"010.1.1.1", std::nullopt},           // a leading zero reads as octal elsewhere
        {"192.168.01.1", std::nullopt},
        {"0x7f.0.0.1", std::nullopt},
        {"3232235796", std::nullopt},          // one number for the whole address
        {"192.168.1.20.", std::nullopt},
        {"192..168.1", std::nullopt},
        {"192.168.1.-1", std::nullopt},
        {"192.168.1.+1", std::nullopt},
        {"192.168. 1.20", std::nullopt},
        {"١٩٢.١٦٨.١.٢٠", std::nullopt},       // digits of other scripts
        {"fe80::1", std::nullopt},
        {"::1", std::nullopt},
        {"host.local", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseAddress(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(AddressParsing, HashtagsOnEachOwnNetwork)
{
    const QStringList own{"192.168.1.5", "10.0.0.7"};
    using L = QList<AddressCandidate>;
    struct Case {
        const char* text;
        QStringList local;
        L expected;
    } cases[] = {
        {"20", own, L{{"192.168.1.20", 53319}, {"10.0.0.20", 53319}}},
        {"#20", own, L{{"192.168.1.20", 53319}, {"10.0.0.20", 53319}}},
        {" # 20 ", own, L{{"192.168.1.20", 53319}, {"10.0.0.20", 53319}}},
        {"007", own, L{{"192.168.1.7", 53319}, {"10.0.0.7", 53319}}},
        {"0", own, L{{"192.168.1.0", 53319}, {"10.0.0.0", 53319}}},
        {"255", own, L{{"192.168.1.255", 53319}, {"10.0.0.255", 53319}}},
        {"256", own, L{}},
        {"-1", own, L{}},
        {"abc", own, L{}},
        {"0x14", own, L{}},
        {"##20", own, L{}},
        {"", own, L{}},
        {"20", {}, L{}},
        // One candidate per /24 network, not one per address.
        {"20", {"192.168.1.5", "192.168.1.9"}, L{{"192.168.1.20", 53319}}},
        // Only IPv4 addresses are networks of hashtags.
        {"20", {"fe80::1", "192.168.1.5"}, L{{"192.168.1.20", 53319}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hashtagAddresses(QString::fromUtf8(c.text), c.local), c.expected) << c.text;
}

// A window over a controller, with the address dialog open in it.
struct DialogFixture {
    explicit DialogFixture(AppControllerOptions options) : harness(std::move(options)) { open(); }
    explicit DialogFixture(std::unique_ptr<AppController> controller) : harness(std::move(controller)) { open(); }
    void open()
    {
        harness.showActive();
        result = std::make_shared<std::optional<std::optional<DiscoveredPeer>>>();
        [](ScreenContext& ctx, auto out) -> QCoro::Task<void> { *out = co_await showAddressDialog(ctx); }(
            harness.ctx(), result);
        dialog = qobject_cast<AddressDialog*>(harness.ctx().navigator().top()->content());
    }
    bool finished() const { return result->has_value(); }
    // Types `text` and presses Connect; waits until the connect ended.
    void connect(const QString& text)
    {
        dialog->input()->setText(text);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return finished() || !dialog->busy(); }, std::chrono::seconds(15)));
    }
    ScreenHarness harness;
    std::shared_ptr<std::optional<std::optional<DiscoveredPeer>>> result;
    QPointer<AddressDialog> dialog;
};

AppControllerOptions withLocal(QStringList own)
{
    AppControllerOptions o;
    o.localAddresses = [own]() -> QCoro::Task<QStringList> { co_return own; };
    return o;
}

TEST(AddressDialog, HintModesAndErrors)
{
    DialogFixture none(withLocal({}));
    ASSERT_TRUE(waitUntil([&] { return none.dialog->ownAddresses().has_value(); }));
    EXPECT_EQ(none.dialog->hintText(), "Example: 20");
    none.dialog->addressChip()->click();
    EXPECT_EQ(none.dialog->hintText(), "Example: 192.168.1.20");
    EXPECT_TRUE(none.dialog->input()->hasFocus());

    DialogFixture f(withLocal({"192.168.1.5", "10.0.0.7"}));
    ASSERT_TRUE(waitUntil([&] { return f.dialog->ownAddresses().has_value(); }));
    EXPECT_EQ(f.dialog->hintText(), "Example: 5\nThis device: 192.168.1.5, 10.0.0.7");
    // Nothing a hashtag can name: the input keeps its text under the error.
    f.connect("300");
    EXPECT_EQ(f.dialog->error(), "Invalid address.");
    EXPECT_EQ(f.dialog->input()->text(), "300");
    // Choosing a mode, even the current one, empties the input and clears the error.
    f.dialog->hashtagChip()->click();
    EXPECT_EQ(f.dialog->input()->text(), "");
    EXPECT_EQ(f.dialog->error(), std::nullopt);
    f.dialog->addressChip()->click();
    EXPECT_EQ(f.dialog->mode(), AddressDialog::Mode::address);
    EXPECT_TRUE(f.dialog->addressChip()->isChecked());
    EXPECT_FALSE(f.dialog->hashtagChip()->isChecked());
    f.connect("192.168.1");
    EXPECT_EQ(f.dialog->error(), "Invalid address.");
    // With the inert discovery nothing is probed: a valid address finds no one.
    f.connect("192.168.1.20");
    EXPECT_EQ(f.dialog->error(), "No Tandelo device answered at this address.");
    EXPECT_FALSE(f.finished());
    f.dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return f.finished(); }));
    EXPECT_EQ(**f.result, std::nullopt);
}

// A device that answers for an identity it does not hold: its descriptor names another key.
struct Impostor {
    Impostor()
        : held(LocalIdentity::fromSeed(QByteArray(32, 'm'))),
          claimed(LocalIdentity::fromSeed(QByteArray(32, 'n')))
    {
        const DeviceDescriptor d(DeviceDescriptor::idFromFingerprint(claimed.fingerprint()), "Claimed",
                                 DevicePlatform::windows, claimed.fingerprint(), CapabilitySet{});
        server = std::make_unique<ControlServer>(
            [d] { return d; }, held,
            [](QSslSocket*, WireReader&, DeviceDescriptor) -> QCoro::Task<void> { co_return; });
        port = runTask(server->start(0));
    }
    ~Impostor() { runTask(server->stop()); }
    LocalIdentity held;
    LocalIdentity claimed;
    std::unique_ptr<ControlServer> server;
    int port = 0;
};

int closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Two real devices on 127.0.0.1 that multicast DNS does not join: A reaches B by its address,
// sees it proven and pinned in its device list; an impostor and a closed port are not added.
TEST(AddressDialog, ReachesARealDeviceByAddress)
{
    BootedDevice a(QStringLiteral("alpha")), b(QStringLiteral("bravo"));
    a.start();
    b.start();
    const QString bFingerprint = b.fingerprint();
    const int bPort = b.port();
    DialogFixture f(a.release());
    AppController& controller = *f.harness.controller;
    DevicesList list(f.harness.ctx(), {}, f.harness.window.get());
    EXPECT_TRUE(list.cards().isEmpty());
    f.dialog->addressChip()->click();

    Impostor impostor;
    f.connect(QStringLiteral("127.0.0.1:%1").arg(impostor.port));
    EXPECT_EQ(f.dialog->error(), "No Tandelo device answered at this address.");
    EXPECT_FALSE(peerWith(controller, impostor.claimed.fingerprint()));

    QElapsedTimer clock;
    clock.start();
    f.connect(QStringLiteral("127.0.0.1:%1").arg(closedPort()));
    EXPECT_EQ(f.dialog->error(), "No Tandelo device answered at this address.");
    EXPECT_LT(clock.elapsed(), 3000 + lateness.count());

    // This device itself is no answer either.
    f.connect(QStringLiteral("127.0.0.1:%1").arg(controller.controlPort().value_or(0)));
    EXPECT_EQ(f.dialog->error(), "No Tandelo device answered at this address.");

    f.connect(QStringLiteral(" 127.0.0.1: %1 ").arg(bPort));
    ASSERT_TRUE(f.finished()) << f.dialog->error().value_or("busy").toStdString();
    ASSERT_TRUE(**f.result);
    const DiscoveredPeer found = ***f.result;
    EXPECT_EQ(found.device().fingerprint(), bFingerprint);
    EXPECT_EQ(found.status(), PeerStatus::reachable);
    EXPECT_TRUE(found.publicKey());
    ASSERT_TRUE(waitUntil([&] { return list.cards().size() == 1; }));
    EXPECT_EQ(list.cards()[0]->peer().device().fingerprint(), bFingerprint);
    EXPECT_EQ(list.cards()[0]->statusPill()->label(), "Reachable");
    EXPECT_EQ(list.cards()[0]->addressLabel()->text(), QStringLiteral("127.0.0.1:%1").arg(bPort));
    runTask(controller.shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10));
}

// Two namespaces joined by a veth pair and nothing else: no multicast DNS daemon on either
// side. B listens on the fixed port in its namespace; A finds it by address and by hashtag.
TEST(AddressDialog, FindsADeviceInAnotherNamespaceByAddressAndHashtag)
{
    TANDELO_REQUIRE(runningAsRoot(), "root for network namespaces");
    QString why;
    auto nsA = NetworkNamespace::create(QStringLiteral("dva"), &why);
    TANDELO_REQUIRE(nsA != nullptr, "network namespaces: " << why.toStdString());
    auto nsB = NetworkNamespace::create(QStringLiteral("dvb"), &why);
    ASSERT_TRUE(nsB) << why.toStdString();
    const QString ifA = QStringLiteral("dv%1a").arg(::getpid() % 100000);
    const QString ifB = QStringLiteral("dv%1b").arg(::getpid() % 100000);
    ASSERT_TRUE(nsA->ip({"link", "add", ifA, "type", "veth", "peer", "name", ifB, "netns", nsB->name()}, &why))
        << why.toStdString();
    ASSERT_TRUE(nsA->ip({"addr", "add", "10.214.7.1/24", "dev", ifA}, &why)) << why.toStdString();
    ASSERT_TRUE(nsB->ip({"addr", "add", "10.214.7.2/24", "dev", ifB}, &why)) << why.toStdString();
    for (const auto* ns : {nsA.get(), nsB.get()}) {
        ASSERT_TRUE(ns->ip({"link", "set", "lo", "up"}, &why)) << why.toStdString();
    }
    ASSERT_TRUE(nsA->ip({"link", "set", ifA, "up"}, &why)) << why.toStdString();
    ASSERT_TRUE(nsB->ip({"link", "set", ifB, "up"}, &why)) << why.toStdString();

    // B's listener is made inside B; everything after that on A's side.
    BootedDevice b(QStringLiteral("bravo"), 53319);
    Impostor* impostor = nullptr;
    {
        ScopedNetns inB(nsB->name());
        ASSERT_TRUE(inB.entered());
        b.start();
        impostor = new Impostor();
    }
    std::unique_ptr<Impostor> impostorOwner(impostor);
    ASSERT_EQ(b.port(), 53319);
    ScopedNetns inA(nsA->name());
    ASSERT_TRUE(inA.entered());
    BootedDevice a(QStringLiteral("alpha"));
    a.start();
    DialogFixture f(a.release());
    AppController& controller = *f.harness.controller;
    DevicesList list(f.harness.ctx(), {}, f.harness.window.get());
    ASSERT_TRUE(waitUntil([&] { return f.dialog->ownAddresses().has_value(); }));
    EXPECT_EQ(*f.dialog->ownAddresses(), QStringList{"10.214.7.1"});

    // Nothing at .3: the probe's time limit, then the message.
    QElapsedTimer clock;
    clock.start();
    f.connect("3");
    EXPECT_EQ(f.dialog->error(), "No Tandelo device answered at this address.");
    EXPECT_LT(clock.elapsed(), 3000 + lateness.count());

    f.dialog->addressChip()->click();
    f.connect(QStringLiteral("10.214.7.2:%1").arg(impostor->port));
    EXPECT_EQ(f.dialog->error(), "No Tandelo device answered at this address.");

    f.connect("10.214.7.2");
    ASSERT_TRUE(f.finished()) << f.dialog->error().value_or("busy").toStdString();
    ASSERT_TRUE(**f.result);
    EXPECT_EQ((**f.result)->device().fingerprint(), b.fingerprint());
    ASSERT_TRUE(waitUntil([&] { return list.cards().size() == 1; }));
    EXPECT_EQ(list.cards()[0]->statusPill()->label(), "Reachable");
    EXPECT_EQ(list.cards()[0]->addressLabel()->text(), "10.214.7.2:53319");
    // Held as a pinned entry of its own, not one that a daemon reported.
    EXPECT_TRUE(list.cards()[0]->peer().key().startsWith(QLatin1String("pin:"))) << list.cards()[0]->peer().key().toStdString();

    // By hashtag, in a new dialog: the same device, found on A's own network.
    f.open();
    ASSERT_TRUE(waitUntil([&] { return f.dialog->ownAddresses().has_value(); }));
    f.connect("#2");
    ASSERT_TRUE(f.finished()) << f.dialog->error().value_or("busy").toStdString();
    ASSERT_TRUE(**f.result);
    EXPECT_EQ((**f.result)->device().fingerprint(), b.fingerprint());
    EXPECT_EQ((**f.result)->address(), "10.214.7.2");
    // Pinned: it stays in the list, re-probed, although no daemon ever announced it.
    EXPECT_EQ(controller.discovery().state().phase(), DiscoveryPhase::failed);
    ASSERT_EQ(list.cards().size(), 1);
    EXPECT_EQ(list.cards()[0]->statusPill()->label(), "Reachable");
    runTask(controller.shutdownWithin(std::chrono::seconds(5)), std::chrono::seconds(10));
    impostorOwner.reset();
}

} // namespace
