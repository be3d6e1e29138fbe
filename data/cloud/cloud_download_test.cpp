/*
 * Drives CloudService's downloads through a CloudHarness, whose standin plays the providers,
 * injects faults and logs the requests it gets. A typical test connects an account, seeds a file,
 * lists it to get the CloudItem, sets faults or clears the log, and then downloads. The order
 * matters: faults set earlier would also hit the listing, and a log not cleared would still hold
 * the requests of the setup. Results are judged by the bytes, the exceptions, the log and what is
 * left in the temporary folder.
 */
#include "data/cloud/cloud_service.h"

#include "data/cloud/cloud_test_support.h"
#include "net/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tandelo;
using namespace tandelo::testing;
using nlohmann::json;

namespace {

std::string providerName(CloudProvider provider) { return cloudProviderName(provider).toStdString(); }

// Text whose every line says where it is, so a misplaced or repeated piece shows.
std::string numberedText(int lines)
{
    std::string out;
    for (int i = 0; i < lines; ++i)
        out += "line " + std::to_string(i) + " of the report\n";
    return out;
}

// A file that cannot be opened reads as empty, so a missing download shows up as a content
// mismatch.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The reference points into the list. Callers that pass a temporary list must copy the item within
// the same expression, as the tests here do.
const CloudItem& named(const QList<CloudItem>& items, const QString& name)
{
    for (const CloudItem& item : items)
        if (item.name() == name)
            return item;
    throw std::runtime_error("no such item: " + name.toStdString());
}

// Hidden files count too, so a leftover with a leading dot would not go unnoticed.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// A consumer that falls behind after every `step` bytes it took, for `pause`.
QCoro::Task<void> fallBehind(qint64& taken, qint64 step, std::chrono::milliseconds pause, int& pauses)
{
    // Runs after a piece was handed on; below the step it returns without waiting.
    if (taken < step)
        co_return;
    // Starts again from zero, so what was taken beyond the step is not carried over to the next
    // pause.
    taken = 0;
    ++pauses;
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(pause);
    co_await qCoro(wait).waitForTimeout();
}

} // namespace

// A consumer that falls behind holds the download back, long enough for every buffer between it
// and the drive to fill, and the download reads on as soon as it catches up: what waited was not
// the drive's silence.
TEST(CloudDownload, AConsumerThatFallsBehindHoldsTheDownloadBackAndItReadsOn)
{
    CloudHarness h;
    h.configure([](CloudSettings& s) { s.downloadSilenceLimit = std::chrono::seconds(2); });
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    // Ten times the 4 MiB that the transport lets the socket hold, so the transfer cannot simply
    // finish in the buffer during a pause.
    const qint64 size = 40 * 1024 * 1024;
    h.standin.seed({{"provider", "dropbox"}, {"files", {"big.bin"}}, {"size", size}});
    const CloudItem item = named(runTask(h.service->list(account, std::nullopt)), QStringLiteral("big.bin"));
    CloudOperation whole;
    // A plain download with no pauses supplies the bytes to compare with. Its file is removed, so
    // the folder check at the end sees what downloadTo alone leaves.
    const QString path = runTask(h.service->download(account, item, whole), std::chrono::seconds(60));
    const QByteArray expected = readAll(path);
    QFile::remove(path);
    ASSERT_EQ(expected.size(), size);

    QByteArray arrived;
    // Shared by the two hooks below: write adds to it, and fallBehind compares it with the step
    // and resets it.
    qint64 taken = 0;
    int pauses = 0;
    CloudStreamTarget target;
    target.write = [&](const QByteArray& piece) {
        arrived += piece;
        taken += piece.size();
    };
    // Each pause outlasts the silence limit: only a wait that is not the drive's may take it.
    target.drained = [&] { return fallBehind(taken, 8 * 1024 * 1024, std::chrono::milliseconds(2500), pauses); };
    CloudOperation operation;
    runTask(h.service->downloadTo(account, item, target, operation), std::chrono::seconds(60));
    // A piece is at most 1 MiB, so a pause comes after 8 to just under 9 MiB. Four pauses use up
    // less than 36 of the 40 MiB; a fifth would need all five steps to be met without a byte over.
    EXPECT_EQ(pauses, 4);
    EXPECT_TRUE(arrived == expected);
    EXPECT_EQ(filesIn(h.service->temporaryFolder()), QStringList());
}

