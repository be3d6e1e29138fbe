/*
 * Runs SecureStorageSecretStore against a gnome-keyring daemon: first the normal round trip, then
 * a locked, a stopped and a hanging keyring. The fixture supplies the keyring, which the tests of
 * one process share, so a test that disturbs it also restores it before ending. The failure tests
 * also measure time, since an error that comes too late counts as a failure.
 */
#include "data/secure_storage_secret_store.h"

#include "testing/async.h"
#include "testing/keyring.h"

#include <QElapsedTimer>
#include <QUuid>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::lateness;
using tandelo::testing::runTask;
using tandelo::testing::SessionKeyring;

namespace {

class SecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        keyring_ = SessionKeyring::instance();
        // A skip in SetUp keeps the test body from running, so the tests use keyring_ without a
        // null check.
        if (!keyring_)
            GTEST_SKIP() << "cannot run gnome-keyring here: " << SessionKeyring::error().toStdString();
        if (keyring_->restarted())
            GTEST_SKIP() << "an earlier test of this process restarted the keyring, and this "
                            "process's Secret Service client is bound to the old one; run each "
                            "test in a process of its own (ctest does)";
        ASSERT_TRUE(keyring_->isUnlocked());
    }
    // Unique keys: several test processes may share nothing, but tests of one process do.
    static QString uniqueKey()
    {
        return QStringLiteral("tandelo.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    SessionKeyring* keyring_ = nullptr;
};

} // namespace

TEST_F(SecretStoreTest, WritesReadsOverwritesAndDeletes)
{
    SecureStorageSecretStore store;
    const QString key = uniqueKey();
    // "Not found" comes back as nullopt only after the store has confirmed that the default
    // collection is unlocked.
    EXPECT_EQ(runTask(store.read(key)), std::nullopt);
    // The non-ASCII letter shows that text survives the encoding both ways.
    runTask(store.write(key, QStringLiteral("first ü")));
    EXPECT_EQ(runTask(store.read(key)), QStringLiteral("first ü"));
    runTask(store.write(key, QStringLiteral("second")));
    // Another instance sees the same values.
    SecureStorageSecretStore other;
    EXPECT_EQ(runTask(other.read(key)), QStringLiteral("second"));
    runTask(store.remove(key));
    EXPECT_EQ(runTask(other.read(key)), std::nullopt);
    // Removing what is not there is no error.
    runTask(store.remove(key));
}

TEST_F(SecretStoreTest, ALockedKeyringIsAnErrorNotAMissingSecret)
{
    SecureStorageSecretStore store(std::chrono::milliseconds(2000));
    const QString key = uniqueKey();
    // Written before locking, so the first read below fails on a secret that does exist.
    runTask(store.write(key, QStringLiteral("seed")));
    ASSERT_TRUE(keyring_->lockDefaultCollection());

    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(store.read(key)), SecretStoreException);
    // The critical case: an unknown key in a locked keyring must throw, not return nullopt.
    EXPECT_THROW(runTask(store.read(uniqueKey())), SecretStoreException);
    EXPECT_THROW(runTask(store.write(uniqueKey(), QStringLiteral("x"))), SecretStoreException);
    // Each call ends within its time-out, however the keyring answers.
    EXPECT_LT(clock.elapsed(), 3 * 2000 + lateness.count());

    ASSERT_TRUE(keyring_->unlockDefaultCollection());
    // The old value is still there, so the failed calls did no harm to it.
    EXPECT_EQ(runTask(store.read(key)), QStringLiteral("seed"));
}

TEST_F(SecretStoreTest, AMissingSecretServiceIsAnError)
{
    SecureStorageSecretStore store(std::chrono::milliseconds(2000));
    ASSERT_TRUE(keyring_->stopKeyring());
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(store.read(uniqueKey())), SecretStoreException);
    EXPECT_THROW(runTask(store.write(uniqueKey(), QStringLiteral("x"))), SecretStoreException);
    // Removing a missing key is fine, but not when the service itself cannot be asked.
    EXPECT_THROW(runTask(store.remove(uniqueKey())), SecretStoreException);
    EXPECT_LT(clock.elapsed(), 3 * 2000 + lateness.count());
    ASSERT_TRUE(keyring_->startKeyring());
}

TEST_F(SecretStoreTest, AHangingSecretServiceIsAnErrorWithinTheTimeOut)
{
    // A stopped (SIGSTOP) daemon still owns its name but never answers.
    SecureStorageSecretStore store(std::chrono::milliseconds(500));
    const QString key = uniqueKey();
    // Finished before the pause, so the clock measures the read alone.
    runTask(store.write(key, QStringLiteral("v")));
    ASSERT_TRUE(keyring_->pauseKeyring(true));
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runTask(store.read(key)), SecretStoreException);
    // A read that times out throws in runJob and does not go on to ensureKeyringOpen, so a single
    // time-out of 500 ms covers it.
    EXPECT_LT(clock.elapsed(), 500 + lateness.count());
    ASSERT_TRUE(keyring_->pauseKeyring(false));
}
