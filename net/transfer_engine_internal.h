#pragma once

// Helpers shared by the engine's source files; not part of its interface.

#include "net/errors.h"
#include "net/transfer_engine_files.h"
#include "protocol/json_util.h"
#include "protocol/manifest.h"
#include "protocol/session.h"

#include <QAbstractSocket>
#include <QDateTime>
#include <QPointer>
#include <QSslSocket>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace tandelo::engine_detail {

inline bool isTerminal(TransferState state)
{
    return isTerminalState(state);
}
inline QString stateName(TransferState state)
{
    return memberName(state);
}

TransferSession newSession(const QString& id, TransferDirection direction, const DeviceDescriptor& peer,
                           const TransferManifest& manifest, TransferState state, qint64 bytes, const QDateTime& at);

TransferSession withState(const TransferSession& session, TransferState state, const std::optional<QString>& error,
                          const std::optional<QStringList>& savedPaths);
TransferSession withProgress(const TransferSession& session, qint64 bytes, double rate);
TransferSession withBytes(const TransferSession& session, qint64 bytes);

// A peer at an address that nothing has verified failed to prove the expected identity. The
// host there may be anyone on the network: this must not end a user's transfer for good.
class UnverifiedAddressMismatch : public ProbeException {
public:
    explicit UnverifiedAddressMismatch(const ProbeException& original)
        : ProbeException(original.message(), original.identityFailure())
    {
    }
};

// Thrown inside a loop when the engine went away during an await, so that the loop still waits
// for its jobs on the I/O pool (which use its buffers and descriptor) before it leaves.
struct EngineGone {};

// 32 lowercase hexadecimal digits from the secure random source.
QString newId();
bool isTransferId(const QString& text);

QString isoTime(const QDateTime& time);
QDateTime parseIsoTime(const QString& text);

// The elements of a JSON array file, as far as it is valid: a file cut short or damaged in the
// middle keeps the whole elements before the damage. None when it is not an array at all.
std::optional<std::vector<Json>> readArrayPrefix(const QByteArray& bytes);

// Compact JSON bytes for files we write.
QByteArray dump(const Json& value);

// What is staged of a transfer: per file the lesser of its size and its staged regular file.
qint64 stagedBytes(const QString& staging, const TransferManifest& manifest);

// Flushes the staged files of a transfer and the folders that name them (the staging folder,
// its folders and its parents up to the received folder) to the disk, off the event loop:
// several at once, which the file system's journal commits together, and nothing of other
// programs' unwritten data, which a flush of the whole file system would wait for.
QCoro::Task<void> flushStaged(QString staging, TransferManifest manifest);

// Waits until at most `window` bytes (plain and encrypted) are queued on the socket.
// TimeoutException when `timeout` passes first, ConnectionClosedException when it goes away.
QCoro::Task<void> drainBelow(QSslSocket* socket, qint64 window, std::chrono::milliseconds timeout);

// The socket's entry in a table: it still holds this connection's socket.
inline bool same(const QPointer<QSslSocket>& entry, const QSslSocket* socket)
{
    return entry.data() == socket;
}

} // namespace tandelo::engine_detail
