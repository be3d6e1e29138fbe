/*
 * Runs placement on real temporary folders: entries are staged, placed, and then looked for on
 * disk in both the staging and the save folder. A replaceable rename plays the part of a second
 * file system or of a program that takes a name first, so these cases can be tested on one disk.
 * One further test copies to a real second file system and is skipped where there is none.
 */
#include "net/placement.h"

#include "net/file_ops.h"
#include "testing/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace tandelo {
namespace {

using testing::readFile;
using testing::writeFile;

// Two paths with the same device number lie on the same file system. A path that stat cannot read
// gives dev_t(-1).
dev_t deviceOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

class PlacementTest : public ::testing::Test {
protected:
    // The replacement is held in a global, so one left behind would act in later tests, and one of
    // them refers to a local variable of its test. An empty function brings back the real rename.
    void TearDown() override { Placement::setRenameForTesting({}); }

    // A staging folder holding one received file `name` with `bytes`.
    QString stage(const QString& name, const QByteArray& bytes)
    {
        // The counter gives every call its own folder: staging1, staging2 and so on. The name may
        // contain slashes; writeFile makes the folders above the file.
        const QString staging = root.filePath(QStringLiteral("staging%1").arg(++stagings));
        writeFile(staging + u'/' + name, bytes);
        return staging;
    }

