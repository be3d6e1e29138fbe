#pragma once

// The transfer engine: every transfer of this device in both directions, its session table and
// the broadcast stream of that table, the outgoing queue, incoming offers, checkpoints, retries,
// persisted jobs and history.

#include "net/approval.h"
#include "net/control.h"
#include "net/identity.h"
#include "net/timer.h"
#include "net/transfer_source.h"
#include "net/wire_reader.h"
#include "protocol/device.h"
#include "protocol/discovery.h"
#include "protocol/manifest.h"
#include "protocol/session.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <chrono>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tandelo {

// What the application controller holds: the table, its stream and cancel.
class TransferEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TransferEngine() override = default;

    // All sessions, newest first (a session without a time counts as the oldest).
    virtual QList<TransferSession> currentSessions() const = 0;
    // True once the stream has ended (the engine was disposed, or is the inert one).
    virtual bool sessionsClosed() const = 0;
    virtual QCoro::Task<void> cancel(QString id) = 0;

signals:
    // The whole table after every change (never a single change).
    void sessions(const QList<TransferSession>& table);
    // The stream has ended; no further `sessions` follow.
    void sessionsEnded();
};

// The pause control's view of an engine.
class PausableTransfers {
public:
    virtual ~PausableTransfers() = default;
    virtual QCoro::Task<void> pause(QString id) = 0;
    virtual QCoro::Task<void> resume(QString id) = 0;
};

// The operations of a working engine beyond `TransferEngine`.
class FileTransferEngine {
public:
    virtual ~FileTransferEngine() = default;
    virtual QCoro::Task<TransferSession> sendItems(DiscoveredPeer peer, QList<TransferSource> files,
                                                   QStringList directories = {}) = 0;
    virtual QCoro::Task<QList<TransferSession>> sendToPeers(QList<DiscoveredPeer> peers, QList<TransferSource> files,
                                                            QStringList directories) = 0;
    virtual QCoro::Task<void> accept(QString id) = 0;
    virtual QCoro::Task<void> reject(QString id) = 0;
    virtual bool isHeld(const QString& id) const = 0;
    virtual void suspend() = 0;
    virtual void resumeNetwork() = 0;
    virtual void updateKnownPeers(const QList<DiscoveredPeer>& peers) = 0;
    virtual QCoro::Task<void> clearHistory() = 0;
};

// The inert engine of a start-up that could not build one: no sessions, a stream that has ended.
class UnavailableTransferEngine final : public TransferEngine {
    Q_OBJECT
public:
    using TransferEngine::TransferEngine;
    QList<TransferSession> currentSessions() const override { return {}; }
    bool sessionsClosed() const override { return true; }
    QCoro::Task<void> cancel(QString id) override;
};

// Time limits of the engine. Tests shorten them; the defaults are the protocol's.
struct TransferEngineTimings {
    std::chrono::milliseconds firstMessage{15000}; // the receiver's wait for the offer
    std::chrono::milliseconds decision{300000};    // the sender's wait for accept or reject
    std::chrono::milliseconds chunk{30000};        // each chunk read and each flush
    std::chrono::milliseconds completion{60000};   // the sender's wait for "complete"
    std::chrono::milliseconds connect{5000};       // connection and handshake of a run
    std::chrono::milliseconds cancelNotice{2000};  // the cancel message's connection and flush
    std::chrono::milliseconds rejectNotice{2000};  // the "policy" reject after a failure
    std::chrono::milliseconds retryUnit{1000};     // one second of the back-off
    int checkpointMaxAgeDays = 7;
    // Bytes queued on a socket (plain and encrypted) above which the sender waits.
    qint64 sendWindow = 512 * 1024;
};

class P3TransferEngine final : public TransferEngine, public PausableTransfers, public FileTransferEngine {
    Q_OBJECT
public:
    static constexpr int maxFiles = 1000;
    static constexpr qint64 maxTotalBytes = 21474836480LL;
    static constexpr int maxJobs = 100;
    static constexpr int maxRunning = 2;
    static constexpr int maxIncoming = 4;
    static constexpr int maxHistory = 200;
    static constexpr qint64 chunkBytes = 65536;
    static constexpr int holdAfterFailures = 5;

    P3TransferEngine(std::shared_ptr<ApprovalController> approvals, LocalIdentity identity, QString outgoingDirectory,
                     QString receivedDirectory, DeviceDescriptor self, QObject* parent = nullptr);
    ~P3TransferEngine() override;