TEST(CloudDownload, EachProviderStreamsTheFileIntoThePrivateFolder)
{
    const std::string content = numberedText(120'000);  // about 3 MiB: many pieces
    for (const CloudProvider provider : {CloudProvider::dropbox, CloudProvider::onedrive, CloudProvider::google}) {
        SCOPED_TRACE(providerName(provider));
        CloudHarness h;
        const CloudAccount account = h.connect(provider);
        h.standin.seed({{"provider", providerName(provider)}, {"files", {"Report é.txt"}}, {"content", content}});
        const CloudItem item = named(runTask(h.service->list(account, std::nullopt)), QStringLiteral("Report é.txt"));
        // Drops the requests of connecting and listing, so the counts below cover the download
        // alone.
        h.standin.control("/log/clear");

        CloudOperation operation;
        int progress = 0;
        operation.onProgress = [&] { ++progress; };
        const QString path = runTask(h.service->download(account, item, operation));

        EXPECT_EQ(readAll(path).toStdString(), content);
        EXPECT_EQ(QFileInfo(path).path(), h.service->temporaryFolder());
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("tandelo-cloud-")));
        EXPECT_TRUE(QFileInfo(path).fileName().endsWith(QStringLiteral("-Report é.txt")));
        // lstat does not follow a symbolic link, so the mode checked is that of the folder entry
        // itself. 0700 means that its owner alone can list or enter it.
        struct stat folder {};
        ASSERT_EQ(::lstat(QFile::encodeName(h.service->temporaryFolder()).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(operation.done(), qint64(content.size()));
        EXPECT_EQ(operation.total(), qint64(content.size()));
        // More than one report shows that progress follows the pieces and is not just a final
        // total.
        EXPECT_GT(progress, 1);

        const json log = h.standin.log();
        if (provider == CloudProvider::onedrive) {
            // Graph's content address redirects to a pre-authenticated one on another host.
            ASSERT_EQ(log.size(), 2u) << log.dump();
            EXPECT_EQ(log[0].at("host"), "microsoft-graph");
            EXPECT_TRUE(log[0].at("headers").contains("authorization"));
            EXPECT_EQ(log[1].at("host"), "onedrive-files");
            EXPECT_FALSE(log[1].at("headers").contains("authorization"));
        } else if (provider == CloudProvider::dropbox) {
            ASSERT_EQ(log.size(), 1u) << log.dump();
            // In the raw string the escape is six plain characters, which is what the header must
            // carry in place of é.
            EXPECT_EQ(log[0].at("headers").at("dropbox-api-arg"), R"({"path":"/report \u00e9.txt"})");
        }
        QFile::remove(path);
    }
}

TEST(CloudDownload, AGoogleDocumentArrivesAsItsPdfExportThroughFiveRedirects)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::google);
    h.standin.seed({{"provider", "google"}, {"files", {"Plan"}}, {"mimeType", "application/vnd.google-apps.document"}});
    const CloudItem item = named(runTask(h.service->list(account, std::nullopt)), QStringLiteral("Plan"));
    ASSERT_TRUE(item.isGoogleDocument());
    // Exactly the number downloadTo allows: five redirects and the final answer make the six
    // requests counted below.
    h.standin.faults({{"download_redirects", 5}});
    CloudOperation operation;
    const QString path = runTask(h.service->download(account, item, operation));
    EXPECT_TRUE(path.endsWith(QStringLiteral("-Plan.pdf")));
    EXPECT_TRUE(readAll(path).startsWith("%PDF-"));
    // Every hop stays on the same host and keeps the token.
    const auto hops = h.standin.requests(CloudHost::googleApi, "/drive/v3/files/" + item.id().toStdString() + "/export");
    ASSERT_EQ(hops.size(), 6u);
    EXPECT_TRUE(hops.back().at("headers").contains("authorization"));
}

