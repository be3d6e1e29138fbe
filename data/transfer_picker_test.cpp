/*
 * Runs TransferPicker and TransferSelection through their public calls, on real files below a
 * temporary folder made anew for each fixture test. A scripted chooser stands in for the user: a
 * test writes source files, sets the chooser's answer, runs the pick to its end and compares
 * names, contents and the batch folders left on disk. Failed picks are also checked for leaving no
 * batch behind. The picker keeps its chooser and outgoing folder in static state, so the fixture
 * has to set both before a test body runs. The TransferSelection tests at the end use made-up
 * paths and touch no disk.
 */
#include "data/transfer_picker.h"

#include "net/file_ops.h"
#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace tandelo {
namespace {

using testing::readFile;
using testing::runTask;
using testing::writeFile;

// Answers at once, without suspending. Left untouched it gives an empty list and no folder, which
// the picker reads as a cancelled dialog.
class ScriptedChooser final : public FileChooser {
public:
    QCoro::Task<QStringList> chooseFiles(std::optional<FileTypeGroup> types) override
    {
        // Overwritten on each call, so a test sees the types of the latest pick; an untyped pick
        // puts std::nullopt here.
        askedTypes = types;
        QStringList chosen = files; // g++ 12 would move from a member named in co_return
        co_return chosen;
    }
    QCoro::Task<std::optional<QString>> chooseFolder() override
    {
        // Copied for the same reason as the list in chooseFiles. The member keeps its value, so a
        // second pick gets the same answer.
        std::optional<QString> chosen = folder;
        co_return chosen;
    }

    QStringList files;
    std::optional<QString> folder;
    std::optional<FileTypeGroup> askedTypes;
};

// The message of the ProtocolException that `run` throws, or "<no failure>".
template <typename F> QString protocolFailure(F run)
{
    // Catching the base class by reference also takes in SelectionLimitException. Any other
    // exception passes through and fails the test, which keeps file-system failures from being
    // mistaken for protocol ones.
    try {
        run();
    } catch (const ProtocolException& error) {
        return error.message();
    }
    // Equal to no expected message, so a pick that wrongly succeeds shows up as a readable
    // mismatch.
    return QStringLiteral("<no failure>");
}

// Keeps the selection's order, since the numbers given to equal names depend on it. Tests sort the
// result only where the file system decides the order.
QStringList relativePaths(const TransferSelection& selection)
{
    QStringList paths;
    for (const TransferSource& file : selection.files())
        paths.append(file.relativePath());
    return paths;
}

class TransferPickerTest : public ::testing::Test {
protected:
    // Neither folder is created here. "support" is missing as well, so the picker has to make the
    // parents of its batch folder itself.
    void SetUp() override
    {
        TransferPicker::setOutgoingDirectory(outgoing);
        TransferPicker::setChooser(chooser);
    }
    // The static chooser would otherwise keep this test's object alive. The outgoing folder needs
    // no reset, because the next SetUp replaces it.
    void TearDown() override { TransferPicker::setChooser(nullptr); }

    // Lists files and hidden entries too, so that any leftover counts and not just a proper batch
    // folder. A missing outgoing folder gives an empty list.
    QStringList batches() const
    {
        return QDir(outgoing).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Every source is a copy inside one batch folder named by 32 hex digits, under its own name.
    void expectCopiesInOneBatch(const TransferSelection& selection)
    {
        // Guards the calls to first() below, which must not run on an empty list. The assertion
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(batches().size(), 1);
        const QString batch = outgoing + u'/' + batches().first();
        EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_qs).match(batches().first()).hasMatch());
        for (const TransferSource& file : selection.files()) {
            // The path on disk must mirror the relative path, number included: "photo (2).jpg" is
            // also the name of the copy.
            EXPECT_EQ(file.path(), batch + u'/' + file.relativePath());
            EXPECT_EQ(fileops::entryType(file.path()), fileops::EntryType::file);
        }
    }