    // Injection for tests: time limits, the timers of retries, the wall clock of checkpoints.
    void setTimings(const TransferEngineTimings& timings) { timings_ = timings; }
    const TransferEngineTimings& timings() const { return timings_; }
    void setTimerFactory(TimerFactory timers) { timers_ = std::move(timers); }
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    // The save folder into which received files are placed; none keeps them in the received folder.
    std::optional<QString> saveDirectory;
    void setSelf(const DeviceDescriptor& self) { self_ = self; }
    const DeviceDescriptor& self() const { return self_; }
    const QString& receivedDirectory() const { return receivedDirectory_; }
    const QString& outgoingDirectory() const { return outgoingDirectory_; }

    // TransferEngine
    QList<TransferSession> currentSessions() const override;
    bool sessionsClosed() const override { return streamClosed_; }
    QCoro::Task<void> cancel(QString id) override;

    // PausableTransfers
    QCoro::Task<void> pause(QString id) override;
    QCoro::Task<void> resume(QString id) override;

    // FileTransferEngine
    QCoro::Task<TransferSession> sendItems(DiscoveredPeer peer, QList<TransferSource> files,
                                           QStringList directories = {}) override;
    QCoro::Task<QList<TransferSession>> sendToPeers(QList<DiscoveredPeer> peers, QList<TransferSource> files,
                                                    QStringList directories) override;
    QCoro::Task<void> accept(QString id) override;
    QCoro::Task<void> reject(QString id) override;
    bool isHeld(const QString& id) const override;
    void suspend() override;
    void resumeNetwork() override;
    void updateKnownPeers(const QList<DiscoveredPeer>& peers) override;
    QCoro::Task<void> clearHistory() override;

    // The control server's handler of authenticated connections.
    QCoro::Task<void> receive(QSslSocket* socket, WireReader& reader, DeviceDescriptor sender);
    AuthenticatedHandler handler();

    // Restores checkpoints, the history and the outgoing jobs; cleans the outgoing folder.
    QCoro::Task<void> loadHistory();
    // Ends the engine once: declines pending offers, stops timers and sockets, waits for running
    // transfers and pending writes, closes the stream.
    QCoro::Task<void> dispose();
    bool isClosed() const { return closed_; }

    // For tests and the screens' diagnostics.
    std::optional<std::chrono::milliseconds> pendingRetryDelay(const QString& id) const;
    int runningOutgoing() const { return running_; }
    int incomingSlots() const { return incoming_; }

    // The text form under which a failure is shown and stored.
    static QString errorText(const std::exception_ptr& error);
    // Socket, TLS and time-out errors, a closed connection, a probe that did not reach its peer.
    static bool isTransient(const std::exception_ptr& error);

private:
    struct OutboundJob {
        int failures = 0;
        qint64 bestBytes = 0;
        QString id;
        DiscoveredPeer peer;
        QList<TransferSource> sources;
        TransferManifest manifest;
        int retries = 0;
        bool held = false;
        bool running = false;
        bool requeue = false;
        // The peer record came from the job file or an unauthenticated record, not from a probe.
        bool unverifiedAddress = false;
    };
    using JobPtr = std::shared_ptr<OutboundJob>;

    // One run's clock: stamps and rates of progress belong to the run that publishes them.
    struct RunClock {
        QElapsedTimer timer;
        quint64 run = 0;
        qint64 carried = 0; // bytes held before this run (resumed prefixes), not counted in the rate
    };
    struct ProgressStamp {
        quint64 run = 0;
        qint64 micros = 0;
    };

    // Session table (insertion order).
    const TransferSession* find(const QString& id) const;
    void put(const TransferSession& session);
    void removeSession(const QString& id);
    void emitTable();
    void transition(const QString& id, TransferState state, std::optional<QString> error = std::nullopt,
                    std::optional<QStringList> savedPaths = std::nullopt);
    void progress(const QString& id, qint64 bytes, RunClock& clock);
    RunClock startRun();
    void track(QCoro::Task<void> task);
    void taskDone();
    bool isCancelled(const QString& id) const;
    QDateTime now() const { return now_ ? now_() : QDateTime::currentDateTime(); }

    // Sending.
    void pump();
    void enqueue(const JobPtr& job);
    QCoro::Task<void> outgoing(JobPtr job);
    // The next files of a run, opened and their first blocks read while the current one is sent.
    struct FilesAhead;
    QCoro::Task<void> sendFile(QSslSocket* socket, const JobPtr& job, int index, const Json& offsets, qint64& bytes,
                               RunClock& clock, FilesAhead& ahead);
    JobPtr job(const QString& id) const;
    void removeJob(const QString& id);

