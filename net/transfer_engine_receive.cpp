// Receiving: the checks of an offer, approval, staging, verification and the answer.

#include "net/transfer_engine.h"
#include "net/transfer_engine_internal.h"

#include "net/errors.h"
#include "protocol/pairing.h"
#include "protocol/approval.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <array>
#include <deque>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

using engine_detail::isTerminal;
using namespace engine_files;

namespace {

// Gives an empty string for a name without a slash: "a/b/c.txt" yields "a/b", "c.txt" yields "".
// ensureDirectory() takes the empty string as the root itself and does nothing.
QString parentPath(const QString& relativePath)
{
    const qsizetype slash = relativePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relativePath.left(slash);
}

// Makes a folder path inside the staging folder, segment by segment, never through a link.
void ensureDirectory(const QString& root, const QString& relativePath)
{
    if (relativePath.isEmpty())
        return;
    const QStringList segments = safeRelativePath(relativePath).split(QLatin1Char('/'));
    QString path = root;
    for (const QString& segment : segments) {
        path += QLatin1Char('/') + segment;
        const EntryType type = entryType(path);
        // A directory that already exists is accepted, because manifest folders, file parents and
        // an earlier attempt's staging overlap. For "a/b", the root's "a" is checked or made
        // before "a/b", so each step builds on a checked parent.
        if (type == EntryType::missing) {
            makeDirectory(path);
        } else if (type != EntryType::directory) {
            throw ProtocolException(QStringLiteral("Unsafe folder path."));
        }
    }
}

// Files with no more than this left to receive are staged whole by a worker, several at a time.
constexpr qint64 smallFileBytes = StagedWriter::blockBytes;
// They go to the workers in batches of at most this many files or bytes...
constexpr size_t batchFiles = 16;
// The size is tested before the next file is added, so the last file of a batch can carry it past
// this limit.
constexpr qint64 batchBytes = 1 << 20;
// ...and no more than this many batches and bytes wait for the workers at once.
constexpr qsizetype maxPendingBatches = 4;
// Bytes in the batch still being gathered count towards this limit too, not just those already
// handed to workers.
constexpr qint64 maxPendingBytes = 8 << 20;

// Every 64 KiB must arrive within the chunk time-out, however the stream splits it.
class ChunkDeadline {
public:
    explicit ChunkDeadline(std::chrono::milliseconds limit)
        : limit_(limit), due_(std::chrono::steady_clock::now() + limit)
    {
    }
    // How long the next read may wait.
    std::chrono::milliseconds left() const
    {
        // The result stays at 1 ms or more even when the due time has passed, so a read is not
        // given a zero or negative wait.
        return std::max(std::chrono::milliseconds(1),
                        std::chrono::duration_cast<std::chrono::milliseconds>(due_ - std::chrono::steady_clock::now()));
    }
    // Only a completed chunk moves the due time, so a peer that trickles single bytes cannot
    // extend it with each one. The surplus is carried over: with a 64 KiB chunk, two reads of 40
    // KiB reach 80 KiB, restart the wait and leave 16 KiB counted.
    void received(qint64 bytes, qint64 chunk)
    {
        since_ += bytes;
        if (since_ >= chunk) {
            since_ %= chunk;
            due_ = std::chrono::steady_clock::now() + limit_;
        }
    }

private:
    std::chrono::milliseconds limit_;
    std::chrono::steady_clock::time_point due_;
    qint64 since_ = 0;
};

// Closes the descriptor on every way out of its scope, exceptions included. reset() closes it
// early, and setting fd to -1 keeps the destructor from closing the same number again.
struct FdGuard {
    int fd = -1;
    ~FdGuard() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

} // namespace

// The staging folder, its checkpoint and its placement journal are siblings under ".partial", told
// apart by suffix. The id becomes part of each path, so callers here check it with isTransferId()
// first.
QString P3TransferEngine::stagingPath(const QString& id) const
{
    return receivedDirectory_ + QStringLiteral("/.partial/") + id;
}

QString P3TransferEngine::checkpointPath(const QString& id) const
{
    return receivedDirectory_ + QStringLiteral("/.partial/") + id + QStringLiteral(".json");
}

QString P3TransferEngine::journalPath(const QString& id) const
{
    return receivedDirectory_ + QStringLiteral("/.partial/") + id + QStringLiteral(".placing");
}

// Removes the entry only while it still refers to this socket, so a late release by an old
// connection leaves a newer one registered under the same id.
void P3TransferEngine::releaseSocket(const QString& id, QSslSocket* socket)
{
    if (engine_detail::same(sockets_.value(id), socket))
        sockets_.remove(id);
}

// Wraps receiveConnection() so that no exception leaves the task and the bookkeeping runs once,
// however the receive ended. The engine can be destroyed while this is suspended, so the shared
// alive flag is copied first and tested before members are touched again. The count raised in
// tasks_ is paired with taskDone() at the end.
QCoro::Task<void> P3TransferEngine::receive(QSslSocket* socket, WireReader& reader, DeviceDescriptor sender)
{
    if (closed_)
        co_return;
    ++tasks_;
    const auto alive = alive_;
    const auto active = std::make_shared<ActiveReceive>();
    try {
        co_await receiveConnection(socket, reader, std::move(sender), active);
    } catch (...) {
    }
    if (!*alive)
        co_return;
    // The id is still empty if the receive ended before it began transferring. The comparison
    // keeps another receive's entry for the same id in place.
    if (!active->id.isEmpty() && receiving_.value(active->id) == active)
        receiving_.remove(active->id);
    // Set before the waiters run, and after the entry is gone, so a resumed supersede() finds the
    // old receive fully ended. Resuming a handle runs its coroutine right here until it next
    // suspends, hence the list moved to a local.
    active->ended = true;
    const auto waiters = std::move(active->waiters);
    for (auto handle : waiters)
        handle.resume();
    taskDone();
}

// Returns the running receive that a repeated offer may replace, or null. It must still be reading
// file data, not already be superseded, use another socket, and belong to the same sender with the
// same manifest. Any difference leaves the running receive undisturbed.
P3TransferEngine::ActivePtr P3TransferEngine::supersedable(const QString& id, const TransferManifest& manifest,
                                                           const DeviceDescriptor& sender,
                                                           const QSslSocket* socket) const
{
    const ActivePtr old = receiving_.value(id);
    const TransferSession* session = find(id);
    if (!old || !old->reading || old->superseded || old->socket.data() == socket || !session
        || session->direction() != TransferDirection::receive || session->state() != TransferState::transferring
        || !fingerprintsEqual(session->peer().fingerprint(), sender.fingerprint()))
        return nullptr;
    try {
        // The manifests are compared through their JSON text, so any change in names, sizes or
        // digests counts as a different transfer. A failure to produce that text counts as a
        // difference as well.
        if (engine_detail::dump(session->manifest().toJson()) != engine_detail::dump(manifest.toJson()))
            return nullptr;
    } catch (...) {
        return nullptr;
    }
    return old;
}

// Ends the old receive and returns only once receive() has finished its clean-up. The flag is set
// before the abort, so that another offer arriving meanwhile gets null from supersedable() and
// cannot supersede it a second time.
QCoro::Task<void> P3TransferEngine::supersede(ActivePtr old)
{
    old->superseded = true;
    if (old->socket)
        old->socket->abort();
    // Parks the calling coroutine in the old receive's waiter list. If that receive has already
    // ended, await_ready() skips the suspension, since nobody would be left to resume the handle.
    struct Ended {
        ActivePtr& receive;
        bool await_ready() const noexcept { return receive->ended; }
        void await_suspend(std::coroutine_handle<> handle) { receive->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };
    co_await Ended{old};
}

// True only for a completed receive from the same sender with an identical manifest. The id alone
// is not enough, as another device or another set of files could carry it.
bool P3TransferEngine::isAlreadyReceived(const QString& id, const TransferManifest& manifest,
                                         const DeviceDescriptor& sender) const
{
    const TransferSession* session = find(id);
    return session && session->direction() == TransferDirection::receive && session->state() == TransferState::completed
           && fingerprintsEqual(session->peer().fingerprint(), sender.fingerprint())
           && engine_detail::dump(session->manifest().toJson()) == engine_detail::dump(manifest.toJson());
}

// Answers a repeated offer of a finished transfer without touching the disk. Each file is reported
// as held in full, so a 700-byte file gets an offset of 700 and nothing is left to send, and
// "complete" follows at once.
QCoro::Task<void> P3TransferEngine::confirmAgain(QSslSocket* socket, const QString& id,
                                                 const TransferManifest& manifest)
{
    Json offsets = Json::object();
    for (const FileEntry& entry : manifest.files()) {
        Json point = Json::object();
        point["bytes"] = entry.size();
        // The fallback to an empty string is not reached from receiveConnection(), which refuses
        // manifests lacking a digest before it calls this.
        point["sha256"] = toStd(entry.sha256().value_or(QString()));
        offsets[toStd(entry.id())] = std::move(point);
    }
    Json accept = Json::object();
    accept["id"] = toStd(id);
    accept["offsets"] = std::move(offsets);
    Json complete = Json::object();
    complete["id"] = toStd(id);
    sendControlMessage(socket, ProtocolMessage(MessageType::accept, std::move(accept)));
    sendControlMessage(socket, ProtocolMessage(MessageType::complete, std::move(complete)));
    co_await flushSocket(socket, timings_.chunk);
}

// Takes one connection from its first message to the final answer: checks, approval, staging,
// receiving, flush, placement. Exceptions are caught once and handled below the try block, where
// the transfer is paused, failed or forgotten. After a co_await the alive flag is tested before
// members are used, and guard tells whether the socket still exists.
QCoro::Task<void> P3TransferEngine::receiveConnection(QSslSocket* socket, WireReader& reader, DeviceDescriptor sender,
                                                      ActivePtr active)
{
    const auto alive = alive_;
    QPointer<QSslSocket> guard(socket);
    std::optional<QString> id;
    // resumeFlag is what the sender asks for, while resumes is what the staged files and
    // checkpoint on this disk allow. Resuming needs both.
    bool resumeFlag = false;
    bool resumes = false;
    // Until this is set, a failure leaves no trace in the session table and does not touch staged
    // files. Afterwards the failure path must bring the session to an end state or remove it.
    bool registered = false;
    bool slot = false;
    bool owned = false; // the staging folder belongs to this transfer
    std::optional<TransferManifest> manifest;
    QString staging;
    QString checkpoint;
    std::exception_ptr failure;

    // Can be called on several exits, because the flag makes sure the shared count goes down once
    // for each slot taken.
    auto releaseSlot = [&] {
        if (slot) {
            slot = false;
            --incoming_;
        }
    };
    auto dropStaging = [&] {
        removeAll(staging);
        removeAll(checkpoint);
    };

    try {
        if (closed_)
            co_return;
        const ProtocolMessage first = co_await reader.message(WireReader::defaultMaxBytes, timings_.firstMessage);
        if (!*alive)
            co_return;
        if (first.type() == MessageType::cancel) {
            co_await receiveCancel(first, sender);
            co_return;
        }
        const TransferOffer offer = TransferOffer::fromMessage(first, sender.fingerprint());
        id = offer.id();
        const Json* resume = findMember(first.payload(), "resume");
        resumeFlag = resume && resume->is_boolean() && resume->get<bool>();

        // The id names files under ".partial" and is looked up directly under the received
        // directory, so it is checked before any path is built from it.
        if (!engine_detail::isTransferId(*id))
            throw ProtocolException(QStringLiteral("Invalid transfer id."));
        manifest.emplace(offer.manifest());
        // Every file needs a digest: the code below dereferences entry.sha256() without testing it
        // again.
        const bool anyWithoutDigest = std::any_of(manifest->files().begin(), manifest->files().end(),
                                                  [](const FileEntry& e) { return !e.sha256().has_value(); });
        if (manifest->files().size() > maxFiles || manifest->totalBytes() > maxTotalBytes || anyWithoutDigest)
            throw ProtocolException(QStringLiteral("Unsafe transfer manifest."));
        // Answered before a slot is taken or the disk is looked at, so a repeated offer succeeds
        // even when the device is busy, and the user is not asked.
        if (isAlreadyReceived(*id, *manifest, sender)) {
            co_await confirmAgain(socket, *id, *manifest);
            co_return;
        }
        // The same sender offers again what this device is still receiving: its earlier
        // connection is gone on its side. That receive ends now and pauses with what it staged,
        // and this offer goes on from there without asking the user again.
        bool approved = false;
        if (resumeFlag) {
            if (const ActivePtr old = supersedable(*id, *manifest, sender, socket)) {
                co_await supersede(old);
                if (!*alive)
                    co_return;
                const TransferSession* session = find(*id);
                // Only a receive that ended as paused passes its approval on. If it ended in any
                // other way, approved stays false.
                approved = session && session->state() == TransferState::paused;
            }
        }
        // Tested after supersede(), because the old receive has returned its slot by then. Tested
        // earlier, a sender reconnecting at the limit would be refused on account of its own dead
        // connection.
        if (incoming_ >= maxIncoming) {
            sendControlMessage(socket, TransferDecision::reject(*id, RejectReason::busy).toMessage());
            co_await flushSocket(socket, timings_.chunk);
            co_return;
        }
        slot = true;
        // Nothing suspends between the limit test and this increment, so two offers cannot both
        // take the last slot.
        ++incoming_;

        staging = stagingPath(*id);
        checkpoint = checkpointPath(*id);
        const EntryType stagingType = entryType(staging);
        const EntryType checkpointType = entryType(checkpoint);
        resumes = stagingType == EntryType::directory && checkpointType == EntryType::file
                  && checkpointMatches(checkpoint, *id, *manifest, sender);
        // A folder without its checkpoint, a checkpoint without its folder, or a pair that does
        // not match the offer is refused. The session is not registered yet, so the failure path
        // leaves those files as they are.
        if ((stagingType != EntryType::missing || checkpointType != EntryType::missing) && !resumes)
            throw ProtocolException(QStringLiteral("Unsafe or mismatched resume checkpoint."));
        if (resumes && !resumeFlag)
            throw ProtocolException(QStringLiteral("Legacy offer cannot resume."));
        const TransferSession* existing = find(*id);
        // An id already in the table may only be taken up again from the paused state, and only
        // with its staged files. A transfer that is pending or failed, for example, is refused as
        // a duplicate.
        if (existing) {
            if (existing->state() != TransferState::paused)
                throw ProtocolException(QStringLiteral("Duplicate transfer id."));
            if (!resumes)
                throw ProtocolException(QStringLiteral("Missing resume checkpoint."));
        }
        // Marks the staged files as this transfer's before the wait for approval. A transient
        // failure during that wait then pauses the transfer instead of removing its session.
        if (resumes)
            owned = true;

        sockets_.insert(*id, socket);
        if (!existing)
            put(engine_detail::newSession(*id, TransferDirection::receive, sender, *manifest, TransferState::pending, 0,
                                          now()));
        else
            transition(*id, TransferState::pending);
        // Set only once both the socket and the session are entered, as the failure path relies on
        // them from here on.
        registered = true;

        std::optional<TransferDecision> decided;
        if (approved)
            decided = TransferDecision::accept(*id);
        else
            decided = co_await approvals_->submit(offer);
        if (!*alive)
            co_return;
        const TransferDecision& decision = *decided;
        // The answer may take long, and the transfer can be cancelled or suspended meanwhile.
        // Cancellation is looked at first, so that a cancelled transfer is dropped whatever the
        // user decided.
        if (isCancelled(*id)) {
            dropStaging();
            releaseSocket(*id, socket);
            releaseSlot();
            co_return;
        }
        if (suspended_)
            throw SocketException(QStringLiteral("Transfer suspended before approval."));
        if (!decision.accepted()) {
            if (guard) {
                sendControlMessage(socket, decision.toMessage());
                // A peer that is already gone must not keep the session from being marked as
                // rejected, so a failed flush is ignored.
                try {
                    co_await flushSocket(socket, timings_.chunk);
                } catch (...) {
                }
            }
            if (!*alive)
                co_return;
            transition(*id, TransferState::rejected);
            dropStaging();
            releaseSocket(*id, socket);
            releaseSlot();
            co_return;
        }

        // Folders are made only from here on, so an offer that is declined or still waiting
        // creates none.
        makePath(receivedDirectory_);
        const QString partial = receivedDirectory_ + QStringLiteral("/.partial");
        const EntryType partialType = entryType(partial);
        if (partialType == EntryType::missing)
            makeDirectory(partial);
        else if (partialType != EntryType::directory)
            throw ProtocolException(QStringLiteral("Unsafe staging directory."));
        if (!resumes) {
            // Looked at again because the first look was before the wait for approval, and
            // something may have appeared since.
            if (entryType(staging) != EntryType::missing)
                throw ProtocolException(QStringLiteral("Staging directory already exists."));
            makeDirectory(staging);
            owned = true;
            // Without the resume flag no checkpoint exists, so the failure path has nothing to
            // keep and drops the staging folder.
            if (resumeFlag)
                writeNewFileSynced(checkpoint, checkpointJson(*id, sender, *manifest));
        }
        // Listed folders are made by themselves, as an empty one would not come about through any
        // file's parent.
        for (const QString& folder : manifest->directories())
            ensureDirectory(staging, folder);

        const QList<FileEntry>& files = manifest->files();
        // These lists share the index of files. An offset of 0 and a null digest mean that nothing
        // is staged for that file.
        std::vector<qint64> offsets(files.size(), 0);
        std::vector<std::unique_ptr<Sha256>> digests(files.size());
        // Files that nothing is staged of yet are made by their first write, exclusively: two names
        // that are one file on this device fail the transfer there.
        std::vector<bool> creates(size_t(files.size()), false);
        Json resumePoints = Json::object();
        QSet<QString> parents; // made or checked above, only this loop has changed them since
        for (qsizetype i = 0; i < files.size(); ++i) {
            const FileEntry& entry = files.at(i);
            const QString parent = parentPath(entry.relativePath());
            if (!parents.contains(parent)) {
                ensureDirectory(staging, parent);
                parents.insert(parent);
            }
            const QString path = staging + QLatin1Char('/') + entry.relativePath();
            if (!resumes) {
                creates[size_t(i)] = true; // in a staging folder made just now
                continue;
            }
            const EntryType type = entryType(path);
            if (type != EntryType::missing && type != EntryType::file)
                throw ProtocolException(QStringLiteral("Unsafe staged file."));
            // A staged file of length 0 exists but holds nothing: it is not created exclusively,
            // gets no resume point and is received from the start.
            creates[size_t(i)] = type == EntryType::missing;
            const qint64 staged = type == EntryType::file ? regularFileLength(path) : 0;
            if (staged > entry.size())
                throw ProtocolException(QStringLiteral("Resume file exceeds declared size."));
            if (staged > 0) {
                // The digest of the staged part is computed from the file itself, and its state is
                // kept so that hashing can go on from there. With 400 of 1000 bytes staged, the
                // offset becomes 400, the sender is told 400 and its digest, and 600 bytes remain.
                Sha256 prefix = co_await hashFile(path, staged, true);
                if (!*alive)
                    co_return;
                const QString hex = prefix.hex();
                // More bytes cannot mend a file that already has its full length, so a wrong
                // digest fails the transfer here, before it is accepted.
                if (staged == entry.size() && hex != *entry.sha256())
                    throw ProtocolException(QStringLiteral("Completed staged file failed integrity."));
                offsets[i] = staged;
                digests[i] = std::make_unique<Sha256>(std::move(prefix));
                Json point = Json::object();
                point["bytes"] = staged;
                point["sha256"] = toStd(hex);
                resumePoints[toStd(entry.id())] = std::move(point);
            }
        }

        Json acceptPayload = Json::object();
        acceptPayload["id"] = toStd(*id);
        // The member is left out when nothing is staged, so the answer to a fresh offer carries
        // just the id.
        if (!resumePoints.empty())
            acceptPayload["offsets"] = std::move(resumePoints);
        if (!guard)
            throw ConnectionClosedException();
        sendControlMessage(socket, ProtocolMessage(MessageType::accept, std::move(acceptPayload)));
        co_await flushSocket(socket, timings_.chunk);
        if (!*alive)
            co_return;

        transition(*id, TransferState::transferring);
        // Entering the receive here makes it visible to supersedable(). The id is also what
        // receive() uses later to take the entry out again.
        active->id = *id;
        active->socket = socket;
        active->reading = true;
        receiving_.insert(*id, active);
        RunClock clock = startRun();
        qint64 bytes = 0;
        // Small files are not waited for one by one: each is received whole into a buffer of its
        // own, and they are handed in batches to a worker that writes each, hashes exactly what it
        // wrote and starts its write-back, while the next ones arrive. Their digests are checked in
        // order as the batches finish, and all of them before anything larger is received or the
        // transfer goes on to its flush; every way out of the loop waits for the workers first.
        struct StagingBatch {
            // Position k here matches position k in the batch given to the worker and in its
            // outcomes, which is how settle() finds the file an outcome belongs to.
            std::vector<qsizetype> indices;
            qint64 bytes = 0;
            QFuture<std::vector<StagedSmallFile>> staged;
        };
        std::deque<StagingBatch> pending;
        auto gathering = std::make_shared<std::vector<SmallFileWrite>>();
        StagingBatch gathered;
        qint64 pendingBytes = 0;
        // The job shares ownership of the gathered writes, so they outlive this scope if need be.
        // A new list is started at once, because the old one belongs to the worker from then on.
        auto dispatch = [&] {
            if (gathering->empty())
                return;
            gathered.staged = QtConcurrent::run(ioPool(), [batch = gathering] { return stageSmallFiles(*batch); });
            pending.push_back(std::move(gathered));
            gathered = StagingBatch();
            gathering = std::make_shared<std::vector<SmallFileWrite>>();
        };
        // An error of 0 passes. EEXIST comes from exclusive creation: on a file system that
        // ignores case, "A.txt" and "a.txt" are one file, and the second creation fails.
        auto checkCreated = [&](int error, const QString& path) {
            if (error == EEXIST)
                throw ProtocolException(QStringLiteral("Two names in this transfer are the same file on this device."));
            if (error)
                throw FileSystemException(QStringLiteral("Cannot write %1").arg(path));
        };
        auto settle = [&](const StagingBatch& batch, const std::vector<StagedSmallFile>& outcomes) {
            // Taken off before the checks, so the count stays right even if one of them throws.
            pendingBytes -= batch.bytes;
            for (size_t k = 0; k < batch.indices.size(); ++k) {
                const FileEntry& entry = files.at(batch.indices[k]);
                checkCreated(outcomes[k].error, staging + QLatin1Char('/') + entry.relativePath());
                if (outcomes[k].hex != *entry.sha256())
                    throw ProtocolException(QStringLiteral("File integrity check failed."));
            }
        };
        bool stopped = false; // cancelled while receiving
        // The exception is held rather than passed on at once. Workers may still be running, and
        // C++ does not allow co_await inside a catch handler, so the batches are waited for after
        // the handler.
        std::exception_ptr loopFailure;
        try {
            for (qsizetype i = 0; i < files.size(); ++i) {
                const FileEntry& entry = files.at(i);
                const QString path = staging + QLatin1Char('/') + entry.relativePath();
                const qint64 offset = offsets[i];
                // What is left decides, not the full size: a huge file with only a little missing
                // takes the small path, and so does one with nothing missing.
                const qint64 rest = entry.size() - offset;
                if (rest <= smallFileBytes) {
                    // A batch goes when it is full or when nothing more has arrived yet.
                    if (gathering->size() >= batchFiles || gathered.bytes >= batchBytes
                        || (reader.buffered() == 0 && !(guard && guard->bytesAvailable() > 0)))
                        dispatch();
                    bytes += offset;
                    // bytes counts staged and new data together, while carried holds the part from
                    // earlier attempts, so the clock can tell them apart.
                    clock.carried += offset;
                    progress(*id, bytes, clock);
                    // Left uninitialised because the loop fills it completely, or the failure
                    // branch cuts it to what arrived. For an empty file the loop does not run, but
                    // the file is still queued, so it is created and its digest is checked.
                    QByteArray data(rest, Qt::Uninitialized);
                    qint64 filled = 0;
                    ChunkDeadline deadline(timings_.chunk);
                    std::exception_ptr chunkFailure;
                    try {
                        while (filled < rest) {
                            if (isCancelled(*id)) {
                                stopped = true;
                                break;
                            }
                            const qint64 got =
                                co_await reader.readSome(data.data() + filled, rest - filled, deadline.left());
                            if (!*alive)
                                throw engine_detail::EngineGone();
                            deadline.received(got, chunkBytes);
                            filled += got;
                            bytes += got;
                            progress(*id, bytes, clock);
                        }
                    } catch (...) {
                        chunkFailure = std::current_exception();
                    }
                    if (stopped)
                        break;
                    const QByteArray native = QFile::encodeName(path);
                    if (chunkFailure) {
                        // What arrived before the connection ended is staged, so a retry resumes after it.
                        if (filled > 0 && *alive) {
                            // Cuts off the part of the buffer that was not filled, which would
                            // otherwise reach the disk as content. No digest state is passed on:
                            // the next attempt hashes the staged part from the file.
                            data.truncate(filled);
                            const bool create = creates[size_t(i)];
                            auto task = offLoop([native, offset, data, create] {
                                return stageSmallFile(native, offset, data, std::nullopt, create);
                            });
                            co_await std::move(task);
                        }
                        std::rethrow_exception(chunkFailure);
                    }
                    std::optional<Sha256> hash;
                    // The worker gets a copy of the state after the staged prefix, so its result
                    // covers the whole file and not just the new bytes.
                    if (digests[i])
                        hash.emplace(*digests[i]);
                    else
                        hash.emplace();
                    gathering->push_back(
                        SmallFileWrite{native, offset, std::move(data), std::move(hash), creates[size_t(i)]});
                    gathered.indices.push_back(i);
                    gathered.bytes += rest;
                    pendingBytes += rest;
                } else {
                    // Sends off the half-filled batch too, so the loop below waits for every small
                    // file received before this larger one.
                    dispatch();
                }
                // Every batch is checked before a larger file, else as many as keep to the limits.
                while (!pending.empty()
                       && (rest > smallFileBytes || qsizetype(pending.size()) > maxPendingBatches
                           || pendingBytes > maxPendingBytes)) {
                    // Taken out of the queue before the wait, so that the draining loop after a
                    // failure does not wait for the same batch again. With a fifth batch pending,
                    // just the oldest is waited for, unless the byte limit demands more.
                    StagingBatch first = std::move(pending.front());
                    pending.pop_front();
                    const std::vector<StagedSmallFile> outcomes = co_await first.staged;
                    if (!*alive)
                        throw engine_detail::EngineGone();
                    settle(first, outcomes);
                }
                if (rest <= smallFileBytes)
                    continue;
                FdGuard file;
                // O_NOFOLLOW makes the open fail if the last path component is a link. The type
                // check that follows uses the open descriptor, so it concerns the very file that
                // will be written, even if the path changes.
                file.fd = ::open(
                    path.toUtf8().constData(),
                    O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | stagedOpenFlags(offset, creates[size_t(i)]), 0644);
                if (file.fd < 0)
                    checkCreated(errno, path);
                struct stat st {};
                if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
                    throw FileSystemException(QStringLiteral("Cannot write %1").arg(path));
                if (!digests[i])
                    digests[i] = std::make_unique<Sha256>();
                // The workers use this plain pointer. The object stays in digests, which outlives
                // every job started below.
                Sha256* hash = digests[i].get();
                bytes += offset;
                clock.carried += offset;
                progress(*id, bytes, clock);

                // Chunks are gathered into blocks of up to 1 MiB. Workers write the blocks in order,
                // and hash them in order beside the writes, while the next ones arrive: the digest is
                // built from exactly the bytes written, in the order they were written.
                StagedWriter writer(file.fd, path, offset, entry.size() - offset);
                constexpr int depth = StagedWriter::blockCount;
                // QFuture<void>::isValid() says nothing about a job being under way: these say it.
                std::optional<QFuture<int>> lastWrite; // result: errno of the first failed write, or 0
                std::optional<QFuture<void>> lastHash;
                // Indexed by buffer, these tell when a buffer may be filled again: both its write
                // and its hash must have finished.
                std::array<std::optional<QFuture<int>>, depth> writtenAt; // each buffer's block in writing
                std::array<std::optional<QFuture<void>>, depth> hashedAt;
                std::exception_ptr chunkFailure;
                bool cancelled = false;
                qint64 remaining = entry.size() - offset;
                qint64 position = offset;
                int current = 0;
                qint64 filled = 0;
                qint64 target = StagedWriter::blockLength(position, remaining);
                ChunkDeadline deadline(timings_.chunk);
                try {
                    while (remaining > 0) {
                        if (isCancelled(*id)) {
                            cancelled = true;
                            break;
                        }
                        // Straight into the block: whatever has arrived, up to the block's end.
                        const qint64 got =
                            co_await reader.readSome(writer.buffer(current) + filled, target - filled, deadline.left());
                        if (!*alive)
                            throw engine_detail::EngineGone();
                        deadline.received(got, chunkBytes);
                        filled += got;
                        remaining -= got;
                        bytes += got;
                        if (filled == target) {
                            const char* blockData = writer.buffer(current);
                            StagedWriter* out = &writer;
                            const int which = current;
                            const qint64 length = filled;
                            // Each job waits for the one before it (a waiting worker runs that one
                            // itself when it has not started yet, so the chain cannot stall the pool).
                            auto hashJob = [before = lastHash, hash, blockData, length]() mutable {
                                if (before)
                                    before->waitForFinished();
                                hash->update(blockData, length);
                            };
                            auto writeJob = [before = lastWrite, out, which, length]() mutable {
                                // An earlier error is handed on without writing. If the second of
                                // three blocks fails, the third is not written, so no later data
                                // lands beyond the gap.
                                const int error = before ? before->result() : 0;
                                return error ? error : out->write(which, length);
                            };
                            lastHash = QtConcurrent::run(ioPool(), std::move(hashJob));
                            lastWrite = QtConcurrent::run(ioPool(), std::move(writeJob));
                            hashedAt[which] = lastHash;
                            writtenAt[which] = lastWrite;
                            // The buffers are used in a ring: with three of them the order is 0,
                            // 1, 2, 0.
                            current = (current + 1) % writer.blocks();
                            position += length;
                            filled = 0;
                            target = StagedWriter::blockLength(position, remaining);
                            // Waiting here holds back reading when the disk or hashing is slower
                            // than the network, which bounds the memory used. After the last byte
                            // no further buffer is needed, so the wait is skipped.
                            if (remaining > 0 && writtenAt[current]) {
                                QFuture<void> hashed = *hashedAt[current];
                                QFuture<int> written = *writtenAt[current];
                                co_await hashed;
                                const int error = co_await written;
                                if (!*alive)
                                    throw engine_detail::EngineGone();
                                if (error)
                                    throw FileSystemException(QStringLiteral("Cannot write %1").arg(path));
                                hashedAt[current].reset();
                                writtenAt[current].reset();
                            }
                        }
                        progress(*id, bytes, clock);
                    }
                } catch (...) {
                    chunkFailure = std::current_exception();
                }
                // The workers must be done with the buffers and the descriptor before either goes.
                if (lastHash) {
                    // Waiting for the last job is enough, since each job finishes only after the
                    // one before it. The same holds for the writes below.
                    QFuture<void> hashed = *lastHash;
                    co_await hashed;
                }
                bool writeFailed = false;
                if (lastWrite) {
                    QFuture<int> written = *lastWrite;
                    const int error = co_await written;
                    writeFailed = error != 0;
                    // A failure already recorded, such as a lost connection, is kept as the reason
                    // and not replaced by the write error.
                    if (error && !chunkFailure)
                        chunkFailure =
                            std::make_exception_ptr(FileSystemException(QStringLiteral("Cannot write %1").arg(path)));
                }
                // What arrived before the connection ended is staged, so a retry resumes after it.
                if (chunkFailure && !cancelled && !writeFailed && filled > 0 && *alive) {
                    StagedWriter* out = &writer;
                    // This partial block is written but not hashed, as the digest is no longer
                    // compared in this attempt. It is left out after a failed write, because it
                    // would follow a gap.
                    const int last = current;
                    const qint64 length = filled;
                    auto task = offLoop([out, last, length] { return out->write(last, length); });
                    co_await std::move(task);
                }
                // Returning directly leaves no worker behind: all batches were settled before this
                // larger file was opened, and its own jobs are done.
                if (!*alive)
                    co_return;
                file.reset();
                if (chunkFailure)
                    std::rethrow_exception(chunkFailure);
                if (cancelled) {
                    stopped = true;
                    break;
                }
                // The digest covers the staged prefix as well as the new bytes, so damage in
                // either part is caught.
                if (hash->hex() != *entry.sha256())
                    throw ProtocolException(QStringLiteral("File integrity check failed."));
            }
        } catch (...) {
            loopFailure = std::current_exception();
        }
        // Files received whole are staged however the loop ended, so a retry resumes after them.
        if (!stopped && *alive)
            dispatch();
        while (!pending.empty()) {
            StagingBatch first = std::move(pending.front());
            pending.pop_front();
            const std::vector<StagedSmallFile> outcomes = co_await first.staged;
            // Batches are waited for in any case, but checked only while nothing else has gone
            // wrong, so the first failure is the one reported.
            if (!loopFailure && !stopped && *alive) {
                try {
                    settle(first, outcomes);
                } catch (...) {
                    loopFailure = std::current_exception();
                }
            }
        }
        if (!*alive)
            co_return;
        if (loopFailure)
            std::rethrow_exception(loopFailure);
        // From here supersedable() no longer returns this receive, so a repeated offer cannot
        // abort it during the flush and placement.
        active->reading = false;

        // Asked again because a cancel may have come after the last read, while the workers were
        // being waited for.
        if (stopped || isCancelled(*id)) {
            dropStaging();
            releaseSocket(*id, socket);
            releaseSlot();
            co_return;
        }
        // A sender waits for "complete" after its last byte: anything more is not what it offered.
        if (reader.buffered() > 0 || (guard && guard->bytesAvailable() > 0))
            throw ProtocolException(QStringLiteral("Peer sent more data than announced."));
        // Everything staged is on the disk before it is counted and placed.
        co_await engine_detail::flushStaged(staging, *manifest);
        if (!*alive)
            co_return;
        // A last check for names that ended up as one file: with 10 files announced and 9 found on
        // disk, the transfer fails.
        if (countRegularFiles(staging) < files.size())
            throw ProtocolException(QStringLiteral("Received files overwrote each other."));
        const QString leftover = receivedDirectory_ + QLatin1Char('/') + *id;
        if (entryType(leftover) != EntryType::missing)
            throw ProtocolException(QStringLiteral("Destination already exists."));

        const bool textMessage =
            files.size() == 1 && files.first().mimeType() == QString::fromUtf16(textMessageMimeType);
        // A single file of the text message type is placed without the save directory, even when
        // one is set.
        const std::optional<QString> target = textMessage ? std::nullopt : saveDirectory;
        const QStringList savedPaths = co_await placeAndLocate(*id, *manifest, target);
        if (!*alive)
            co_return;

        transition(*id, TransferState::completed, std::nullopt, savedPaths);
        // Read right after the transition and before any wait, so it covers the history writes
        // requested up to this point.
        const quint64 ticket = historyWrite_.requested;
        if (guard) {
            Json complete = Json::object();
            complete["id"] = toStd(*id);
            sendControlMessage(socket, ProtocolMessage(MessageType::complete, std::move(complete)));
            // The files are in place, so a lost connection no longer changes the result. A sender
            // that misses the message can offer again and is answered by confirmAgain().
            try {
                co_await flushSocket(socket, timings_.chunk);
            } catch (...) {
            }
            if (!*alive)
                co_return;
        }
        // The slot is freed before the wait for the history, so a slow write there does not keep
        // other senders out.
        releaseSocket(*id, socket);
        releaseSlot();
        // The checkpoint and the placement journal go once the history knows the transfer.
        co_await waitForChain(historyWrite_, ticket);
        if (!*alive)
            co_return;
        removeAll(journalPath(*id));
        removeAll(checkpoint);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;

    // Failure path.
    if (!id || !registered) {
        // The offer did not reach the table, so there is no session to end, and files staged by an
        // earlier attempt under this id stay.
        releaseSlot();
        co_return;
    }
    // A cancel often shows up as a connection error, so it is tested before the error is judged
    // and would be recorded as a failure.
    if (isCancelled(*id)) {
        dropStaging();
        releaseSocket(*id, socket);
        releaseSlot();
        co_return;
    }
    const bool transient = isTransient(failure);
    // Staged data is kept only if the sender can resume, the cause is transient or the engine is
    // closing, and the checkpoint was written. Without the checkpoint a later offer could not be
    // matched to the staged files.
    const bool keep = resumeFlag && (closed_ || transient) && entryType(checkpoint) == EntryType::file;
    if (keep) {
        // The count is taken from the staged files, because data can have been received without
        // reaching the disk.
        if (const TransferSession* session = find(*id))
            put(engine_detail::withBytes(*session, engine_detail::stagedBytes(staging, *manifest)));
    } else {
        dropStaging();
    }
    // Nothing was staged for this offer, so it is forgotten altogether. A session left here in any
    // state but paused would make the next offer of the same id a duplicate.
    if (transient && !owned) {
        removeSession(*id);
        emitTable();
        queuePersist();
    } else {
        transition(*id, keep ? TransferState::paused : TransferState::failed, errorText(failure));
    }
    // A paused transfer gets no reject, as that answer is meant for one that has ended here.
    // Errors while sending are ignored so that the socket and slot are still released.
    if (!keep && guard && guard->state() == QAbstractSocket::ConnectedState) {
        try {
            sendControlMessage(socket, TransferDecision::reject(*id, RejectReason::policy).toMessage());
            co_await flushSocket(socket, timings_.rejectNotice);
        } catch (...) {
        }
        if (!*alive)
            co_return;
    }
    releaseSocket(*id, socket);
    // When receive() then wakes a waiting supersede(), the session already has its final state and
    // the slot is free for the new connection.
    releaseSlot();
}

// Handles a cancel sent as the first message of a connection. The sender must prove to be the peer
// of the transfer, through the session table or, failing that, through the checkpoint on disk.
// Otherwise the message is ignored without an answer.
QCoro::Task<void> P3TransferEngine::receiveCancel(const ProtocolMessage& message, const DeviceDescriptor& sender)
{
    const auto id = stringMember(message.payload(), "id");
    if (!id || !engine_detail::isTransferId(*id))
        co_return;
    const TransferSession* session = find(*id);
    if (session && session->direction() == TransferDirection::receive
        && fingerprintsEqual(session->peer().fingerprint(), sender.fingerprint()) && !isTerminal(session->state())) {
        // The transfer is cancelled before its files are removed, so that a receive still running
        // sees the cancel rather than missing files.
        co_await cancel(*id);
        removeAll(stagingPath(*id));
        removeAll(checkpointPath(*id));
        co_return;
    }
    // Reached when the table holds no unfinished receive from this sender under the id, although
    // staged files may remain on disk.
    bool matches = false;
    try {
        // At most 4 MiB is asked for. A checkpoint that is missing, unreadable or malformed leaves
        // matches false, so nothing is deleted on uncertain grounds.
        const auto json = parseStrictJson(readSmallFile(checkpointPath(*id), 4 << 20));
        if (json && json->is_object()) {
            const Json* peer = findMember(*json, "sender");
            const auto fingerprint = peer ? stringMember(*peer, "fingerprint") : std::nullopt;
            matches = fingerprint && fingerprintsEqual(*fingerprint, sender.fingerprint());
        }
    } catch (...) {
    }
    if (matches) {
        co_await cancel(*id);
        removeAll(stagingPath(*id));
        removeAll(checkpointPath(*id));
    }
}

} // namespace tandelo
