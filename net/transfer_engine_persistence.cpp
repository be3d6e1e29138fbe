// The job file and the history file: their chained writes, the restore at start and clearHistory.

#include "net/transfer_engine.h"
#include "net/transfer_engine_internal.h"

#include "net/logging.h"
#include "protocol/exceptions.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tandelo {

using engine_detail::isTerminal;
using namespace engine_files;

namespace {

// The limit handed to readSmallFile for both stored files: 256 times 1,048,576 is 268,435,456
// bytes. The shift is done in int before widening to qint64, so a value of 2048 or more on the
// left would no longer fit.
constexpr qint64 maxStoreBytes = 256 << 20;

QString jobsPath(const QString& received)
{
    return received + QStringLiteral("/.outgoing.json");
}

QString historyPath(const QString& received)
{
    return received + QStringLiteral("/.history.json");
}

// An invalid time becomes null instead of text. On the way back, timeFrom yields an invalid
// QDateTime when it gets no text, so an unknown time does not turn into a made-up one.
Json timeJson(const QDateTime& at)
{
    return at.isValid() ? Json(toStd(engine_detail::isoTime(at))) : Json(nullptr);
}

QDateTime timeFrom(const Json& object)
{
    const auto text = stringMember(object, "at");
    return text ? engine_detail::parseIsoTime(*text) : QDateTime();
}

// Accepts finished states only; a name such as that of a queued or paused session gives nullopt
// and loadHistoryFile drops the entry. It compares through stateName, which historyJson also
// writes with, so both directions share one set of names.
std::optional<TransferState> terminalStateNamed(const QString& name)
{
    for (TransferState state :
         {TransferState::completed, TransferState::failed, TransferState::cancelled, TransferState::rejected})
        if (engine_detail::stateName(state) == name)
            return state;
    return std::nullopt;
}

} // namespace

// Runs the writes of one chain one at a time. A write that finds the chain busy parks itself in
// waiters and calls build only once it is woken, so its data also covers changes made while it
// waited. Tickets number the requests, and finished holds the highest one completed.
QCoro::Task<void> P3TransferEngine::chainedWrite(WriteChain& chain, QString path, std::function<QByteArray()> build)
{
    // A copy of the shared flag in the coroutine frame can still be read after the engine is gone.
    // Once it reads false, neither members nor chain may be touched, because the chains are
    // members of the engine.
    const auto alive = alive_;
    const quint64 ticket = ++chain.requested;
    if (chain.busy) {
        struct Wait {
            WriteChain& chain;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) { chain.waiters.push_back(handle); }
            void await_resume() const noexcept {}
        };
        co_await Wait{chain};
        if (!*alive)
            co_return;
    }
    chain.busy = true;
    // The exception is kept, not thrown at once, because the chain must first be released. Leaving
    // early would keep busy set, and later writes would wait without end.
    std::exception_ptr failure;
    try {
        const QByteArray data = build(); // the tables as they are now, not when the write was asked for
        const QString folder = receivedDirectory_;
        // The work runs away from the engine, so it carries its own copies of folder, path and
        // data and reads no member.
        auto work = [folder, path, data] {
            makePath(folder);
            writeFileAtomically(path, data);
        };
        auto task = offLoop(std::move(work));
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
        qCWarning(lcNet) << "engine: writing" << path << "failed:" << errorText(failure);
    }
    if (!*alive)
        co_return;
    chain.busy = false;
    // The maximum matters when a newer write overtakes a parked one. If ticket 5 ends before
    // ticket 3, finished stays at 5 when 3 completes. Ticket 5 also covers 3, since its data was
    // built later than request 3 was made. A failed write advances the number too.
    chain.finished = std::max(chain.finished, ticket);
    // Wakes those whose ticket is covered: with finished at 5, waiters for 3 and 5 go on and one
    // for 6 stays.
    for (auto it = chain.ticketWaiters.begin(); it != chain.ticketWaiters.end();) {
        if (it->first <= chain.finished) {
            auto handle = it->second;
            it = chain.ticketWaiters.erase(it);
            handle.resume();
        } else {
            ++it;
        }
    }
    // A coroutine resumed in the loop above may have started a new write, which sets busy again.
    // In that case the front waiter stays parked, and the end of that write wakes it.
    if (!chain.waiters.empty() && !chain.busy) {
        auto next = chain.waiters.front();
        chain.waiters.pop_front();
        next.resume();
    }
    // Thrown last, so the next write is already under way when the caller learns of the failure.
    if (failure)
        std::rethrow_exception(failure);
}

