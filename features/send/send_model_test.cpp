#include "features/send/send_model.h"

#include "app/app_controller.h"
#include "core/widgets/widgets_test_support.h"
#include "data/share_inbox.h"
#include "data/transfer_picker.h"
#include "features/devices/devices_test_support.h"
#include "features/send/selection_size.h"
#include "features/send/send_test_support.h"
#include "net/transfer_engine_test_support.h"

#include "testing/async.h"
#include "testing/files.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>

using namespace tandelo;
using namespace tandelo::testing;

namespace {


// The native host's end of the share channel: each "take" gets the next answer.
class NativeShare {
public:
    explicit NativeShare(const MessengerLink& link) : channel(ShareInbox::channelName, link.native())
    {
        channel.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            if (call.method != QLatin1String("take") || answers.empty())
                co_return MethodResult::success();
            MethodResult next = answers.front();
            answers.pop_front();
            co_return next;
        });
    }
    void hand(const EncodableValue& answer)
    {
        answers.push_back(MethodResult::success(answer));
        calls.push_back(channel.invokeMethod(QStringLiteral("shared")));
    }
    MethodChannel channel;
    std::deque<MethodResult> answers;
    std::vector<QCoro::Task<EncodableValue>> calls;
};

EncodableValue pathsAnswer(const QStringList& list)
{
    EncodableList items;
    for (const QString& p : list)
        items.emplace_back(p);
    return EncodableMap{{QStringLiteral("paths"), items}};
}

QStringList relativePaths(const TransferSelection& s)
{
    QStringList out;
    for (const TransferSource& f : s.files())
        out << f.relativePath();
    return out;
}

TransferSelection namedFiles(const QString& folder, int count, const QString& prefix)
{
    QList<TransferSource> files;
    for (int i = 0; i < count; ++i)
        files << TransferSource(folder + QStringLiteral("/%1%2").arg(prefix).arg(i), QStringLiteral("%1%2").arg(prefix).arg(i));
    return TransferSelection(files, {}, SelectionKind::files);
}

// A recording engine whose sends return a pending session; finish() moves the newest one on.
class SendingEngine final : public RecordingEngine {
public:
    int sent = 0;
    QCoro::Task<TransferSession> sendItems(DiscoveredPeer peer, QList<TransferSource> files, QStringList) override
    {
        QList<FileEntry> entries;
        for (const TransferSource& f : files)
            entries << file(f.relativePath(), 1);
        const TransferSession s(QStringLiteral("out%1").arg(++sent), TransferDirection::send, peer.device(),
                                TransferManifest(entries, {}), TransferState::pending, 0, 0, std::nullopt, {},
                                QDateTime::currentDateTimeUtc());
        publish(table + QList<TransferSession>{s});
        co_return s;
    }
    void finish(TransferState state)
    {
        QList<TransferSession> next = table;
        const TransferSession& last = next.last();
        next.last() = TransferSession(last.id(), last.direction(), last.peer(), last.manifest(), state, 0, 0, std::nullopt,
                                      {}, last.at());
        publish(next);
    }
};

class SendModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        outgoing = dir.path() + QStringLiteral("/outgoing");
        user = dir.path() + QStringLiteral("/user");
        TransferPicker::setOutgoingDirectory(outgoing);
        TransferPicker::setChooser(chooser);
    }
    void TearDown() override { TransferPicker::setChooser(nullptr); }

    QStringList batches() const { return QDir(outgoing).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    // A model over a recording engine; its pickers are the real ones unless `pick` is given.
    std::unique_ptr<SendModel> model(ShareInbox* inbox = nullptr, SendModelOptions options = {})
    {
        auto m = std::make_unique<SendModel>(*harness.controller, inbox, std::move(options));
        QCoreApplication::processEvents(); // the take after the first frame
        return m;
    }

    QTemporaryDir dir;
    QString outgoing, user;
    std::shared_ptr<ScriptedChooser> chooser = std::make_shared<ScriptedChooser>();
    std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
    ScreenHarness harness{withRecording(engine)};

    static AppControllerOptions withRecording(std::shared_ptr<TransferEngine> e)
    {
        AppControllerOptions o;
        o.transfers = std::move(e);
        return o;
    }
};