    // Must stay the first member: outgoing and user are built from it in declaration order. Its
    // destructor removes the whole tree.
    QTemporaryDir root;
    QString outgoing = root.filePath(QStringLiteral("support/outgoing"));
    QString user = root.filePath(QStringLiteral("user"));
    // Shared with the picker, so a test can change the answers after SetUp has installed it.
    std::shared_ptr<ScriptedChooser> chooser = std::make_shared<ScriptedChooser>();
};

TEST_F(TransferPickerTest, SameNamesFromDifferentFoldersGetNumbers)
{
    // Each file holds its own path as content, which later tells which source a numbered copy came
    // from. The leading dot of ".env" does not start an extension, so its number goes to the end:
    // ".env (2)", not " (2).env".
    for (const char* path : {"a/photo.jpg", "b/photo.jpg", "c/photo.jpg", "a/.env", "b/.env"}) {
        writeFile(user + u'/' + QString::fromLatin1(path), path);
        chooser->files.append(user + u'/' + QString::fromLatin1(path));
    }
    const auto selection = runTask(TransferPicker::pickFiles());
    ASSERT_TRUE(selection);
    EXPECT_EQ(relativePaths(*selection),
              (QStringList{u"photo.jpg"_qs, u"photo (2).jpg"_qs, u"photo (3).jpg"_qs, u".env"_qs, u".env (2)"_qs}));
    EXPECT_TRUE(selection->directories().isEmpty());
    EXPECT_EQ(selection->kind(), SelectionKind::files);
    EXPECT_FALSE(chooser->askedTypes);
    expectCopiesInOneBatch(*selection);
    // Index 2 is "photo (3).jpg", the third one chosen, so it must hold "c/photo.jpg"; index 4 is
    // the second ".env".
    EXPECT_EQ(readFile(selection->files()[2].path()), "c/photo.jpg");
    EXPECT_EQ(readFile(selection->files()[4].path()), "b/.env");
}

TEST_F(TransferPickerTest, TypedPicksAskForTheirTypesAndKeepTheirKind)
{
    writeFile(user + u"/clip.mp4"_qs, "mp4");
    // The same video answers both picks. pickAppPackage takes it too, so the type group steers
    // only the dialog, and the kind comes from the method called, not from the file.
    chooser->files = {user + u"/clip.mp4"_qs};
    const auto media = runTask(TransferPicker::pickMedia());
    ASSERT_TRUE(media);
    EXPECT_EQ(media->kind(), SelectionKind::media);
    EXPECT_EQ(chooser->askedTypes, TransferPicker::mediaTypes());
    const auto package = runTask(TransferPicker::pickAppPackage());
    ASSERT_TRUE(package);
    EXPECT_EQ(package->kind(), SelectionKind::appPackage);
    EXPECT_EQ(chooser->askedTypes->label, u"Application packages"_qs);
}

TEST_F(TransferPickerTest, CancelledChoosersMakeNoBatchFolder)
{
    // The fixture's chooser is still untouched here, so both of its methods answer as cancelled.
    EXPECT_FALSE(runTask(TransferPicker::pickFiles()));
    EXPECT_FALSE(runTask(TransferPicker::pickFolder()));
    TransferPicker::setChooser(nullptr); // no dialogs installed yet: nothing is chosen
    EXPECT_FALSE(runTask(TransferPicker::pickMedia()));
    EXPECT_TRUE(batches().isEmpty());
}

TEST_F(TransferPickerTest, FileCountLimit)
{
    // Counts 0 to 1000, which is 1001 files, one over the limit. They are empty so that the byte
    // limit cannot be the one that fails.
    for (int i = 0; i < 1001; ++i) {
        const QString path = user + QStringLiteral("/f%1").arg(i);
        writeFile(path, {});
        chooser->files.append(path);
    }
    EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::pickFiles()); }), u"Too many files."_qs);
    EXPECT_TRUE(batches().isEmpty());
    // Exactly 1000 files must pass: the limit is inclusive.
    chooser->files.removeLast();
    const auto selection = runTask(TransferPicker::pickFiles());
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->files().size(), 1000);
}

