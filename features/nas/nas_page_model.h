#pragma once

#include "data/cloud/cloud_types.h"
#include "data/nas/nas_records.h"
#include "protocol/discovery.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

class AppController;
class AppLocalizations;
class CloudService;
class NasService;

// What the account dialog gives back: the account as typed and the secrets typed with it.
struct NasAccountDraft {
    NasAccount account;
    std::optional<QString> password;
    std::optional<QString> privateKey;
    std::optional<QString> passphrase;
};

// The account rebuilt with `certificate` as its pin.
NasAccount pinned(const NasAccount& account, const QString& certificate);

// "AB:CD:…": the fingerprint in upper case with a colon between every two characters.
QString formatCertificateFingerprint(const QString& fingerprint);

// A file's name in a local path: what follows the last "/".
QString localFileName(const QString& path);

// The questions the screen asks the user. The screen answers them with its dialogs; tests
// answer them in their place.
struct NasPageQuestions {
    // The account dialog: an account to edit, or a server found by discovery, or neither.
    std::function<QCoro::Task<std::optional<NasAccountDraft>>(std::optional<NasAccount>, std::optional<NasFound>)>
        account;
    std::function<QCoro::Task<std::optional<NasFound>>(QList<NasFound>)> foundServer;
    // The trust step of a certificate the system does not trust; `changed` when a pin existed.
    std::function<QCoro::Task<bool>(NasCertificate, bool changed)> trust;
    std::function<QCoro::Task<bool>(NasAccount)> confirmRemove;
    std::function<QCoro::Task<std::optional<QString>>(QString initial)> newName;
    std::function<QCoro::Task<std::optional<NasAccount>>(QList<NasAccount>)> targetServer;
    std::function<QCoro::Task<std::optional<CloudAccount>>(QString title, QList<CloudAccount>)> cloudAccount;
    // One folder of a drive while the user browses it for a file.
    std::function<QCoro::Task<std::optional<CloudItem>>(CloudAccount, QList<CloudItem>)> cloudEntry;
    std::function<QCoro::Task<std::optional<DiscoveredPeer>>()> device;
    // The platform's file dialogs: a file to open, a place to save a file of a suggested name.
    std::function<QCoro::Task<std::optional<QString>>()> openFile;
    std::function<QCoro::Task<std::optional<QString>>(QString suggestedName)> saveFile;
};

// The state and the operations of the network storage screen, without pixels. Every operation
// that waits keeps what it needs (the service, the operation) in its own frame and looks at
// the model again only when the model still exists, so a page may go at any moment.
class NasPageModel : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::function<std::shared_ptr<NasService>()> service;
        std::function<std::shared_ptr<CloudService>()> cloud;
        // The transfer engine's owner for "Send to device"; none: local transfer is unavailable.
        QPointer<AppController> controller;
        std::function<const AppLocalizations&()> texts;
    };

    NasPageModel(Options options, NasPageQuestions questions, QObject* parent = nullptr);
    // Cancels the running operation.
    ~NasPageModel() override;

    // State, as shown.
    const QList<NasAccount>& accounts() const { return accounts_; }
    const std::optional<NasAccount>& account() const { return account_; }
    const QList<NasItem>& items() const { return items_; }
    const QString& path() const { return path_; }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<QString>& info() const { return info_; }
    bool busy() const { return busy_; }
    bool loading() const { return loading_; }
    // The running operation, set only while busy.
    const NasOperation* operation() const { return operation_; }
    QString query() const { return query_; }
    void setQuery(const QString& query) { query_ = query; }
    // The folder that listing, search, upload, rename and import use.
    QString workingFolder() const;

    // The text of a failure.
    QString message(std::exception_ptr failure) const;

    // Operations. None throws; each ends with its texts set.
    QCoro::Task<void> loadAccounts();
    QCoro::Task<void> load(bool keepMessage = false);
    QCoro::Task<void> select(NasAccount account);
    QCoro::Task<void> open(NasItem folder);
    QCoro::Task<void> up();
    // A tap on an entry: a folder opens, a file downloads.
    QCoro::Task<void> tap(NasItem item);
    QCoro::Task<void> search();
    QCoro::Task<void> download(NasItem item);
    QCoro::Task<void> upload();
    QCoro::Task<void> rename(NasItem item);
    QCoro::Task<void> remove(NasAccount account);
    QCoro::Task<void> edit(std::optional<NasAccount> account);
    QCoro::Task<void> discover();
    QCoro::Task<std::optional<NasAccount>> approveCertificate(NasAccount account);
    QCoro::Task<void> copyToServer(NasItem item);
    QCoro::Task<void> copyToCloud(NasItem item);
    QCoro::Task<void> importFromCloud();
    QCoro::Task<void> sendToDevice(NasItem item);
    // Cancels the running operation, if any.
    void cancel();

    // Starts `action` as the running operation unless one runs: the texts show how it ended.
    using Action = std::function<QCoro::Task<void>(NasOperation&)>;
    QCoro::Task<void> run(Action action, bool quiet = false, std::optional<QString> success = std::nullopt);

signals:
    void changed();

private:
    std::shared_ptr<NasService> service();
    const AppLocalizations& texts() const { return options_.texts(); }
    void setError(std::optional<QString> error);
    void set(const std::function<void()>& change);
    QCoro::Task<void> saveDraft(NasAccountDraft draft);

    Options options_;
    NasPageQuestions questions_;
    std::shared_ptr<NasService> service_;
    QString query_;
    QList<NasAccount> accounts_;
    std::optional<NasAccount> account_;
    QList<NasItem> items_;
    QString path_;
    std::optional<QString> error_;
    std::optional<QString> info_;
    bool busy_ = false;
    bool loading_ = true;
    NasOperation* operation_ = nullptr;
};

} // namespace tandelo
