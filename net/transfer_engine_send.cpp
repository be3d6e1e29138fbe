// Sending: the checks of a send, the queue and one outgoing run.

#include "net/transfer_engine.h"
#include "net/transfer_engine_internal.h"

#include "net/errors.h"
#include "protocol/pairing.h"
#include "protocol/approval.h"
#include "protocol/exceptions.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <algorithm>
#include <array>
#include <limits>
#include <deque>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandelo {

using engine_detail::isTerminal;
using namespace engine_files;

namespace {

// Turns selected files into queued jobs and carries each one out over its own connection.
// sendToPeers checks and hashes the files once, then makes one job per peer from the same
// manifest. pump starts jobs up to a limit, and outgoing connects, makes the offer, waits for the
// decision and calls sendFile for each source in manifest order. Workers on the I/O pool do the
// hashing and reading, while the engine's state is changed on the event loop. Any co_await may
// outlast the engine, so a copy of alive_ is tested after it, before members are used.
bool isVerified(const DiscoveredPeer& peer)
{
    return peer.publicKey().has_value() && !peer.publicKey()->isEmpty() && peer.status() == PeerStatus::reachable;
}

// One chunk of a source file, read off the event loop.
struct Chunk {
    // Zero without an error means the end of the file, which sendFile reports as ended early.
    qint64 size = 0;
    int error = 0;
};

// Reads into a buffer the caller keeps, so that no block costs a fresh allocation.
Chunk readChunk(int fd, qint64 offset, qint64 length, char* into)
{
    const qint64 got = readAt(fd, offset, length, into);
    // readAt gives a failure as a negative code: -5 becomes size 0 with error 5.
    return got < 0 ? Chunk{0, int(-got)} : Chunk{got, 0};
}

// Two buffers of this size alternate in sendFile, so a large file takes about 2 MiB of memory at a
// time.
constexpr qint64 readBlockBytes = 1 << 20;

// Hash jobs of one send under way at the same time: each is one core's work.
constexpr qsizetype hashesAtOnce = 4;
// A job hashes files one after another up to this many files or bytes, so that small files do
// not cost a hand-over to a worker each.
constexpr qsizetype filesPerHashJob = 32;
// The limit is tested before a file is added, so one large file still fits in a job and may take
// it far beyond 4 MiB.
constexpr qint64 bytesPerHashJob = 4 << 20;

struct FdGuard {
    int fd = -1;
    // Runs on each way out of the coroutine, exceptions included. A negative value means that
    // there is nothing to close.
    ~FdGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

// Files opened and read ahead of the one being sent, in batches: enough of them that the workers'
// latency hides behind the sending, not so many that their blocks weigh. What nobody took is
// closed here, or by the worker's continuation when it is still being read.
struct P3TransferEngine::FilesAhead {
    static constexpr size_t batchFiles = 16;
    // Tested before a file is added, and a file adds at most 1 MiB, so a batch stays below 3 MiB.
    static constexpr qint64 batchBytes = 2 << 20;
    static constexpr size_t maxBatches = 2;
    // The file and the position its first block was read from. sendFile takes a block when both
    // match.
    struct Wanted {
        int index = 0;
        qint64 offset = 0;
    };
    struct Batch {
        std::vector<Wanted> files;
        QFuture<std::vector<OpenedSource>> opened;
    };
    std::deque<Batch> batches;
    // Results of finished batches in ascending file order, which dropReadyBefore relies on when it
    // stops at the first entry that is not behind.
    std::deque<std::pair<Wanted, OpenedSource>> ready;
    int next = 0; // the first file not asked for yet