TEST_F(SendModelTest, PicksMergeWithinTheLimitsAndAFailedMergeKeepsTheSelection)
{
    // Files: 990 picked, then 11 more is one too many; then a selection over 20 GiB by size.
    QList<TransferSelection> answers{namedFiles(user, 990, QStringLiteral("a")), namedFiles(user, 11, QStringLiteral("b")),
                                     namedFiles(user, 10, QStringLiteral("c"))};
    SendModelOptions o;
    o.pick = [&answers](SelectionKind) -> QCoro::Task<std::optional<TransferSelection>> {
        std::optional<TransferSelection> next = answers.takeFirst();
        co_return next;
    };
    auto m = model(nullptr, o);
    runTask(m->pick(SelectionKind::files));
    ASSERT_TRUE(m->selection());
    const auto first = m->selection();
    EXPECT_EQ(first->files().size(), 990);
    EXPECT_FALSE(m->error());

    runTask(m->pick(SelectionKind::files));
    EXPECT_EQ(m->selection(), first);
    ASSERT_TRUE(m->error());
    EXPECT_EQ(m->error()->kind, SendError::Kind::tooLarge);
    EXPECT_FALSE(m->picking());

    // 10 more files fit by count; 990 empty files and one sparse file of 20 GiB are exactly at the
    // limit, one byte more is over it.
    writeFile(user + QStringLiteral("/c0"), {});
    for (const qint64 size : {TransferPicker::maxTotalBytes, TransferPicker::maxTotalBytes + 1}) {
        ASSERT_EQ(::truncate(QFile::encodeName(user + QStringLiteral("/c0")).constData(), size), 0);
        m->clearSelection();
        answers = {namedFiles(user, 990, QStringLiteral("a")), namedFiles(user, 10, QStringLiteral("c"))};
        runTask(m->pick(SelectionKind::files));
        runTask(m->pick(SelectionKind::files));
        ASSERT_TRUE(m->selection());
        if (size == TransferPicker::maxTotalBytes) {
            EXPECT_EQ(m->selection()->files().size(), 1000);
            EXPECT_EQ(m->selectionBytes(), size);
            EXPECT_FALSE(m->error());
        } else {
            EXPECT_EQ(m->selection()->files().size(), 990);
            ASSERT_TRUE(m->error());
            EXPECT_EQ(m->error()->kind, SendError::Kind::tooLarge);
        }
    }
}

TEST_F(SendModelTest, ThePickersLimitsShowTheirOwnTextAndLeaveNoBatch)
{
    for (int i = 0; i < 1001; ++i)
        writeFile(user + QStringLiteral("/many/f%1").arg(i), {});
    QString deep = user + QStringLiteral("/deep");
    for (int level = 2; level <= 33; ++level)
        deep += QStringLiteral("/d%1").arg(level);
    QDir().mkpath(deep);
    writeFile(user + QStringLiteral("/big/big"), {});
    ASSERT_EQ(::truncate(QFile::encodeName(user + QStringLiteral("/big/big")).constData(),
                         TransferPicker::maxTotalBytes + 1),
              0);
    QStringList manyFiles;
    for (int i = 0; i < 1001; ++i)
        manyFiles << user + QStringLiteral("/many/f%1").arg(i);

    struct Case {
        SelectionKind kind;
        QStringList files;
        QString folder;
        QString text;
    };
    const Case cases[] = {
        {SelectionKind::files, manyFiles, {}, QStringLiteral("ProtocolException: Too many files.")},
        {SelectionKind::folder, {}, user + QStringLiteral("/big"), QStringLiteral("ProtocolException: Selection too large.")},
        {SelectionKind::folder, {}, user + QStringLiteral("/deep"),
         QStringLiteral("ProtocolException: Folder nesting is too deep.")},
    };
    auto m = model();
    for (const Case& c : cases) {
        chooser->files = c.files;
        chooser->folder = c.folder;
        runTask(m->pick(c.kind));
        EXPECT_FALSE(m->selection());
        ASSERT_TRUE(m->error()) << c.text.toStdString();
        EXPECT_EQ(m->error()->kind, SendError::Kind::failure);
        EXPECT_EQ(m->error()->text, c.text);
        EXPECT_TRUE(batches().isEmpty()) << c.text.toStdString();
    }
    // Starting a pick clears the error box; cancelling adds nothing.
    chooser->files.clear();
    runTask(m->pick(SelectionKind::files));
    EXPECT_FALSE(m->error());
    EXPECT_FALSE(m->selection());
}

