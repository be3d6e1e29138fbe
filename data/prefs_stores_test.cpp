/*
 * Tests the preferences file and the two stores on top of it, from the rules for reading odd
 * content to what is on disk after a failure, a kill or a normal exit. Each fixture test has its
 * own temporary folder and compares two views: what the handles report from memory and what the
 * file holds when parsed directly. Handles on one path share an instance while one of them lives,
 * so several tests end a handle on purpose to force a fresh load. The last two tests run a
 * separate writer program, because they need a process that ends.
 */
#include "data/preferences.h"
#include "data/prefs_favorites_store.h"
#include "data/prefs_settings_store.h"

#include "testing/async.h"
#include "testing/seed.h"

#include <QDir>
#include <QProcess>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

using namespace tandelo;
using tandelo::testing::runTask;

namespace {

const QString fingerprintA = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
const QString fingerprintB = QStringLiteral("fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210");

// The first argument is the first 32 of the fingerprint's 64 characters, so the two fingerprints
// above also give two different values there.
DeviceDescriptor device(const QString& fingerprint, const QString& alias)
{
    return DeviceDescriptor(fingerprint.left(32), alias, DevicePlatform::windows, fingerprint, CapabilitySet{});
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper, not
// the test that called it. The file is closed when the helper returns, so the bytes can be read
// back at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, which then shows up as a failed parse or comparison
// in the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrefsTest : public ::testing::Test {
protected:
    // The folders below the temporary one don't exist at first, so the first write in a test also
    // has to create them.
    QString path() const { return dir_.path() + QStringLiteral("/config/tandelo/preferences.json"); }
    // Gives the live instance if another handle still holds it; otherwise a new one that reads the
    // file on first use.
    std::shared_ptr<Preferences> prefs() const { return Preferences::open(path()); }
    // A file on disk as another run of the program left it.
    void store(const QByteArray& json)
    {
        // writeFile doesn't create folders, so this has to come first.
        QDir().mkpath(dir_.path() + QStringLiteral("/config/tandelo"));
        writeFile(path(), json);
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(PrefsTest, StoredSettingsLoadByTheReadRules)
{
    struct Case {
        const char* stored;
        AppSettings expected;
    };
    const AppSettings d = AppSettings::defaults();
    const Case cases[] = {
        {R"({})", d},
        {R"({"themeMode":"light","approvalPolicy":"rejectAll","animations":false,
             "locale":"pt","deviceAlias":"Desk","saveFolder":"/srv/in"})",
         AppSettings(QStringLiteral("/srv/in"), ApprovalPolicy::rejectAll, false, ThemeMode::light,
                     QStringLiteral("pt"), QStringLiteral("Desk"))},
        {R"({"themeMode":"system","approvalPolicy":"autoAcceptTrusted"})",
         d.withThemeMode(ThemeMode::system).withApprovalPolicy(ApprovalPolicy::autoAcceptTrusted)},
        // Names are matched exactly.
        {R"({"themeMode":"Light","approvalPolicy":"RejectAll"})", d},
        {R"({"themeMode":"sepia","approvalPolicy":"sometimes"})", d},
        // Only the 20 codes, without region parts.
        {R"({"locale":"pt-BR"})", d},
        {R"({"locale":"sv"})", d},
        {R"({"locale":"PT"})", d},
        // Values of another type take their defaults.
        {R"({"themeMode":1,"approvalPolicy":null,"animations":"false","locale":["de"],
             "deviceAlias":7,"saveFolder":true})",
         d},
        // Unknown keys are left alone.
        {R"({"tandelo.p9.profiles":"[]","animations":false})", d.withAnimations(false)},
    };
    for (const Case& c : cases) {
        store(c.stored);
        // The store of the previous round is gone by now and its instance with it, so this one
        // reads the file just stored. A handle kept across rounds would go on giving the first
        // case's values.
        PrefsSettingsStore settings(prefs());
        EXPECT_EQ(runTask(settings.load()), c.expected) << c.stored;
    }
}

