/*
 * Checks pairing over an in-memory secret store that can be told to fail or to delay, so
 * persistence, error paths and write order show without a system keyring. The fixture stacks
 * secrets, trust store and service; tests build a second service over the same secrets to see what
 * was really stored. Peers are made from seed letters, except in one test that gets its peer's key
 * from a probe of a running control server. runTask carries a coroutine to its end, while the
 * ordering test starts two pairings without it so that they overlap.
 */
#include "net/pairing_service.h"

#include "net/control.h"
#include "net/discovery_base.h"
#include "net/identity.h"
#include "protocol/exceptions.h"
#include "testing/async.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tandelo {
namespace {

using namespace std::chrono_literals;
using testing::runTask;

// The id is derived from the identity's own fingerprint, so the two agree. The platform is fixed,
// and the first test expects it back.
DeviceDescriptor deviceOf(const LocalIdentity& identity, const QString& alias)
{
    return DeviceDescriptor(DeviceDescriptor::idFromFingerprint(identity.fingerprint()), alias, DevicePlatform::macos,
                            identity.fingerprint(), CapabilitySet{});
}

// The same seed gives the same key and fingerprint, so peerOf('f', "A") and peerOf('f', "A again")
// are one device under two aliases. With withKey false the peer carries no public key, whatever
// its status says.
DiscoveredPeer peerOf(char seed, const QString& alias, PeerStatus status, bool withKey = true)
{
    const LocalIdentity identity = LocalIdentity::fromSeed(QByteArray(32, seed));
    return DiscoveredPeer("td-x", deviceOf(identity, alias), "192.0.2.1", 53319, QDateTime::currentDateTime(), status,
                          withKey ? std::optional<QByteArray>(identity.publicKey()) : std::nullopt);
}

// A secret store whose writes can be made to fail or to take a while, to show what reaches
// the caller and in which order writes land.
class ScriptedSecrets final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // Thrown inside the coroutine, so it surfaces where the task is awaited and travels
        // through SecretTrustStore to the service's caller.
        if (failReads)
            throw std::runtime_error("The keyring is locked.");
        co_return inner.value(key);
    }
    QCoro::Task<void> write(QString key, QString value) override
    {
        // Counted before the delay and the failure check, so this is the number of attempts, not
        // of successes.
        ++writes;
        // Each write uses up one delay; once the list is empty, writes no longer wait.
        const auto delay = writeDelays.isEmpty() ? 0ms : writeDelays.takeFirst();
        if (delay > 0ms)
            co_await QCoro::sleepFor(delay);
        // Comes before setValue, so a failed write leaves the earlier text in place.
        if (failWrites)
            throw std::runtime_error("The keyring is locked.");
        inner.setValue(key, value);
    }
    QCoro::Task<void> remove(QString key) override { co_await inner.remove(key); }

    InMemorySecretStore inner;
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;
    QList<std::chrono::milliseconds> writeDelays;
};

class PairingTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared, and each layer takes the one above
    // it, so the order must stay.
    std::shared_ptr<ScriptedSecrets> secrets = std::make_shared<ScriptedSecrets>();
    std::shared_ptr<SecretTrustStore> store = std::make_shared<SecretTrustStore>(secrets);
    PairingService pairing{store};

    // Goes to inner directly, so it still works while failReads makes read throw.
    std::optional<QString> stored() const { return secrets->inner.value("tandelo.trust.v1"); }
};

TEST_F(PairingTest, PairingSurvivesARestartOfTheTrustStore)
{
    const DiscoveredPeer laptop = peerOf('a', "Laptop", PeerStatus::reachable);
    const DiscoveredPeer phone = peerOf('b', "Phone", PeerStatus::reachable);
    const TrustedDevice first = runTask(pairing.pairWithPeer(laptop));
    runTask(pairing.pairWithPeer(phone));
    EXPECT_EQ(first.fingerprint(), laptop.device().fingerprint());
    EXPECT_EQ(first.publicKey(), *laptop.publicKey());
    EXPECT_EQ(first.alias(), "Laptop");
    EXPECT_EQ(first.platform(), DevicePlatform::macos);

    // A new store and service over the same secrets, as after a restart of the program.
    PairingService restarted(std::make_shared<SecretTrustStore>(secrets));
    // The constructor does not read the store; the list stays empty until load is run.
    EXPECT_TRUE(restarted.devices().isEmpty());
    runTask(restarted.load());
    ASSERT_EQ(restarted.devices().size(), 2);
    EXPECT_EQ(restarted.devices()[0].fingerprint(), laptop.device().fingerprint());
    EXPECT_EQ(restarted.devices()[0].publicKey(), *laptop.publicKey());
    EXPECT_EQ(restarted.devices()[0].alias(), "Laptop");
    // Milliseconds since the epoch compare the instant itself, whatever time zone the two values
    // carry.
    EXPECT_EQ(restarted.devices()[0].pairedAt().toMSecsSinceEpoch(), first.pairedAt().toMSecsSinceEpoch());
    EXPECT_EQ(restarted.devices()[1].alias(), "Phone");
    EXPECT_TRUE(restarted.isTrusted(phone.device().fingerprint()));
    // The stored form: one JSON array of the devices' objects.
    const auto json = nlohmann::ordered_json::parse(stored()->toStdString());
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["fp"], laptop.device().fingerprint().toStdString());
}

