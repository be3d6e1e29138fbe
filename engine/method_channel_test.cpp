/*
 * Tests the codec directly and method channels over a local MessengerLink. Two channels with the
 * same name, one on each end, play application and native host, and runTask drives a call to its
 * answer or rethrows its exception. The last test uses a Completion to hold one answer back while
 * another call passes it.
 */
#include "engine/completion.h"
#include "engine/method_channel.h"
#include "engine/standard_codec.h"

#include "testing/async.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

// Covers each storage alternative plus the awkward cases: the smallest 64-bit integer, text
// outside the basic multilingual plane, an empty nested list and a key that is no text. The byte
// array needs its explicit length because it starts with a zero byte.
EncodableValue sample()
{
    return EncodableMap{
        {QStringLiteral("null"), {}},
        {QStringLiteral("yes"), true},
        {QStringLiteral("no"), false},
        {QStringLiteral("small"), -1},
        {QStringLiteral("big"), std::numeric_limits<std::int64_t>::min()},
        {QStringLiteral("double"), 2.5},
        {QStringLiteral("text"), QStringLiteral("Grüße, 世界 \U0001F600")},
        {QStringLiteral("bytes"), QByteArray("\x00\xff\x7f", 3)},
        {QStringLiteral("list"), EncodableList{1, QStringLiteral("a"), EncodableList{}}},
        {7, QStringLiteral("integer key")},
    };
}

} // namespace

TEST(StandardCodec, RoundTripsEveryKindOfValue)
{
    const EncodableValue value = sample();
    EXPECT_EQ(StandardMessageCodec::decode(StandardMessageCodec::encode(value)), value);
    // Map order is the sender's.
    const auto decoded = StandardMessageCodec::decode(StandardMessageCodec::encode(value));
    // Equality alone would already catch a changed order, as maps are vectors of pairs; this line
    // names the property.
    EXPECT_EQ(decoded.toMap().front().first.toString(), QStringLiteral("null"));
    EXPECT_EQ(decoded.find(QStringLiteral("text"))->toString(), QStringLiteral("Grüße, 世界 \U0001F600"));
    EXPECT_FALSE(decoded.find(QStringLiteral("absent")));
}

TEST(StandardCodec, RejectsMalformedMessages)
{
    const QByteArray good = StandardMessageCodec::encode(sample());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Built by hand, since the encoder refuses such depth: 1000 times a list tag (7) with the
    // count 1, then a null. The decoder gives up at depth 65, long before the innermost value.
    QByteArray deep;
    for (int i = 0; i < 1000; ++i)
        deep.append(char(7)).append(char(1));
    deep.append(char(0));
    // The truncated sample ends in a text that announces 11 bytes with 10 left, so the size check
    // rejects it. The oversized one announces 33554431 bytes before three. In the bad text, 0xc3
    // opens a two-byte sequence that 0x28 cannot continue. The literal is split before "abc"
    // because a hex escape would swallow those letters as further digits.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() - 1)},
        {"trailing byte", good + QByteArray(1, '\0')},
        {"unknown type", QByteArray(1, char(42))},
        {"size beyond the message", QByteArray("\x05\xff\xff\xff\x0f"
                                               "abc",
                                               8)},
        {"invalid utf-8", QByteArray("\x05\x02\xc3\x28", 4)},
        {"nested too deep", deep},
    };
    for (const Case& c : cases)
        EXPECT_THROW(StandardMessageCodec::decode(c.bytes), CodecException) << c.name;
}

TEST(MethodChannel, CallsReachTheOtherEndAndAnswersComeBack)
{
    MessengerLink link;
    MethodChannel app(QStringLiteral("tandelo/test"), link.application());
    MethodChannel native(QStringLiteral("tandelo/test"), link.native());
    native.setMethodCallHandler([](MethodCall call) -> QCoro::Task<MethodResult> {
        if (call.method == QLatin1String("echo"))
            co_return MethodResult::success(call.arguments);
        if (call.method == QLatin1String("fail"))
            co_return MethodResult::error(QStringLiteral("E1"), QStringLiteral("broken"), 5);
        // Leaves the handler's coroutine at the co_await in answer(), which turns it into an error
        // answer.
        if (call.method == QLatin1String("throw"))
            throw std::runtime_error("thrown");
        co_return MethodResult::notImplemented();
    });

    EXPECT_EQ(runTask(app.invokeMethod(QStringLiteral("echo"), sample())), sample());
    try {
        runTask(app.invokeMethod(QStringLiteral("fail")));
        FAIL() << "no error";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.code(), QStringLiteral("E1"));
        EXPECT_EQ(e.message(), QStringLiteral("broken"));
        // The details cross the link as a 64-bit integer, which is also how EncodableValue stores
        // an int.
        EXPECT_EQ(e.details(), EncodableValue(5));
    }
    try {
        runTask(app.invokeMethod(QStringLiteral("throw")));
        FAIL() << "no error";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("thrown"));
    }
    EXPECT_THROW(runTask(app.invokeMethod(QStringLiteral("other"))), MethodNotImplementedException);

    // Another channel name, or a removed handler: nobody serves it, which differs from a
    // handler that does not know the method.
    MethodChannel unserved(QStringLiteral("tandelo/other"), link.application());
    EXPECT_THROW(runTask(unserved.invokeMethod(QStringLiteral("echo"))), MissingHandlerException);
    native.setMethodCallHandler({});
    EXPECT_THROW(runTask(app.invokeMethod(QStringLiteral("echo"))), MissingHandlerException);
}

TEST(MethodChannel, AHandlerMayAnswerLaterAndCallsDoNotWaitForEachOther)
{
    MessengerLink link;
    MethodChannel app(QStringLiteral("tandelo/test"), link.application());
    MethodChannel native(QStringLiteral("tandelo/test"), link.native());
    // Copies of a Completion share one state, so the copy captured by the handler sees the value
    // completed below.
    Completion<int> release;
    native.setMethodCallHandler([release](MethodCall call) -> QCoro::Task<MethodResult> {
        if (call.method == QLatin1String("slow"))
            co_return MethodResult::success(co_await release);
        co_return MethodResult::success(QStringLiteral("fast"));
    });
    std::optional<EncodableValue> slow;
    // Named, so that the coroutine's captures outlive the call that starts it.
    auto callSlow = [&]() -> QCoro::Task<void> { slow = co_await app.invokeMethod(QStringLiteral("slow")); };
    // A QCoro task starts at once, so the slow call is already under way before the quick one is
    // sent.
    auto waiting = callSlow();
    // Any method other than "slow" gets the fast answer, and it must arrive while the slow call is
    // still unanswered.
    EXPECT_EQ(runTask(app.invokeMethod(QStringLiteral("quick"))), EncodableValue("fast"));
    EXPECT_FALSE(slow);
    release.complete(3);
    // Completing only queues the handler's resumption, and the answer still has to cross the link,
    // so the event loop must run before the value appears.
    ASSERT_TRUE(tandelo::testing::waitUntil([&] { return slow.has_value(); }));
    EXPECT_EQ(*slow, EncodableValue(3));
}