    // Static, so that it can run as a continuation after the run, or the whole engine, is gone.
    static void closeAll(const std::vector<OpenedSource>& sources)
    {
        for (const OpenedSource& source : sources)
            if (source.fd >= 0)
                ::close(source.fd);
    }
    void dropReadyBefore(int index)
    {
        while (!ready.empty() && ready.front().first.index < index) {
            if (ready.front().second.fd >= 0)
                ::close(ready.front().second.fd);
            ready.pop_front();
        }
    }
    ~FilesAhead()
    {
        dropReadyBefore(std::numeric_limits<int>::max());
        // The destructor does not wait for workers: the continuation closes the descriptors once
        // their reads are done.
        for (Batch& batch : batches)
            batch.opened.then(&FilesAhead::closeAll);
    }
};

QCoro::Task<TransferSession> P3TransferEngine::sendItems(DiscoveredPeer peer, QList<TransferSource> files,
                                                         QStringList directories)
{
    QList<DiscoveredPeer> peers;
    peers.append(std::move(peer));
    auto sessions = co_await sendToPeers(std::move(peers), std::move(files), std::move(directories));
    // There is one session per peer and an empty result is not possible, because sendToPeers
    // throws instead.
    co_return sessions.first();
}

QCoro::Task<QList<TransferSession>> P3TransferEngine::sendToPeers(QList<DiscoveredPeer> peers,
                                                                  QList<TransferSource> files, QStringList directories)
{
    if (closed_)
        throw StateError(QStringLiteral("Transfer engine is closed."));
    if (peers.isEmpty() || !std::all_of(peers.begin(), peers.end(), isVerified))
        throw ProtocolException(QStringLiteral("Peer identity has not been verified."));
    // Directories alone are enough, so a send without any file is allowed.
    if (files.isEmpty() && directories.isEmpty())
        throw ProtocolException(QStringLiteral("Invalid file count."));
    if (files.size() > maxFiles)
        throw ProtocolException(QStringLiteral("Invalid file count."));
    // Each peer gets a job of its own, so all of them must fit before the hashing starts.
    if (qsizetype(jobs_.size()) + peers.size() > maxJobs)
        throw ProtocolException(QStringLiteral("Invalid file count."));

    const auto alive = alive_;
    QList<FileEntry> entries;
    entries.reserve(files.size());
    qint64 total = 0;
    // Files are checked in order and hashed several jobs at once on the I/O pool, small files
    // several to a job; results are taken in order, so the failure reported is the one of the
    // first file that fails, as if one by one.
    struct HashJob {
        qsizetype first = 0;
        QFuture<std::vector<HashOutcome>> outcomes;
    };
    std::deque<HashJob> hashing;
    // Kept from the check and written into the manifest; sendFile later refuses a source whose
    // length differs from it.
    std::vector<qint64> sizes(size_t(files.size()), 0);
    std::exception_ptr checkFailure;
    qsizetype next = 0;
    while (true) {
        // Up to four jobs are under way. After a failed check no more are added, and those already
        // started are still collected.
        while (!checkFailure && next < files.size() && qsizetype(hashing.size()) < hashesAtOnce) {
            HashJob job{next, {}};
            QStringList paths;
            qint64 jobBytes = 0;
            try {
                // Forty files of 1 KiB make one job of 32 and one of 8.
                while (next < files.size() && paths.size() < filesPerHashJob && jobBytes < bytesPerHashJob) {
                    if (!*alive || closed_)
                        throw StateError(QStringLiteral("Transfer engine is closed."));
                    const TransferSource& source = files.at(next);
                    // Comes before stat, which follows links and would report the target as a
                    // regular file.
                    if (entryType(source.path()) != EntryType::file)
                        throw ProtocolException(QStringLiteral("Symbolic links and non-files are not transferable."));
                    struct stat st {};
                    if (::stat(source.path().toUtf8().constData(), &st) != 0 || !S_ISREG(st.st_mode)
                        || st.st_size < 0)
                        throw ProtocolException(QStringLiteral("A selected path is not a regular file."));
                    total += st.st_size;
                    if (total > maxTotalBytes)
                        throw ProtocolException(QStringLiteral("Transfer is too large."));
                    sizes[size_t(next)] = st.st_size;
                    paths.append(source.path());
                    jobBytes += st.st_size;
                    ++next;
                }
            } catch (...) {
                checkFailure = std::current_exception();
            }
            // The files checked before a failing one are still hashed: their failures come first.
            if (!paths.isEmpty()) {
                job.outcomes = startHashes(std::move(paths));
                hashing.push_back(std::move(job));
            }
        }
        if (hashing.empty())
            break;
        HashJob job = std::move(hashing.front());
        hashing.pop_front();
        // The oldest job is awaited first, even if a later one is already done, which keeps
        // entries and errors in file order.
        const std::vector<HashOutcome> outcomes = co_await job.outcomes;
        if (!*alive)
            throw StateError(QStringLiteral("Transfer engine is closed."));
        for (size_t k = 0; k < outcomes.size(); ++k) {
            const HashOutcome& hashed = outcomes[k];
            if (hashed.error)
                std::rethrow_exception(hashed.error);
            // For a job that starts at file 32, k = 3 is file 35.
            const qsizetype i = job.first + qsizetype(k);
            const TransferSource& source = files.at(i);
            const QString& relative = source.relativePath();
            // For "docs/a.txt" the slash is at 4, so the name starts at 5. Without a slash
            // lastIndexOf gives -1 and the whole path is the name.
            const QString name = relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
            // The index doubles as the file's id, which is the key under which the receiver's
            // resume offsets are looked up.
            entries.append(FileEntry(QString::number(i), name, relative, sizes[size_t(i)], source.mimeType(),
                                     hashed.digest->hex()));
        }
    }
    if (checkFailure)
        std::rethrow_exception(checkFailure);
    const TransferManifest manifest(entries, directories);
    // Measured in serialized form, because outgoing copies the manifest into the offer. Long names
    // count as much as many files.
    if (engine_detail::dump(manifest.toJson()).size() > 1048448)
        throw ProtocolException(QStringLiteral("Too many or too long file names."));
    // The engine may have been closed while the hashes were awaited, and no job may be added after
    // that.
    if (closed_)
        throw StateError(QStringLiteral("Transfer engine is closed."));

    QList<TransferSession> created;
    QStringList ids;
    // Nothing is awaited until all jobs are in place, so the table shows the sessions of all peers
    // together.
    for (const DiscoveredPeer& peer : peers) {
        const QString id = engine_detail::newId();
        TransferSession session = engine_detail::newSession(id, TransferDirection::send, peer.device(), manifest,
                                                            TransferState::queued, 0, now());
        auto job = std::make_shared<OutboundJob>(OutboundJob{0, 0, id, peer, files, manifest});
        jobs_.push_back(job);
        queue_.push_back(job);
        sessions_.push_back(session);
        created.append(session);
        ids.append(id);
    }
    emitTable();

    try {
        co_await persistJobs();
    } catch (...) {
        const auto error = std::current_exception();
        // A send that cannot be stored is undone for all its peers, so an exception tells the
        // caller that no job remains.
        if (*alive) {
            for (const QString& id : ids) {
                removeJob(id);
                queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const JobPtr& j) { return j->id == id; }),
                             queue_.end());
                removeSession(id);
            }
            emitTable();
        }
        std::rethrow_exception(error);
    }
    if (*alive)
        pump();
    co_return created;
}