TEST_F(PairingTest, ADamagedRecordLosesOnlyItself)
{
    const TrustedDevice good1(peerOf('c', "Good one", PeerStatus::reachable).device().fingerprint(),
                              QByteArray(32, 'k'), "Good one", DevicePlatform::windows,
                              QDateTime::currentDateTimeUtc());
    const TrustedDevice good2(peerOf('d', "Good two", PeerStatus::reachable).device().fingerprint(),
                              QByteArray(32, 'l'), "Good two", DevicePlatform::android,
                              QDateTime::currentDateTimeUtc());
    // Each variant spoils one field of a valid record, so a rejection can be laid to that field.
    // The upper-case fingerprint is refused in stored form, although isTrusted and remove ignore
    // case.
    auto upper = good1.toJson();
    upper["fp"] = good1.fingerprint().toUpper().toStdString();
    auto badKey = good1.toJson();
    badKey["pk"] = "not base64 !!";
    auto noTime = good2.toJson();
    noTime.erase("t");
    auto badTime = good2.toJson();
    badTime["t"] = "yesterday";
    auto emptyAlias = good2.toJson();
    emptyAlias["n"] = "\u0001";
    // Eleven elements, with valid ones only at the two ends: finding the last one shows that
    // decoding went on past the nine bad ones.
    nlohmann::ordered_json array =
        nlohmann::ordered_json::array({good1.toJson(), 42, "text", nullptr, upper, badKey, noTime, badTime, emptyAlias,
                                       nlohmann::ordered_json::array(), good2.toJson()});
    secrets->inner.setValue("tandelo.trust.v1", QString::fromStdString(array.dump()));
    runTask(pairing.load());
    ASSERT_EQ(pairing.devices().size(), 2);
    EXPECT_EQ(pairing.devices()[0], good1);
    EXPECT_EQ(pairing.devices()[1].alias(), "Good two");

    // These must all load as an empty list without an error. "[{" is a syntax error, while "null"
    // and the object parse well but are no arrays. nullopt stands for a key that was removed,
    // which is not the same as a key holding empty text.
    const struct {
        const char* what;
        std::optional<QString> value;
    } empties[] = {
        {"nothing stored", std::nullopt}, {"empty text", ""}, {"empty array", "[]"},
        {"an object", "{\"fp\":\"x\"}"},  {"not JSON", "[{"}, {"null", "null"},
    };
    for (const auto& c : empties) {
        PairingService fresh(store);
        if (c.value)
            secrets->inner.setValue("tandelo.trust.v1", *c.value);
        else
            runTask(secrets->inner.remove("tandelo.trust.v1"));
        runTask(fresh.load());
        EXPECT_TRUE(fresh.devices().isEmpty()) << c.what;
    }
}

TEST_F(PairingTest, OnlyAProvenReachablePeerCanBePaired)
{
    // The first three rows have a key but the wrong status, the last has the right status but no
    // key, so each half of the check in pairWithPeer is tested alone.
    const struct {
        const char* what;
        DiscoveredPeer peer;
    } cases[] = {
        {"checking", peerOf('e', "E", PeerStatus::checking)},
        {"unreachable with an old key", peerOf('e', "E", PeerStatus::unreachable)},
        {"identity mismatch", peerOf('e', "E", PeerStatus::identityMismatch)},
        {"reachable without key", peerOf('e', "E", PeerStatus::reachable, false)},
    };
    for (const auto& c : cases) {
        // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
        try {
            runTask(pairing.pairWithPeer(c.peer));
            ADD_FAILURE() << c.what << " was paired";
        } catch (const PairingException& e) {
            EXPECT_EQ(e.message(), "The device has not proven its identity yet.") << c.what;
        }
    }
    EXPECT_TRUE(pairing.devices().isEmpty());
    // The refusal comes before the list is built, so no write was even attempted.
    EXPECT_EQ(secrets->writes, 0);
}

TEST_F(PairingTest, PairingAPeerProvenByARealProbe)
{
    const LocalIdentity peerIdentity = LocalIdentity::fromSeed(QByteArray(32, 'p'));
    const DeviceDescriptor peerDevice = deviceOf(peerIdentity, "Desk");
    ControlServer server([peerDevice] { return peerDevice; }, peerIdentity,
                         [](QSslSocket*, WireReader&, DeviceDescriptor) -> QCoro::Task<void> { co_return; });
    // Port 0 lets the system choose a free port, and start gives back the one it got.
    const int port = runTask(server.start(0));
    const ProbeResult proven = runTask(probePeer("127.0.0.1", port, peerDevice.fingerprint()));
    // Device and key are taken from the probe's answer, not from peerIdentity, so the checks below
    // compare what came over the connection with the original.
    const DiscoveredPeer peer("td-" + peerDevice.id(), proven.device, "127.0.0.1", port, QDateTime::currentDateTime(),
                              PeerStatus::reachable, proven.publicKey);
    const TrustedDevice trusted = runTask(pairing.pairWithPeer(peer));
    EXPECT_EQ(trusted.publicKey(), peerIdentity.publicKey());
    EXPECT_EQ(trusted.fingerprint(), peerIdentity.fingerprint());
    EXPECT_TRUE(pairing.isTrusted(peerIdentity.fingerprint().toUpper()));
    runTask(server.stop());
}