TEST_F(SendModelTest, MessagesAndPastedTextAreRefusedBeforeAnythingIsStaged)
{
    std::optional<QString> clipboard;
    SendModelOptions o;
    o.clipboardText = [&clipboard] { return clipboard; };
    auto m = model(nullptr, o);

    struct Case {
        const char* name;
        QString text;
        std::optional<SendError::Kind> error; // none: the message is added
    };
    const Case cases[] = {
        {"spaces only", QStringLiteral("   \n\t "), SendError::Kind::pasteEmpty},
        {"lone high surrogate", QStringLiteral("hi ") + QChar(0xD83D), SendError::Kind::failure},
        {"lone low surrogate", QString(QChar(0xDC00)) + QStringLiteral(" hi"), SendError::Kind::failure},
        {"65537 bytes", QString(65537, u'x'), SendError::Kind::failure},
        {"65536 bytes", QStringLiteral("  ") + QString(65536, u'y') + QStringLiteral("\n"), std::nullopt},
    };
    for (const Case& c : cases) {
        m->clearSelection();
        clipboard = c.text;
        runTask(m->pasteText());
        if (c.error) {
            ASSERT_TRUE(m->error()) << c.name;
            EXPECT_EQ(m->error()->kind, *c.error) << c.name;
            if (*c.error == SendError::Kind::failure) {
                EXPECT_EQ(m->error()->text, QStringLiteral("ProtocolException: Message must be 1-65536 bytes.")) << c.name;
            }
            EXPECT_FALSE(m->selection()) << c.name;
            EXPECT_TRUE(batches().isEmpty()) << c.name;
        } else {
            EXPECT_FALSE(m->error()) << c.name;
            ASSERT_TRUE(m->selection()) << c.name;
            EXPECT_EQ(m->selection()->kind(), SelectionKind::message);
            EXPECT_EQ(m->summaryLine(), QString(65536, u'y'));
            EXPECT_EQ(readFile(m->selection()->files()[0].path()).size(), 65536);
        }
    }
    // The message dialog's text: blank does nothing, a lone surrogate is refused.
    m->clearSelection();
    runTask(m->addMessage(QStringLiteral("   ")));
    EXPECT_FALSE(m->error());
    EXPECT_FALSE(m->selection());
    runTask(m->addMessage(QStringLiteral("x") + QChar(0xD800)));
    ASSERT_TRUE(m->error());
    EXPECT_EQ(m->error()->text, QStringLiteral("ProtocolException: Message must be 1-65536 bytes."));
    runTask(m->addMessage(QStringLiteral("  Hello there \n")));
    ASSERT_TRUE(m->selection());
    EXPECT_EQ(m->summaryLine(), QStringLiteral("Hello there"));
    EXPECT_FALSE(m->error());
    // Adding to a message clears the preview.
    runTask(m->addSelection(namedFiles(user, 1, QStringLiteral("n"))));
    EXPECT_EQ(m->summaryLine(), QStringLiteral("message.txt · n0"));
}

