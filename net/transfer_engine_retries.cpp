// Retries after failed runs, and the user's and the lifecycle's control over transfers.

#include "net/transfer_engine.h"
#include "net/transfer_engine_internal.h"

#include "protocol/pairing.h"
#include "protocol/exceptions.h"

#include <algorithm>

namespace tandelo {

using engine_detail::isTerminal;

// Decides what becomes of a send whose run broke, and carries out pause, resume, cancel and
// network changes. An error caught by outgoing ends in a final failure, a pause with a retry
// timer, or a hold that lasts until resume is called. Timers, resume and fresh peer records put
// the job back in queue_, from where pump starts it. The held and requeue flags tell a run that is
// still unwinding that the user has stepped in, so they must be set before its socket is aborted.
void P3TransferEngine::runFailed(const JobPtr& job, const std::exception_ptr& error, qint64 bytes, bool connected)
{
    const QString& id = job->id;
    // Cancel and pause abort the socket themselves, so the error that follows is their own doing
    // and must not replace the state they set. With requeue set, pump's continuation queues the
    // job again.
    if (isCancelled(id) || job->held || job->requeue)
        return;
    const TransferSession* session = find(id);
    if (!session || isTerminal(session->state()))
        return;
    // Once the engine is closed, even a lasting error falls through and leaves the job paused
    // instead of failed.
    if (!closed_ && !isTransient(error)) {
        transition(id, TransferState::failed, errorText(error));
        return;
    }
    // Nothing proves the peer is still at its address after a failed run: another device that
    // answers there later gets the job retried, not failed for good.
    job->unverifiedAddress = true;
    // Runs that never connected are not counted, so a peer that is merely away does not push the
    // job into a hold. The bytes include the resumed prefix: with a best of 25 MiB, a run that
    // resumes there and reaches 26 resets the count, while one that stops at 25 adds a failure.
    if (!closed_ && !suspended_ && connected) {
        if (bytes > job->bestBytes) {
            job->bestBytes = bytes;
            job->failures = 0;
        } else {
            ++job->failures;
        }
    }
    if (job->failures < holdAfterFailures) {
        transition(id, TransferState::paused, errorText(error));
        if (!closed_ && !suspended_)
            scheduleRetry(job);
        return;
    }
    // Set before the transition, so that whoever reacts to the paused state already finds isHeld
    // true.
    job->held = true;
    transition(id, TransferState::paused, errorText(error));
    // The engine is passed as a parameter because a coroutine copies parameters into its frame,
    // while a lambda's captures end with the temporary lambda. If storing fails, the hold still
    // stands in memory.
    track([](P3TransferEngine* self) -> QCoro::Task<void> {
        try {
            co_await self->persistJobs();
        } catch (...) {
        }
    }(this));
}

void P3TransferEngine::scheduleRetry(const JobPtr& job)
{
    if (closed_ || suspended_ || job->held || !this->job(job->id))
        return;
    retryTimers_.erase(job->id);
    const int n = job->retries++;
    // Waits are 1, 2, 4, 8 and 16 units, then 30, as 1 << 5 = 32 is capped. Limiting n to 5 also
    // keeps the shift in range however many retries there were.
    const qint64 seconds = std::min<qint64>(qint64(1) << std::min(n, 5), 30);
    const auto delay = timings_.retryUnit * seconds;
    const QString id = job->id;
    // A shared copy of the flag outlives the engine, so the callback can test it before touching
    // any member.
    const auto alive = alive_;
    retryDelays_.insert(id, delay);
    retryTimers_.insert_or_assign(id, timers_(delay, [this, id, alive] {
                                      if (!*alive)
                                          return;
                                      // Destroying the timer inside its own callback is allowed by the factory.
                                      std::unique_ptr<OneShotTimer> timer;
                                      // Moved to a local instead of erased in place: the timer
                                      // owns this callback, whose captured id is still used below.
                                      // The entry must also be gone before pump, as a new run may
                                      // store its own timer.
                                      if (auto it = retryTimers_.find(id); it != retryTimers_.end()) {
                                          timer = std::move(it->second);
                                          retryTimers_.erase(it);
                                      }
                                      retryDelays_.remove(id);
                                      if (closed_ || suspended_)
                                          return;
                                      const JobPtr job = this->job(id);
                                      if (!job)
                                          return;
                                      transition(id, TransferState::queued);
                                      if (std::find(queue_.begin(), queue_.end(), job) == queue_.end())
                                          queue_.push_back(job);
                                      pump();
                                  }));
}

void P3TransferEngine::destroySocket(const QString& id)
{
    const QPointer<QSslSocket> socket = sockets_.value(id);
    // Aborting makes the run that waits on this socket fail, which is how its coroutine is brought
    // to an end.
    if (socket)
        socket->abort();
}

QCoro::Task<void> P3TransferEngine::pause(QString id)
{
    const JobPtr job = this->job(id);
    const TransferSession* session = find(id);
    // Receives have no job, and a pending run is still connecting or waiting for an answer;
    // neither can be paused here.
    if (!job || !session || isTerminal(session->state()) || session->state() == TransferState::pending)
        co_return;
    // Must come before destroySocket, or runFailed would treat the abort as a real failure and
    // start a retry timer.
    job->held = true;
    job->requeue = false;
    retryTimers_.erase(id);
    retryDelays_.remove(id);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
    transition(id, TransferState::paused);
    destroySocket(id);
    co_await persistJobs();
}

QCoro::Task<void> P3TransferEngine::resume(QString id)
{
    const JobPtr job = this->job(id);
    // A job that is just waiting out its back-off is not held, so this does not hurry it.
    if (!job || !job->held)
        co_return;
    job->held = false;
    // The back-off starts at one unit again. Were failures kept, the next run without progress
    // would bring the hold straight back.
    job->retries = 0;
    job->failures = 0;
    // The paused run may still be unwinding. Queued now, the job would be taken out by pump and
    // dropped because it is running, so its continuation is asked to queue it.
    if (job->running)
        job->requeue = true;
    else
        enqueue(job);
    // With requeue there is no transition, so the table is sent out to show that the hold is gone.
    emitTable();
    co_await persistJobs();
}

bool P3TransferEngine::isHeld(const QString& id) const
{
    const JobPtr job = this->job(id);
    return job && job->held;
}

QCoro::Task<void> P3TransferEngine::cancel(QString id)
{
    const TransferSession* session = find(id);
    if (!session || isTerminal(session->state()))
        co_return;
    // Taken before the transition, so the notice still has its peer even if the job leaves the
    // list meanwhile.
    const JobPtr job = this->job(id);
    const bool idleReceive = session->direction() == TransferDirection::receive && !sockets_.contains(id);
    // Cancelled before the approval is withdrawn: the withdrawal resumes the waiting receive at
    // once, which then finds the transfer cancelled instead of recording it as declined.
    transition(id, TransferState::cancelled);
    approvals_->withdraw(id);
    destroySocket(id);
    // A paused receive has no connection that would clean up after it: its staged data goes now,
    // or the checkpoint would bring the cancelled transfer back at the next start.
    if (idleReceive) {
        engine_files::removeAll(stagingPath(id));
        engine_files::removeAll(checkpointPath(id));
    }
    if (job)
        co_await sendCancel(job);
}

QCoro::Task<void> P3TransferEngine::sendCancel(JobPtr job)
{
    try {
        // The transfer's own socket was just aborted, so the notice needs a new connection. It is
        // best effort: an unreachable peer changes nothing here.
        TransferConnection connection =
            co_await connectTransferPeer(job->peer.address(), job->peer.port(), job->peer.device().fingerprint(),
                                         identity_, self_, timings_.cancelNotice);
        Json payload = Json::object();
        payload["id"] = toStd(job->id);
        sendControlMessage(connection.socket.get(), ProtocolMessage(MessageType::cancel, std::move(payload)));
        co_await flushSocket(connection.socket.get(), timings_.cancelNotice);
    } catch (...) {
    }
}

QCoro::Task<void> P3TransferEngine::accept(QString id)
{
    approvals_->respond(id, true);
    co_return;
}

QCoro::Task<void> P3TransferEngine::reject(QString id)
{
    approvals_->respond(id, false);
    co_return;
}

void P3TransferEngine::suspend()
{
    if (closed_)
        return;
    // Set before the sockets are aborted, so runFailed neither counts these ends as failures nor
    // schedules retries.
    suspended_ = true;
    for (const TransferOffer& offer : approvals_->current())
        approvals_->withdraw(offer.id());
    retryTimers_.clear();
    retryDelays_.clear();
    for (const auto& socket : std::as_const(sockets_))
        if (socket)
            socket->abort();
}

void P3TransferEngine::resumeNetwork()
{
    if (closed_)
        return;
    suspended_ = false;
    // Works on a copy of the list, so changes to jobs_ during the loop do not disturb it.
    for (const JobPtr& job : std::vector<JobPtr>(jobs_)) {
        // A job that failed while connected keeps its back-off, or each peer update would cut it
        // short. After suspend the timers are gone, so such jobs are queued as well.
        if (job->failures > 0 && retryTimers_.count(job->id))
            continue;
        const TransferSession* session = find(job->id);
        if (!session || session->state() != TransferState::paused || job->held)
            continue;
        retryTimers_.erase(job->id);
        retryDelays_.remove(job->id);
        transition(job->id, TransferState::queued);
        if (std::find(queue_.begin(), queue_.end(), job) == queue_.end())
            queue_.push_back(job);
    }
    pump();
}

void P3TransferEngine::updateKnownPeers(const QList<DiscoveredPeer>& peers)
{
    for (const DiscoveredPeer& peer : peers) {
        if (!peer.publicKey() || peer.publicKey()->isEmpty() || peer.status() != PeerStatus::reachable)
            continue;
        for (const JobPtr& job : jobs_) {
            // Matched by fingerprint, as the address is the very thing that may have changed.
            if (!fingerprintsEqual(job->peer.device().fingerprint(), peer.device().fingerprint()))
                continue;
            // A new address has not proven anything yet: an impostor there must not end the job.
            // Only a handshake proves one; a record that repeats the old address does not.
            if (job->peer.address() != peer.address() || job->peer.port() != peer.port())
                job->unverifiedAddress = true;
            // A run under way keeps its connection; the new record is used by the next one.
            job->peer = peer;
        }
    }
    // While suspended the records are just refreshed, since resumeNetwork would end the
    // suspension.
    if (!suspended_)
        resumeNetwork();
}

} // namespace tandelo
