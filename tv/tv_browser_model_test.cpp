/*
 * Checks the browser model against real files in temporary folders, which QTemporaryDir removes at
 * the end of each test. touch() builds the trees, and relatives() reduces sources to the names
 * they are sent under. Where names are compared the whole list is, so order counts as much as
 * content.
 */
#include "tv/tv_browser_model.h"

#include "l10n/app_localizations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

// Makes the parent folders first, then an empty file. A failed ASSERT leaves only this helper, so
// the calling test still runs on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QStringList relatives(const QList<TransferSource>& sources)
{
    QStringList r;
    for (const TransferSource& s : sources)
        r << s.relativePath();
    return r;
}

TEST(TvBrowserModelTest, RootsComeInTheirOrderAndWithTheirTitles)
{
    QTemporaryDir tmp;
    const auto texts = lookupAppLocalizations(QStringLiteral("en"));
    TvRootsAnswer answer;
    answer.internal = QStringLiteral("/storage/emulated/0");
    // The slash at the end of the first path checks that a title uses the last segment that is not
    // empty.
    answer.removable = {QStringLiteral("/storage/A1B2/"), QStringLiteral("/storage/C3")};
    const QList<TvRoot> roots = tvBrowserRoots(answer, tmp.path());
    QStringList titles;
    for (const TvRoot& r : roots)
        titles << tvRootTitle(r, *texts);
    EXPECT_EQ(titles, (QStringList{"TV storage", "USB storage (A1B2)", "USB storage (C3)", "Inbox"}));
    // Without a native side only the received folder, and only when it exists.
    EXPECT_EQ(tvBrowserRoots({}, tmp.path()), (QList<TvRoot>{{TvRootKind::received, tmp.path()}}));
    EXPECT_TRUE(tvBrowserRoots({}, tmp.filePath("missing")).isEmpty());
    EXPECT_TRUE(tvBrowserRoots({}, std::nullopt).isEmpty());
}

TEST(TvBrowserModelTest, AFolderIsSentDepthFirstWithItsOwnNameFirst)
{
    QTemporaryDir tmp;
    touch(tmp.filePath("Holiday/a.jpg"));
    touch(tmp.filePath("Holiday/Sub/b.jpg"));
    // The file's own name is not hidden; it must be missing because the folder above it is.
    touch(tmp.filePath("Holiday/.thumbnails/t.jpg"));
    touch(tmp.filePath("Holiday/.hidden.jpg"));
    QDir().mkpath(tmp.filePath("Holiday/Empty"));
    touch(tmp.filePath("outside.jpg"));
    // The target is a real, visible file, so being a link is the only reason to leave it out.
    ASSERT_TRUE(QFile::link(tmp.filePath("outside.jpg"), tmp.filePath("Holiday/link.jpg")));
    const auto sent = tvFolderSources(tmp.filePath("Holiday"));
    ASSERT_TRUE(std::holds_alternative<QList<TransferSource>>(sent));
    const QList<TransferSource>& files = std::get<QList<TransferSource>>(sent);
    // The folder Empty adds nothing here, and a folder's own files come before those of its
    // subfolders.
    EXPECT_EQ(relatives(files), (QStringList{"Holiday/a.jpg", "Holiday/Sub/b.jpg"}));
    EXPECT_EQ(files[0].path(), tmp.filePath("Holiday/a.jpg"));
    EXPECT_FALSE(files[0].mimeType());
    EXPECT_EQ(std::get<TvFolderProblem>(tvFolderSources(tmp.filePath("Holiday/Empty"))), TvFolderProblem::empty);
    // This path was never created: it lists as empty and so gives the same problem as an empty
    // folder. std::get throws if the variant holds a list instead, which fails the test.
    EXPECT_EQ(std::get<TvFolderProblem>(tvFolderSources(tmp.filePath("unreadable"))), TvFolderProblem::empty);
}

TEST(TvBrowserModelTest, FiveThousandFilesAreSentAndOneMoreIsTooMany)
{
    QTemporaryDir tmp;
    QDir().mkpath(tmp.filePath("Many/deep"));
    // 4999 files here and one in the subfolder make exactly 5000.
    for (int i = 0; i < 4999; ++i)
        touch(tmp.filePath(QStringLiteral("Many/f%1").arg(i)));
    touch(tmp.filePath("Many/deep/last"));
    const auto exact = tvFolderSources(tmp.filePath("Many"));
    ASSERT_TRUE(std::holds_alternative<QList<TransferSource>>(exact));
    EXPECT_EQ(std::get<QList<TransferSource>>(exact).size(), 5000);
    // The extra file lies in the subfolder, so the limit must hold for the whole tree. After the
    // top folder the count is 4999, and reading "deep" takes it to 5001.
    touch(tmp.filePath("Many/deep/one-more"));
    EXPECT_EQ(std::get<TvFolderProblem>(tvFolderSources(tmp.filePath("Many"))), TvFolderProblem::tooMany);
}

TEST(TvBrowserModelTest, MarkedFilesKeepTheirOrderAndNeverShareAName)
{
    // For PHOTO.jpg both "photo.jpg" and "(2) photo.jpg" are taken once case is ignored, so it
    // gets 3. Each name keeps its own case.
    EXPECT_EQ(relatives(tvMarkedSources({"/tv/Photo.JPG", "/usb/photo.jpg", "/usb/x/PHOTO.jpg", "/tv/clip.mp4"})),
              (QStringList{"Photo.JPG", "(2) photo.jpg", "(3) PHOTO.jpg", "clip.mp4"}));
}

TEST(TvBrowserModelTest, TheReceivedFolderOpensEachTransfersFolderInItsPlace)
{
    QTemporaryDir tmp;
    const QString lower = QStringLiteral("0123456789abcdef0123456789abcdef");
    touch(tmp.filePath(lower + "/clip.mp4"));
    touch(tmp.filePath("fedcba9876543210fedcba9876543210/clip.mp4"));
    // This folder and the next miss the pattern, one by its upper-case letters and one by having
    // 31 digits, so both must stay folders.
    touch(tmp.filePath(lower.toUpper() + "/kept.jpg"));
    touch(tmp.filePath(lower.left(31) + "/short.jpg"));
    touch(tmp.filePath("Zebra.txt"));
    touch(tmp.filePath("apple.txt"));
    QStringList names;
    for (const TvEntry& e : tvListing(tmp.path(), true))
        names << e.name + (e.folder ? "/" : "");
    // The 31-digit name is a prefix of the longer ones and sorts first. The two spellings of the
    // same id are equal in lower case, so upper case goes ahead by plain comparison. The
    // lower-case id and the last folder are then each replaced by their clip.mp4, and the files
    // follow.
    EXPECT_EQ(names, (QStringList{lower.left(31) + "/", lower.toUpper() + "/", "clip.mp4", "clip.mp4", "apple.txt",
                                  "Zebra.txt"}));
    // Anywhere else the same folders are plain folders.
    EXPECT_EQ(tvListing(tmp.path(), false).size(), 6);
    // Two transfers' clip.mp4 go out under two names.
    QStringList marked;
    // Picks the two clips by name; their paths differ, as each lies in its own transfer's folder.
    for (const TvEntry& e : tvListing(tmp.path(), true))
        if (e.name == "clip.mp4")
            marked << e.path;
    EXPECT_EQ(relatives(tvMarkedSources(marked)), (QStringList{"clip.mp4", "(2) clip.mp4"}));
}

} // namespace
} // namespace tandelo