// Callers also use a null result to learn that a job has been removed. The shared pointer stays
// valid after removeJob.
P3TransferEngine::JobPtr P3TransferEngine::job(const QString& id) const
{
    for (const auto& job : jobs_)
        if (job->id == id)
            return job;
    return nullptr;
}

void P3TransferEngine::removeJob(const QString& id)
{
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [&](const JobPtr& j) { return j->id == id; }), jobs_.end());
}

void P3TransferEngine::pump()
{
    while (!closed_ && !suspended_ && running_ < maxRunning && !queue_.empty()) {
        JobPtr next = queue_.front();
        queue_.pop_front();
        const TransferSession* session = find(next->id);
        // Such entries are dropped, not put back. That is why resume marks a running job with
        // requeue instead of queueing it.
        if (!session || isTerminal(session->state()) || next->held || next->running)
            continue;
        // Counted before the coroutine is started, as it runs at once up to its first wait and the
        // loop tests running_ again.
        ++running_;
        next->running = true;
        transition(next->id, TransferState::pending);
        // Engine, job and flag are parameters, so they live in the coroutine's frame; captures
        // would end with the temporary lambda.
        track([](P3TransferEngine* self, JobPtr job, std::shared_ptr<bool> alive) -> QCoro::Task<void> {
            try {
                co_await self->outgoing(job);
            } catch (...) {
            }
            if (!*alive)
                co_return;
            // Reached after success and failure alike, since exceptions are caught above. A slot
            // that was not given back would lower the limit for good.
            --self->running_;
            // Must be cleared before enqueue, whose pump would otherwise discard the job as still
            // running.
            job->running = false;
            if (job->requeue) {
                job->requeue = false;
                self->enqueue(job);
            }
            self->pump();
        }(this, next, alive_));
    }
}

