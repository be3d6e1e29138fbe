#pragma once

#include "data/nas/nas_connection.h"
#include "data/nas/smb_client.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace tandelo {

class NasWorker;

// The connection to an SMB share (accounts of smb3 and smb2), on libsmbclient. Every call of
// the library runs on the connection's own worker thread; a call that loses the session is
// made once more on a fresh one (never a write).
class SmbConnection : public NasConnection {
public:
    // Starts the session: throws SmbError (a start failure) when it cannot. The parameters are
    // copied before the first wait (g++ 12 mishandles by-value arguments of coroutines).
    static QCoro::Task<std::unique_ptr<SmbConnection>> open(const SmbParameters& parameters);
    ~SmbConnection() override;

    QCoro::Task<QList<NasItem>> list(QString path) override;
    std::unique_ptr<NasChunks> read(QString path, NasOperation& operation) override;
    QCoro::Task<std::optional<qint64>> write(QString path, NasChunks& chunks, qint64 length) override;
    QCoro::Task<void> mkdir(QString path) override;
    QCoro::Task<void> rename(QString from, QString to) override;
    QCoro::Task<void> discardPartial(QString path) override;
    void close() override;

    // Pieces of a read.
    static constexpr qint64 kReadPiece = 1024 * 1024;
    // How long a close waits for a running call before it gives the worker up.
    static constexpr int kCloseWaitMs = 4000;

    struct Core;

private:
    explicit SmbConnection(std::shared_ptr<Core> core);
    std::shared_ptr<Core> core_;
};

} // namespace tandelo
