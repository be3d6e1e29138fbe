/*
 * Checks how received files are chosen and shown, from plain functions on hand-made sessions up to
 * a page driven by a recording engine. The first three tests call belongsTo, newestFirst and
 * receivedFiles directly. The last clicks a category chip, publishes a session through the engine
 * and clicks the row that appears, so engine, list and folder opener are exercised as one path.
 * Saved paths that do not exist are left out of the list, so the tests create real files in a
 * temporary folder.
 */
#include "features/files/received_files.h"

#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/transfer_tile.h"
#include "core/widgets/widgets_test_support.h"
#include "data/received_folder_opener.h"
#include "features/transfer/transfer_test_support.h"
#include "testing/async.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::file;
using testing::session;
using testing::waitUntil;
using D = TransferDirection;
using S = TransferState;

// Noon on a day of one fixed month, so sessions differ by day alone and the order does not depend
// on the clock. The day must lie in 1 to 31; other values give an invalid time.
QDateTime day(int d)
{
    return QDateTime(QDate(2026, 12, d), QTime(12, 0));
}

// Holds the temporary folder of one test. QTemporaryDir removes the folder and its contents on
// destruction, so this object has to outlive the use of the paths it hands out.
struct Files {
    QTemporaryDir dir;
    QString touch(const QString& name)
    {
        const QString path = dir.filePath(name);
        // QFile creates a file but not its parent folders, so "in/photo.jpg" needs the folder "in"
        // first.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }
};

TEST(ReceivedFilesTest, CategoriesByExtension)
{
    struct Case {
        const char* name;
        FileCategory category;
        bool belongs;
    };
    // The upper-case names show that letter case is ignored. A name without a suffix, such as
    // README, is no photo but still belongs to `all`.
    const Case cases[] = {
        {"PHOTO.JPG", FileCategory::photos, true},       {"a.heic", FileCategory::photos, true},
        {"backup.tar.gz", FileCategory::documents, false}, {"backup.tar.gz", FileCategory::all, true},
        {"README", FileCategory::photos, false},           {"README", FileCategory::all, true},
        {"clip.MKV", FileCategory::videos, true},          {"song.flac", FileCategory::music, true},
        {"notes.txt", FileCategory::documents, true},      {"notes.txt", FileCategory::music, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(belongsTo(QString::fromUtf8(c.name), c.category), c.belongs) << c.name;
}

TEST(ReceivedFilesTest, NewestFirstWithUntimedSessionsLast)
{
    const auto a = session("a", D::receive, S::completed, {file("a", 1)}, {}, 1, 0, {}, std::nullopt, day(1));
    // The invalid time counts as the epoch, so b must fall behind day 1 as well as day 3, although
    // it is passed in between them.
    const auto b = session("b", D::receive, S::completed, {file("b", 1)}, {}, 1, 0, {}, std::nullopt, QDateTime());
    const auto c = session("c", D::receive, S::completed, {file("c", 1)}, {}, 1, 0, {}, std::nullopt, day(3));
    QStringList order;
    for (const auto& s : newestFirst({a, b, c}))
        order << s.id();
    EXPECT_EQ(order, (QStringList{"c", "a", "b"}));
}

TEST(ReceivedFilesTest, WhatIsListed)
{
    Files f;
    const QString photo = f.touch("in/photo.jpg");
    const QString doc = f.touch("in/doc.pdf");
    const QString shared = f.touch("in/shared.png");
    const QString message = f.touch("in/message.txt");
    // This builds the path without creating a file, so session "new" has one saved path with
    // nothing behind it.
    const QString gone = f.dir.filePath("in/deleted.jpg");
    const QString extra = f.touch("in/extra.jpg");
    const QList<TransferSession> sessions{
        // Older session naming the shared path: it is listed under the newer one.
        session("old", D::receive, S::completed, {file("shared.png", 1)}, {}, 1, 0, {shared}, std::nullopt, day(1)),
        session("new", D::receive, S::completed,
                {file("photo.jpg", 1), file("shared.png", 1), file("deleted.jpg", 1), file("doc.pdf", 1)}, {}, 4, 0,
                {photo, shared, gone, doc}, std::nullopt, day(5)),
        session("msg", D::receive, S::completed, {file("message.txt", 1, QString::fromLatin1(kMessageMediaType))}, {},
                1, 0, {message}, std::nullopt, day(6)),
        // Fewer saved paths than files: only the first is listed.
        session("short", D::receive, S::completed, {file("extra.jpg", 1), file("never.jpg", 1)}, {}, 1, 0, {extra},
                std::nullopt, day(2)),
        session("out", D::send, S::completed, {file("sent.jpg", 1)}, {}, 1, 0, {photo}, std::nullopt, day(7)),
        session("run", D::receive, S::transferring, {file("run.jpg", 1)}, {}, 0, 0, {photo}, std::nullopt, day(8)),
        session("fail", D::receive, S::failed, {file("f.jpg", 1)}, {}, 0, 0, {photo}, std::nullopt, day(8)),
    };
    // The session id is part of each result because shared.png occurs in two sessions; the file
    // name alone would not tell which one it was listed under.
    auto names = [](const QList<ReceivedFile>& files) {
        QStringList n;
        for (const ReceivedFile& r : files)
            n << r.session.id() + "/" + r.name();
        return n;
    };
    // The sessions "run", "fail", "out" and "msg" are newer but add nothing, because of their
    // state, direction or message type, even though their saved paths exist. Then "new" (day 5)
    // gives three of its four files, "short" (day 2) gives one, and "old" (day 1) gives none.
    EXPECT_EQ(names(receivedFiles(sessions, FileCategory::all)),
              (QStringList{"new/photo.jpg", "new/shared.png", "new/doc.pdf", "short/extra.jpg"}));
    EXPECT_EQ(names(receivedFiles(sessions, FileCategory::photos)),
              (QStringList{"new/photo.jpg", "new/shared.png", "short/extra.jpg"}));
    EXPECT_EQ(names(receivedFiles(sessions, FileCategory::documents)), QStringList{"new/doc.pdf"});
    EXPECT_TRUE(receivedFiles(sessions, FileCategory::music).isEmpty());
}

TEST(ReceivedFilesTest, ThePageFollowsTheEngineAndOpensTheFolderOfARow)
{
    Files f;
    const QString photo = f.touch("in/photo.jpg");
    auto engine = std::make_shared<testing::RecordingEngine>();
    testing::ScreenHarness h(testing::withEngine(engine));
    h.showActive();
    QuickAccess quick(h.ctx());
    ASSERT_EQ(quick.chips().size(), 5);
    EXPECT_EQ(quick.chips().first()->accessibleName(), "Photos");
    quick.chips().first()->click();
    auto* page = qobject_cast<ReceivedFilesPage*>(h.ctx().navigator().top()->content());
    ASSERT_TRUE(page);
    // isVisibleTo asks whether the widget would show along with the page, so the check does not
    // depend on the page being on screen.
    EXPECT_TRUE(page->emptyState()->isVisibleTo(page));
    engine->publish({session("s", D::receive, S::completed, {file("photo.jpg", 1)}, {}, 1, 0, {photo})});
    // The row may appear some time after publish returns, so the test polls for it.
    ASSERT_TRUE(waitUntil([&] { return page->rows().size() == 1; }));
    EXPECT_FALSE(page->emptyState()->isVisibleTo(page));

    // The opener is a script that records its argument; a failing one gives the snack bar. The
    // record is written beside its name and moved there, so it is whole once it exists.
    const QString log = f.dir.filePath("opened");
    const QString script = f.dir.filePath("opener.sh");
    QFile s(script);
    s.open(QIODevice::WriteOnly);
    // A single arg call replaces each %1 with the log path.
    s.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1.part' && mv '%1.part' '%1'\n").arg(log).toUtf8());
    // Closing flushes the script and ends write access; Linux refuses to execute a file that is
    // still open for writing.
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The program is set through static calls and so is shared by the whole process; the earlier
    // value is kept to be put back after the last click.
    const QString before = ReceivedFolderOpener::program();
    ReceivedFolderOpener::setProgram(script);
    page->rows().first()->click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(log); }));
    QFile l(log);
    l.open(QIODevice::ReadOnly);
    // The opener receives the folder of the photo, not the photo itself. trimmed() drops the
    // newline that echo adds.
    EXPECT_EQ(QString::fromUtf8(l.readAll()).trimmed(), QFileInfo(photo).path());
    ReceivedFolderOpener::setProgram(f.dir.filePath("no-such-opener"));
    page->rows().first()->click();
    ASSERT_TRUE(waitUntil([&] { return h.ctx().snackBars().currentText() == "Could not open the folder."; }));
    ReceivedFolderOpener::setProgram(before);

    // Keyboard: the back button closes the page.
    page->backButton()->click();
    ASSERT_TRUE(waitUntil([&] { return h.ctx().navigator().depth() == 0; }));
}

} // namespace
} // namespace tandelo