// Whatever ends a download early, the temporary file is gone.
TEST(CloudDownload, AFailureOrACancelLeavesNoFile)
{
    // cutOff and network differ in who notices. In the first the answer ends properly after 600
    // bytes and downloadTo misses the rest of the listed 1000; in the second the connection ends
    // inside the body and the transport throws.
    enum Expect { cutOff, redirects, notFound, timeout, network, cancelled };
    struct Case {
        const char* what;
        CloudProvider provider;
        json faults;
        Expect expect;
    } cases[] = {
        {"body shorter than the file", CloudProvider::google, {{"download_truncate", 600}}, cutOff},
        {"connection dropped mid-body", CloudProvider::dropbox, {{"download_drop_after", 600}}, network},
        {"six redirects", CloudProvider::google, {{"download_redirects", 6}}, redirects},
        {"silence between pieces", CloudProvider::onedrive, {{"download_stall", {{"after", 300}, {"seconds", 5}}}}, timeout},
        {"no headers in time", CloudProvider::google, {{"download_header_delay", 5}}, timeout},
        {"missing file", CloudProvider::google, json::object(), notFound},
        {"cancelled before the first piece", CloudProvider::dropbox, json::object(), cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloudHarness h;
        // Both limits lie well below the 5 seconds of the stall and the header delay, so these two
        // cases end by the limit and not by the data arriving after all.
        h.configure([](CloudSettings& s) {
            s.downloadHeaderLimit = std::chrono::milliseconds(1500);
            s.downloadSilenceLimit = std::chrono::milliseconds(1500);
        });
        const CloudAccount account = h.connect(c.provider);
        h.standin.seed({{"provider", providerName(c.provider)}, {"files", {"data.bin"}}, {"size", 1000}});
        CloudItem item = named(runTask(h.service->list(account, std::nullopt)), QStringLiteral("data.bin"));
        // Replaced after the listing, which would not return an id that does not exist.
        if (c.expect == notFound)
            item = CloudItem(QStringLiteral("1nosuchfile"), QStringLiteral("data.bin"), false, 1000);
        h.standin.faults(c.faults);
        CloudOperation operation;
        if (c.expect == cancelled)
            operation.cancel();  // seen at the first piece, once the request is answered

        auto run = [&] { runTask(h.service->download(account, item, operation)); };
        switch (c.expect) {
        case cutOff:
        case redirects:
        case notFound: {
            const QString message = c.expect == cutOff      ? QStringLiteral("Download was cut off.")
                                    : c.expect == redirects ? QStringLiteral("Download failed (302).")
                                                            : QStringLiteral("Download failed (404).");
            // Caught by hand because these three share one exception type and differ only in the
            // message.
            try {
                run();
                ADD_FAILURE() << "no failure";
            } catch (const CloudException& e) {
                EXPECT_EQ(e.message(), message);
            }
            break;
        }
        case timeout:
            EXPECT_THROW(run(), TimeoutException);
            break;
        case network:
            EXPECT_THROW(run(), NetworkException);
            break;
        case cancelled:
            EXPECT_THROW(run(), CloudCancelled);
            break;
        }
        // The file is created before the request is sent, so in each of these cases there was one
        // to remove.
        EXPECT_EQ(filesIn(h.service->temporaryFolder()), QStringList());
    }
}

TEST(CloudDownload, AFolderIsRefusedBeforeAnythingIsSent)
{
    // The log is cleared after connecting and must still be empty at the end: the refusal comes
    // before a token is asked for.
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    h.standin.control("/log/clear");
    CloudOperation operation;
    try {
        runTask(h.service->download(account, CloudItem(QStringLiteral("/a"), QStringLiteral("a"), true, 0), operation));
        ADD_FAILURE() << "no failure";
    } catch (const CloudException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Select a file."));
    }
    EXPECT_TRUE(h.standin.log().empty());
}

TEST(CloudDownload, HeaderJsonAndTemporaryNames)
{
    // The emoji lies beyond 16 bits and becomes two escapes. The last case is the delete
    // character, which the JSON writer leaves as it is and headerJson has to escape.
    const struct {
        QString path;
        QByteArray header;
    } headers[] = {
        {QStringLiteral("/é"), R"({"path":"/\u00e9"})"},
        {QString::fromUtf8("/日本"), R"({"path":"/\u65e5\u672c"})"},
        {QString::fromUtf8("/😀"), R"({"path":"/\ud83d\ude00"})"},
        {QStringLiteral("/a\u007fb"), R"({"path":"/a\u007fb"})"},
    };
    for (const auto& c : headers)
        EXPECT_EQ(CloudService::headerJson(Json{{"path", c.path.toStdString()}}), c.header) << c.header.toStdString();

    // Slash, tab and backslash become underscores, while the space and é stay; 17 is the time
    // stamp passed in.
    EXPECT_EQ(cloudTemporaryName(QStringLiteral("a/b\tc\\d é.txt"), 17), QStringLiteral("tandelo-cloud-17-a_b_c_d é.txt"));
    // 300 times é takes 600 bytes in UTF-8, so a limit counted in characters would not be enough
    // to stay within 255 bytes.
    const QString longName = cloudTemporaryName(QString(300, QChar(u'é')), 1);
    EXPECT_LE(QFile::encodeName(longName).size(), 255);
}
