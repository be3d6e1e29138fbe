#pragma once

#include "data/nas/nas_records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <string>

namespace tandelo {

// What went wrong in an SMB call.
enum class SmbErrorKind {
    connection,
    timeout,
    authentication,
    notFound,
    accessDenied,
    notADirectory,
    alreadyExists,
    diskFull,
    inputOutput,
    invalidParameter,
    unknown,
};

// The step of a session that failed; the same error number means different things in each
// (a refused access while the session starts is a refused logon).
enum class SmbStep { start, listing, read, write, other };

// A failure of the SMB layer. It is a NasException whose failure follows from the kind, so
// that callers that only know NasException still see the right failure.
class SmbError : public NasException {
public:
    SmbError(SmbErrorKind kind, QString message, bool duringStart = false);
    SmbErrorKind kind() const { return kind_; }
    bool duringStart() const { return duringStart_; }
    // The step, ": " and the library's error text.
    QString message() const { return message_; }
    QString toString() const { return QStringLiteral("SmbError: ") + message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }
    // Lost session or time-out: worth one repeat on a fresh session.
    bool lostSession() const { return kind_ == SmbErrorKind::connection || kind_ == SmbErrorKind::timeout; }

private:
    SmbErrorKind kind_;
    bool duringStart_;
    QString message_;
    std::string utf8_;
};

// The kind of a failed call from the error number libsmbclient left in errno.
SmbErrorKind smbErrorKind(int error, SmbStep step);
// The failure that an SMB error means to the user.
NasFailure smbFailure(SmbErrorKind kind, bool duringStart, const QString& message);

// libsmbclient, loaded at run time. Throws SmbError (unknown kind) when it cannot be loaded.
class SmbLibrary {
public:
    static SmbLibrary& get();
    // smbc_version() of the library loaded, and the file it was loaded from.
    QString version() const { return version_; }
    QString path() const { return path_; }

    struct Api;
    const Api& api() const { return *api_; }

private:
    SmbLibrary();
    std::unique_ptr<Api> api_;
    QString version_;
    QString path_;
};

// Whether libsmbclient can be loaded here; its version, or "" when it cannot.
QString loadedSmbLibraryVersion();

// Everything a session is started from.
struct SmbParameters {
    QString host;
    // 445 for every account; tests reach servers on other ports.
    quint16 port = 445;
    QString share;
    QString username;
    QString password;
    // SMB 3.x with encryption required; otherwise SMB 2.x without encryption.
    bool smb3 = true;
    // Longest wait for one answer of the server.
    int timeoutMs = 30000;
};

struct SmbEntry {
    QString name;
    bool isFolder = false;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
};

// One libsmbclient context connected to one share. Blocking: used by one thread at a time
// (the connection's worker). Paths are relative to the share; "" is its top folder.
class SmbSession {
public:
    explicit SmbSession(SmbParameters parameters);
    ~SmbSession();
    SmbSession(const SmbSession&) = delete;
    SmbSession& operator=(const SmbSession&) = delete;

    // Resolves the host, makes a context and checks that the share can be opened. A session
    // started before is ended first. Throws SmbError marked as a start failure.
    void start();
    void end();
    bool started() const { return context_ != nullptr; }

    QList<SmbEntry> list(const QString& path);
    void mkdir(const QString& path);
    void unlink(const QString& path);
    // Never replaces an existing entry: the target is made exclusively first, so a name that
    // is taken fails with alreadyExists.
    void rename(const QString& from, const QString& to);

    // Open files: one for reading or one for writing at a time.
    qint64 openForReading(const QString& path); // returns the size
    // Up to `count` bytes at `offset`; fewer only at the end of the file.
    QByteArray readAt(qint64 offset, qint64 count);
    void openForWriting(const QString& path);
    void write(const char* data, qint64 size);
    void closeFile();

private:
    QByteArray url(const QString& path) const;
    [[noreturn]] void fail(SmbStep step, const QString& what) const;

    SmbParameters parameters_;
    QString address_;
    void* context_ = nullptr;
    void* file_ = nullptr;
    qint64 fileOffset_ = 0;
    std::unique_ptr<std::string[]> credentials_;
};

} // namespace tandelo
