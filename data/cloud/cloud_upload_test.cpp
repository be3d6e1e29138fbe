/*
 * Runs uploads and copies through CloudService against the simulated drives of a CloudHarness, and
 * judges them by the requests in the drives' log and by the bytes a download brings back. The
 * usual order is to make a random file, connect an account, set faults by name, clear the log and
 * run the upload, so that the log starts with the upload's own requests. Table-driven upload tests
 * build a new harness for each case, which keeps stored files, faults and log entries of one case
 * out of the next. Where stalls are tested, a manual clock moves the time limits, so nothing waits
 * for real.
 */
#include "data/cloud/cloud_service.h"

#include "data/cloud/cloud_test_support.h"
#include "net/errors.h"
#include "protocol/exceptions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;
using nlohmann::json;

namespace {

constexpr qint64 MiB = 1024 * 1024;

std::string providerName(CloudProvider provider) { return cloudProviderName(provider).toStdString(); }

// Feeds the open file to the hash as a device, so its content is not loaded as one block. The
// result is empty when the file cannot be read.
QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// A file of random bytes, written in pieces.
QString randomFile(const QTemporaryDir& dir, qint64 size, const QString& name = QStringLiteral("source.bin"))
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Left uninitialized because the loop fills the block with new random bytes before each write.
    QByteArray block(int(MiB), Qt::Uninitialized);
    // Counts whole blocks even when the last write is shorter, which just ends the loop. A size of
    // 0 skips the loop, and opening for writing has already created the empty file.
    for (qint64 written = 0; written < size; written += block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    return path;
}

// Compares the full name, so a copy that the drive renamed is not found under the name asked for.
std::optional<CloudItem> findNamed(const QList<CloudItem>& items, const QString& name)
{
    for (const CloudItem& item : items)
        if (item.name() == name)
            return item;
    return std::nullopt;
}

// The SHA-256 of the file stored under `name` at the drive's root, read back through a download;
// empty when there is none.
QByteArray storedHash(CloudHarness& h, const CloudAccount& account, const QString& name)
{
    // An absent folder id lists the root, where the uploads in these tests go.
    const auto item = findNamed(runTask(h.service->list(account, std::nullopt)), name);
    if (!item)
        return {};
    CloudOperation back;
    const QString copy = runTask(h.service->download(account, *item, back), std::chrono::seconds(60));
    const QByteArray hash = sha256Of(copy);
    // The download leaves its temporary file to the caller, who has to remove it.
    QFile::remove(copy);
    return hash;
}

// Uploads to the root and reads the stored file back through a download.
QByteArray roundTripHash(CloudHarness& h, const CloudAccount& account, const QString& source, const QString& name)
{
    CloudOperation operation;
    runTask(h.service->upload(account, source, std::nullopt, name, operation), std::chrono::seconds(60));
    return storedHash(h, account, name);
}

// The logged body lengths in the order of sending, which shows how the file was cut into chunks.
std::vector<qint64> lengthsOf(const std::vector<json>& requests)
{
    std::vector<qint64> out;
    for (const auto& r : requests)
        out.push_back(r.at("length").get<qint64>());
    return out;
}

// Picks the requests sent to an upload session by method, path and host; the POST that opens the
// session is left out. Google's status query is a PUT to the same address, so it would be counted
// along with the chunks after a lost answer.
std::vector<json> puts(const CloudHarness& h, CloudProvider provider)
{
    std::vector<json> out;
    for (const auto& r : h.standin.log())
        if (r.at("method") == "PUT" && r.at("path").get<std::string>().rfind("/upload/", 0) == 0 &&
            r.at("host") == (provider == CloudProvider::google ? "google-api" : "onedrive-files"))
            out.push_back(r);
    return out;
}

// An absent header reads as "", so comparing with "" checks that it was not sent.
std::string header(const json& request, const char* name) { return request.at("headers").value(name, ""); }

} // namespace

