/*
 * Uploads files to Dropbox, OneDrive or Google Drive in chunks, and copies an item between cloud
 * accounts by way of a temporary file. Bytes come from a CloudSource: the sender awaits ready()
 * for a chunk's range, and read() then supplies the pieces while the request goes out. Dropbox
 * runs on a session id with explicit offsets; OneDrive and Google share a loop of ranged PUTs to a
 * session address. In both loops the offset follows what the drive reports to hold, so a lost or
 * partly kept chunk is corrected by sending from there. A source must therefore be able to serve
 * its current chunk again.
 */
#include "data/cloud/cloud_service.h"

#include "data/cloud/cloud_items.h"
#include "net/errors.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QFileInfo>

namespace tandelo {

namespace {

// Google takes ranges in multiples of 256 KiB and OneDrive in multiples of 320 KiB, apart from the
// last one: 8 MiB is 32 times 256 KiB, 10 MiB is 32 times 320 KiB. A new size has to keep to these
// steps.
constexpr qint64 dropboxChunk = 8 * 1024 * 1024;
constexpr qint64 onedriveChunk = 10 * 1024 * 1024;
constexpr qint64 googleChunk = 8 * 1024 * 1024;
// Retries of one chunk, or resumptions in a row, before the failure is passed on.
constexpr int retriesAllowed = 3;

QByteArray bearer(const QString& token) { return "Bearer " + token.toUtf8(); }

// A short read counts as a failure because the body's length has been announced by then: a file
// that shrinks during the upload stops it here.
QByteArray readChunk(QFile& file, qint64 offset, qint64 length)
{
    QByteArray chunk;
    if (!file.seek(offset) || (chunk = file.read(length)).size() != length)
        throw StateError(QStringLiteral("Cannot read the file to upload: ") + file.errorString());
    return chunk;
}

// A file read from the disk as its chunks are sent: nothing holds a whole chunk, and a chunk
// sent again is read again.
class FileSource final : public CloudSource {
public:
    // Keeps a reference, so the open file has to outlive the source and the requests that read
    // from it.
    explicit FileSource(QFile& file) : file_(file) {}
    qint64 size() const override { return file_.size(); }
    QCoro::Task<void> ready(qint64, qint64) override { co_return; }
    QByteArray read(qint64 offset, qint64 length) override { return readChunk(file_, offset, length); }

private:
    QFile& file_;
};

// A chunk's body, read from the source piece by piece as it is sent.
void chunkBody(CloudRequest& request, CloudSource& source, qint64 offset, qint64 length)
{
    request.bodyLength = length;
    // The reader counts from the start of the chunk, the source from the start of the file:
    // position 65536 in a chunk that begins at 8388608 reads from 8454144. The source is captured
    // by reference and must live until the request has been sent.
    request.bodyReader = [&source, offset](qint64 at, qint64 n) { return source.read(offset + at, n); };
}

// The number after the last "-" of a Range header, plus one; 0 when absent or not a number.
qint64 rangeEnd(const QByteArray& range)
{
    // "bytes=0-4194303" gives 4194304, the first byte the drive still lacks, since the range's end
    // is inclusive. A result of 0 makes the upload start over.
    bool ok = false;
    const qint64 last = range.mid(range.lastIndexOf('-') + 1).trimmed().toLongLong(&ok);
    return range.isEmpty() || !ok ? 0 : last + 1;
}

// The start of the first of OneDrive's next expected ranges.
std::optional<qint64> nextExpected(const Json& body)
{
    // Two cases are kept apart: nullopt when no range is listed, and -1 when the first range is
    // there but does not start with a number. uploadRanges() passes over both, while
    // resumeOffset() gives them opposite meanings.
    const auto ranges = body.find("nextExpectedRanges");
    if (ranges == body.end() || !ranges->is_array() || ranges->empty() || !(*ranges)[0].is_string())
        return std::nullopt;
    const QString first = QString::fromStdString((*ranges)[0].get<std::string>());
    bool ok = false;
    // Both "4194304-" and "4194304-8388607" give 4194304.
    const qint64 start = first.section(u'-', 0, 0).toLongLong(&ok);
    return ok ? std::optional<qint64>(start) : std::optional<qint64>(-1);
}

// Sorts a failure by its type through a rethrow. True means that the drive may have taken the
// bytes although no usable answer came back, so uploadRanges() asks for the offset before sending
// more. Other failures, such as a StateError from the source, end the upload.
bool isTransportFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const NetworkException&) {
        return true;
    } catch (const Json::exception&) {
        return true;
    } catch (const CloudFormatError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// Tries the known places in order and takes the first that holds a number; nullopt tells
// uploadDropbox() that the refusal names no offset to carry on from. Text that does not parse
// becomes a discarded value, which is not an object, so it ends in nullopt and not in an
// exception.
std::optional<qint64> CloudService::dropboxCorrectOffset(const QByteArray& body)
{
    const Json json = Json::parse(body.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    // Gives null for a missing key or a value that is not an object, so the lookups can descend
    // level by level whatever the answer looks like. The pointers refer into json and are valid as
    // long as it lives.
    auto at = [](const Json& object, const char* key) -> const Json* {
        if (!object.is_object())
            return nullptr;
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    };
    const Json* error = at(json, "error");
    if (!error)
        return std::nullopt;
    // append_v2: error.correct_offset; finish: error.lookup_failed.correct_offset; and the
    // deeper nesting error.lookup_failed.incorrect_offset.correct_offset.
    const Json* candidates[3] = {at(*error, "correct_offset"), nullptr, nullptr};
    if (const Json* lookup = at(*error, "lookup_failed")) {
        candidates[1] = at(*lookup, "correct_offset");
        if (const Json* incorrect = at(*lookup, "incorrect_offset"))
            candidates[2] = at(*incorrect, "correct_offset");
    }
    // A candidate of another type, such as "16" in quotes, is passed over. A fraction is cut off:
    // 42.9 gives 42.
    for (const Json* c : candidates)
        if (c && c->is_number())
            return c->is_number_integer() ? c->get<qint64>() : qint64(c->get<double>());
    return std::nullopt;
}

// Keeps a window of the stream in held_, whose first byte is file offset heldFrom_, and pulls
// pieces until the window covers the chunk. Bytes are dropped when a later offset is asked for, so
// the chunk made ready last can be sent again, whole or from a point inside it, but what lay
// before it is gone.
QCoro::Task<void> CloudPulledSource::ready(qint64 offset, qint64 length)
{
    if (offset < heldFrom_)
        throw CloudException(QStringLiteral("The upload cannot go back to a part that was already passed on."));
    const qint64 end = offset + length;
    if (end > size_)
        throw StateError(QStringLiteral("The upload asked for more than the file holds."));
    // Drops what lies before the offset, also bytes never held when the drive skips ahead.
    for (;;) {
        // With 100 bytes held from 0 and an offset of 250, the first pass drops the 100, and the
        // next piece then loses up to 150 from its front.
        const qint64 drop = std::min<qint64>(offset - heldFrom_, held_.size());
        held_.remove(0, drop);
        heldFrom_ += drop;
        // A chunk that reaches the end of the file also waits for the stream to end. Without that,
        // surplus bytes would go unnoticed and the last chunk would complete a truncated file.
        if (heldFrom_ + held_.size() >= end && (end < size_ || ended_))
            break;
        if (ended_)
            throw StateError(QStringLiteral("The file to upload ended early."));
        auto pull = next_();
        std::optional<QByteArray> piece = co_await pull;
        if (!piece) {
            ended_ = true;
        } else if (heldFrom_ + held_.size() + piece->size() > size_) {
            throw StateError(QStringLiteral("The file to upload grew while it was copied."));
        } else {
            // A piece may run past the chunk asked for; the surplus stays held for the next call.
            held_ += *piece;
        }
    }
}

// Serves from the window that ready() filled, as it cannot wait for the stream. The bytes are
// copied and stay held, so a repeated chunk can read them again.
QByteArray CloudPulledSource::read(qint64 offset, qint64 length)
{
    if (offset < heldFrom_ || offset + length > heldFrom_ + held_.size())
        throw StateError(QStringLiteral("The upload read outside the part that is ready."));
    return held_.mid(offset - heldFrom_, length);
}

// The file and its source live in this coroutine's frame until the inner upload is done, which
// keeps the references in the request bodies valid. The operation belongs to the caller and must
// outlive the task.
QCoro::Task<void> CloudService::upload(CloudAccount account, QString localPath, std::optional<QString> folderId,
                                       QString name, CloudOperation& operation)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("Cannot read the file to upload: ") + file.errorString());
    FileSource source(file);
    co_await upload(account, source, std::move(folderId), std::move(name), operation);
}

// Stores the source's bytes in the given folder, or in the drive's root when folderId is absent.
// The OneDrive and Dropbox requests ask for a new name if the wanted one is taken, so an existing
// file is not overwritten there.
QCoro::Task<void> CloudService::upload(CloudAccount account, CloudSource& source, std::optional<QString> folderId,
                                       QString name, CloudOperation& operation)
{
    const QString token = co_await access(account);
    const qint64 length = source.size();
    const CloudProvider provider = account.provider();
    // Dropbox addresses the target by path, with the folder id as its front part: "/docs" and
    // "a.txt" give "/docs/a.txt", the root gives "/a.txt".
    const QString dropboxPath = folderId.value_or(QString()) + u'/' + name;
    // The name becomes part of the OneDrive address, where a "?" or "#" would cut the path short:
    // "big é.bin" turns into "big%20%C3%A9.bin".
    const QString encodedName = QString::fromLatin1(QUrl::toPercentEncoding(name));
    const QString onedrivePrefix = QStringLiteral("/v1.0/me/drive/") +
                                   (folderId ? QStringLiteral("items/") + QString::fromLatin1(QUrl::toPercentEncoding(*folderId))
                                             : QStringLiteral("root"));

    // An empty file has no byte range to send, and with a total of 0 the loop in uploadRanges()
    // would not run once. One plain request creates the file instead.
    if (length == 0) {
        if (operation.cancelled())
            throw CloudCancelled();
        if (provider == CloudProvider::google) {
            Json body = {{"name", name.toStdString()}, {"mimeType", "application/octet-stream"}};
            if (folderId)
                body["parents"] = Json::array({folderId->toStdString()});
            co_await jsonPost(hostUrl(CloudHost::googleApi, QStringLiteral("/drive/v3/files")), token, body);
        } else {
            CloudRequest request;
            request.headers = {{"Authorization", bearer(token)}, {"Content-Type", "application/octet-stream"}};
            if (provider == CloudProvider::onedrive) {
                request.method = "PUT";
                request.url = hostUrl(CloudHost::microsoftGraph,
                                      onedrivePrefix + QStringLiteral(":/") + encodedName +
                                          QStringLiteral(":/content?%40microsoft.graph.conflictBehavior=rename"));
            } else {
                request.method = "POST";
                request.url = hostUrl(CloudHost::dropboxContent, QStringLiteral("/2/files/upload"));
                request.headers.append(
                    {"Dropbox-API-Arg",
                     headerJson({{"path", dropboxPath.toStdString()}, {"mode", "add"}, {"autorename", true}})});
            }
            decodeCloudResponse(co_await http_.send(request));
        }
        // Reported after the request, so an empty upload that fails shows no progress.
        operation.update(0, 0);
        co_return;
    }

    switch (provider) {
    case CloudProvider::dropbox:
        co_await uploadDropbox(token, source, dropboxPath, operation);
        break;
    case CloudProvider::onedrive: {
        // Built before the await: GCC 12 cannot keep an initializer list alive across one.
        const Json ask = {{"item", {{"@microsoft.graph.conflictBehavior", "rename"}}}};
        const QUrl create = hostUrl(CloudHost::microsoftGraph,
                                    onedrivePrefix + QStringLiteral(":/") + encodedName + QStringLiteral(":/createUploadSession"));
        const Json session = co_await jsonPost(create, token, ask);
        const QString address = jsonText(session, "uploadUrl");
        if (address.isEmpty())
            throw CloudException(QStringLiteral("OneDrive upload session missing."));
        const QUrl url = QUrl::fromEncoded(address.toUtf8());
        // C++ does not allow co_await inside a catch handler, so the failure is kept and the
        // session is deleted after the block. A cancel thrown by uploadRanges() takes this way as
        // well.
        std::exception_ptr failure;
        try {
            co_await uploadRanges(source, url, length, operation, onedriveChunk, false);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // The session address is pre-authenticated: no token goes there.
            CloudRequest drop;
            drop.method = "DELETE";
            drop.url = url;
            drop.limit = settings_.sessionDeleteLimit;
            // A failed delete is swallowed, so the caller gets the failure that ended the upload
            // and not that of the clean-up.
            try {
                co_await http_.send(drop);
            } catch (...) {
            }
            std::rethrow_exception(failure);
        }
        break;
    }
    case CloudProvider::google: {
        // This request carries the token and the metadata; the session address comes back in the
        // Location header, and the chunks go there without a token.
        CloudRequest start;
        start.method = "POST";
        start.url = hostUrl(CloudHost::googleApi, QStringLiteral("/upload/drive/v3/files?uploadType=resumable"));
        start.headers = {{"Authorization", bearer(token)},
                         {"Content-Type", "application/json; charset=UTF-8"},
                         {"X-Upload-Content-Length", QByteArray::number(length)},
                         {"X-Upload-Content-Type", "application/octet-stream"}};
        Json body = {{"name", name.toStdString()}};
        if (folderId)
            body["parents"] = Json::array({folderId->toStdString()});
        start.body = QByteArray::fromStdString(body.dump());
        const CloudResponse response = co_await http_.send(start);
        if (response.status == 401)
            throw CloudSessionExpired();
        // Comes before the general status test, so that a full drive can be told apart from other
        // refusals.
        checkCloudFull(response.status, response.body);
        const QByteArray location = cloudHeader(response, "location");
        if ((response.status != 200 && response.status != 201) || location.isEmpty())
            throw CloudException(QStringLiteral("Google upload could not start (%1).").arg(response.status));
        co_await uploadRanges(source, QUrl::fromEncoded(location), length, operation, googleChunk, true);
        break;
    }
    }
}

// Goes through the local disk and ends in the root of the target account. The failure is held back
// until the temporary file is removed, so success, error and cancel share one way out.
QCoro::Task<void> CloudService::copy(CloudAccount source, CloudItem item, CloudAccount target, CloudOperation& operation)
{
    QString path;
    std::exception_ptr failure;
    try {
        path = co_await download(source, item, operation);
        // Starts progress again for the upload half, measured against the downloaded file.
        operation.update(0, QFileInfo(path).size());
        co_await upload(target, path, std::nullopt, item.downloadName(), operation);
    } catch (...) {
        failure = std::current_exception();
    }
    // The path is still empty when the download itself failed.
    if (!path.isEmpty())
        QFile::remove(path);
    if (failure)
        std::rethrow_exception(failure);
}

// One pass of the loop is one request: appends while offset is below length, then a finish that
// commits the file. For 20 MiB the appends start at 0, 8388608 and 16777216, and the finish names
// 20971520.
QCoro::Task<void> CloudService::uploadDropbox(QString token, CloudSource& source, QString path, CloudOperation& operation)
{
    const qint64 length = source.size();
    CloudRequest start;
    start.method = "POST";
    start.url = hostUrl(CloudHost::dropboxContent, QStringLiteral("/2/files/upload_session/start"));
    start.headers = {{"Authorization", bearer(token)},
                     {"Content-Type", "application/octet-stream"},
                     {"Dropbox-API-Arg", R"({"close":false})"}};
    const QString session = jsonText(decodeCloudResponse(co_await http_.send(start)), "session_id");

    qint64 offset = 0;
    int retries = 0;
    for (;;) {
        if (operation.cancelled())
            throw CloudCancelled();
        CloudRequest request;
        request.method = "POST";
        request.headers = {{"Authorization", bearer(token)}, {"Content-Type", "application/octet-stream"}};
        const Json cursor = {{"session_id", session.toStdString()}, {"offset", offset}};
        const bool finishing = offset >= length;
        qint64 n = 0;
        if (finishing) {
            request.url = hostUrl(CloudHost::dropboxContent, QStringLiteral("/2/files/upload_session/finish"));
            request.headers.append(
                {"Dropbox-API-Arg",
                 headerJson({{"cursor", cursor},
                             {"commit", {{"path", path.toStdString()}, {"mode", "add"}, {"autorename", true}}}})});
        } else {
            n = std::min(dropboxChunk, length - offset);
            request.url = hostUrl(CloudHost::dropboxContent, QStringLiteral("/2/files/upload_session/append_v2"));
            // The last append closes the session: 16777216 + 4194304 reaches 20971520.
            request.headers.append({"Dropbox-API-Arg", headerJson({{"cursor", cursor}, {"close", offset + n >= length}})});
            // Has to be done before the body is attached, since read() cannot wait for bytes. A
            // repeated chunk asks for the same offset again, which a pulled source still holds.
            auto ready = source.ready(offset, n);
            co_await ready;
            chunkBody(request, source, offset, n);
            request.limit = settings_.chunkLimit;
        }
        std::optional<CloudResponse> response;
        std::exception_ptr failure;
        try {
            response = co_await http_.send(request);
        } catch (const NetworkException&) {
            failure = std::current_exception();
        }
        // With three retries allowed, a chunk is sent up to four times; the fourth network failure
        // in a row is passed on. A finish is not repeated after a lost answer, as the file may
        // already be committed.
        if (failure) {
            // A lost answer: send the same chunk again; Dropbox says the offset if it arrived.
            if (finishing || ++retries > retriesAllowed)
                std::rethrow_exception(failure);
            continue;
        }
        if (response->status == 409) {
            const auto correct = dropboxCorrectOffset(response->body);
            // An append may only move forward, up to length itself: if the answer to the last
            // chunk was lost, the reported 20971520 leads straight to the finish. A finish may
            // only move back below length, which returns the loop to appending.
            const bool usable = correct && (finishing ? *correct < length : *correct > offset) && *correct <= length &&
                                !(finishing && ++retries > retriesAllowed);
            if (usable) {
                offset = *correct;
                if (!finishing)
                    retries = 0;
                operation.update(offset, length);
                continue;
            }
        }
        if (finishing) {
            decodeCloudResponse(*response);
            co_return;
        }
        // An append refused with 409 but without a usable offset ends here too.
        if (response->status != 200) {
            checkCloudFull(response->status, response->body);
            throw CloudException(QStringLiteral("Dropbox upload failed (%1).").arg(response->status));
        }
        offset += n;
        retries = 0;
        operation.update(offset, length);
    }
}

// The google flag selects which status codes count as accepted and where the drive reports the
// bytes it holds: a Range header for Google, a JSON body for OneDrive. The next offset may lie
// inside the chunk just sent, and a new chunk then starts there.
QCoro::Task<void> CloudService::uploadRanges(CloudSource& source, QUrl url, qint64 total, CloudOperation& operation, qint64 chunk,
                                             bool google)
{
    qint64 offset = 0;
    int stalls = 0;
    // An offset at or below the current one counts as a stall, and the fourth in a row throws:
    // four 308 answers without a range at offset 0 bring stalls to 4. A partly kept chunk is still
    // a gain and resets the count.
    auto advance = [&](qint64 next) {
        stalls = next > offset ? 0 : stalls + 1;
        if (stalls > retriesAllowed)
            throw CloudException(QStringLiteral("Upload made no progress."));
        operation.update(next, total);
        offset = next;
    };
    while (offset < total) {
        if (operation.cancelled())
            throw CloudCancelled();
        const qint64 n = std::min(chunk, total - offset);
        CloudRequest request;
        request.method = "PUT";
        request.url = url;
        // The range's end is inclusive: 4194304 bytes from 16777216 give "bytes
        // 16777216-20971519/20971520".
        request.headers = {{"Content-Type", "application/octet-stream"},
                           {"Content-Length", QByteArray::number(n)},
                           {"Content-Range", "bytes " + QByteArray::number(offset) + '-' + QByteArray::number(offset + n - 1) +
                                                 '/' + QByteArray::number(total)}};
        // Awaited outside the try block: a pulled source may fail with a network error of its own,
        // which inside it would pass for a lost answer from the drive.
        auto ready = source.ready(offset, n);
        co_await ready;
        chunkBody(request, source, offset, n);
        request.limit = settings_.chunkLimit;
        std::exception_ptr failure;
        try {
            const CloudResponse response = co_await http_.send(std::move(request));
            const int s = response.status;
            const bool accepted = google ? (s == 200 || s == 201 || s == 308) : (s == 200 || s == 201 || s == 202);
            if (!accepted) {
                checkCloudFull(s, response.body);
                throw CloudException(QStringLiteral("Chunk upload failed (%1).").arg(s));
            }
            // Unless the answer says otherwise, the whole chunk counts as received.
            qint64 next = offset + n;
            if (google && s == 308) {
                next = rangeEnd(cloudHeader(response, "range"));
            } else if (!google && s == 202) {
                // A body that cannot be parsed throws here; isTransportFailure() then treats it as
                // a lost answer, and the session is asked for its offset.
                const auto expected = nextExpected(parseJsonObject(response.body));
                if (expected && *expected >= 0)
                    next = *expected;
            }
            advance(next);
        } catch (const CloudException&) {
            // Refusals by the drive and the no-progress failure are final, with no resume query.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (!isTransportFailure(failure) || ++stalls > retriesAllowed)
                std::rethrow_exception(failure);
            // The result is total when the chunk completed the file and just the answer was lost,
            // which ends the loop. The stall count stays as it is until a later chunk advances, so
            // repeated failures still reach the limit.
            offset = co_await resumeOffset(url, total, google);
            operation.update(offset, total);
        }
    }
}

// Asks the session how much it holds, without sending data. A failure of the query itself is not
// retried: the caller awaits it outside its try block, so the upload ends.
QCoro::Task<qint64> CloudService::resumeOffset(QUrl url, qint64 total, bool google)
{
    CloudRequest request;
    request.url = url;
    if (!google) {
        const auto expected = nextExpected(decodeCloudResponse(co_await http_.send(request)));
        // No range left to expect means that the file is complete; an unreadable one (-1) becomes
        // 0, a fresh start.
        co_return !expected ? total : std::max<qint64>(*expected, 0);
    }
    request.method = "PUT";
    request.headers = {{"Content-Range", "bytes */" + QByteArray::number(total)}, {"Content-Length", "0"}};
    const CloudResponse response = co_await http_.send(request);
    if (response.status == 200 || response.status == 201)
        co_return total;
    if (response.status == 308)
        co_return rangeEnd(cloudHeader(response, "range"));
    throw CloudException(QStringLiteral("Google upload cannot resume (%1).").arg(response.status));
}

} // namespace tandelo