TEST_F(PairingTest, RepairingReplacesAndRemovingAlwaysSaves)
{
    const DiscoveredPeer a = peerOf('f', "A", PeerStatus::reachable);
    const DiscoveredPeer b = peerOf('g', "B", PeerStatus::reachable);
    runTask(pairing.pairWithPeer(a));
    runTask(pairing.pairWithPeer(b));
    // Same identity as the first peer under a new alias: the old record is dropped and the new one
    // appended, which turns [A, B] into [B, A again].
    runTask(pairing.pairWithPeer(peerOf('f', "A again", PeerStatus::reachable)));
    ASSERT_EQ(pairing.devices().size(), 2);
    EXPECT_EQ(pairing.devices()[0].alias(), "B");
    EXPECT_EQ(pairing.devices()[1].alias(), "A again");
    EXPECT_TRUE(pairing.isTrusted(a.device().fingerprint().toUpper()));
    // A fingerprint cut to its first 63 characters must not match: a shared beginning is not
    // enough.
    EXPECT_FALSE(pairing.isTrusted(a.device().fingerprint().left(63)));

    const int writes = secrets->writes;
    // No paired device has this fingerprint, yet the unchanged list is written once more, so the
    // count goes up by one and both devices stay.
    runTask(pairing.remove(peerOf('z', "Z", PeerStatus::reachable).device().fingerprint()));
    EXPECT_EQ(secrets->writes, writes + 1);
    EXPECT_EQ(pairing.devices().size(), 2);
    runTask(pairing.remove(b.device().fingerprint().toUpper()));
    ASSERT_EQ(pairing.devices().size(), 1);
    EXPECT_FALSE(pairing.isTrusted(b.device().fingerprint()));
    // Reads the list back through a new service, which shows that the removal reached the storage
    // and not just the memory.
    PairingService restarted(store);
    runTask(restarted.load());
    ASSERT_EQ(restarted.devices().size(), 1);
    EXPECT_EQ(restarted.devices()[0].alias(), "A again");
}

TEST_F(PairingTest, StoreFailuresReachTheCaller)
{
    // One device is paired while the store still works, so a failed load that emptied the list
    // would be noticed.
    runTask(pairing.pairWithPeer(peerOf('h', "H", PeerStatus::reachable)));
    secrets->failReads = true;
    EXPECT_THROW(runTask(pairing.load()), std::runtime_error);
    EXPECT_EQ(pairing.devices().size(), 1); // a failed load changes nothing

    secrets->failWrites = true;
    const DiscoveredPeer other = peerOf('i', "I", PeerStatus::reachable);
    EXPECT_THROW(runTask(pairing.pairWithPeer(other)), std::runtime_error);
    // Trusted until the program ends; the stored list is the old one.
    EXPECT_TRUE(pairing.isTrusted(other.device().fingerprint()));
    // Only the device paired before the failure is stored, while the list in memory holds two.
    EXPECT_EQ(SecretTrustStore::decode(*stored()).size(), 1);
}

TEST_F(PairingTest, QuickChangesAreStoredInTheOrderTheyHappened)
{
    // The first write takes longer than the second: without ordering, the older list would land
    // last and the second pairing would be lost from storage.
    secrets->writeDelays = {60ms, 0ms};
    const DiscoveredPeer a = peerOf('j', "First", PeerStatus::reachable);
    const DiscoveredPeer b = peerOf('k', "Second", PeerStatus::reachable);
    bool firstDone = false, secondDone = false;
    // Named lambdas: their captures must outlive the suspended coroutines.
    auto pairFirst = [&]() -> QCoro::Task<void> {
        co_await pairing.pairWithPeer(a);
        firstDone = true;
    };
    auto pairSecond = [&]() -> QCoro::Task<void> {
        co_await pairing.pairWithPeer(b);
        secondDone = true;
    };
    // A call runs at once up to its first real wait. The first pairing takes the turn and sleeps
    // 60 ms in its write; the second then updates the list, finds the queue busy and waits behind
    // it.
    auto first = pairFirst();
    auto second = pairSecond();
    // Both changes are visible before any write finished.
    EXPECT_TRUE(pairing.isTrusted(a.device().fingerprint()));
    EXPECT_TRUE(pairing.isTrusted(b.device().fingerprint()));
    // Each flag is set after its pairing returns, so once both are true the two writes have ended
    // and the stored text is final.
    ASSERT_TRUE(testing::waitUntil([&] { return firstDone && secondDone; }));
    const QList<TrustedDevice> saved = SecretTrustStore::decode(*stored());
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[1].alias(), "Second");
}

} // namespace
} // namespace tandelo