// Returns when the write with this ticket, or a later one, has ended. It tells nothing about
// success, since a failed write counts as finished as well.
QCoro::Task<void> P3TransferEngine::waitForChain(WriteChain& chain, quint64 ticket)
{
    if (chain.finished >= ticket)
        co_return;
    struct Wait {
        WriteChain& chain;
        quint64 ticket;
        bool await_ready() const noexcept { return chain.finished >= ticket; }
        void await_suspend(std::coroutine_handle<> handle) { chain.ticketWaiters.emplace_back(ticket, handle); }
        void await_resume() const noexcept {}
    };
    co_await Wait{chain, ticket};
}

QCoro::Task<void> P3TransferEngine::persistJobs()
{
    auto task = chainedWrite(jobsWrite_, jobsPath(receivedDirectory_), [this] { return jobsJson(); });
    co_await std::move(task);
}

// Starts a history write without awaiting it and returns its ticket for waitForChain. A QCoro task
// runs at once up to its first suspension, so requested has already been raised: if it stood at 4,
// this returns 5.
quint64 P3TransferEngine::queuePersist()
{
    track(chainedWrite(historyWrite_, historyPath(receivedDirectory_), [this] { return historyJson(); }));
    return historyWrite_.requested;
}

// Writes the members that loadOutgoingJobs looks for; apart from held and at, a missing one makes
// it skip the job. Progress is not stored, so a restored job begins at 0 bytes.
QByteArray P3TransferEngine::jobsJson() const
{
    Json list = Json::array();
    for (const JobPtr& job : jobs_) {
        Json item = Json::object();
        item["id"] = toStd(job->id);
        item["peer"] = job->peer.device().toJson();
        item["address"] = toStd(job->peer.address());
        item["port"] = job->peer.port();
        Json sources = Json::array();
        for (const TransferSource& source : job->sources) {
            Json entry = Json::object();
            entry["path"] = toStd(source.path());
            entry["relativePath"] = toStd(source.relativePath());
            sources.push_back(std::move(entry));
        }
        item["sources"] = std::move(sources);
        item["manifest"] = job->manifest.toJson();
        item["held"] = job->held;
        const TransferSession* session = find(job->id);
        item["at"] = timeJson(session ? session->at() : QDateTime());
        list.push_back(std::move(item));
    }
    return engine_detail::dump(list);
}

// Takes the first maxHistory finished sessions in the order of currentSessions. Live sessions are
// passed over before the count, so they use up no place.
QByteArray P3TransferEngine::historyJson() const
{
    Json list = Json::array();
    int count = 0;
    for (const TransferSession& session : currentSessions()) {
        if (!isTerminal(session.state()))
            continue;
        if (count++ == maxHistory)
            break;
        Json item = Json::object();
        item["id"] = toStd(session.id());
        item["direction"] = session.direction() == TransferDirection::send ? "send" : "receive";
        item["peer"] = session.peer().toJson();
        item["manifest"] = session.manifest().toJson();
        item["state"] = toStd(engine_detail::stateName(session.state()));
        item["bytes"] = session.bytesTransferred();
        Json paths = Json::array();
        for (const QString& path : session.savedPaths())
            paths.push_back(toStd(path));
        item["paths"] = std::move(paths);
        item["at"] = timeJson(session.at());
        list.push_back(std::move(item));
    }
    return engine_detail::dump(list);
}

// The order of the steps matters. Sessions recovered from placements and checkpoints come first,
// and both loaders skip ids that already exist, so these win over the files. History is read
// before jobs, so an id found in both stays a history entry. The import folders are cleaned last,
// because the jobs must be known before anything unreferenced is removed.
QCoro::Task<void> P3TransferEngine::loadHistory()
{
    const auto alive = alive_;
    co_await finishInterruptedPlacements();
    if (!*alive)
        co_return;
    co_await restoreCheckpoints();
    if (!*alive)
        co_return;
    loadHistoryFile();
    loadOutgoingJobs();
    // Published once whatever was found: restored checkpoints alone must reach the screens too.
    emitTable();
    pump();
    cleanUnreferencedImports();
}

