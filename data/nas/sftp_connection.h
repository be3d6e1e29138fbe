#pragma once

#include "data/nas/nas_connection.h"
#include "data/nas/sftp_session.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace tandelo {

// The connection to an SFTP server (accounts of sftp) over libssh. Every call of the library
// runs on the connection's own worker thread; a close shuts the socket down, so that a call
// waiting on the server fails at once.
class SftpConnection : public NasConnection {
public:
    // Connects, checks the host key against the account's fingerprint before any credential
    // is sent, logs in with the identities or the password and opens the SFTP channel, all
    // within `limit`. Throws NasException(hostKey) for another host key, SftpError otherwise.
    // The arguments are copied before the first wait (g++ 12 mishandles by-value arguments of
    // coroutines).
    static QCoro::Task<std::unique_ptr<SftpConnection>> open(const NasAccount& account,
                                                             const std::optional<QString>& password,
                                                             const SshIdentities& identities,
                                                             std::chrono::milliseconds limit = std::chrono::seconds(30));
    ~SftpConnection() override;

    QCoro::Task<QList<NasItem>> list(QString path) override;
    std::unique_ptr<NasChunks> read(QString path, NasOperation& operation) override;
    QCoro::Task<std::optional<qint64>> write(QString path, NasChunks& chunks, qint64 length) override;
    QCoro::Task<NasWritten> writeAndName(QString path, NasChunks& chunks, qint64 length, QString name) override;
    QCoro::Task<void> mkdir(QString path) override;
    QCoro::Task<void> rename(QString from, QString to) override;
    QCoro::Task<std::optional<NasItem>> entry(QString path) override;
    QCoro::Task<void> renameIfFree(QString from, QString to) override;
    QCoro::Task<void> discardPartial(QString path) override;
    void close() override;

    static constexpr qint64 kReadPiece = 1024 * 1024;

    struct Core;

private:
    SftpConnection(std::shared_ptr<Core> core, NasAccount account);
    std::shared_ptr<Core> core_;
    NasAccount account_;
};

} // namespace tandelo
