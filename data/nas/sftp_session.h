#pragma once

#include "data/nas/nas_records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ssh_session_struct;
struct ssh_key_struct;
struct sftp_session_struct;
struct sftp_file_struct;

namespace tandelo {

// A failure of the SSH client or of an SFTP request, as the NasException of its failure
// (host key, login, socket, permission, other) with the client's own text.
class SftpError : public NasException {
public:
    SftpError(NasFailure failure, QString message, int status = -1);
    // The SFTP status code of a refused request, or -1.
    int status() const { return status_; }
    QString message() const { return message_; }
    QString toString() const { return QStringLiteral("SftpError: ") + message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    int status_;
    QString message_;
    std::string utf8_;
};

// Private keys read from PEM text (OpenSSH or PKCS#8, optionally encrypted; an empty
// passphrase counts as none). Throws NasException(badKey) when the text holds no readable key.
class SshIdentities {
public:
    static SshIdentities read(const QByteArray& pem, const QString& passphrase);
    // Keys read elsewhere (the account store's key reader).
    static SshIdentities of(std::vector<std::shared_ptr<ssh_key_struct>> keys);
    SshIdentities() = default;
    bool empty() const { return keys_.empty(); }
    const std::vector<std::shared_ptr<ssh_key_struct>>& keys() const { return keys_; }

private:
    std::vector<std::shared_ptr<ssh_key_struct>> keys_;
};

// The server's host key blob as "SHA256:" and its unpadded standard Base64 digest.
QString sshFingerprint(ssh_key_struct* key);

struct SftpParameters {
    QString host;
    int port = 22;
    QString username;
    // The saved fingerprint that the server's host key must match.
    QString fingerprint;
    std::optional<QString> password;
    SshIdentities identities;
};

struct SftpEntry {
    QString name;
    bool isFolder = false;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
};

// One SSH session with its SFTP channel. Blocking: used by one thread at a time (the
// connection's worker), except for `breakOff`, which any thread may call to make the running
// call fail at once.
class SftpSession {
public:
    explicit SftpSession(SftpParameters parameters);
    ~SftpSession();
    SftpSession(const SftpSession&) = delete;
    SftpSession& operator=(const SftpSession&) = delete;

    // TCP, key exchange, the host-key check, the login and the SFTP channel. Nothing of the
    // credentials is sent before the host key has matched.
    void open();
    // Shuts the socket down (from any thread): every call waiting on it fails.
    void breakOff();
    // Frees the session (worker thread).
    void end();
    bool brokenOff() const { return brokenOff_; }

    QList<SftpEntry> list(const QString& path);
    // The entry at the path itself (a link is not followed), or none when nothing is there.
    std::optional<SftpEntry> stat(const QString& path);
    void mkdir(const QString& path);
    void rename(const QString& from, const QString& to);
    void remove(const QString& path);

    // One file open at a time.
    void openForReading(const QString& path);
    // The next bytes of the open file, up to `limit` (empty at the end). Keeps several
    // requests in flight so that the network never waits on us.
    QByteArray readNext(qint64 limit);
    void openForWriting(const QString& path);
    // Sends the bytes at the file's running offset; answers come in while later pieces go
    // out, and `closeFile` takes the last of them (a refused write fails there at the latest).
    void write(const char* data, qint64 size);
    void closeFile();
    // Asks for the written file's size in the same flight as its last writes, takes every answer
    // and closes it (a refused write fails here at the latest); the size the server holds. With
    // `look`, that flight also asks for the entry at exactly that path (a link is not followed),
    // and `present` tells whether there is one.
    qint64 finishWriting(const QString* look = nullptr, bool* present = nullptr);

private:
    [[noreturn]] void failSession(const QString& step);
    [[noreturn]] void failRequest(const QString& step);
    void dropReads();
    bool readExactly(char* into, uint32_t size);
    // Takes the oldest write's answer: a refusal is given back, a channel out of step throws.
    std::optional<SftpError> takeWriteAnswer();
    // The next answer on the channel, which must answer the request `id`: its type and body.
    QByteArray takeAnswer(const QString& step, uint32_t id, uint8_t& type);
    void sendRequest(const QString& step, const QByteArray& packet);
    void finishWrites();
    void forgetFile();

    SftpParameters parameters_;
    ssh_session_struct* ssh_ = nullptr;
    sftp_session_struct* sftp_ = nullptr;
    sftp_file_struct* file_ = nullptr;
    std::atomic<int> fd_ {-1};
    std::atomic<bool> brokenOff_ {false};
    // Reads asked for and not yet taken: request id and length, in file order.
    std::deque<std::pair<uint32_t, uint32_t>> reads_;
    bool readEnded_ = false;
    // Writes sent and not yet answered, by request id, in order.
    std::deque<uint32_t> writes_;
    uint64_t readSize_ = 0;
    uint64_t requested_ = 0;
};

} // namespace tandelo