void P3TransferEngine::enqueue(const JobPtr& job)
{
    if (closed_ || job->held || !this->job(job->id))
        return;
    transition(job->id, TransferState::queued);
    // A job may already be waiting here, and a second entry would start it again after its first
    // run.
    if (std::find(queue_.begin(), queue_.end(), job) == queue_.end())
        queue_.push_back(job);
    pump();
}

QCoro::Task<void> P3TransferEngine::outgoing(JobPtr job)
{
    const auto alive = alive_;
    const QString id = job->id;
    // Counted up by sendFile through a reference, so that runFailed learns how far a broken run
    // got.
    qint64 bytes = 0;
    bool connected = false;
    TransferConnection connection;
    try {
        try {
            connection =
                co_await connectTransferPeer(job->peer.address(), job->peer.port(), job->peer.device().fingerprint(),
                                             identity_, self_, timings_.connect);
        } catch (const ProbeException& e) {
            // At an address that no handshake has proven, a wrong identity may just mean that the
            // peer has moved. The separate type lets runFailed retry it; at a proven address the
            // error is passed on as it is.
            if (e.identityFailure() && job->unverifiedAddress)
                throw engine_detail::UnverifiedAddressMismatch(e);
            throw;
        }
        if (!*alive)
            co_return;
        connected = true;
        // The handshake was made against the peer's expected fingerprint, so the address is now
        // proven.
        job->unverifiedAddress = false;
        QSslSocket* socket = connection.socket.get();
        // From here on pause, cancel and suspend can reach the connection to abort it.
        sockets_.insert(id, socket);
        // A suspend during the connect found no socket to abort, so it is caught up with here.
        if (suspended_)
            throw SocketException(QStringLiteral("Transfer suspended while connecting."));
        // The user's action has already set the session's state, so the run ends without an error
        // of its own.
        if (isCancelled(id) || job->held || job->requeue) {
            sockets_.remove(id);
            co_return;
        }

        Json payload = Json::object();
        payload["id"] = toStd(id);
        // Tells the receiver that it may answer with offsets for data it already holds.
        payload["resume"] = true;
        const Json manifestJson = job->manifest.toJson();
        for (const auto& [key, value] : manifestJson.items())
            payload[key] = value;
        sendControlMessage(socket, ProtocolMessage(MessageType::offer, std::move(payload)));
        co_await flushSocket(socket, timings_.chunk);
        if (!*alive)
            co_return;

        const ProtocolMessage answer =
            co_await connection.reader->message(WireReader::defaultMaxBytes, timings_.decision);
        if (!*alive)
            co_return;
        const TransferDecision decision = TransferDecision::fromMessage(answer);
        if (decision.id() != id)
            throw ProtocolException(QStringLiteral("Decision id mismatch."));
        if (!decision.accepted()) {
            transition(id, TransferState::rejected);
        } else {
            // Missing or null offsets mean that each file starts at zero; any other value that is
            // not an object is an error.
            const Json* offsets = findMember(answer.payload(), "offsets");
            if (offsets && !offsets->is_null() && !offsets->is_object())
                throw ProtocolException(QStringLiteral("Malformed resume offsets."));
            const Json offsetTable = offsets && offsets->is_object() ? *offsets : Json::object();
            transition(id, TransferState::transferring);
            // A clock for each run, so the rate does not mix in an earlier one.
            RunClock clock = startRun();
            // Lives as long as the sending: however this block is left, its destructor closes the
            // files that were opened but not sent.
            FilesAhead ahead;
            for (int i = 0; i < job->sources.size(); ++i) {
                co_await sendFile(socket, job, i, offsetTable, bytes, clock, ahead);
                if (!*alive)
                    co_return;
                if (isCancelled(id))
                    break;
            }
            // Written bytes prove nothing about the other side, so the session is completed only
            // on the receiver's message for this id.
            if (!isCancelled(id)) {
                const ProtocolMessage done = co_await connection.reader->message(1024, timings_.completion);
                if (!*alive)
                    co_return;
                const auto doneId = stringMember(done.payload(), "id");
                if (done.type() != MessageType::complete || !doneId || *doneId != id)
                    throw ProtocolException(QStringLiteral("Receiver did not confirm completion."));
                transition(id, TransferState::completed);
            }
        }
    } catch (...) {
        const auto error = std::current_exception();
        if (!*alive)
            co_return;
        runFailed(job, error, bytes, connected);
    }
    if (!*alive)
        co_return;
    // The entry is removed only if it still belongs to this run's socket.
    if (engine_detail::same(sockets_.value(id), connection.socket.get()))
        sockets_.remove(id);
    connection.close();
}

