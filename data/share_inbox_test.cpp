/*
 * Drives a ShareInbox against a fake native host over a MessengerLink and checks what ends up in
 * its queue. A test puts prepared answers into NativeSide, starts the inbox, and waits by spinning
 * the event loop until the changed signals or the number of takes show that a step has happened.
 * Real files in a temporary directory stand behind the path answers, because the picker reads and
 * copies them.
 */
#include "data/share_inbox.h"

#include "data/transfer_picker.h"
#include "engine/completion.h"

#include "testing/async.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

using namespace tandelo;
using tandelo::testing::runTask;
using tandelo::testing::waitUntil;

namespace {

// The native host's end of "tandelo/share": answers each "take" with the next prepared answer
// (null once they run out); an answer may be held back until released.
class NativeSide {
public:
    explicit NativeSide(const MessengerLink& link) : channel_(ShareInbox::channelName, link.native())
    {
        channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method != QLatin1String("take"))
                co_return MethodResult::notImplemented();
            // Counted before the answer is looked up or held back, so takes == 1 tells a test that
            // the call has arrived even while its answer is still outstanding.
            ++takes;
            if (answers.empty())
                co_return MethodResult::success();
            // The answer leaves the queue before any waiting: a second take that comes in while
            // the first is held gets the second answer.
            MethodResult next = answers.front();
            answers.pop_front();
            if (hold) {
                // A copy of the gate is awaited, so a test can reset hold for later calls while
                // this one stays parked; completing the test's own copy releases it.
                Completion<bool> gate = *hold;
                co_await gate;
            }
            co_return next;
        });
    }

    void notifyShared() { sharedCalls.push_back(channel_.invokeMethod(QStringLiteral("shared"))); }

    MethodChannel channel_;
    std::deque<MethodResult> answers;
    std::optional<Completion<bool>> hold;
    std::vector<QCoro::Task<EncodableValue>> sharedCalls;
    int takes = 0;
};

EncodableValue paths(const QStringList& list)
{
    EncodableList items;
    for (const QString& p : list)
        items.emplace_back(p);
    return EncodableMap{{QStringLiteral("paths"), items}};
}

// The answer form that names a file's real path and its relative path separately, which lets a
// test pair a real file with a made-up relative path such as "../a.txt".
EncodableValue nativeList(const QString& path, const QString& relative, EncodableValue directories)
{
    EncodableMap file{{QStringLiteral("path"), path}, {QStringLiteral("relativePath"), relative}};
    return EncodableMap{{QStringLiteral("files"), EncodableList{file}},
                        {QStringLiteral("directories"), std::move(directories)}};
}

class ShareInboxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The outgoing directory is a static setting of the picker, so each test points it into
        // its own temporary directory; the copies then vanish with that directory.
        TransferPicker::setOutgoingDirectory(dir_.path() + QStringLiteral("/outgoing"));
        QDir().mkpath(dir_.path() + QStringLiteral("/src/folder/inner"));
        write(QStringLiteral("src/a.txt"), "alpha");
        write(QStringLiteral("src/folder/inner/b.txt"), "beta");
    }
    void write(const QString& relative, const QByteArray& bytes)
    {
        QFile f(dir_.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Starts the inbox and waits until `count` items are queued (and a little more, so that
    // an extra item would show).
    QList<SharedContent> takeItems(ShareInbox& inbox, NativeSide& native, int count)
    {
        // The spy is attached before start(), so no early signal can be missed.
        QSignalSpy spy(&inbox, &ShareInbox::changed);
        inbox.start();
        // With a count of 0 the first condition holds at once; waiting for a take as well makes
        // sure that the inbox has really asked before the queue is judged.
        EXPECT_TRUE(waitUntil([&] { return spy.count() >= count && native.takes >= 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(spy.count(), count);
        return inbox.drain();
    }

    QTemporaryDir dir_;
    // Held by the fixture so that it outlives the native side and the inbox that each test creates
    // as locals.
    MessengerLink link_;
};

} // namespace

TEST_F(ShareInboxTest, TheAnswerFormsBecomeItems)
{
    struct Case {
        const char* name;
        EncodableValue answer;
        std::function<void(const SharedContent&)> check;
    };
    const QString a = dir_.filePath(QStringLiteral("src/a.txt"));
    const QString folder = dir_.filePath(QStringLiteral("src/folder"));
    // The path in the first case does not exist, so taking the paths instead of the text would
    // give an error item and fail the check.
    const Case cases[] = {
        {"text wins over paths",
         EncodableMap{{QStringLiteral("text"), QStringLiteral("  hello ")},
                      {QStringLiteral("paths"), EncodableList{QStringLiteral("/no/such/file")}}},
         [](const SharedContent& c) { EXPECT_EQ(c.text(), QStringLiteral("  hello ")); }},
        {"paths are copied into a batch folder", paths({a, folder}),
         [&](const SharedContent& c) {
             ASSERT_TRUE(c.selection());
             const auto& files = c.selection()->files();
             ASSERT_EQ(files.size(), 2);
             EXPECT_EQ(files[0].relativePath(), QStringLiteral("a.txt"));
             EXPECT_EQ(files[1].relativePath(), QStringLiteral("folder/inner/b.txt"));
             // The slash ends the prefix, so a sibling folder whose name merely begins like the
             // outgoing directory would not match.
             EXPECT_TRUE(files[0].path().startsWith(TransferPicker::outgoingDirectory() + u'/'));
             // A parent comes before its child, and the loose a.txt adds no directory.
             EXPECT_EQ(c.selection()->directories(),
                       QStringList({QStringLiteral("folder"), QStringLiteral("folder/inner")}));
             EXPECT_EQ(c.selection()->kind(), SelectionKind::files);
         }},
        {"an empty paths list is an empty selection", paths({}),
         [](const SharedContent& c) {
             // An empty list still yields an item, unlike a null answer, which yields none.
             ASSERT_TRUE(c.selection());
             EXPECT_TRUE(c.selection()->isEmpty());
         }},
        {"a prepared list is taken as it is",
         nativeList(a, QStringLiteral("docs/a.txt"), EncodableList{QStringLiteral("docs")}),
         [&](const SharedContent& c) {
             ASSERT_TRUE(c.selection());
             ASSERT_EQ(c.selection()->files().size(), 1);
             // The file keeps its original path, so no copy stands in for it with a prepared list.
             EXPECT_EQ(c.selection()->files()[0].path(), a);
             EXPECT_EQ(c.selection()->directories(), QStringList{QStringLiteral("docs")});
         }},
        {"a prepared list that climbs out fails", nativeList(a, QStringLiteral("../a.txt"), EncodableList{}),
         [](const SharedContent& c) {
             ASSERT_TRUE(c.error());
             EXPECT_TRUE(c.error()->text.startsWith(QStringLiteral("ProtocolException: ")));
             // The native side answered with success here; it is the reading of the answer that
             // failed.
             EXPECT_FALSE(c.error()->reportedByNative);
         }},
        {"a prepared list without directories fails", EncodableMap{{QStringLiteral("files"), EncodableList{}}},
         [](const SharedContent& c) { EXPECT_TRUE(c.error()); }},
        {"a missing path fails", paths({dir_.filePath(QStringLiteral("gone.txt"))}),
         [](const SharedContent& c) {
             ASSERT_TRUE(c.error());
             EXPECT_EQ(c.error()->message, QStringLiteral("Selected item is not a regular file."));
         }},
        {"text of the wrong type fails", EncodableMap{{QStringLiteral("text"), 5}},
         [](const SharedContent& c) { EXPECT_TRUE(c.error()); }},
        {"paths of the wrong type fail", EncodableMap{{QStringLiteral("paths"), EncodableList{1}}},
         [](const SharedContent& c) { EXPECT_TRUE(c.error()); }},
        {"an answer that is no map fails", QStringLiteral("file.txt"),
         [](const SharedContent& c) { EXPECT_TRUE(c.error()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NativeSide native(link_);
        native.answers.push_back(MethodResult::success(c.answer));
        ShareInbox inbox(link_.application());
        const auto items = takeItems(inbox, native, 1);
        ASSERT_EQ(items.size(), 1);
        c.check(items[0]);
        EXPECT_TRUE(inbox.drain().isEmpty());
    }
}

TEST_F(ShareInboxTest, AFailureOfTheNativeSideIsAnItem)
{
    NativeSide native(link_);
    // The text has no closing period, and the limit must still be recognised.
    native.answers.push_back(MethodResult::error(QStringLiteral("share"), QStringLiteral("Too many files")));
    ShareInbox inbox(link_.application());
    const auto items = takeItems(inbox, native, 1);
    ASSERT_EQ(items.size(), 1);
    ASSERT_TRUE(items[0].error());
    EXPECT_TRUE(items[0].error()->reportedByNative);
    EXPECT_EQ(items[0].error()->message, QStringLiteral("Too many files"));
    EXPECT_EQ(items[0].error()->limit, SelectionLimit::files);
}

TEST_F(ShareInboxTest, LimitFailuresCarryTheirLimit)
{
    // The picker's own limit, and the native side's texts with and without the period.
    QDir().mkpath(dir_.filePath(QStringLiteral("many")));
    // The files are empty, so their number alone, not their bytes, can run into a limit.
    for (int i = 0; i < 1001; ++i)
        write(QStringLiteral("many/f%1").arg(i), {});
    const std::pair<MethodResult, std::optional<SelectionLimit>> cases[] = {
        {MethodResult::success(paths({dir_.filePath(QStringLiteral("many"))})), SelectionLimit::files},
        {MethodResult::error(QStringLiteral("share"), QStringLiteral("Selection too large.")), SelectionLimit::bytes},
        {MethodResult::error(QStringLiteral("share"), QStringLiteral("Access denied")), std::nullopt},
    };
    for (const auto& [answer, limit] : cases) {
        NativeSide native(link_);
        native.answers.push_back(answer);
        ShareInbox inbox(link_.application());
        const auto items = takeItems(inbox, native, 1);
        ASSERT_EQ(items.size(), 1);
        ASSERT_TRUE(items[0].error());
        EXPECT_EQ(items[0].error()->limit, limit) << items[0].error()->message.toStdString();
    }
    // None of the three answers leaves a copy behind, the refused folder of 1001 files included.
    EXPECT_TRUE(QDir(dir_.filePath(QStringLiteral("outgoing"))).isEmpty());
}

TEST_F(ShareInboxTest, ItemsQueueInTheOrderTheHandOversArrived)
{
    // The first hand-over's answer comes late; the second, an empty list, is done at once.
    NativeSide native(link_);
    native.answers.push_back(MethodResult::success(paths({dir_.filePath(QStringLiteral("src/a.txt"))})));
    native.answers.push_back(MethodResult::success(EncodableMap{{QStringLiteral("text"), QStringLiteral("second")}}));
    Completion<bool> gate;
    native.hold = gate;
    ShareInbox inbox(link_.application());
    QSignalSpy spy(&inbox, &ShareInbox::changed);
    inbox.start();
    ASSERT_TRUE(waitUntil([&] { return native.takes == 1; }));
    // Once takes is 1 the first call already holds its own copy of the gate, so dropping hold
    // frees only the calls after it.
    native.hold.reset();
    native.notifyShared();
    ASSERT_TRUE(waitUntil([&] { return native.takes == 2 && native.answers.empty(); }));
    // Both answers have left the native queue by now; the extra 50 ms give the second item time to
    // show up too early if the order were not kept.
    QTest::qWait(50);
    EXPECT_EQ(spy.count(), 0); // the second waits for the first
    gate.complete(true);
    ASSERT_TRUE(waitUntil([&] { return spy.count() == 2; }));
    const auto items = inbox.drain();
    ASSERT_EQ(items.size(), 2);
    ASSERT_TRUE(items[0].selection());
    EXPECT_EQ(items[0].selection()->files()[0].relativePath(), QStringLiteral("a.txt"));
    ASSERT_TRUE(items[1].text());
    EXPECT_EQ(*items[1].text(), QStringLiteral("second"));
}

TEST_F(ShareInboxTest, NothingWaitingOrNoNativeHandlerQueuesNothing)
{
    {
        NativeSide native(link_); // answers null
        ShareInbox inbox(link_.application());
        EXPECT_TRUE(takeItems(inbox, native, 0).isEmpty());
    }
    // The take call meets no handler here, and that must count as nothing waiting, not as an error
    // item.
    MessengerLink bare; // no native handler at all
    ShareInbox inbox(bare.application());
    QSignalSpy spy(&inbox, &ShareInbox::changed);
    inbox.start();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(inbox.drain().isEmpty());
}

TEST_F(ShareInboxTest, EverySharedCallTakesAgain)
{
    NativeSide native(link_);
    native.answers.push_back(MethodResult::success(paths({dir_.filePath(QStringLiteral("src/a.txt"))})));
    ShareInbox inbox(link_.application());
    QSignalSpy spy(&inbox, &ShareInbox::changed);
    inbox.start();
    ASSERT_TRUE(waitUntil([&] { return spy.count() == 1; }));

    native.answers.push_back(MethodResult::success(EncodableMap{{QStringLiteral("text"), QStringLiteral("one")}}));
    native.answers.push_back(MethodResult::success(EncodableMap{{QStringLiteral("text"), QStringLiteral("two")}}));
    native.notifyShared();
    native.notifyShared();
    native.notifyShared(); // finds nothing left: no item
    // One take from start() and one for each of the three calls make 4, while only three of them
    // find an answer.
    ASSERT_TRUE(waitUntil([&] { return native.takes == 4; }));
    for (auto& call : native.sharedCalls)
        EXPECT_TRUE(runTask(std::move(call)).isNull());
    EXPECT_EQ(spy.count(), 3);
    const auto items = inbox.drain();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0].selection());
    EXPECT_EQ(items[1].text(), QStringLiteral("one"));
    EXPECT_EQ(items[2].text(), QStringLiteral("two"));
}

TEST_F(ShareInboxTest, ATakeThatEndsAfterDisposeQueuesNothing)
{
    NativeSide native(link_);
    Completion<bool> gate;
    native.hold = gate;
    native.answers.push_back(MethodResult::success(EncodableMap{{QStringLiteral("text"), QStringLiteral("late")}}));
    auto inbox = std::make_unique<ShareInbox>(link_.application());
    QSignalSpy spy(inbox.get(), &ShareInbox::changed);
    inbox->start();
    ASSERT_TRUE(waitUntil([&] { return native.takes == 1; }));
    // The take is parked at the gate at this point, so its answer reaches an inbox that is already
    // disposed.
    inbox->dispose();
    gate.complete(true);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(inbox->drain().isEmpty());
    // The channel is no longer served, and the inbox may go while a take is under way.
    native.notifyShared();
    // After dispose() the inbox no longer handles the channel, so the call fails on the native
    // side as it would with no listener at all.
    EXPECT_THROW(runTask(std::move(native.sharedCalls.back())), MissingHandlerException);
    native.hold.reset();
    inbox.reset();
}
