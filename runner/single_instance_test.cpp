/*
 * Checks the instance lock, the hand-off between a claim and a server, and the helpers that
 * prepare paths and the private folder. Both ends run in this one process: a claim blocks, so
 * where a server has to answer it runs in a second thread while the test thread serves the event
 * loop. Claims that are expected to go unanswered run directly, with short limits. One test forks
 * a real process, because a kill cannot be shown otherwise.
 */
#include "runner/handoff_frame.h"
#include "runner/single_instance.h"

#include "testing/async.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tandelo;
using tandelo::testing::waitUntil;
using namespace std::chrono_literals;

namespace {

// Each test gets a fixture object of its own, and with it a fresh folder, so locks and sockets of
// different tests do not meet.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0700);
    }

    // Runs a claim in a thread of its own while this thread serves the event loop.
    InstanceClaim claimWhileServing(const QStringList& paths, const QString& token, HandOffOptions options = {})
    {
        // The server answers from this thread's event loop, so a direct call would wait for an
        // answer that this same thread has to give. get() below finishes the task before the
        // captured references go out of scope.
        auto claim = std::async(std::launch::async,
                                [&] { return claimInstance(dir_.path(), paths, token, options); });
        waitUntil([&] { return claim.wait_for(0s) == std::future_status::ready; }, 30s);
        return claim.get();
    }

    QString folder() const { return dir_.path(); }

    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, LockIsHeldUntilItsHolderGoesEvenByKill)
{
    auto first = InstanceLock::tryAcquire(folder());
    ASSERT_TRUE(first);
    QString why;
    // flock belongs to the opened file, not to the process, so a second open conflicts even here.
    EXPECT_FALSE(InstanceLock::tryAcquire(folder(), &why));
    EXPECT_FALSE(why.isEmpty());
    first.reset();
    // The lock returned here is a temporary that goes with the statement, which leaves it free for
    // the child below.
    EXPECT_TRUE(InstanceLock::tryAcquire(folder()));

    // A holder killed with SIGKILL leaves the lock free at once.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        auto lock = InstanceLock::tryAcquire(folder());
        const char byte = lock ? 1 : 0;
        [[maybe_unused]] auto n = ::write(ready[1], &byte, 1);
        // The child must not return into the test runner; it keeps the lock and sleeps until it is
        // killed.
        for (;;)
            ::pause();
    }
    char byte = 0;
    // Blocks until the child has tried the lock, so the checks below cannot run too early. A 1
    // says the child got it.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    EXPECT_FALSE(InstanceLock::tryAcquire(folder()));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has returned, so the child has ended and the kernel has closed its descriptors.
    EXPECT_TRUE(InstanceLock::tryAcquire(folder()));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(SingleInstanceTest, HandOffReachesTheRunningInstanceAndIsAcknowledged)
{
    auto lock = InstanceLock::tryAcquire(folder());
    ASSERT_TRUE(lock);
    QList<QStringList> received;
    QString token;
    // The handler runs on this thread, inside the wait of claimWhileServing, so the captured
    // variables need no mutex.
    HandOffServer server([&](const QStringList& paths, const QString& t) {
        received.append(paths);
        token = t;
    });
    ASSERT_TRUE(server.listen(folder()));

    const QStringList paths{QStringLiteral("/tmp/x/a.txt"), QStringLiteral("/tmp/x/b.txt")};
    const InstanceClaim claim = claimWhileServing(paths, QStringLiteral("token-42"));
    EXPECT_EQ(claim.kind, InstanceClaim::Kind::handedOver) << claim.detail.toStdString();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], paths);
    EXPECT_EQ(token, QStringLiteral("token-42"));

    // No paths: the running instance is still told (to raise its window).
    EXPECT_EQ(claimWhileServing({}, {}).kind, InstanceClaim::Kind::handedOver);
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[1].isEmpty());

    // Only this user may reach the socket's folder.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder() + u'/' + HandOffServer::socketName).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(SingleInstanceTest, RefusedFramesAreNotAcknowledgedNorHandled)
{
    HandOffServer server([](const QStringList&, const QString&) { ADD_FAILURE() << "handled a refused frame"; });
    ASSERT_TRUE(server.listen(folder()));
    // The explicit length keeps zero bytes that would end a plain C string.
    QByteArray oversized("TNDL", 4);
    oversized.append("\x01\x00\x80\x00", 4); // 8 MiB + 1
    for (const QByteArray& bytes : {QByteArray("XXXX\0\0\0\0", 8), oversized}) {
        QLocalSocket socket;
        socket.connectToServer(folder() + u'/' + HandOffServer::socketName);
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }));
        socket.write(bytes);
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
        // Nothing to read means that the connection closed without an acknowledgement byte.
        EXPECT_EQ(socket.readAll(), QByteArray());
    }
}

