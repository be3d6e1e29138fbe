/*
 * Checks that the licence list is built lazily and only once, that the SMB notice leads it with
 * the expected layout and full text, and that the version it names matches both the loaded library
 * and the installed smbclient tool. The registry is shared by the whole process, so each test
 * resets it before use and again at its end.
 */
#include "app/native_licenses.h"

#include "data/nas/smb_client.h"

#include <QProcess>

#include <QFile>

#include <gtest/gtest.h>

using namespace tandelo;

TEST(NativeLicenses, TheSmbLibraryComesFirstWithTheFullGplText)
{
    LicenseRegistry::reset();
    int runs = 0;
    // Added first to count the runs; its empty list leaves the SMB notice as the first entry.
    LicenseRegistry::addLicense([&] {
        ++runs;
        return QList<LicenseEntry>{};
    });
    registerNativeLicenses();
    registerNativeLicenses(); // adds nothing more
    EXPECT_EQ(runs, 0);       // nothing is produced before the list is read

    const QList<LicenseEntry> entries = LicenseRegistry::licenses();
    EXPECT_EQ(runs, 1);
    ASSERT_FALSE(entries.isEmpty());
    const LicenseEntry& smb = entries.first();
    EXPECT_EQ(smb.packages, QStringList{QStringLiteral("libsmbclient")});
    const QStringList lines = smb.text.split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Tandelo uses libsmbclient ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(
        " for network storage, as a separate shared library under the GNU General Public License 3 or later.")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Source code: https://")));
    EXPECT_TRUE(lines[2].isEmpty());
    // Read from the source tree, not the resources, so the compiled-in copy is compared with the
    // original file.
    QFile gpl(QStringLiteral(TANDELO_SOURCE_DIR "/assets/licenses/GPL-3.txt"));
    ASSERT_TRUE(gpl.open(QIODevice::ReadOnly));
    EXPECT_TRUE(smb.text.endsWith(QString::fromUtf8(gpl.readAll())));
    EXPECT_TRUE(smb.text.contains(
        QStringLiteral("GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007")));

    // Every notice carries a licence text, and reading again runs nothing again.
    for (const LicenseEntry& entry : entries)
        EXPECT_GT(entry.text.size(), 500) << entry.packages.join(u',').toStdString();
    EXPECT_EQ(LicenseRegistry::licenses().size(), entries.size());
    EXPECT_EQ(runs, 1);
    LicenseRegistry::reset();
}

TEST(NativeLicenses, TheSmbNoticeNamesTheLibraryThatTheConnectionsLoad)
{
    // The command-line client comes from the same Samba build as the library.
    QProcess tool;
    tool.start(QStringLiteral("smbclient"), {QStringLiteral("--version")});
    // Also false when the tool cannot be started, so the test fails rather than skips without
    // smbclient.
    ASSERT_TRUE(tool.waitForFinished(10000));
    // The tool prints "Version " before the number; what remains can be compared with the
    // library's own string.
    const QString packaged = QString::fromUtf8(tool.readAllStandardOutput()).trimmed().remove(QStringLiteral("Version "));
    ASSERT_FALSE(packaged.isEmpty());
    EXPECT_EQ(SmbLibrary::get().version(), packaged);
    EXPECT_TRUE(SmbLibrary::get().path().endsWith(QStringLiteral("libsmbclient.so.0"))) << SmbLibrary::get().path().toStdString();

    // Starts from an empty registry, so the notice is composed anew by this test's own read.
    LicenseRegistry::reset();
    registerNativeLicenses();
    const QList<LicenseEntry> entries = LicenseRegistry::licenses();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.first().text.startsWith(QStringLiteral("Tandelo uses libsmbclient %1 for network storage").arg(packaged)))
        << entries.first().text.left(200).toStdString();
    LicenseRegistry::reset();
}