TEST_F(TransferPickerTest, SizeLimitCountsTheRunningTotal)
{
    // Sparse files: the limit is checked before the large one would be copied.
    writeFile(user + u"/small"_qs, "x");
    writeFile(user + u"/big"_qs, {});
    // The big file alone is exactly at the limit, 21474836480 bytes. With the one byte of "small"
    // counted first the total is one over, so the pick fails only if sizes are added up across
    // files.
    ASSERT_EQ(::truncate(QFile::encodeName(user + u"/big"_qs).constData(), TransferPicker::maxTotalBytes), 0);
    chooser->files = {user + u"/small"_qs, user + u"/big"_qs};
    EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::pickFiles()); }), u"Selection too large."_qs);
    EXPECT_TRUE(batches().isEmpty());
}

TEST_F(TransferPickerTest, OnlyRegularFilesArePicked)
{
    // A good file leads every list below, so each failure comes from the second item and must take
    // the whole pick with it.
    writeFile(user + u"/real.txt"_qs, "r");
    ASSERT_EQ(::symlink("real.txt", QFile::encodeName(user + u"/link.txt"_qs).constData()), 0);
    QDir().mkpath(user + u"/folder"_qs);
    // The slash after the link matters: the system follows a link written that way, so a check on
    // the raw path would not see the link itself.
    for (const QString& bad :
         {user + u"/link.txt"_qs, user + u"/link.txt/"_qs, user + u"/folder"_qs, user + u"/missing"_qs}) {
        chooser->files = {user + u"/real.txt"_qs, bad};
        EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::pickFiles()); }),
                  u"Selected item is not a regular file."_qs)
            << bad.toStdString();
        EXPECT_TRUE(batches().isEmpty());
    }
}

TEST_F(TransferPickerTest, FolderPickWalksTheTree)
{
    const QString photos = user + u"/Photos"_qs;
    writeFile(photos + u"/top.jpg"_qs, "top");
    writeFile(photos + u"/2024/may/x.jpg"_qs, "x");
    QDir().mkpath(photos + u"/empty"_qs);
    // The trailing slash must not cost the folder its name; the top directory is still "Photos".
    chooser->folder = photos + u'/';
    const auto selection = runTask(TransferPicker::pickFolder());
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->kind(), SelectionKind::folder);
    QStringList directories = selection->directories();
    EXPECT_EQ(directories.first(), u"Photos"_qs);
    // A folder comes before its contents.
    EXPECT_LT(directories.indexOf(u"Photos/2024"_qs), directories.indexOf(u"Photos/2024/may"_qs));
    // Siblings come in the file system's order, so the parent-before-child checks above run first
    // and only then is the list sorted.
    directories.sort();
    EXPECT_EQ(directories, (QStringList{u"Photos"_qs, u"Photos/2024"_qs, u"Photos/2024/may"_qs, u"Photos/empty"_qs}));
    QStringList files = relativePaths(*selection);
    files.sort();
    // "empty" has no file to stand for it, so it survives only through the directories list.
    EXPECT_EQ(files, (QStringList{u"Photos/2024/may/x.jpg"_qs, u"Photos/top.jpg"_qs}));
    expectCopiesInOneBatch(*selection);
}

TEST_F(TransferPickerTest, EmptyFolderIsASelection)
{
    QDir().mkpath(user + u"/Nothing"_qs);
    chooser->folder = user + u"/Nothing"_qs;
    const auto selection = runTask(TransferPicker::pickFolder());
    ASSERT_TRUE(selection);
    EXPECT_TRUE(selection->files().isEmpty());
    EXPECT_EQ(selection->directories(), QStringList{u"Nothing"_qs});
    // A selection with no files but one directory is not empty, so an empty folder can be sent.
    EXPECT_FALSE(selection->isEmpty());
}