TEST_F(PrefsTest, SavedSettingsComeBackAndNoneRemovesTheKey)
{
    {
        // The inner block ends this handle after the last save, so the load further down has to
        // come from the file and not from memory.
        PrefsSettingsStore settings(prefs());
        runTask(settings.saveThemeMode(ThemeMode::light));
        runTask(settings.saveLocale(QStringLiteral("de")));
        runTask(settings.saveDeviceAlias(QStringLiteral("Küche")));
        runTask(settings.saveApprovalPolicy(ApprovalPolicy::autoAcceptTrusted));
        runTask(settings.saveAnimations(false));
        runTask(settings.saveSaveFolder(QStringLiteral("/home/u/In")));
    }
    // The file holds the keys as the table writes them.
    const auto json = nlohmann::ordered_json::parse(readFile(path()).toStdString());
    EXPECT_EQ(json["themeMode"], "light");
    EXPECT_EQ(json["approvalPolicy"], "autoAcceptTrusted");
    EXPECT_EQ(json["animations"], false);
    EXPECT_EQ(json["locale"], "de");

    PrefsSettingsStore settings(prefs());
    EXPECT_EQ(runTask(settings.load()),
              AppSettings(QStringLiteral("/home/u/In"), ApprovalPolicy::autoAcceptTrusted, false, ThemeMode::light,
                          QStringLiteral("de"), QStringLiteral("Küche")));
    runTask(settings.saveLocale(std::nullopt));
    runTask(settings.saveSaveFolder(std::nullopt));
    const AppSettings after = runTask(settings.load());
    EXPECT_EQ(after.locale(), std::nullopt);
    EXPECT_EQ(after.saveFolder(), std::nullopt);
    // The live instance answers here, so this line checks memory and the next one checks the disk.
    EXPECT_FALSE(runTask(prefs()->containsKey(QStringLiteral("locale"))));
    EXPECT_FALSE(readFile(path()).contains("locale"));
}