void P3TransferEngine::loadHistoryFile()
{
    const QString path = historyPath(receivedDirectory_);
    if (entryType(path) == EntryType::missing)
        return;
    try {
        // readArrayPrefix returns the elements ahead of the damage, so a file cut off in its third
        // element still yields two.
        const auto json = engine_detail::readArrayPrefix(readSmallFile(path, maxStoreBytes));
        if (!json)
            return;
        // Counts each element read, including those skipped below, so broken entries use up places
        // here.
        int seen = 0;
        for (const Json& item : *json) {
            if (seen++ == maxHistory)
                break;
            if (!item.is_object())
                continue;
            // The inner try confines a bad entry: a peer or manifest that fails to parse costs
            // that one element, and the loop goes on.
            try {
                const Json* peer = findMember(item, "peer");
                const Json* manifest = findMember(item, "manifest");
                if (!peer || !manifest)
                    continue;
                const DeviceDescriptor device = DeviceDescriptor::fromJson(*peer);
                const TransferManifest files = TransferManifest::fromJson(*manifest);
                const auto state = terminalStateNamed(stringMember(item, "state").value_or(QString()));
                const auto id = stringMember(item, "id");
                const auto direction = stringMember(item, "direction");
                if (!state || !id || !direction
                    || (*direction != QLatin1String("send") && *direction != QLatin1String("receive")))
                    continue;
                // Missing or null bytes count as 0, but a value that is present and not an integer
                // drops the whole entry.
                qint64 bytes = 0;
                if (const Json* value = findMember(item, "bytes"); value && !value->is_null()) {
                    const auto number = strictInt64(*value);
                    if (!number)
                        continue;
                    bytes = *number;
                }
                QStringList paths;
                if (const Json* list = findMember(item, "paths"); list && list->is_array())
                    for (const Json& entry : *list)
                        if (entry.is_string())
                            paths.append(currentPath(*id, fromStd(entry.get<std::string>())));
                if (find(*id))
                    continue;
                const TransferSession session = engine_detail::newSession(
                    *id, *direction == QLatin1String("send") ? TransferDirection::send : TransferDirection::receive,
                    device, files, *state, bytes, timeFrom(item));
                // newSession takes no paths, so withState adds them while the state stays the
                // same.
                sessions_.push_back(engine_detail::withState(session, *state, std::nullopt, paths));
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

// A job file that is absent or cannot be read ends the method quietly, leaving jobs_ and queue_ as
// they were.
void P3TransferEngine::loadOutgoingJobs()
{
    std::optional<std::vector<Json>> json;
    try {
        json = engine_detail::readArrayPrefix(readSmallFile(jobsPath(receivedDirectory_), maxStoreBytes));
    } catch (...) {
        return;
    }
    if (!json)
        return;
    int seen = 0;
    for (const Json& item : *json) {
        if (seen++ == maxJobs)
            break;
        try {
            const auto id = stringMember(item, "id");
            if (!item.is_object() || !id || !engine_detail::isTransferId(*id) || find(*id))
                continue;
            const Json* peer = findMember(item, "peer");
            const Json* manifest = findMember(item, "manifest");
            const Json* sources = findMember(item, "sources");
            if (!peer || !manifest || !sources || !sources->is_array())
                continue;
            const DeviceDescriptor device = DeviceDescriptor::fromJson(*peer);
            const TransferManifest files = TransferManifest::fromJson(*manifest);
            QList<TransferSource> list;
            bool valid = true;
            for (const Json& source : *sources) {
                const auto path = stringMember(source, "path");
                const auto relative = stringMember(source, "relativePath");
                if (!source.is_object() || !path || !relative) {
                    valid = false;
                    break;
                }
                list.append(TransferSource(*path, *relative));
            }
            // There must be as many sources as manifest files, so one malformed source discards
            // the job instead of shortening its list: two files with one source left would not
            // match.
            if (!valid || list.size() != files.files().size())
                continue;
            const auto address = stringMember(item, "address");
            const Json* portValue = findMember(item, "port");
            const auto port = portValue ? strictInt64(*portValue) : std::nullopt;
            // The range is checked on the 64-bit value, before the cast to int below.
            if (!address || !port || *port < 0 || *port > 65535)
                continue;
            const Json* heldValue = findMember(item, "held");
            const bool held = heldValue && heldValue->is_boolean() && heldValue->get<bool>();
            DiscoveredPeer record(QStringLiteral("restored-") + *id, device, *address, int(*port), now(),
                                  PeerStatus::reachable, std::nullopt);
            auto job = std::make_shared<OutboundJob>(OutboundJob{0, 0, *id, record, list, files});
            job->held = held;
            job->unverifiedAddress = true; // nothing has proven who answers at the stored address
            jobs_.push_back(job);
            // A held job is listed in jobs_ but not queued, and its session starts as paused
            // instead of queued.
            if (!held)
                queue_.push_back(job);
            sessions_.push_back(engine_detail::newSession(*id, TransferDirection::send, device, files,
                                                          held ? TransferState::paused : TransferState::queued, 0,
                                                          timeFrom(item)));
        } catch (...) {
        }
    }
}

// Keeps the top-level folders that some job still reads from and removes every other entry, loose
// files included. For a source at outgoing/abc/sub/x.txt the name kept is abc. Sources outside
// this folder add no name and are not touched.
void P3TransferEngine::cleanUnreferencedImports()
{
    if (entryType(outgoingDirectory_) != EntryType::directory)
        return;
    // The closing slash keeps a sibling such as outgoing2 from matching as if it lay inside.
    const QString prefix = outgoingDirectory_ + QLatin1Char('/');
    QSet<QString> inUse;
    for (const JobPtr& job : jobs_)
        for (const TransferSource& source : job->sources)
            if (source.path().startsWith(prefix))
                inUse.insert(source.path().mid(prefix.size()).section(QLatin1Char('/'), 0, 0));
    try {
        for (const QString& name : listNames(outgoingDirectory_)) {
            const QString path = prefix + name;
            if (inUse.contains(name) && entryType(path) == EntryType::directory)
                continue;
            removeAll(path);
        }
    } catch (...) {
    }
}

// Finds a saved file again after the received folder has moved. With /new/Files as the folder,
// /old/Files/ID/a.txt becomes /new/Files/ID/a.txt through the first marker, and
// /old/Documents/Files/b.txt becomes /new/Files/b.txt through the second. A path that leads
// nowhere is returned unchanged, so the history still shows where the file was.
QString P3TransferEngine::currentPath(const QString& id, const QString& path) const
{
    if (QFileInfo::exists(path))
        return path;
    // Empty parts are skipped, so a trailing slash still gives the last folder name.
    const QString base = receivedDirectory_.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    const std::pair<QString, QString> markers[] = {
        {QLatin1Char('/') + base + QLatin1Char('/') + id + QLatin1Char('/'), id + QLatin1Char('/')},
        {QStringLiteral("/Documents/") + base + QLatin1Char('/'), QString()},
    };
    for (const auto& [marker, replacement] : markers) {
        const qsizetype at = path.indexOf(marker);
        if (at < 0)
            continue;
        const QString candidate = receivedDirectory_ + QLatin1Char('/') + replacement + path.mid(at + marker.size());
        if (QFileInfo::exists(candidate))
            return candidate;
        // Only the first marker found in the path gets a try.
        break;
    }
    return path;
}

// Drops finished sessions, except those whose id still has a job. The table changes and is
// published before the write, so it stays cleared even when the write throws; calling again
// repeats the write.
QCoro::Task<void> P3TransferEngine::clearHistory()
{
    sessions_.erase(std::remove_if(sessions_.begin(), sessions_.end(),
                                   [this](const TransferSession& s) { return isTerminal(s.state()) && !job(s.id()); }),
                    sessions_.end());
    emitTable();
    // Awaited directly, so a write that fails reaches the caller instead of vanishing.
    auto task = chainedWrite(historyWrite_, historyPath(receivedDirectory_), [this] { return historyJson(); });
    co_await std::move(task);
}

} // namespace tandelo
