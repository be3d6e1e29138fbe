#include "data/cloud/cloud_test_support.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"
#include "testing/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;

namespace {

const QString user = QStringLiteral("ann");
const QString password = QStringLiteral("s3cret pass");

std::optional<CloudItem> cloudNamed(CloudHarness& h, const CloudAccount& account, const QString& name)
{
    for (const CloudItem& item : runTask(h.service->list(account, std::nullopt)))
        if (item.name() == name)
            return item;
    return std::nullopt;
}

QByteArray randomContent(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + i / 4096) & 0xff);
    return bytes;
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

} // namespace

TEST(NasCloudCopy, WebDavAndTheCloudExchangeFilesThroughATemporaryFileThatNeverStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestCertificate certificate = TestCertificate::make(dir.path(), QStringLiteral("server"));
    QString why;
    const auto server = RcloneWebDav::start(dir.path(), certificate, user, password, &why);
    NAS_REQUIRE(server != nullptr, why.toStdString());

    CloudHarness h;
    const CloudAccount dropbox = h.connect(CloudProvider::dropbox);
    const CloudAccount google = h.connect(CloudProvider::google);
    NasService::Options options;
    options.temporaryFolder = dir.filePath(QStringLiteral("private"));
    options.cloud = std::shared_ptr<CloudService>(h.service.get(), [](CloudService*) {});
    NasService nas(std::make_unique<InMemorySecretStore>(), options);
    const NasAccount account = runTask(nas.save(
        NasAccount(newId(), QStringLiteral("Test"), NasProtocol::webdav, QStringLiteral("127.0.0.1"), server->port(), user,
                   {}, {}, {}, certificate.opensslFingerprint()),
        password));

    // NAS to cloud: the file lands in the drive's top folder under its name.
    const QByteArray bytes = randomContent(9 * 1024 * 1024 + 5);
    writeFile(server->root() + QStringLiteral("/report.bin"), bytes);
    server->adopt();
    NasOperation toCloud;
    runTask(nas.copyNasToCloud(account, NasItem(QStringLiteral("report.bin"), QStringLiteral("/report.bin"), false,
                                                bytes.size(), QString()),
                               dropbox, toCloud),
            std::chrono::seconds(60));
    EXPECT_EQ(toCloud.done(), bytes.size());
    const auto stored = cloudNamed(h, dropbox, QStringLiteral("report.bin"));
    ASSERT_TRUE(stored);
    CloudOperation check;
    const QString back = runTask(h.service->download(dropbox, *stored, check));
    EXPECT_EQ(readFile(back), bytes);
    QFile::remove(back);

    // Cloud to NAS: a Google document arrives as its PDF at the target path.
    h.standin.seed({{"provider", "google"}, {"files", {"Plan"}}, {"mimeType", "application/vnd.google-apps.document"}});
    const auto plan = cloudNamed(h, google, QStringLiteral("Plan"));
    ASSERT_TRUE(plan);
    NasOperation toNas;
    runTask(nas.copyCloudToNas(google, *plan, account, QStringLiteral("/Plan.pdf"), toNas), std::chrono::seconds(60));
    EXPECT_TRUE(readFile(server->root() + QStringLiteral("/Plan.pdf")).startsWith("%PDF-"));

    // A cancel on either side ends as NasCancelled and leaves nothing anywhere.
    NasOperation cancelled;
    cancelled.cancel();
    EXPECT_THROW(runTask(nas.copyCloudToNas(dropbox, *stored, account, QStringLiteral("/again.bin"), cancelled)),
                 NasCancelled);
    EXPECT_FALSE(QFile::exists(server->root() + QStringLiteral("/again.bin")));
    h.standin.faults({{"upload_full", true}});
    NasOperation full;
    EXPECT_THROW(runTask(nas.copyNasToCloud(account, NasItem(QStringLiteral("report.bin"), QStringLiteral("/report.bin"),
                                                             false, bytes.size(), QString()),
                                            google, full)),
                 CloudStorageFull);
    EXPECT_FALSE(cloudNamed(h, google, QStringLiteral("report.bin")));
    EXPECT_EQ(filesIn(options.temporaryFolder), QStringList());
    EXPECT_EQ(filesIn(h.service->temporaryFolder()), QStringList());
}