TEST_F(PrefsTest, NoPreferencesAtAllGiveTheDefaultsAndNoFavourites)
{
    PrefsSettingsStore settings(prefs());
    PrefsFavoritesStore favorites(prefs());
    const AppSettings loaded = runTask(settings.load());
    EXPECT_EQ(loaded.themeMode(), ThemeMode::dark);
    EXPECT_EQ(loaded.approvalPolicy(), ApprovalPolicy::askAlways);
    EXPECT_TRUE(loaded.animations());
    EXPECT_EQ(loaded, AppSettings::defaults());
    EXPECT_TRUE(runTask(favorites.load()).isEmpty());
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(PrefsTest, TwoStoreHandlesNeverLoseEachOthersKeys)
{
    // Both calls give the same instance. With two separate ones, each would write its own full set
    // of values and the later write would drop the other's keys.
    PrefsSettingsStore settings(Preferences::open(path()));
    PrefsFavoritesStore favorites(Preferences::open(path()));
    const QList<FavoritePeer> list{
        FavoritePeer(device(fingerprintA, QStringLiteral("A")), QStringLiteral("10.0.0.2"), 53319)};
    // Interleaved writes, none awaited before the next starts.
    auto a = settings.saveThemeMode(ThemeMode::light);
    auto b = favorites.save(list);
    // If the first write is still under way, changes 2 and 3 wait for it and then share one write
    // that covers up to change 3, so three calls cost two writes.
    auto c = settings.saveAnimations(false);
    // Applied at once, before anything is on disk.
    EXPECT_EQ(runTask(settings.load()).themeMode(), ThemeMode::light);
    EXPECT_FALSE(runTask(settings.load()).animations());
    runTask(std::move(a));
    runTask(std::move(b));
    runTask(std::move(c));

    const auto json = nlohmann::ordered_json::parse(readFile(path()).toStdString());
    EXPECT_EQ(json["themeMode"], "light");
    EXPECT_EQ(json["animations"], false);
    EXPECT_EQ(json["favoritePeers"].size(), 1u);
    // The temporary file is renamed over the real one, so none may be left after the last write.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".tmp")));
}

TEST_F(PrefsTest, ADamagedFavouriteIsSkippedAndTheOthersLoadInOrder)
{
    const FavoritePeer a(device(fingerprintA, QStringLiteral("Alpha")), QStringLiteral("10.0.0.2"), 53319);
    const FavoritePeer b(device(fingerprintB, QStringLiteral("Beta")), QStringLiteral("fe80::1"), 1234);
    // The same text that save produces for a favourite, so it serves both as input and as the
    // expected result.
    auto entry = [](const FavoritePeer& f) { return f.toJson().dump(); };
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Beta goes first, so a load that sorted by alias would fail the order check.
    list.push_back(entry(b));
    list.push_back("not json");
    // Valid JSON and an object, so it passes the first check in parseEntry and has to be refused
    // by fromJson.
    list.push_back(R"({"device":{},"address":"x","port":1})");
    list.push_back(nlohmann::ordered_json::parse(entry(a)).dump()); // same again, still fine
    // The device is complete here; only the port is wrong, a text instead of a number.
    list.push_back(R"({"device":)" + device(fingerprintA, QStringLiteral("A")).toJson().dump()
                   + R"(,"address":"x","port":"80"})");
    list.push_back(R"([1,2])");
    list.push_back(42); // not even a text
    nlohmann::ordered_json file = {{"favoritePeers", list}};
    store(QByteArray::fromStdString(file.dump()));

    PrefsFavoritesStore favorites(prefs());
    const QList<FavoritePeer> loaded = runTask(favorites.load());
    // Seven entries went in: five are damaged, and the two good ones must come out in file order.
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0], b);
    EXPECT_EQ(loaded[1], a);

    // Saving rewrites the list without the damaged entries.
    runTask(favorites.save(loaded));
    const auto json = nlohmann::ordered_json::parse(readFile(path()).toStdString());
    ASSERT_EQ(json["favoritePeers"].size(), 2u);
    // Compares the text itself, which works because ordered_json keeps the keys in the order they
    // were added.
    EXPECT_EQ(json["favoritePeers"][0], entry(b));
    EXPECT_EQ(json["favoritePeers"][1], entry(a));
    EXPECT_EQ(runTask(favorites.load()), loaded);
}

TEST_F(PrefsTest, AStoredListReadsTheSameEveryTime)
{
    const FavoritePeer a(device(fingerprintA, QStringLiteral("Alpha")), QStringLiteral("10.0.0.2"), 53319);
    store(QByteArray::fromStdString(nlohmann::ordered_json({{"favoritePeers", {a.toJson().dump()}}}).dump()));
    PrefsFavoritesStore favorites(prefs());
    EXPECT_EQ(runTask(favorites.load()), QList<FavoritePeer>{a});
    // The second load reads the values already in memory. It would come back empty if the first
    // had moved the list out instead of getting a copy.
    EXPECT_EQ(runTask(favorites.load()), QList<FavoritePeer>{a});
}

TEST_F(PrefsTest, AChangeStillBeingWrittenIsSeenByTheNextHandle)
{
    // The last handle goes while its write is on the way to the disk; a handle opened right
    // after must see the change, and its own write must not drop it.
    std::optional<QCoro::Task<void>> pending;
    {
        PrefsSettingsStore settings(prefs());
        pending.emplace(settings.saveThemeMode(ThemeMode::light));
    }
    // While the first write runs, its coroutine holds a reference to the instance, so this call
    // finds it still registered. A new instance would read a file that lacks the theme and then
    // write that state back.
    PrefsSettingsStore settings(prefs());
    EXPECT_EQ(runTask(settings.load()).themeMode(), ThemeMode::light);
    runTask(settings.saveAnimations(false));
    runTask(std::move(*pending));
    const auto json = nlohmann::ordered_json::parse(readFile(path()).toStdString());
    EXPECT_EQ(json["themeMode"], "light");
    EXPECT_EQ(json["animations"], false);
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // The theme could still be made out in this text, but the parser gives no object for it, so
    // nothing is salvaged and the defaults are expected.
    store("{\"themeMode\": \"light\", broken");
    PrefsSettingsStore settings(prefs());
    EXPECT_EQ(runTask(settings.load()), AppSettings::defaults());
    // The damaged text must be kept byte for byte, because the save below replaces the original
    // file.
    EXPECT_EQ(readFile(path() + QStringLiteral(".damaged")), "{\"themeMode\": \"light\", broken");
    runTask(settings.saveAnimations(false));
    EXPECT_FALSE(runTask(settings.load()).animations());
}