TEST_F(SendModelTest, SharedItemsLandInOrderAndWaitWhileTheSelectionIsEdited)
{
    MessengerLink link;
    NativeShare native(link);
    ShareInbox inbox(link.application());
    inbox.start();
    auto m = model(&inbox);
    writeFile(user + QStringLiteral("/one.txt"), "1");
    writeFile(user + QStringLiteral("/two.txt"), "2");
    writeFile(user + QStringLiteral("/dir/three.txt"), "3");

    native.hand(pathsAnswer({user + QStringLiteral("/one.txt")}));
    native.hand(pathsAnswer({user + QStringLiteral("/dir"), user + QStringLiteral("/two.txt")}));
    ASSERT_TRUE(waitUntil([&] { return m->selection() && m->selection()->files().size() == 3; }));
    EXPECT_EQ(relativePaths(*m->selection()),
              (QStringList{QStringLiteral("one.txt"), QStringLiteral("dir/three.txt"), QStringLiteral("two.txt")}));
    EXPECT_EQ(m->selection()->directories(), QStringList{QStringLiteral("dir")});
    EXPECT_EQ(m->summaryLine(), QStringLiteral("dir · one.txt · dir/three.txt"));

    // While the selection page is open shared content waits; the page's result comes first.
    m->beginEditing();
    native.hand(EncodableMap{{QStringLiteral("text"), QStringLiteral(" shared words ")}});
    ASSERT_TRUE(waitUntil([&] { return !native.calls.empty() && native.answers.empty(); }));
    QTest::qWait(50);
    EXPECT_EQ(m->selection()->files().size(), 3);
    runTask(m->finishEditing(m->selection()->without(QStringLiteral("dir"))));
    ASSERT_TRUE(waitUntil([&] { return m->selection()->files().size() == 3; }));
    EXPECT_EQ(relativePaths(*m->selection()),
              (QStringList{QStringLiteral("one.txt"), QStringLiteral("two.txt"), QStringLiteral("message.txt")}));

    // A shared text over the limit, and a native limit failure, show "too large"; another
    // failure "couldn't be added".
    const std::pair<MethodResult, SendError::Kind> failures[] = {
        {MethodResult::success(EncodableMap{{QStringLiteral("text"), QString(70000, u'a')}}), SendError::Kind::tooLarge},
        {MethodResult::error(QStringLiteral("share"), QStringLiteral("Too many files")), SendError::Kind::tooLarge},
        {MethodResult::error(QStringLiteral("share"), QStringLiteral("Access denied")), SendError::Kind::shareFailed},
    };
    for (const auto& [answer, kind] : failures) {
        native.answers.push_back(answer);
        native.calls.push_back(native.channel.invokeMethod(QStringLiteral("shared")));
        ASSERT_TRUE(waitUntil([&] { return m->error().has_value(); }));
        EXPECT_EQ(m->error()->kind, kind);
        EXPECT_EQ(m->selection()->files().size(), 3);
        runTask(m->addSelection(namedFiles(user, 0, {}).merge(TransferSelection({}, {QStringLiteral("e")}, SelectionKind::folder))));
        EXPECT_FALSE(m->error());
    }
}

TEST_F(SendModelTest, SingleModeClearsOnlyTheVerySelectionThatWasSent)
{
    auto sending = std::make_shared<SendingEngine>();
    ScreenHarness h(withRecording(sending));
    SendModel m(*h.controller, nullptr);
    QList<SendNotice> notices;
    QObject::connect(&m, &SendModel::notice, [&](const SendNotice& n) { notices << n; });
    const DiscoveredPeer peer = discovered(QStringLiteral("Desk"));

    // Completed: the selection goes.
    runTask(m.addSelection(namedFiles(user, 2, QStringLiteral("s"))));
    runTask(m.send(peer));
    EXPECT_EQ(m.pendingCount(), 1);
    sending->finish(TransferState::completed);
    EXPECT_FALSE(m.selection());
    EXPECT_EQ(m.pendingCount(), 0);

    // Files added after the send make another selection, which stays.
    runTask(m.addSelection(namedFiles(user, 2, QStringLiteral("s"))));
    runTask(m.send(peer));
    runTask(m.addSelection(namedFiles(user, 1, QStringLiteral("t"))));
    sending->finish(TransferState::completed);
    ASSERT_TRUE(m.selection());
    EXPECT_EQ(m.selection()->files().size(), 3);

    // A mode change forgets the pending send, also to the mode already set.
    runTask(m.send(peer));
    m.setMode(SendMode::single);
    sending->finish(TransferState::completed);
    EXPECT_TRUE(m.selection());

    // Multi mode records nothing.
    m.setMode(SendMode::multi);
    runTask(m.send(peer));
    EXPECT_EQ(m.pendingCount(), 0);
    EXPECT_EQ(sending->sent, 4);

    // Pending to rejected raises one notice; its later lists and a session first seen failed none.
    sending->finish(TransferState::rejected);
    sending->publish(sending->table);
    sending->publish(sending->table + QList<TransferSession>{session(QStringLiteral("old"), TransferDirection::send,
                                                                      TransferState::failed, {file(QStringLiteral("x"), 1)})});
    QCoreApplication::processEvents();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].state, TransferState::rejected);
    EXPECT_EQ(notices[0].alias, QStringLiteral("Desk"));
}