TEST_F(TransferPickerTest, FolderFailures)
{
    struct Case {
        const char* what;
        // Called right before its own pick, so each case sees the files of the earlier ones.
        std::function<QString()> prepare; // returns the folder to choose
        QString message;
    };
    // The order counts: the last case makes nothing itself and reuses the "alias" link that the
    // case before it created.
    const Case cases[] = {
        {"link deep inside",
         [&] {
             // The link sits beside a regular file three folders down, so checking just the chosen
             // folder or its direct children would miss it.
             writeFile(user + u"/L/a/b/file"_qs, "f");
             ::symlink("/etc", QFile::encodeName(user + u"/L/a/b/etc"_qs).constData());
             return user + u"/L"_qs;
         },
         u"Symbolic links cannot be sent."_qs},
        {"33 levels",
         [&] {
             // D33 is level 1 and the loop adds d2 to d33, which makes 33 levels, one too many. No
             // file is needed: folders alone reach the limit.
             QString path = user + u"/D33"_qs;
             for (int level = 2; level <= 33; ++level)
                 path += QStringLiteral("/d%1").arg(level);
             QDir().mkpath(path);
             return user + u"/D33"_qs;
         },
         u"Folder nesting is too deep."_qs},
        {"chosen item is a file",
         [&] {
             writeFile(user + u"/plain"_qs, "p");
             return user + u"/plain"_qs;
         },
         u"Selected item is not a folder."_qs},
        {"chosen item is a link to a folder",
         [&] {
             QDir().mkpath(user + u"/target"_qs);
             ::symlink("target", QFile::encodeName(user + u"/alias"_qs).constData());
             return user + u"/alias"_qs;
         },
         u"Selected item is not a folder."_qs},
        {"link to a folder chosen with a trailing slash", [&] { return user + u"/alias//"_qs; },
         u"Selected item is not a folder."_qs},
    };
    for (const Case& c : cases) {
        chooser->folder = c.prepare();
        EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::pickFolder()); }), c.message) << c.what;
        EXPECT_TRUE(batches().isEmpty()) << c.what;
    }
}

TEST_F(TransferPickerTest, ThirtyTwoLevelsPass)
{
    // D32 counts as level 1, so adding d2 to d32 gives exactly 32 folders, the deepest tree that
    // passes.
    QString path = user + u"/D32"_qs;
    for (int level = 2; level <= 32; ++level)
        path += QStringLiteral("/d%1").arg(level);
    QDir().mkpath(path);
    writeFile(QFileInfo(path).path() + u"/leaf.txt"_qs, "leaf"); // in level 31: 32 segments
    chooser->folder = user + u"/D32"_qs;
    const auto selection = runTask(TransferPicker::pickFolder());
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->directories().size(), 32);
    ASSERT_EQ(selection->files().size(), 1);
    // 32 segments are joined by 31 slashes.
    EXPECT_EQ(selection->files()[0].relativePath().count(u'/'), 31);
}

TEST_F(TransferPickerTest, NamesThatSanitiseAlikeInOneFolderAreNumbered)
{
    // Both "a:b" and "a?b" become "a_b". One is a file and the other a folder, so the clash is
    // found across the two sorts, and a folder's number must carry over to the paths inside it.
    writeFile(user + u"/F/a:b"_qs, "file");
    writeFile(user + u"/F/a?b/inner"_qs, "inner");
    chooser->folder = user + u"/F"_qs;
    const auto selection = runTask(TransferPicker::pickFolder());
    ASSERT_TRUE(selection);
    QStringList names = relativePaths(*selection) + selection->directories();
    names.sort();
    // Which entry comes first is the file system's order.
    const bool fileFirst = names.contains(u"F/a_b"_qs) && names.contains(u"F/a_b (2)/inner"_qs);
    const bool folderFirst = names.contains(u"F/a_b (2)"_qs) && names.contains(u"F/a_b/inner"_qs);
    EXPECT_TRUE(fileFirst || folderFirst) << names.join(u", "_qs).toStdString();
}