TEST_F(PrefsTest, AFailedWriteReachesTheCaller)
{
    // The folder of the file is a file: nothing can be written there.
    writeFile(dir_.path() + QStringLiteral("/blocked"), "x");
    PrefsSettingsStore settings(Preferences::open(dir_.path() + QStringLiteral("/blocked/prefs.json")));
    // Loading succeeds, since a path below a plain file counts as missing. The write then fails
    // when it tries to create the folder, and since it covers this change, the error is thrown to
    // this caller.
    EXPECT_THROW(runTask(settings.saveAnimations(false)), PreferencesException);
}

TEST_F(PrefsTest, EachWriteOfABurstEndsWithItsChangeOrALaterOneOnDisk)
{
    auto handle = prefs();
    // Keys 0..49 are written four times each; when a write ends, the file must hold the value
    // it set or one set after it, never an older one.
    std::vector<int> late;
    // The coroutine reaches its captures through the lambda object, so the lambda, the handle and
    // the list must all outlive the running tasks. The number is a parameter and therefore copied
    // into each coroutine.
    auto write = [&](int i) -> QCoro::Task<void> {
        const QString key = QStringLiteral("k%1").arg(i % 50);
        QCoro::Task<void> setting = handle->setString(key, QString::number(i));
        co_await std::move(setting);
        // May run while the next write is under way. That is fine because the file is replaced by
        // a rename, so a reader gets either the old content or the new one, both whole.
        const auto stored = nlohmann::json::parse(readFile(path()).toStdString());
        // Key k7 is set by 7, 57, 107 and 157. When the write of 57 ends, the file may hold 57,
        // 107 or 157, but 7 would mean the task ended too early.
        if (std::stoi(stored.at(key.toStdString()).get<std::string>()) < i)
            late.push_back(i);
    };
    std::vector<std::shared_ptr<tandelo::testing::detail::TaskOutcome<void>>> outcomes;
    std::vector<QCoro::Task<void>> running;
    // Starts all 200 without waiting for one to end, so changes pile up behind the write under way
    // and share later ones.
    for (int i = 0; i < 200; ++i) {
        auto outcome = std::make_shared<tandelo::testing::detail::TaskOutcome<void>>();
        running.push_back(tandelo::testing::detail::runInto(write(i), outcome));
        outcomes.push_back(outcome);
    }
    ASSERT_TRUE(tandelo::testing::waitUntil([&] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o->finished; });
    }));
    // An exception in a task is kept in its outcome and would go unnoticed without this check.
    for (const auto& o : outcomes)
        EXPECT_FALSE(o->error);
    // Comparing with an empty list makes a failure print every number that came too early.
    EXPECT_EQ(late, std::vector<int>());
    const auto stored = nlohmann::json::parse(readFile(path()).toStdString());
    // The last number below 200 that falls on key k is 150 + k, for example 157 for k7.
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(stored.at(QStringLiteral("k%1").arg(k).toStdString()), std::to_string(150 + k));
    // A second handle opened now reads them too, from memory and from a fresh load alike.
    EXPECT_EQ(runTask(prefs()->getString(QStringLiteral("k7"))), QStringLiteral("157"));
}

