#pragma once

#include "data/cloud/cloud_service.h"
#include "data/nas/nas_connection.h"
#include "data/nas/webdav.h"
#include "net/secret_store.h"

#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace tandelo {

// The secrets of one account as connect reads them from the store.
struct NasSecrets {
    std::optional<QString> password;
    // SFTP only: the private key's text and its passphrase.
    std::optional<QString> privateKey;
    std::optional<QString> passphrase;
};

// How an upload makes sure that it takes no name already in use.
enum class NasNameCheck {
    // The target's folder is listed before anything is written and again before the rename: a
    // name there in any letter case refuses the upload.
    anyCase,
    // For a caller that has just seen the folder without the name in any letter case (a sync
    // run's scan): the exact target is looked up once, before the rename, which refuses an
    // existing target as well. A name that turns up meanwhile is still never replaced.
    exactBeforeRename,
};

// The one way to network storage: saved accounts with their secrets in the secret store, and
// operations that each open a fresh connection, do their work and close it on every path.
// Instances share nothing but the secret store.
class NasService {
public:
    struct Options {
        // Longest gap between two chunks of a transfer before it fails as unreachable.
        std::chrono::milliseconds stallTimeout{60'000};
        std::chrono::milliseconds discoveryWindow{5'000};
        std::chrono::milliseconds tlsProbeTimeout{30'000};
        // Most folders one search lists.
        int searchListings = 200;
        // Where downloads land: "" is this user's private folder under the cache folder.
        QString temporaryFolder;
        WebDavConnection::Options webdav;
        // The cloud service of the copies between NAS and cloud; none: the program's, made on first use.
        std::shared_ptr<CloudService> cloud;
        // The SMB servers' port: 445 for every account; tests reach servers on ports of their own.
        quint16 smbPort = 445;
    };

    static inline const QString accountsKey = QStringLiteral("tandelo.p8.accounts");
    static QString passwordKey(const QString& id) { return QStringLiteral("tandelo.p8.password.") + id; }
    static QString privateKeyKey(const QString& id) { return QStringLiteral("nas.key.") + id; }
    static QString passphraseKey(const QString& id) { return QStringLiteral("nas.passphrase.") + id; }

    // Uses its own SecureStorageSecretStore when `secrets` is null.
    explicit NasService(std::unique_ptr<SecretStore> secrets = nullptr);
    NasService(std::unique_ptr<SecretStore> secrets, Options options);
    ~NasService();

    // Saved accounts, in saved order. A stored list that cannot be read fails; nothing is dropped.
    QCoro::Task<QList<NasAccount>> accounts();
    // Validates and stores the account with its secret; a stored secret is carried over to an
    // edited account only when it still points at the same endpoint (else passwordNeeded).
    QCoro::Task<NasAccount> save(NasAccount account, std::optional<QString> password,
                                 std::optional<QString> privateKey = std::nullopt,
                                 std::optional<QString> passphrase = std::nullopt);
    QCoro::Task<void> remove(NasAccount account);
    QCoro::Task<bool> hasKey(QString id);

    // A fresh connection for the account; the caller closes it. While connections of the account
    // are shared (below), a view of the shared one instead.
    QCoro::Task<std::unique_ptr<NasConnection>> connect(NasAccount account);
    // Until the returned handle goes, every connect() for this account hands out a view of a
    // pooled connection: one that an earlier operation gave back, or else a new one, so that a
    // series of operations (a sync run) logs on once for each operation it keeps under way at
    // a time, not once per operation. The connection goes back when its view (and any stream it
    // made) goes; one on which a call failed, or that was broken (a close during a call), is
    // closed instead. A close of a view with no call under way only lets it go.
    std::shared_ptr<void> shareConnections(const NasAccount& account);

    // Downloads the item into a new private temporary file, which the caller owns and deletes.
    QCoro::Task<QString> download(NasAccount account, NasItem item, NasOperation& operation);
    QCoro::Task<void> upload(NasAccount account, QString file, QString targetPath, NasOperation& operation,
                             NasNameCheck check = NasNameCheck::anyCase);
    // Uploads through a part file that takes the target's name only when it arrived whole and
    // the name is still free; an existing file is never replaced.
    QCoro::Task<void> uploadStream(NasAccount account, NasChunks& chunks, qint64 length, QString targetPath,
                                   NasOperation& operation);
    QCoro::Task<void> rename(NasAccount account, NasItem item, QString newPath);
    // Breadth-first name search from `startPath`; at most Options::searchListings folders are
    // listed, and operation.partial() tells whether some were left out.
    QCoro::Task<QList<NasItem>> search(NasAccount account, QString startPath, QString query, NasOperation& operation);
    // Servers announced by multicast DNS within the discovery window, sorted by host.
    QCoro::Task<QList<NasFound>> discover();
    // The server's certificate when the platform does not trust it; none when it does.
    QCoro::Task<std::optional<NasCertificate>> untrustedCertificate(NasAccount account);
    QCoro::Task<void> copyNasToNas(NasAccount source, NasItem item, NasAccount target, QString targetPath,
                                   NasOperation& operation);

    // Into the top folder of the drive under the item's name, or from the drive to the target
    // path, streamed from one connection to the other (through a temporary file deleted at the
    // end only where the length is not known beforehand). A cancel on either side is NasCancelled.
    QCoro::Task<void> copyNasToCloud(NasAccount account, NasItem item, CloudAccount cloudAccount, NasOperation& operation);
    QCoro::Task<void> copyCloudToNas(CloudAccount cloudAccount, CloudItem item, NasAccount account, QString targetPath,
                                     NasOperation& operation);

    // The private folder downloads land in (made 0700 on first use).
    QString temporaryFolder();

private:
    struct Shared;
    struct Lease;
    class SharedView;
    QCoro::Task<std::unique_ptr<NasConnection>> open(NasAccount account);
    QCoro::Task<void> uploadChunks(NasAccount account, NasChunks& chunks, qint64 length, QString targetPath,
                                   NasOperation& operation, NasConnection* alsoBreak,
                                   NasNameCheck check = NasNameCheck::anyCase);
    // Uploads the source (or, without one, the file) to the drive; a cancel also closes `alsoBreak`.
    QCoro::Task<void> uploadToCloud(CloudAccount cloudAccount, CloudSource* source, QString file, NasItem item,
                                    NasOperation& operation, NasConnection* alsoBreak = nullptr);
    QCoro::Task<void> forgetKey(QString id);
    QCoro::Task<NasSecrets> secretsOf(const NasAccount& account);
    CloudService& cloud();

    std::unique_ptr<SecretStore> secrets_;
    Options options_;
    std::map<QString, std::weak_ptr<Shared>> shared_;
    // The stored text of the account list last parsed, and what it held.
    std::optional<std::pair<QString, QList<NasAccount>>> parsedAccounts_;
};

// True when `path`'s folder lists an entry named like its last segment in any letter case,
// other than the entry at `except`.
QCoro::Task<bool> nasNameTaken(NasConnection& connection, QString path, std::optional<QString> except = std::nullopt);

// "tandelo-cloud-nas-<microseconds>-<name>" with "/", "\" and control characters of the name
// made "_".
QString nasTemporaryName(const QString& name, qint64 microseconds);

} // namespace tandelo