// Covers the regular path of the three providers: the chunk sizes on the wire, the final offsets,
// a name outside ASCII and the stored bytes.
TEST(CloudUpload, TwentyMebibytesKeepTheirBytesInEachProvidersChunks)
{
    QTemporaryDir dir;
    const QString source = randomFile(dir, 20 * MiB);
    const QByteArray expected = sha256Of(source);
    // 20 MiB is no multiple of 8 MiB, so Dropbox and Google end with a shorter chunk of 4 MiB,
    // while OneDrive gets two full chunks of 10 MiB.
    struct Case {
        CloudProvider provider;
        std::vector<qint64> chunks;
    } cases[] = {
        {CloudProvider::dropbox, {8 * MiB, 8 * MiB, 4 * MiB}},
        {CloudProvider::onedrive, {10 * MiB, 10 * MiB}},
        {CloudProvider::google, {8 * MiB, 8 * MiB, 4 * MiB}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(providerName(c.provider));
        CloudHarness h;
        const CloudAccount account = h.connect(c.provider);
        // Connecting sends requests of its own; they are cleared so that the log holds the upload
        // alone.
        h.standin.control("/log/clear");
        CloudOperation operation;
        runTask(h.service->upload(account, source, std::nullopt, QStringLiteral("big é.bin"), operation),
                std::chrono::seconds(60));
        EXPECT_EQ(operation.done(), 20 * MiB);
        EXPECT_EQ(operation.total(), 20 * MiB);
        if (c.provider == CloudProvider::dropbox) {
            const auto appends = h.standin.requests(CloudHost::dropboxContent, "/2/files/upload_session/append_v2");
            EXPECT_EQ(lengthsOf(appends), c.chunks);
            ASSERT_FALSE(appends.empty());
            // close must be true on the last append and still false on the first, or the session
            // would take no further chunks.
            EXPECT_NE(header(appends.back(), "dropbox-api-arg").find(R"("close":true)"), std::string::npos);
            EXPECT_NE(header(appends.front(), "dropbox-api-arg").find(R"("close":false)"), std::string::npos);
            const auto finish = h.standin.requests(CloudHost::dropboxContent, "/2/files/upload_session/finish");
            ASSERT_EQ(finish.size(), 1u);
            EXPECT_NE(header(finish[0], "dropbox-api-arg").find(R"("offset":20971520)"), std::string::npos);
            EXPECT_NE(header(finish[0], "dropbox-api-arg").find(R"("path":"/big \u00e9.bin")"), std::string::npos);
        } else {
            const auto ranged = puts(h, c.provider);
            EXPECT_EQ(lengthsOf(ranged), c.chunks);
            // The session address grants access by itself, so the token must not travel with the
            // chunks.
            for (const auto& r : ranged)
                EXPECT_EQ(header(r, "authorization"), "");
            ASSERT_FALSE(ranged.empty());
            // The last range starts at the total less the last chunk: 16777216 for Google,
            // 10485760 for OneDrive.
            EXPECT_EQ(header(ranged.back(), "content-range"),
                      "bytes " + std::to_string(20 * MiB - c.chunks.back()) + "-20971519/20971520");
        }
        const auto item = findNamed(runTask(h.service->list(account, std::nullopt)), QStringLiteral("big é.bin"));
        ASSERT_TRUE(item);
        CloudOperation back;
        const QString copy = runTask(h.service->download(account, *item, back), std::chrono::seconds(60));
        EXPECT_EQ(sha256Of(copy), expected);
        QFile::remove(copy);
    }
}

// Guards the separate path for a length of 0, which opens no session. Progress must be reported
// exactly once even though there are no bytes to count, so a listener still learns of the end.
TEST(CloudUpload, AnEmptyFileTakesOneRequestAndReportsNothingToDo)
{
    QTemporaryDir dir;
    const QString source = randomFile(dir, 0);
    for (const CloudProvider provider : {CloudProvider::dropbox, CloudProvider::onedrive, CloudProvider::google}) {
        SCOPED_TRACE(providerName(provider));
        CloudHarness h;
        const CloudAccount account = h.connect(provider);
        h.standin.control("/log/clear");
        CloudOperation operation;
        int progress = 0;
        operation.onProgress = [&] { ++progress; };
        runTask(h.service->upload(account, source, std::nullopt, QStringLiteral("empty.txt"), operation));
        // Checked before the listing below adds a request of its own to the log.
        EXPECT_EQ(h.standin.log().size(), 1u) << h.standin.log().dump();
        EXPECT_EQ(progress, 1);
        EXPECT_EQ(operation.total(), 0);
        const auto item = findNamed(runTask(h.service->list(account, std::nullopt)), QStringLiteral("empty.txt"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->size(), 0);
    }
}

// The first three bodies hold the offset at three different depths, the third as a fraction that
// is cut to 42. The others must give nullopt and not throw: an offset in quotes, an error without
// an offset, and text that is not JSON.
TEST(CloudUpload, DropboxCorrectOffsetReadsEachAnswerShape)
{
    const struct {
        const char* body;
        std::optional<qint64> offset;
    } cases[] = {
        {R"({"error_summary": "incorrect_offset/", "error": {".tag": "incorrect_offset", "correct_offset": 16777216}})", 16777216},
        {R"({"error": {".tag": "lookup_failed", "lookup_failed": {".tag": "incorrect_offset", "correct_offset": 8388608}}})", 8388608},
        {R"({"error": {"lookup_failed": {"incorrect_offset": {"correct_offset": 42.9}}}})", 42},
        {R"({"error": {".tag": "incorrect_offset", "correct_offset": "16"}})", std::nullopt},
        {R"({"error": {".tag": "closed"}})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudService::dropboxCorrectOffset(c.body), c.offset) << c.body;
}

// A lost answer to an append that Dropbox did take: the repeated chunk is refused with the offset
// Dropbox holds, and the upload carries on from there.
TEST(CloudUpload, DropboxCarriesOnFromTheOffsetItReportsAfterALostAnswer)
{
    QTemporaryDir dir;
    const QString source = randomFile(dir, 20 * MiB);
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    // One answer is lost after the drive has stored the chunk, so both sides disagree about the
    // offset from then on.
    h.standin.faults({{"upload_lose_answer", 1}});
    h.standin.control("/log/clear");
    EXPECT_EQ(roundTripHash(h, account, source, QStringLiteral("big.bin")), sha256Of(source));
    const auto appends = h.standin.requests(CloudHost::dropboxContent, "/2/files/upload_session/append_v2");
    // Three chunks and one repeat make at least four appends. The first two carry the same header
    // because the sender, without an answer, still stands at offset 0; the 409 to the second moves
    // it on to 8388608.
    ASSERT_GE(appends.size(), 4u);
    EXPECT_EQ(header(appends[0], "dropbox-api-arg"), header(appends[1], "dropbox-api-arg"));
    // The last append starts at 16777216 as in an undisturbed upload, so the correction did not
    // shift the later chunks.
    EXPECT_NE(header(appends.back(), "dropbox-api-arg").find(R"("offset":16777216)"), std::string::npos);
}

// Pairs each fault with its expected end, on both sides of the retry limit: three stalls in a row
// still succeed, the fourth fails. Whatever the failure, nothing may be left under the target
// name.
TEST(CloudUpload, RefusedOrStalledChunksRetryAFewTimesThenFailLeavingNothing)
{
    QTemporaryDir dir;
    const QString source = randomFile(dir, 20 * MiB);
    // stalled and noProgress differ in what reaches the caller: the timeout of the last attempt,
    // or the message about answers that brought no gain.
    enum Outcome { stored, noProgress, refused, full, stalled };
    struct Case {
        const char* what;
        CloudProvider provider;
        json faults;
        Outcome outcome;
    } cases[] = {
        {"three stalled appends", CloudProvider::dropbox, {{"upload_stall", 3}}, stored},
        {"four stalled appends", CloudProvider::dropbox, {{"upload_stall", 4}}, stalled},
        {"a short range", CloudProvider::google, {{"google_keep_only", 4194304}}, stored},
        {"a 308 without range", CloudProvider::google, {{"google_no_range", 1}}, stored},
        {"four 308s without range", CloudProvider::google, {{"google_no_range", 4}}, noProgress},
        {"three stalled ranges", CloudProvider::onedrive, {{"upload_stall", 3}}, stored},
        {"four stalled ranges", CloudProvider::google, {{"upload_stall", 4}}, stalled},
        {"an answer that is not JSON", CloudProvider::onedrive, {{"upload_bad_body", 1}}, stored},
        {"a refused range", CloudProvider::onedrive, {{"upload_refuse", 503}}, refused},
        {"a full drive", CloudProvider::onedrive, {{"upload_full", true}}, full},
        {"a full drive", CloudProvider::dropbox, {{"upload_full", true}}, full},
        {"a full drive", CloudProvider::google, {{"upload_full", true}}, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(providerName(c.provider) + ": " + c.what);
        // The time limits run on a clock that moves a whole chunk limit at each stall.
        ManualTimers clock;
        CloudHarness h(std::make_shared<InMemorySecretStore>(), clock.factory());
        // Has to use the same chunk limit as the service, since it moves the clock by that amount.
        const StallWatch watch(h.standin, clock, CloudSettings().chunkLimit);
        const CloudAccount account = h.connect(c.provider);
        h.standin.faults(c.faults);
        h.standin.control("/log/clear");
        CloudOperation operation;
        auto run = [&] {
            runTask(h.service->upload(account, source, std::nullopt, QStringLiteral("big.bin"), operation),
                    std::chrono::seconds(60));
        };
        // Catches CloudException alone; a failure of another type leaves the lambda and fails the
        // test.
        auto failsWith = [&](const QString& message) {
            try {
                run();
                ADD_FAILURE() << "no failure";
            } catch (const CloudException& e) {
                EXPECT_EQ(e.message(), message);
            }
        };
        switch (c.outcome) {
        case stored:
            run();
            break;
        case noProgress:
            failsWith(QStringLiteral("Upload made no progress."));
            // One send and three repeats, each from offset 0, since a 308 without a range means
            // that nothing was kept.
            EXPECT_EQ(puts(h, c.provider).size(), 4u);
            break;
        case refused:
            failsWith(QStringLiteral("Chunk upload failed (503)."));
            break;
        case full:
            EXPECT_THROW(run(), CloudStorageFull);
            break;
        case stalled:
            // The failure of the fourth attempt is passed on with its own type and is not wrapped
            // in a CloudException.
            EXPECT_THROW(run(), TimeoutException);
            break;
        }
        // Cases without the stall fault default to 0, which also shows that no other fault ran
        // into the time limit.
        EXPECT_EQ(watch.stalls(), c.faults.value("upload_stall", 0));
        // storedHash() is empty when the name is not in the root, so the failing cases check that
        // no partial file appeared.
        EXPECT_EQ(storedHash(h, account, QStringLiteral("big.bin")), c.outcome == stored ? sha256Of(source) : QByteArray());
        if (c.provider == CloudProvider::onedrive && c.outcome != stored) {
            // The abandoned session is deleted, without a token.
            std::vector<json> deletes;
            for (const auto& r : h.standin.log())
                if (r.at("method") == "DELETE")
                    deletes.push_back(r);
            ASSERT_EQ(deletes.size(), 1u);
            EXPECT_EQ(deletes[0].at("host"), "onedrive-files");
            EXPECT_EQ(header(deletes[0], "authorization"), "");
        }
        if (std::string(c.what) == "an answer that is not JSON") {
            // The session is asked where it stands, and the upload goes on from there.
            int queries = 0;
            for (const auto& r : h.standin.log())
                queries += r.at("method") == "GET" && r.at("host") == "onedrive-files" &&
                           r.at("path").get<std::string>().rfind("/upload/", 0) == 0;
            EXPECT_EQ(queries, 1);
        }
        if (c.provider == CloudProvider::google && std::string(c.what) == "a short range") {
            const auto ranged = puts(h, c.provider);
            ASSERT_GE(ranged.size(), 2u);
            // The drive kept 4194304 of the first 8388608 bytes. The next chunk starts there and
            // has the full size again: 4194304 + 8388608 - 1 = 12582911.
            EXPECT_EQ(header(ranged[1], "content-range"), "bytes 4194304-12582911/20971520");
        }
        if (c.provider == CloudProvider::google && std::string(c.what) == "a 308 without range") {
            const auto ranged = puts(h, c.provider);
            ASSERT_GE(ranged.size(), 2u);
            // Without a range nothing counts as kept, so the first chunk is sent again unchanged.
            EXPECT_EQ(header(ranged[1], "content-range"), "bytes 0-8388607/20971520");
        }
    }
}

namespace {

// The next piece of the file, as another connection would hand it over.
QCoro::Task<std::optional<QByteArray>> nextPiece(QFile& file, qint64 piece, qint64* pulled)
{
    // Reads on from the file's current position and cannot go back, as with a real stream. An
    // empty read becomes nullopt, the sign that the stream has ended. The file and the counter are
    // used by reference and must outlive the task.
    const QByteArray bytes = file.read(piece);
    if (bytes.isEmpty())
        co_return std::nullopt;
    *pulled += bytes.size();
    co_return bytes;
}

} // namespace

// A stream pulled from another connection goes up whole through each provider's corrections,
// which send a part of the chunk in hand again; one that ends short of its length or runs past it
// fails before its last chunk and leaves nothing stored.
TEST(CloudUpload, APulledStreamGoesUpWholeThroughCorrectionsAndAWrongLengthFails)
{
    QTemporaryDir dir;
    const QString path = randomFile(dir, 20 * MiB);
    // endsEarly and grows describe the stream against the length it was announced with, not
    // against the file on disk.
    enum Outcome { stored, endsEarly, grows };
    const struct {
        const char* what;
        CloudProvider provider;
        json faults;
        Outcome outcome;
    } cases[] = {
        {"a lost answer", CloudProvider::dropbox, {{"upload_lose_answer", 1}}, stored},
        {"a short range", CloudProvider::google, {{"google_keep_only", 4194304}}, stored},
        {"a 308 without range", CloudProvider::google, {{"google_no_range", 1}}, stored},
        {"an answer that is not JSON", CloudProvider::onedrive, {{"upload_bad_body", 1}}, stored},
        {"a stalled range", CloudProvider::onedrive, {{"upload_stall", 1}}, stored},
        {"a stream that ends early", CloudProvider::onedrive, json::object(), endsEarly},
        {"a stream that ends early", CloudProvider::dropbox, json::object(), endsEarly},
        {"a stream that runs past its length", CloudProvider::google, json::object(), grows},
        {"a stream that runs past its length", CloudProvider::onedrive, json::object(), grows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(providerName(c.provider) + ": " + c.what);
        ManualTimers clock;
        CloudHarness h(std::make_shared<InMemorySecretStore>(), clock.factory());
        const StallWatch watch(h.standin, clock, CloudSettings().chunkLimit);
        const CloudAccount account = h.connect(c.provider);
        h.standin.faults(c.faults);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file has 20 MiB in each case and just the announced length changes: with 21 MiB the
        // stream ends 1 MiB early, with 19 MiB it runs 1 MiB past.
        const qint64 length = c.outcome == endsEarly ? 21 * MiB : c.outcome == grows ? 19 * MiB : 20 * MiB;
        qint64 pulled = 0;
        // Pieces that never line up with a chunk.
        CloudPulledSource source(length, [&] { return nextPiece(file, 300 * 1024 + 7, &pulled); });
        CloudOperation operation;
        auto run = [&] {
            runTask(h.service->upload(account, source, std::nullopt, QStringLiteral("pulled.bin"), operation),
                    std::chrono::seconds(60));
        };
        switch (c.outcome) {
        case stored:
            run();
            // Each byte was pulled once: the parts sent again came from what the source still
            // held, as the stream could not have supplied them a second time.
            EXPECT_EQ(pulled, 20 * MiB);
            break;
        case endsEarly:
            // The first two chunks go out normally. The shortfall shows when the third is made
            // ready, since the stream ends at 20 MiB while that chunk reaches to 21 MiB.
            EXPECT_THROW(run(), StateError);
            break;
        case grows:
            EXPECT_THROW(run(), StateError);
            // The source stops at the piece that crosses the announced length, without reading on
            // to the end. Pieces are 307207 bytes, so the 65th brings the count to 19968455, past
            // 19922944 (19 MiB) but below 20971520.
            EXPECT_LT(pulled, 20 * MiB);
            break;
        }
        EXPECT_EQ(storedHash(h, account, QStringLiteral("pulled.bin")), c.outcome == stored ? sha256Of(path) : QByteArray());
        // A failure of the source must also lead to the session being deleted, as a refusal by the
        // drive does.
        if (c.provider == CloudProvider::onedrive && c.outcome != stored)
            EXPECT_EQ(h.standin.sessions(), json::array());
    }
}

// Takes copies between providers and within one account, and looks into the temporary folder after
// the successes and again after the failures.
TEST(CloudCopy, FilesAndDocumentsLandInTheTargetRootAndNoTemporaryFileStays)
{
    CloudHarness h;
    const CloudAccount dropbox = h.connect(CloudProvider::dropbox);
    const CloudAccount google = h.connect(CloudProvider::google);
    const CloudAccount onedrive = h.connect(CloudProvider::onedrive);
    // The 17 bytes beyond 3 MiB make the size uneven, so a copy rounded to whole blocks would show
    // in the size check.
    const std::string content(3 * MiB + 17, 'x');
    h.standin.seed({{"provider", "dropbox"}, {"files", {"notes.txt"}}, {"content", content}});
    // A Google document has no file content of its own to download; it is exported, and so it
    // arrives in OneDrive as "Plan.pdf".
    h.standin.seed({{"provider", "google"}, {"files", {"Plan"}}, {"mimeType", "application/vnd.google-apps.document"}});
    const auto notes = findNamed(runTask(h.service->list(dropbox, std::nullopt)), QStringLiteral("notes.txt"));
    const auto plan = findNamed(runTask(h.service->list(google, std::nullopt)), QStringLiteral("Plan"));
    ASSERT_TRUE(notes && plan);

    CloudOperation operation;
    runTask(h.service->copy(dropbox, *notes, google, operation), std::chrono::seconds(60));
    // The operation's progress was restarted for the upload half, so it ends at the file's size
    // and not at twice that.
    EXPECT_EQ(operation.done(), qint64(content.size()));
    runTask(h.service->copy(google, *plan, onedrive, operation), std::chrono::seconds(60));
    // The same account is a valid target: the copy gets a name of its own there.
    runTask(h.service->copy(dropbox, *notes, dropbox, operation), std::chrono::seconds(60));

    const auto copied = findNamed(runTask(h.service->list(google, std::nullopt)), QStringLiteral("notes.txt"));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->size(), qint64(content.size()));
    EXPECT_TRUE(findNamed(runTask(h.service->list(onedrive, std::nullopt)), QStringLiteral("Plan.pdf")));
    // The original and its renamed copy; a count of 1 would mean that the copy had replaced the
    // original.
    EXPECT_EQ(runTask(h.service->list(dropbox, std::nullopt)).size(), 2);
    // Hidden files are listed too, so a leftover with a leading dot would be noticed.
    EXPECT_TRUE(QDir(h.service->temporaryFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A failed upload and a cancel leave no temporary file either.
    h.standin.faults({{"upload_full", true}});
    EXPECT_THROW(runTask(h.service->copy(dropbox, *notes, onedrive, operation)), CloudStorageFull);
    // Takes the fault back, so that the next failure can come from the cancel alone.
    h.standin.faults({{"upload_full", nullptr}});
    CloudOperation cancelled;
    // Cancelled before the copy begins, so the copy has to notice it by itself, without a later
    // signal.
    cancelled.cancel();
    EXPECT_THROW(runTask(h.service->copy(dropbox, *notes, onedrive, cancelled)), CloudCancelled);
    EXPECT_TRUE(QDir(h.service->temporaryFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Neither the refused copy nor the cancelled one may leave a file in the target.
    EXPECT_FALSE(findNamed(runTask(h.service->list(onedrive, std::nullopt)), QStringLiteral("notes.txt")));
}
