#pragma once

#include "data/nas/nas_records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QSslCertificate;

namespace tandelo {

// A stream of byte chunks, pulled one at a time. Failures are thrown from next().
class NasChunks {
public:
    virtual ~NasChunks() = default;
    // The next chunk (never empty), or none once the stream has ended.
    virtual QCoro::Task<std::optional<QByteArray>> next() = 0;
    // A stream that can also be read on another thread (a connection's worker) gives a function
    // that blocks for its next chunk there, which keeps what it reads alive as long as it is
    // held; none by default. Only one thread reads the stream at a time, and the bytes read
    // there are handed to readElsewhere() on the event loop before the next call of next().
    virtual std::function<std::optional<QByteArray>()> reader() { return {}; }
    virtual void readElsewhere(qint64 bytes) { Q_UNUSED(bytes); }
};

// An open connection to one account, made by NasService::connect and owned by its caller.
// Remote paths use "/" and are made with nasJoin / nasJoinFor from listed paths and the root.
// What NasConnection::writeAndName did: the size the server holds, where the protocol tells it
// (as write() does), and whether the written file took its name already.
struct NasWritten {
    std::optional<qint64> held;
    bool named = false;
};

class NasConnection {
public:
    virtual ~NasConnection() = default;

    // The folder's entries: never ".", "..", the folder itself or a name that fails
    // validName; each item's path is nasJoin(path, name) (SFTP: nasJoinFor).
    virtual QCoro::Task<QList<NasItem>> list(QString path) = 0;
    // The file's content in order. The stream checks operation.cancelled() before it hands out
    // each chunk and then throws NasCancelled. The operation must outlive the stream, and the
    // stream must be destroyed before the connection; destroying it early stops the transfer.
    virtual std::unique_ptr<NasChunks> read(QString path, NasOperation& operation) = 0;
    // Creates or replaces the file with the chunks' bytes; `length` is their expected count.
    // A failure of chunks.next() ends the write with that failure. Gives the file's size on the
    // server once written where the protocol tells it on the way (SFTP), else none.
    virtual QCoro::Task<std::optional<qint64>> write(QString path, NasChunks& chunks, qint64 length) = 0;
    // As write(); a protocol that can also name the file in the same step (SFTP, for a file of
    // one chunk) does so when exactly `length` bytes were read and the server holds them all:
    // it looks up `name` in the flight of the last writes and renames the file to it unless an
    // entry is at exactly `name` (then NasException(nameTaken)). Otherwise, and by default, the
    // file keeps `path`, and the caller checks and names it.
    virtual QCoro::Task<NasWritten> writeAndName(QString path, NasChunks& chunks, qint64 length, QString name);
    // Creates one folder.
    virtual QCoro::Task<void> mkdir(QString path) = 0;
    // Renames or moves an entry. Refuses an existing target instead of replacing it (SFTP
    // servers that keep to the protocol do too); callers still check the target name first.
    virtual QCoro::Task<void> rename(QString from, QString to) = 0;
    // The entry at exactly this path (letter case counts), or none: by default from the listing
    // of its folder; a protocol that can ask for one entry asks for that alone.
    virtual QCoro::Task<std::optional<NasItem>> entry(QString path);
    // Renames `from` to `to` unless an entry is at exactly `to` (then NasException(nameTaken)):
    // by default an entry() and a rename, SFTP in one go.
    virtual QCoro::Task<void> renameIfFree(QString from, QString to);
    // Deletes `path` after checkOwnPartial(path) has passed.
    virtual QCoro::Task<void> discardPartial(QString path) = 0;
    // Ends the connection at once: every call still waiting on it fails soon after, and every
    // later call fails. Never throws; may be called more than once, also from NasOperation's
    // onCancel while another call of this connection is waiting.
    virtual void close() = 0;
};

// Non-empty, not "." or "..", no "/", "\" or character U+0000 to U+001F.
bool validName(const QString& name);
// folder + "/" + name ("/" + name for "" and "/"); throws InvalidInputError "Invalid remote
// file name." for a name that fails validName.
QString nasJoin(const QString& folder, const QString& name);
// nasJoin, with an SFTP account's empty folder read as ".".
QString nasJoinFor(const NasAccount& account, const QString& folder, const QString& name);
// The text before the last "/": "/" when that is the first character, "" when there is none.
QString parentOf(const QString& path);
// Where Up goes from `path`; "" stands for the account's start folder.
QString nasParent(const NasAccount& account, const QString& path);
// The path ends in ".tandelo-<id>.part" with no "/" or "\" in the id.
bool isOwnPartial(const QString& path);
// Throws StateError "Only the app's own partial uploads are removed." unless isOwnPartial.
void checkOwnPartial(const QString& path);
// "<path>.tandelo-<newId()>.part".
QString newPartialPath(const QString& path);

// SHA-256 of the certificate's DER bytes, 64 lower-case hex digits.
QString certificateFingerprint(const QSslCertificate& certificate);

} // namespace tandelo