// The writer in a process of its own, killed with SIGKILL after a random number of writes:
// every write it reported as ended is in the file, and the file is always whole.
TEST_F(PrefsTest, AnEndedWriteSurvivesAKillOfTheProcessAtAnyPoint)
{
    // Seeded once outside the loop, so the rounds draw different counts and delays.
    std::mt19937 random(tandelo::testing::testSeed());
    for (int round = 0; round < 6; ++round) {
        // A file left from the round before could hold a higher number and hide a lost write.
        QFile::remove(path());
        QProcess writer;
        writer.start(QStringLiteral(TANDELO_PREFS_WRITER), {path(), QStringLiteral("awaited")});
        ASSERT_TRUE(writer.waitForStarted());
        const int wanted = std::uniform_int_distribution<int>(1, 120)(random);
        // The writer's numbers are taken to start at 0, so -1 means nothing reported yet and
        // reported + 1 is the count of ended writes. With wanted at 1, the loop ends on the line
        // "0".
        qint64 reported = -1;
        QByteArray pending;
        while (reported + 1 < wanted) {
            ASSERT_TRUE(writer.waitForReadyRead(10000)) << "round " << round;
            pending += writer.readAllStandardOutput();
            // Output arrives in pieces of any size, so only text up to a line break is read as a
            // number. From "12\n1", 12 is taken and "1" waits for the rest of its line.
            while (pending.contains('\n')) {
                const qsizetype end = pending.indexOf('\n');
                reported = pending.left(end).toLongLong();
                pending.remove(0, end + 1);
            }
        }
        // A little later still, so that the kill lands in the middle of a write now and then.
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
        ::kill(pid_t(writer.processId()), SIGKILL);
        // After this the process can no longer change the file, and what it printed before the
        // kill can still be read.
        ASSERT_TRUE(writer.waitForFinished(10000));
        // Writes reported between the last read and the kill count too. A number cut short by the
        // kill can only be smaller than the full one, so it can't make the check below fail
        // wrongly.
        pending += writer.readAllStandardOutput();
        for (const QByteArray& lineText : pending.split('\n'))
            if (!lineText.isEmpty())
                reported = lineText.toLongLong();
        // With exceptions off, a broken file gives a value that is not an object, and the
        // assertion below can name the round.
        const auto stored = nlohmann::json::parse(readFile(path()).toStdString(), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << "round " << round << ": the file is not whole";
        // The file may be ahead of the reports: a write can reach the disk just before the kill
        // cuts off its line. With 41 as the last report, 42 in the file is right and 40 is a lost
        // write.
        EXPECT_GE(std::stoll(stored.at("n").get<std::string>()), reported) << "round " << round;
    }
}

// Changes whose write had not begun, or was under way, when main returned are in the file
// once the process has ended.
TEST_F(PrefsTest, ChangesOnTheirWayWhenTheProgramEndsAreWritten)
{
    for (const char* turns : {"0", "1", "5"}) {
        QFile::remove(path());
        QProcess writer;
        // Pending changes are written by an exit handler, which can only print its error, so the
        // writer's error output is passed on to the test's own.
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(TANDELO_PREFS_WRITER), {path(), QStringLiteral("burst"), QStringLiteral("300"),
                                                            QString::fromLatin1(turns)});
        ASSERT_TRUE(writer.waitForFinished(20000));
        // The exit handler runs on a normal exit only, so a crash has to be ruled out before the
        // file says anything about it.
        ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(writer.exitCode(), 0);
        const auto stored = nlohmann::json::parse(readFile(path()).toStdString(), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << turns << " turns";
        // The 300 changes count from 0, so the last is 299. A missing key gives an empty text
        // here, which fails the comparison instead of throwing.
        EXPECT_EQ(stored.value("last", std::string()), "299") << turns << " turns";
        // Ten keys take turns, so the final value of key k is 290 + k, for example 293 for k3. One
        // lost change among the last ten would show up here.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(stored.value("k" + std::to_string(k), std::string()), std::to_string(290 + k)) << turns << " turns";
    }
}