TEST_F(TransferPickerTest, FromPathsCopiesFilesAndFolders)
{
    writeFile(user + u"/one/report.pdf"_qs, "1");
    writeFile(user + u"/two/report.pdf"_qs, "2");
    writeFile(user + u"/Docs/a.txt"_qs, "a");
    const TransferSelection selection = runTask(
        TransferPicker::fromPaths({user + u"/one/report.pdf"_qs, user + u"/Docs/"_qs, user + u"/two/report.pdf"_qs}));
    // The result follows the order of the given paths, with the folder's file in its place between
    // the two reports. The numbering still reaches across it.
    EXPECT_EQ(relativePaths(selection), (QStringList{u"report.pdf"_qs, u"Docs/a.txt"_qs, u"report (2).pdf"_qs}));
    EXPECT_EQ(selection.directories(), QStringList{u"Docs"_qs});
    // A folder among the paths does not turn the kind into folder.
    EXPECT_EQ(selection.kind(), SelectionKind::files);
    expectCopiesInOneBatch(selection);
    EXPECT_EQ(readFile(selection.files()[2].path()), "2");
}

TEST_F(TransferPickerTest, CopiesRunOffTheEventLoop)
{
    // 8 << 20 is 8388608 bytes, 8 MiB.
    writeFile(user + u"/big.bin"_qs, QByteArray(8 << 20, 'b'));
    // A QCoro task starts running when called, so a copy made on this thread would already be
    // finished at the next line. Its end has to come back through the event loop, which first runs
    // in runTask.
    auto copying = TransferPicker::fromPaths({user + u"/big.bin"_qs});
    EXPECT_FALSE(copying.isReady()); // the call returned before the copy was done
    const TransferSelection selection = runTask(std::move(copying));
    EXPECT_EQ(readFile(selection.files()[0].path()), QByteArray(8 << 20, 'b'));
}

TEST_F(TransferPickerTest, FromPathsWithAMissingFileDeletesItsBatch)
{
    // The existing file comes first, so the failure strikes at the second path.
    writeFile(user + u"/here.txt"_qs, "h");
    EXPECT_EQ(protocolFailure([&] {
                  runTask(TransferPicker::fromPaths({user + u"/here.txt"_qs, user + u"/gone.txt"_qs}));
              }),
              u"Selected item is not a regular file."_qs);
    EXPECT_TRUE(batches().isEmpty());
}

TEST_F(TransferPickerTest, Messages)
{
    // Trimming takes the spaces and the line break at both ends but keeps the inner space.
    const TransferSelection message = runTask(TransferPicker::createMessage(u"  hello there \n"_qs));
    ASSERT_EQ(message.files().size(), 1);
    EXPECT_EQ(message.files()[0].relativePath(), u"message.txt"_qs);
    EXPECT_EQ(message.files()[0].mimeType(), u"application/vnd.tandelo.message+text"_qs);
    EXPECT_EQ(message.kind(), SelectionKind::message);
    EXPECT_EQ(readFile(message.files()[0].path()), "hello there");
    expectCopiesInOneBatch(message);

    // 65536 ASCII characters are 65536 bytes, exactly the upper limit; one more is refused below.
    EXPECT_NO_THROW(runTask(TransferPicker::createMessage(QString(65536, u'x'))));
    const QString tooLong = u"Message must be 1-65536 bytes."_qs;
    EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::createMessage(QString(65537, u'x'))); }), tooLong);
    // The limit counts UTF-8 bytes, not characters: 32769 times the two-byte é is 65538 bytes.
    EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::createMessage(QString(32769, u'\u00e9'))); }), tooLong);
    // Trims to nothing and is refused as empty. QString::trimmed() would leave U+FEFF in place, so
    // the trimming has to go further than that.
    EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::createMessage(u" \t\n\u00a0\ufeff"_qs)); }), tooLong);
}

