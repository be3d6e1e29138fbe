#include "net/socket_wait.h"

#include "net/socket_pair_test_support.h"
#include "testing/async.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tandelo;
using namespace tandelo::detail;
using std::chrono::milliseconds;
using tandelo::testing::runTask;
using tandelo::testing::SocketPair;

// A wait for written bytes with a condition sleeps through the writes that leave it false and
// wakes at the one that makes it true; an end of the connection or the time-out still wake it.
TEST(SocketWait, AConditionHoldsProgressBackUntilItIsMetButNotAnEndOrTheTimeOut)
{
    constexpr qint64 piece = 4096;
    struct Case {
        const char* name;
        bool withCondition; // wake once all three pieces are out
        bool impossible;    // a condition that never holds
        bool peerCloses;
        SocketWake wake;
        qint64 writtenAtWake; // -1: not checked
    };
    const Case cases[] = {
        {"no condition: the first write wakes", false, false, false, SocketWake::signalled, piece},
        {"condition: the third write wakes", true, false, false, SocketWake::signalled, 3 * piece},
        {"never met, the peer closes: wakes at the close", true, true, true, SocketWake::signalled, -1},
        {"never met: the time-out wakes", true, true, false, SocketWake::timedOut, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocketPair pair;
        ASSERT_TRUE(pair.peer);
        qint64 written = 0;
        QObject::connect(&pair.client, &QIODevice::bytesWritten, &pair.client, [&](qint64 n) { written += n; });
        const QByteArray bytes(piece, 'x');
        pair.client.write(bytes);
        QTimer::singleShot(30, &pair.client, [&] { pair.client.write(bytes); });
        QTimer::singleShot(60, &pair.client, [&] { pair.client.write(bytes); });
        if (c.peerCloses)
            QTimer::singleShot(120, pair.peer, [&] { pair.peer->abort(); });
        std::function<bool()> until;
        if (c.withCondition)
            until = [&, impossible = c.impossible] { return !impossible && written >= 3 * piece; };
        const milliseconds timeout(c.wake == SocketWake::timedOut ? 400 : 5000);
        QElapsedTimer clock;
        clock.start();
        auto task = [&]() -> QCoro::Task<SocketWake> {
            SocketWait wait(&pair.client, SocketWaitFor::written, timeout, until);
            co_return co_await wait;
        };
        const SocketWake wake = runTask(task());
        EXPECT_EQ(wake, c.wake);
        if (c.writtenAtWake >= 0) {
            EXPECT_EQ(written, c.writtenAtWake);
        }
        if (c.wake == SocketWake::timedOut) {
            EXPECT_GE(clock.elapsed(), 390);
        } else {
            EXPECT_LT(clock.elapsed(), 4000);
        }
    }
}