TEST_F(SendModelTest, WithTheInertEngineNothingCanBeAddedOrSent)
{
    ScreenHarness h; // the controller's inert engine
    SendModel m(*h.controller, nullptr);
    EXPECT_FALSE(m.engineAvailable());
    EXPECT_FALSE(m.canAdd());
    EXPECT_FALSE(m.canSend());
}

bool allSent(const EngineSide& side)
{
    const QList<TransferSession> all = side.engine->currentSessions();
    return !all.isEmpty() && std::all_of(all.begin(), all.end(), [](const TransferSession& s) {
        return s.direction() != TransferDirection::send || s.state() == TransferState::completed;
    });
}

// Two real engines on 127.0.0.1: a single-mode send clears the selection when it completes, a
// multi-mode selection reaches two devices in turn and stays.
TEST_F(SendModelTest, SendsThroughARealEngineToOneDeviceOrSeveral)
{
    EngineSide sender(QStringLiteral("Sender"));
    EngineSide first(QStringLiteral("First"), ApprovalPolicy::askAlways);
    EngineSide second(QStringLiteral("Second"), ApprovalPolicy::askAlways);
    for (EngineSide* side : {&sender, &first, &second})
        side->start();
    first.acceptAll();
    second.acceptAll();
    AppControllerOptions o;
    o.transfers = std::shared_ptr<TransferEngine>(sender.engine.get(), [](TransferEngine*) {});
    ScreenHarness h(std::move(o));
    SendModel m(*h.controller, nullptr);
    ASSERT_TRUE(m.engineAvailable());

    writeFile(user + QStringLiteral("/a.txt"), "alpha");
    writeFile(user + QStringLiteral("/pics/b.bin"), randomBytes(300000));
    chooser->files = {user + QStringLiteral("/a.txt")};
    runTask(m.pick(SelectionKind::files));
    chooser->folder = user + QStringLiteral("/pics");
    runTask(m.pick(SelectionKind::folder));
    runTask(m.addMessage(QStringLiteral("note")));
    ASSERT_TRUE(m.selection());
    ASSERT_EQ(m.selection()->files().size(), 3);

    // Multi: both devices get the same files; the selection stays.
    m.setMode(SendMode::multi);
    const auto kept = m.selection();
    for (EngineSide* target : {&first, &second}) {
        runTask(m.send(target->asPeer()));
        EXPECT_FALSE(m.error());
        ASSERT_TRUE(waitUntil([&] { return allSent(sender); }, std::chrono::seconds(20)));
        EXPECT_EQ(digestOf(target->save() + QStringLiteral("/pics/b.bin")), digestOf(user + QStringLiteral("/pics/b.bin")));
        EXPECT_EQ(readFile(target->save() + QStringLiteral("/a.txt")), "alpha");
    }
    EXPECT_EQ(m.selection(), kept);

    // Single: the selection goes once the transfer completes.
    m.setMode(SendMode::single);
    runTask(m.send(first.asPeer()));
    ASSERT_TRUE(waitUntil([&] { return !m.selection(); }, std::chrono::seconds(20)));
    EXPECT_EQ(m.pendingCount(), 0);
    EXPECT_FALSE(m.error());
}

} // namespace