TEST_F(TransferPickerTest, AMessageWithoutAUtf8FormIsRefusedBeforeAnythingIsWritten)
{
    const QString tooLong = u"Message must be 1-65536 bytes."_qs;
    // The first text ends in a high surrogate with no partner, the second starts with a lone low
    // one. The "ok" keeps both from being refused for being empty.
    for (const QString& text : {u"ok "_qs + QChar(0xD83D), QString(QChar(0xDC00)) + u" ok"_qs}) {
        EXPECT_EQ(protocolFailure([&] { runTask(TransferPicker::createMessage(text)); }), tooLong);
        EXPECT_TRUE(batches().isEmpty());
    }
    // A pair of surrogates is one character, and passes.
    const TransferSelection emoji = runTask(TransferPicker::createMessage(u"\U0001F600"_qs));
    // U+1F600 is two QChars in the string but one four-byte sequence in UTF-8.
    EXPECT_EQ(readFile(emoji.files()[0].path()), "\xF0\x9F\x98\x80");
}

TEST_F(TransferPickerTest, LimitFailuresNameTheirLimit)
{
    // Each of the three folders breaks one limit only: 1001 empty files, 33 folders without a
    // file, and one file a single byte over 20 GiB. So the reported limit cannot depend on which
    // check comes first.
    for (int i = 0; i < 1001; ++i)
        writeFile(user + QStringLiteral("/many/f%1").arg(i), {});
    QString deep = user + u"/deep"_qs;
    for (int level = 2; level <= 33; ++level)
        deep += QStringLiteral("/d%1").arg(level);
    QDir().mkpath(deep);
    writeFile(user + u"/big/big"_qs, {});
    ASSERT_EQ(::truncate(QFile::encodeName(user + u"/big/big"_qs).constData(), TransferPicker::maxTotalBytes + 1), 0);
    const std::pair<QString, SelectionLimit> cases[] = {
        {user + u"/many"_qs, SelectionLimit::files},
        {user + u"/deep"_qs, SelectionLimit::levels},
        {user + u"/big"_qs, SelectionLimit::bytes},
    };
    for (const auto& [folder, limit] : cases) {
        chooser->folder = folder;
        try {
            runTask(TransferPicker::pickFolder());
            // Reached only when the pick did not throw; without it a missing failure would pass
            // unnoticed.
            ADD_FAILURE() << folder.toStdString();
        } catch (const SelectionLimitException& e) {
            EXPECT_EQ(e.limit(), limit) << folder.toStdString();
            // The text keeps the base class's name although the thrown type is the derived one.
            EXPECT_TRUE(e.toString().startsWith(u"ProtocolException: "_qs));
        }
        EXPECT_TRUE(batches().isEmpty());
    }
}

TEST_F(TransferPickerTest, FromNativeCopiesNothingAndChecksPaths)
{
    const QVariantMap good{
        {u"files"_qs,
         QVariantList{QVariantMap{{u"path"_qs, u"/data/x.txt"_qs}, {u"relativePath"_qs, u"dir/x?.txt"_qs}}}},
        {u"directories"_qs, QStringList{u"dir"_qs}},
    };
    const TransferSelection selection = TransferPicker::fromNative(good);
    // "/data/x.txt" is taken as given and need not exist. Only the relative path is changed:
    // "x?.txt" becomes "x_.txt".
    EXPECT_EQ(selection.files(), QList<TransferSource>{TransferSource(u"/data/x.txt"_qs, u"dir/x_.txt"_qs)});
    EXPECT_EQ(selection.directories(), QStringList{u"dir"_qs});
    EXPECT_FALSE(QDir(outgoing).exists());

    // In turn: no directories key, files that are not a list, a path that is a number, a directory
    // that climbs out with "..", and an absolute relativePath.
    const QVariantMap bad[] = {
        {{u"files"_qs, QVariantList{}}},
        {{u"files"_qs, u"x"_qs}, {u"directories"_qs, QVariantList{}}},
        {{u"files"_qs, QVariantList{QVariantMap{{u"path"_qs, 3}, {u"relativePath"_qs, u"a"_qs}}}},
         {u"directories"_qs, QVariantList{}}},
        {{u"files"_qs, QVariantList{}}, {u"directories"_qs, QVariantList{u"../up"_qs}}},
        {{u"files"_qs, QVariantList{QVariantMap{{u"path"_qs, u"/a"_qs}, {u"relativePath"_qs, u"/etc/x"_qs}}}},
         {u"directories"_qs, QVariantList{}}},
    };
    for (const QVariantMap& map : bad)
        EXPECT_THROW(TransferPicker::fromNative(map), ProtocolException);
}