TEST_F(SingleInstanceTest, HolderThatDoesNotAnswerIsReportedNotJoined)
{
    auto lock = InstanceLock::tryAcquire(folder());
    ASSERT_TRUE(lock);
    HandOffOptions quick;
    quick.tries = 3;
    // Three pauses of 10 ms make the claim without a listener end after about 30 ms.
    quick.pause = 10ms;
    quick.acknowledgementLimit = 300ms;

    // Nobody listens.
    EXPECT_EQ(claimInstance(folder(), {QStringLiteral("/a")}, {}, quick).kind, InstanceClaim::Kind::notAnswering);

    // Somebody listens but never acknowledges (its event loop is stuck): the wait has an end.
    QLocalServer stuck;
    // The kernel completes the connection and takes the bytes although this thread never serves
    // the socket. The claim therefore gets as far as waiting, and gives up after 300 ms without
    // another try.
    ASSERT_TRUE(stuck.listen(folder() + u'/' + HandOffServer::socketName));
    const auto started = std::chrono::steady_clock::now();
    const InstanceClaim claim = claimInstance(folder(), {QStringLiteral("/a")}, {}, quick);
    EXPECT_EQ(claim.kind, InstanceClaim::Kind::notAnswering);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(SingleInstanceTest, LockLetGoDuringTheWaitIsTaken)
{
    auto lock = InstanceLock::tryAcquire(folder());
    ASSERT_TRUE(lock);
    HandOffOptions options;
    // With the default 50 tries this allows about a second of waiting, so a release after 100 ms
    // falls well inside it.
    options.pause = 20ms;
    auto claim = std::async(std::launch::async, [&] { return claimInstance(folder(), {}, {}, options); });
    std::this_thread::sleep_for(100ms);
    lock.reset();
    const InstanceClaim result = claim.get();
    EXPECT_EQ(result.kind, InstanceClaim::Kind::first);
    EXPECT_TRUE(result.lock);
}

TEST(ArgumentPathsTest, MadeAbsoluteAgainstTheStartingFolder)
{
    QByteArray program("tandelo"), a("a.txt"), b("../y/b.txt"), abs("/etc/hosts"), bad("bad\xff.txt"), empty("");
    char* argv[] = {program.data(), a.data(), b.data(), abs.data(), bad.data(), empty.data()};
    // Six entries give three paths: the first is the program's name, the byte ff never occurs in
    // valid UTF-8, and the last is empty.
    EXPECT_EQ(absoluteArgumentPaths(6, argv, QStringLiteral("/tmp/x")),
              (QStringList{"/tmp/x/a.txt", "/tmp/y/b.txt", "/etc/hosts"}));
}

TEST(RuntimeFolderTest, OnlyAPrivateFolderOfThisUser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(privateRuntimeFolder(), dir.path());
    // Open to others: not used.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // 0755 leaves group and other bits set, so the folder from the environment is passed over for
    // the one under /tmp.
    const auto fallback = privateRuntimeFolder();
    ASSERT_TRUE(fallback);
    EXPECT_NE(*fallback, dir.path());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(*fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
    // A variable that was unset comes back empty, which privateRuntimeFolder treats the same way.
    qputenv("XDG_RUNTIME_DIR", saved);
}

} // namespace