    QTemporaryDir root;
    // Built from root, so it must be declared after it. This is only a path: the folder does not
    // exist until a test or placeInto makes it.
    QString save = root.filePath(QStringLiteral("save"));
    int stagings = 0;
};

TEST_F(PlacementTest, RepeatedNamesCountUpAndNothingIsReplaced)
{
    const QStringList expected{u"a.txt"_qs, u"a (1).txt"_qs, u"a (2).txt"_qs};
    for (int i = 0; i < 3; ++i) {
        // The content is the number of the round, so the last loop can tell which file ended up
        // under which name.
        const QString staging = stage(QStringLiteral("a.txt"), QByteArray::number(i));
        const PlacedEntries placed = Placement::placeInto(staging, save);
        ASSERT_EQ(placed.size(), 1);
        EXPECT_EQ(placed.value(u"a.txt"_qs), save + u'/' + expected[i]);
        EXPECT_TRUE(QDir(staging).isEmpty());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readFile(save + u'/' + expected[i]), QByteArray::number(i));
}

TEST_F(PlacementTest, FreeNames)
{
    QDir().mkpath(save);
    writeFile(save + u"/archive.tar.gz"_qs, "x");
    writeFile(save + u"/README"_qs, "x");
    writeFile(save + u"/_.env"_qs, "x");
    QDir().mkpath(save + u"/photos.2024"_qs);
    struct Case {
        QString name;
        bool folder;
        QString expected;
    };
    // A folder's name is not split at its dot, so the counter follows "photos.2024". ".env" first
    // becomes "_.env", which is taken; its last dot then splits it into "_" and ".env", giving "_
    // (1).env". Only the last extension counts, hence "archive.tar (1).gz".
    const Case cases[] = {
        {u"photos.2024"_qs, true, u"photos.2024 (1)"_qs}, {u".env"_qs, false, u"_ (1).env"_qs},
        {u".profile"_qs, false, u"_.profile"_qs},         {u"archive.tar.gz"_qs, false, u"archive.tar (1).gz"_qs},
        {u"README"_qs, false, u"README (1)"_qs},          {u"new.txt"_qs, false, u"new.txt"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Placement::freeName(save, c.name, c.folder), save + u'/' + c.expected) << c.name.toStdString();
    // Trailing slashes are cut off first, so the result holds a single separator.
    EXPECT_EQ(Placement::freeName(save + u"//"_qs, u"README"_qs, false), save + u"/README (1)"_qs);
}

TEST_F(PlacementTest, DanglingLinkCountsAsTaken)
{
    QDir().mkpath(save);
    // The link points to nothing, so a check that followed links would call the name free.
    // entryType reports the link itself, and the counter moves on.
    ASSERT_EQ(::symlink("/nonexistent/target", QFile::encodeName(save + u"/a.txt"_qs).constData()), 0);
    const QString staging = stage(QStringLiteral("a.txt"), "data");
    const PlacedEntries placed = Placement::placeInto(staging, save);
    EXPECT_EQ(placed.value(u"a.txt"_qs), save + u"/a (1).txt"_qs);
    EXPECT_EQ(fileops::entryType(save + u"/a.txt"_qs), fileops::EntryType::link);
}

TEST_F(PlacementTest, FoldersMoveWholeAndEmptyFoldersToo)
{
    const QString staging = stage(QStringLiteral("Photos/2024/x.jpg"), "jpg");
    QDir().mkpath(staging + u"/Empty"_qs);
    writeFile(staging + u"/note.txt"_qs, "n");
    const PlacedEntries placed = Placement::placeInto(staging, save);
    // Photos, Empty and note.txt: the map names top-level entries only, so x.jpg is not listed by
    // itself.
    EXPECT_EQ(placed.size(), 3);
    EXPECT_EQ(placed.value(u"Photos"_qs), save + u"/Photos"_qs);
    EXPECT_EQ(readFile(save + u"/Photos/2024/x.jpg"_qs), "jpg");
    EXPECT_TRUE(QFileInfo(save + u"/Empty"_qs).isDir());
    EXPECT_TRUE(QDir(staging).isEmpty());
}

TEST_F(PlacementTest, SaveFolderOnAnotherFileSystemIsCopiedAndStagedCopiesDeleted)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/placement-XXXXXX"));
    // On a single file system the rename would succeed and the copy would never run, so the test
    // would prove nothing.
    if (!other.isValid() || deviceOf(other.path()) == deviceOf(root.path()))
        GTEST_SKIP() << "no second file system here";
    const QString target = other.filePath(QStringLiteral("save"));
    const QString staging = stage(QStringLiteral("dir/sub/b.bin"), QByteArray(3 << 20, 'b'));
    writeFile(staging + u"/a.txt"_qs, "a");
    QDir().mkpath(staging + u"/dir/empty"_qs);
    // Group read is set explicitly, so the permission check below does not depend on the umask of
    // the test run.
    ASSERT_EQ(::chmod(QFile::encodeName(staging + u"/a.txt"_qs).constData(), 0640), 0);

    const PlacedEntries placed = Placement::placeInto(staging, target);
    EXPECT_EQ(placed, (PlacedEntries{{u"a.txt"_qs, target + u"/a.txt"_qs}, {u"dir"_qs, target + u"/dir"_qs}}));
    EXPECT_EQ(readFile(target + u"/a.txt"_qs), "a");
    EXPECT_EQ(readFile(target + u"/dir/sub/b.bin"_qs), QByteArray(3 << 20, 'b'));
    EXPECT_TRUE(QFileInfo(target + u"/dir/empty"_qs).isDir());
    EXPECT_EQ(QFileInfo(target + u"/a.txt"_qs).permissions() & QFile::ReadGroup, QFile::ReadGroup);
    EXPECT_TRUE(QDir(staging).isEmpty());
}

TEST_F(PlacementTest, FailedCopyLeavesNothingInTheSaveFolderAndKeepsTheEntryStaged)
{
    // EXDEV makes move fall back to copying for every entry, although both folders are on the same
    // disk.
    Placement::setRenameForTesting(
        [](const QString& from, const QString& to) { fileops::fail("cannot rename", EXDEV, from, to); });
    // The staged tree fits within PATH_MAX; under the longer save folder path it does not, so the
    // copy fails part-way through.
    const QString staging = stage(QStringLiteral("ok.txt"), "fine");
    QString deep = staging + u"/deep"_qs;
    const QString segment(200, u'd');
    // Each round adds 201 characters. Starting from 40, for example, 20 rounds give 40 + 20 * 201
    // = 4060, just under Linux's PATH_MAX of 4096.
    while (deep.size() < 3900)
        deep += u'/' + segment;
    writeFile(staging + u"/deep/first.txt"_qs, "first");
    QDir().mkpath(deep);
    writeFile(deep + u"/last.txt"_qs, "last");
    // This path is 594 characters longer than the staging folder's (602 against 8 below root), so
    // 4060 would become 4654 and the copy must fail.
    const QString target = root.filePath(QString(200, u's') + u'/' + QString(200, u't') + u'/' + QString(200, u'u'));

    const PlacedEntries placed = Placement::placeInto(staging, target);
    // ok.txt is placed all the same: an entry that fails does not stop the others.
    EXPECT_EQ(placed, (PlacedEntries{{u"ok.txt"_qs, target + u"/ok.txt"_qs}}));
    // What was already copied of the tree, such as its top folder, has been removed again.
    EXPECT_EQ(fileops::entryType(target + u"/deep"_qs), fileops::EntryType::missing);
    EXPECT_EQ(readFile(deep + u"/last.txt"_qs), "last");
    EXPECT_EQ(readFile(staging + u"/deep/first.txt"_qs), "first");
}

TEST_F(PlacementTest, NameTakenBetweenTestAndMoveIsNotReplaced)
{
    int calls = 0;
    // On the first call the name is taken just before the real rename, which then fails with
    // file_exists. placeInto asks freeName again, gets "a (1).txt", and the second call goes
    // through.
    Placement::setRenameForTesting([&](const QString& from, const QString& to) {
        if (calls++ == 0)
            writeFile(to, "someone else"); // another program wins the race
        fileops::renameNoReplace(from, to);
    });
    const QString staging = stage(QStringLiteral("a.txt"), "ours");
    const PlacedEntries placed = Placement::placeInto(staging, save);
    EXPECT_EQ(placed.value(u"a.txt"_qs), save + u"/a (1).txt"_qs);
    EXPECT_EQ(readFile(save + u"/a.txt"_qs), "someone else");
    EXPECT_EQ(readFile(save + u"/a (1).txt"_qs), "ours");
}

TEST_F(PlacementTest, SaveFolderThatCannotBeCreatedPlacesNothing)
{
    // A plain file stands where a parent folder is needed, so creating the target fails before the
    // staging folder is even listed.
    writeFile(root.filePath(QStringLiteral("plain")), "file");
    const QString staging = stage(QStringLiteral("a.txt"), "a");
    EXPECT_TRUE(Placement::placeInto(staging, root.filePath(QStringLiteral("plain/save"))).isEmpty());
    EXPECT_EQ(readFile(staging + u"/a.txt"_qs), "a");
}

TEST_F(PlacementTest, EveryMovedEntryIsJournaledAsSoonAsItIsInPlace)
{
    const QString staging = stage(QStringLiteral("a.txt"), "a");
    writeFile(staging + u"/b/c.txt"_qs, "c");
    const QString journal = root.filePath(QStringLiteral("journal"));
    // placeInto opens the journal without creating it, so it must exist beforehand; appending
    // keeps this first line.
    writeFile(journal, "{\"target\":null}\n");
    const PlacedEntries placed = Placement::placeInto(staging, save, journal);
    QStringList lines = QString::fromUtf8(readFile(journal)).split(u'\n', Qt::SkipEmptyParts);
    // The first line plus one each for a.txt and b; c.txt moves inside b and gets no line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.takeFirst(), u"{\"target\":null}"_qs);
    // Sorted so that the check does not depend on the order in which the entries were moved.
    lines.sort();
    EXPECT_EQ(lines, (QStringList{u"{\"name\":\"a.txt\",\"path\":\"%1/a.txt\"}"_qs.arg(save),
                                  u"{\"name\":\"b\",\"path\":\"%1/b\"}"_qs.arg(save)}));
    EXPECT_EQ(placed.size(), 2);
}

} // namespace
} // namespace tandelo