    // Receiving. A receive in its data phase can be superseded by the same sender's resumed offer
    // (its earlier connection may be half-open): it ends, keeps what it staged and lets the new
    // connection go on from there.
    struct ActiveReceive {
        QString id;
        QPointer<QSslSocket> socket;
        bool reading = false;
        bool superseded = false;
        bool ended = false;
        std::vector<std::coroutine_handle<>> waiters;
    };
    using ActivePtr = std::shared_ptr<ActiveReceive>;
    QCoro::Task<void> receiveConnection(QSslSocket* socket, WireReader& reader, DeviceDescriptor sender,
                                        ActivePtr active);
    ActivePtr supersedable(const QString& id, const TransferManifest& manifest, const DeviceDescriptor& sender,
                           const QSslSocket* socket) const;
    QCoro::Task<void> supersede(ActivePtr old);
    QCoro::Task<void> receiveCancel(const ProtocolMessage& message, const DeviceDescriptor& sender);
    bool isAlreadyReceived(const QString& id, const TransferManifest& manifest, const DeviceDescriptor& sender) const;
    QCoro::Task<void> confirmAgain(QSslSocket* socket, const QString& id, const TransferManifest& manifest);
    void releaseSocket(const QString& id, QSslSocket* socket);
    QString stagingPath(const QString& id) const;
    QString checkpointPath(const QString& id) const;
    QString journalPath(const QString& id) const;

    // Checkpoints.
    bool checkpointMatches(const QString& file, const QString& id, const TransferManifest& manifest,
                           const DeviceDescriptor& sender) const;
    QByteArray checkpointJson(const QString& id, const DeviceDescriptor& sender,
                              const TransferManifest& manifest) const;
    QCoro::Task<void> restoreCheckpoints();
    QCoro::Task<void> finishInterruptedPlacements();
    QCoro::Task<QStringList> placeAndLocate(const QString& id, const TransferManifest& manifest,
                                            std::optional<QString> target);

    // Retries and user control.
    void runFailed(const JobPtr& job, const std::exception_ptr& error, qint64 bytes, bool connected);
    void scheduleRetry(const JobPtr& job);
    QCoro::Task<void> sendCancel(JobPtr job);
    void destroySocket(const QString& id);

    // Persistence.
    QCoro::Task<void> persistJobs();
    quint64 queuePersist(); // the ticket of the history write it starts
    QByteArray jobsJson() const;
    QByteArray historyJson() const;
    void loadHistoryFile();
    void loadOutgoingJobs();
    void cleanUnreferencedImports();
    QString currentPath(const QString& id, const QString& path) const;

    // A chain of writes to one file: each write starts after the previous one ended and reads
    // the tables when it starts.
    struct WriteChain {
        bool busy = false;
        quint64 requested = 0; // writes asked for
        quint64 finished = 0;  // writes ended
        std::deque<std::coroutine_handle<>> waiters;
        std::vector<std::pair<quint64, std::coroutine_handle<>>> ticketWaiters;
    };
    QCoro::Task<void> chainedWrite(WriteChain& chain, QString path, std::function<QByteArray()> build);
    QCoro::Task<void> waitForChain(WriteChain& chain, quint64 ticket);

    std::shared_ptr<ApprovalController> approvals_;
    LocalIdentity identity_;
    DeviceDescriptor self_;
    QString receivedDirectory_;
    QString outgoingDirectory_;

    std::vector<TransferSession> sessions_;
    QHash<QString, QPointer<QSslSocket>> sockets_;
    QHash<QString, ActivePtr> receiving_; // receives in their data phase
    int tasks_ = 0;
    std::vector<std::coroutine_handle<>> taskWaiters_;
    std::deque<JobPtr> queue_;
    std::vector<JobPtr> jobs_;
    std::map<QString, std::unique_ptr<OneShotTimer>> retryTimers_;
    QHash<QString, std::chrono::milliseconds> retryDelays_;
    int running_ = 0;
    int incoming_ = 0;
    bool suspended_ = false;
    QHash<QString, ProgressStamp> progressStamps_;
    quint64 nextRun_ = 0;
    WriteChain historyWrite_;
    WriteChain jobsWrite_;
    std::shared_ptr<std::exception_ptr> lastJobsError_ = std::make_shared<std::exception_ptr>();
    bool closed_ = false;
    bool streamClosed_ = false;

    // Placements run one at a time.
    bool placing_ = false;
    std::deque<std::coroutine_handle<>> placementWaiters_;

    TransferEngineTimings timings_;
    TimerFactory timers_;
    std::function<QDateTime()> now_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tandelo
