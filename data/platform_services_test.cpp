/*
 * Checks two helpers that deal with the host system: one gives back a saved folder if it can still
 * be used and wraps a folder question, the other hands a folder to an external program. The tests
 * use real files in temporary folders and run each coroutine to its end with runTask. The opener's
 * program is a static setting, so the test that replaces it reads the old value first and puts it
 * back at the end.
 */
#include "data/received_folder_opener.h"
#include "data/system_save_folder_picker.h"

#include "testing/async.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;

TEST(SystemSaveFolderPicker, RestoreGivesOnlyFoldersThatStillExist)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("In"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const SystemSaveFolderPicker picker;
    EXPECT_EQ(picker.restore(folder), folder);
    EXPECT_EQ(picker.restore(file.fileName()), std::nullopt);
    EXPECT_EQ(picker.restore(QStringLiteral("In")), std::nullopt); // relative
    EXPECT_EQ(picker.restore(QString()), std::nullopt);
    // The token accepted above is refused once its folder is gone, so restore has to look at the
    // disk on every call.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(picker.restore(folder), std::nullopt);
}

TEST(SystemSaveFolderPicker, ChoiceGivesThePathAsToken)
{
    std::optional<QString> answer = QStringLiteral("/srv/received");
    // The lambda captures answer by reference, so the reset below changes what this same picker
    // gets on its second call.
    const SystemSaveFolderPicker picker([&]() -> QCoro::Task<std::optional<QString>> { co_return answer; });
    EXPECT_EQ(runTask(picker.choose()),
              (SaveFolderChoice{QStringLiteral("/srv/received"), QStringLiteral("/srv/received")}));
    answer.reset();
    EXPECT_EQ(runTask(picker.choose()), std::nullopt);
}

TEST(ReceivedFolderOpener, CreatesAMissingFolderThenStartsTheOpenerWithIt)
{
    QTemporaryDir dir;
    // A stand-in opener that checks the folder exists when it runs and records its arguments.
    const QString script = dir.filePath(QStringLiteral("opener.sh"));
    const QString record = dir.filePath(QStringLiteral("record.txt"));
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // The record is written only if the folder exists when the script runs. "$#" is the argument
    // count: the folder name has a space, so a path split there would give 2 instead of 1. The
    // script ends with code 3, yet the open call is expected to finish without an exception.
    s.write(QStringLiteral("#!/bin/sh\n[ -d \"$1\" ] && echo \"$# $1\" > '%1'\nexit 3\n").arg(record).toUtf8());
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString previous = ReceivedFolderOpener::program();
    ReceivedFolderOpener::setProgram(script);

    const QString folder = dir.filePath(QStringLiteral("Tandelo/Received files"));
    runTask(ReceivedFolderOpener::open(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Read as soon as the task ends, so the script must have done its work by then.
    QFile r(record);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(r.readAll()).trimmed(), QStringLiteral("1 ") + folder);

    ReceivedFolderOpener::setProgram(dir.filePath(QStringLiteral("no-such-opener")));
    // The folder exists since the call above, which leaves starting the program as the step that
    // fails.
    EXPECT_THROW(runTask(ReceivedFolderOpener::open(folder)), FolderOpenException);
    // A folder that cannot be made: a file is in the way.
    EXPECT_THROW(runTask(ReceivedFolderOpener::open(script + QStringLiteral("/sub"))), FolderOpenException);
    ReceivedFolderOpener::setProgram(previous);
}