namespace {

// Where file `index` of a run starts, as far as its resume point says so plainly; the checks and
// their failures are the send's own.
std::optional<qint64> plainOffset(const FileEntry& entry, const Json& offsets)
{
    const Json* point = findMember(offsets, toStd(entry.id()).c_str());
    // No resume point means a start at the beginning, while a malformed one gives no value and
    // ends the batch being built.
    if (!point || point->is_null())
        return 0;
    const Json* count = point->is_object() ? findMember(*point, "bytes") : nullptr;
    const auto value = count ? strictInt64(*count) : std::nullopt;
    // An offset equal to the size is valid: the receiver already has the whole file.
    if (!value || *value < 0 || *value > entry.size())
        return std::nullopt;
    return *value;
}

} // namespace

QCoro::Task<void> P3TransferEngine::sendFile(QSslSocket* socket, const JobPtr& job, int index, const Json& offsets,
                                             qint64& bytes, RunClock& clock, FilesAhead& ahead)
{
    const auto alive = alive_;
    const QString& id = job->id;
    const TransferSource& source = job->sources.at(index);
    const FileEntry& entry = job->manifest.files().at(index);

    // Checked again because a retry can come long after the file was hashed for the manifest.
    const qint64 length = regularFileLength(source.path());
    if (length < 0)
        throw ProtocolException(QStringLiteral("Source file is no longer regular."));
    if (length != entry.size())
        throw ProtocolException(QStringLiteral("Source file changed size."));

    qint64 offset = 0;
    if (const Json* point = findMember(offsets, toStd(entry.id()).c_str()); point && !point->is_null()) {
        const Json* count = findMember(*point, "bytes");
        const auto digest = stringMember(*point, "sha256");
        const auto value = count ? strictInt64(*count) : std::nullopt;
        if (!point->is_object() || !value || !digest)
            throw ProtocolException(QStringLiteral("Malformed resume offset."));
        if (*value < 0 || *value > entry.size())
            throw ProtocolException(QStringLiteral("Invalid resume offset."));
        // The receiver's digest must match the same number of bytes of the source, or the finished
        // file would be a mix of two contents. Nothing is sent from the offset before this holds.
        const Sha256 prefix = co_await hashFile(source.path(), *value, true);
        if (!*alive)
            co_return;
        if (prefix.hex() != *digest)
            throw ProtocolException(QStringLiteral("Resume prefix integrity mismatch."));
        offset = *value;
    }
    bytes += offset;
    // The prefix counts as transferred but not towards the rate. Resuming at 20 MiB shows 20 MiB
    // at once, with a rate of zero.
    clock.carried += offset;
    progress(id, bytes, clock);

    // Asks for the files after this one (this one too when the run begins here), which workers
    // read while this one is sent.
    if (ahead.next <= index)
        ahead.next = index;
    // Topped up at the start of each file, so up to two batches of 16 files are being read while
    // this one goes out.
    while (ahead.batches.size() < FilesAhead::maxBatches && ahead.next < job->sources.size()) {
        FilesAhead::Batch batch;
        std::vector<SourceRead> reads;
        qint64 batchBytes = 0;
        while (ahead.next < job->sources.size() && batch.files.size() < FilesAhead::batchFiles
               && batchBytes < FilesAhead::batchBytes) {
            const FileEntry& wanted = job->manifest.files().at(ahead.next);
            // Not yet verified: the file's own sendFile checks the digest and takes the block only
            // if the offsets agree.
            const auto at = plainOffset(wanted, offsets);
            if (!at)
                break; // read by its own send, which fails on its resume point
            // A file that is already complete gives length 0 and is still opened, so it needs no
            // special case later.
            const qint64 length = std::min(readBlockBytes, wanted.size() - *at);
            batch.files.push_back({ahead.next, *at});
            reads.push_back({job->sources.at(ahead.next).path(), *at, length});
            batchBytes += length;
            ++ahead.next;
        }
        // The next file has a malformed resume point. It is stepped over, as the loop would
        // otherwise meet it again without end.
        if (batch.files.empty()) {
            ++ahead.next;
            continue;
        }
        batch.opened = openSources(std::move(reads));
        ahead.batches.push_back(std::move(batch));
    }
    // This file's first block, read while the ones before it were sent.
    std::optional<OpenedSource> taken;
    // Looks in ready first, then waits for the oldest batch and looks again. It ends with the
    // block, or without one if this file was not read ahead from this offset.
    while (!taken) {
        ahead.dropReadyBefore(index);
        if (!ahead.ready.empty()) {
            auto& front = ahead.ready.front();
            if (front.first.index == index && front.first.offset == offset) {
                taken = std::move(front.second);
                ahead.ready.pop_front();
            }
            break;
        }
        // files.back() is the highest index of a batch, so a lower value than index means that the
        // whole batch is behind.
        if (ahead.batches.empty() || ahead.batches.front().files.back().index < index) {
            if (ahead.batches.empty())
                break;
            // Wholly behind this file: nobody takes those.
            ahead.batches.front().opened.then(&FilesAhead::closeAll);
            ahead.batches.pop_front();
            continue;
        }
        FilesAhead::Batch batch = std::move(ahead.batches.front());
        ahead.batches.pop_front();
        QFuture<std::vector<OpenedSource>> reading = std::move(batch.opened);
        std::vector<OpenedSource> opened = co_await reading;
        reading = QFuture<std::vector<OpenedSource>>();
        // Handed to ahead before the check for the engine, so that its destructor closes the
        // descriptors if this coroutine returns here.
        for (size_t k = 0; k < opened.size(); ++k)
            ahead.ready.emplace_back(batch.files[k], std::move(opened[k]));
        if (!*alive)
            co_return;
    }
    // Covers a file that was left out of the batches or read from another position.
    if (!taken) {
        std::vector<SourceRead> reads(1);
        reads.front().path = source.path();
        reads.front().offset = offset;
        reads.front().length = std::min(readBlockBytes, entry.size() - offset);
        QFuture<std::vector<OpenedSource>> reading = openSources(std::move(reads));
        std::vector<OpenedSource> opened = co_await reading;
        if (!*alive) {
            // These descriptors are not in ahead, so they have to be closed by hand.
            FilesAhead::closeAll(opened);
            co_return;
        }
        taken = std::move(opened.front());
    }
    OpenedSource first = std::move(*taken);
    FdGuard file;
    // The guard takes the descriptor before the errors are tested, because a file can open and
    // still fail its first read.
    file.fd = first.fd;
    if (file.fd < 0)
        throw FileSystemException(QStringLiteral("Cannot open %1").arg(source.path()));
    if (first.error)
        throw FileSystemException(QStringLiteral("Cannot read %1").arg(source.path()));

    const int fd = file.fd;
    qint64 position = offset;
    // Zero for an empty or already complete file: the loop is skipped and nothing is written.
    qint64 remaining = entry.size() - offset;
    // The file is read in blocks of 1 MiB by a worker, one block ahead, and goes out in chunks of
    // at most 64 KiB while no more than the send window waits in the socket.
    std::array<QByteArray, 2> buffers;
    buffers[0] = std::move(first.block);
    int current = 0;
    // The worker writes through a bare pointer, so the buffer must stay alive and untouched until
    // its future is done.
    auto readAhead = [fd](qint64 at, qint64 count, char* into) {
        return QtConcurrent::run(ioPool(), [fd, at, count, into] { return readChunk(fd, at, count, into); });
    };
    QFuture<Chunk> next;
    bool firstBlock = true;
    std::exception_ptr failure;
    bool stopped = false;
    // Errors are stored, not passed on directly, because a read may still be using the descriptor
    // and a buffer, and a catch block cannot co_await.
    try {
        while (remaining > 0) {
            Chunk block;
            if (firstBlock) {
                firstBlock = false;
                block.size = buffers[current].size();
            } else {
                block = co_await next;
            }
            if (!*alive)
                throw engine_detail::EngineGone();
            if (block.error)
                throw FileSystemException(QStringLiteral("Cannot read %1").arg(source.path()));
            // The length was right at the start, so the file has been cut short since.
            if (block.size == 0)
                throw ProtocolException(QStringLiteral("Source file ended early."));
            const char* data = buffers[current].constData();
            // A file of 2.5 MiB goes in blocks of 1, 1 and 0.5 MiB, with 1.5, 0.5 and 0 left; the
            // last block starts no further read.
            const qint64 left = remaining - block.size;
            // The worker fills the other buffer while data still points into this one, which is
            // being written to the socket.
            current = 1 - current;
            if (left > 0) {
                const qint64 want = std::min(readBlockBytes, left);
                // An existing buffer is reused when it is large enough. The first block may have
                // been shorter than a later one needs.
                if (buffers[current].size() < want)
                    buffers[current] = QByteArray(want, Qt::Uninitialized);
                // Starts after the bytes really read, so a short read leaves no gap.
                next = readAhead(position + block.size, want, buffers[current].data());
            } else {
                // An invalid future tells the code after the loop that there is no read to wait
                // for.
                next = QFuture<Chunk>();
            }
            for (qint64 at = 0; at < block.size;) {
                // A cancel ends the loop without an error; outgoing tests isCancelled itself and
                // then asks for no confirmation.
                if (isCancelled(id)) {
                    stopped = true;
                    break;
                }
                if (suspended_)
                    throw SocketException(QStringLiteral("Transfer suspended."));
                if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                    throw ConnectionClosedException();
                const qint64 piece = std::min<qint64>(chunkBytes, block.size - at);
                socket->write(data + at, piece);
                at += piece;
                // Counts both plain data and data already encrypted but not yet sent. Waiting
                // until half the window is free avoids a pause after every chunk.
                if (socket->bytesToWrite() + socket->encryptedBytesToWrite() >= timings_.sendWindow) {
                    co_await engine_detail::drainBelow(socket, timings_.sendWindow / 2, timings_.chunk);
                    if (!*alive)
                        throw engine_detail::EngineGone();
                    if (suspended_)
                        throw SocketException(QStringLiteral("Transfer suspended."));
                }
                // Counted after the wait, so a chunk whose drain failed is not reported as
                // progress.
                bytes += piece;
                progress(id, bytes, clock);
            }
            if (stopped)
                break;
            position += block.size;
            remaining = left;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The worker must be done with the descriptor before it is closed.
    if (next.isValid())
        co_await next;
    // The caller tests its own copy of the flag, so the stored failure can be dropped when the
    // engine is gone.
    if (!*alive)
        co_return;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tandelo