// Sets each path to "/batch/" plus the relative path, so a test can see that a rename changes the
// relative path and leaves the path alone.
TransferSelection selectionOf(QStringList files, QStringList directories, SelectionKind kind = SelectionKind::files)
{
    QList<TransferSource> sources;
    for (const QString& file : files)
        sources.append(TransferSource(u"/batch/"_qs + file, file));
    return TransferSelection(sources, directories, kind);
}

TEST(TransferSelectionTest, MergeRenamesClashingTopLevelNames)
{
    // The incoming "a.txt" becomes "a (2).txt", a name the next incoming file already has. That
    // one is therefore numbered again, to "a (2) (2).txt": names given during the merge count as
    // taken.
    const TransferSelection merged =
        selectionOf({u"a.txt"_qs}, {}).merge(selectionOf({u"a.txt"_qs, u"a (2).txt"_qs}, {}));
    EXPECT_EQ(relativePaths(merged), (QStringList{u"a.txt"_qs, u"a (2).txt"_qs, u"a (2) (2).txt"_qs}));
    EXPECT_EQ(merged.files()[2].path(), u"/batch/a (2).txt"_qs); // copies stay where they are

    const TransferSelection photos = selectionOf({u"Photos/x.jpg"_qs, u"Photos/2024/y.jpg"_qs},
                                                 {u"Photos"_qs, u"Photos/2024"_qs}, SelectionKind::folder);
    // Clashes are settled once per top-level name: the whole second tree moves under "Photos (2)",
    // while names below it, such as "2024", stay as they are.
    const TransferSelection twice = photos.merge(photos);
    EXPECT_EQ(relativePaths(twice), (QStringList{u"Photos/x.jpg"_qs, u"Photos/2024/y.jpg"_qs, u"Photos (2)/x.jpg"_qs,
                                                 u"Photos (2)/2024/y.jpg"_qs}));
    EXPECT_EQ(twice.directories(),
              (QStringList{u"Photos"_qs, u"Photos/2024"_qs, u"Photos (2)"_qs, u"Photos (2)/2024"_qs}));
    // Two folder selections merged are no longer one folder, so the kind falls back to files.
    EXPECT_EQ(twice.kind(), SelectionKind::files);
}

TEST(TransferSelectionTest, WithoutDropsEverythingAtOrBelow)
{
    // "Photos/2024b.jpg" begins with the text "Photos/2024" but does not lie below it, so matching
    // has to stop at whole path segments.
    const TransferSelection selection = selectionOf(
        {u"Photos/2024/a.jpg"_qs, u"Photos/2024b.jpg"_qs, u"Other/c.txt"_qs},
        {u"Photos"_qs, u"Photos/2024"_qs, u"Photos/2024/deep"_qs, u"Other"_qs, u"Lonely"_qs}, SelectionKind::folder);

    const TransferSelection a = selection.without(u"Photos/2024"_qs);
    EXPECT_EQ(relativePaths(a), (QStringList{u"Photos/2024b.jpg"_qs, u"Other/c.txt"_qs}));
    // "Photos" stays because 2024b.jpg is still inside it.
    EXPECT_EQ(a.directories(), (QStringList{u"Photos"_qs, u"Other"_qs, u"Lonely"_qs}));
    EXPECT_EQ(a.kind(), SelectionKind::folder);

    const TransferSelection b = a.without(u"Photos/2024b.jpg"_qs);
    // With its last file gone, "Photos" goes too. "Lonely" held no file from the start and stays,
    // so only folders emptied by the removal are dropped.
    EXPECT_EQ(b.directories(), (QStringList{u"Other"_qs, u"Lonely"_qs}));

    EXPECT_TRUE(selectionOf({u"x"_qs}, {}).without(u"x"_qs).isEmpty());
}

} // namespace
} // namespace tandelo
