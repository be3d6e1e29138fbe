/*
 * Drives the network storage screen: it keeps the accounts, the selected one, its folder and
 * entries, and turns each user action into a coroutine over the storage service. Changes to that
 * state go through `set`, which signals the view afterwards. Most file actions ask their questions
 * first, then hand a lambda to `run`, which allows one operation at a time and turns its outcome
 * into an info or error text. Listings go through `load`, which opens a connection for each call.
 * Since the model can be destroyed during any wait, coroutines hold a QPointer to it and check
 * that before touching members again.
 */
#include "features/nas/nas_page_model.h"

#include "app/app_controller.h"
#include "core/widgets/transfer_tile.h"
#include "data/cloud/cloud_service.h"
#include "data/nas/nas_connection.h"
#include "data/nas/nas_failure.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"
#include "protocol/exceptions.h"

#include <QFile>
#include <QPointer>

#include <cxxabi.h>

#include <algorithm>
#include <typeinfo>

namespace tandelo {

namespace {

// A short, stable name of an error's type: its class name without namespaces.
QString typeName(const std::type_info& type)
{
    // The demangled name is allocated with malloc and must be freed by the caller; on failure it
    // is null, which free accepts, and the raw type name is used. "tandelo::NasCancelled" becomes
    // "NasCancelled".
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name.section(QStringLiteral("::"), -1);
}

// Deletes a file sent to a device once its transfer can no longer read it.
void removeWhenSent(TransferEngine& engine, const QString& sessionId, const QString& file)
{
    // Only the path is captured, so the deletion does not depend on the model or the operation
    // that started the transfer.
    cleanUpWhenTransferEnds(engine, sessionId, [file] { QFile::remove(file); });
}

} // namespace

// Returns a copy of the account that differs in its certificate fingerprint alone; an empty
// fingerprint means that none is pinned.
NasAccount pinned(const NasAccount& account, const QString& certificate)
{
    // Going through JSON carries the other fields over without naming them, as long as `toJson`
    // and `fromJson` cover the same fields.
    Json json = account.toJson();
    json["certificate"] = certificate.toStdString();
    return NasAccount::fromJson(json);
}

// Formats for reading: "ab12cd" becomes "AB:12:CD". An odd last digit stands alone, and an empty
// input gives an empty text.
QString formatCertificateFingerprint(const QString& fingerprint)
{
    const QString upper = fingerprint.toUpper();
    QStringList pairs;
    for (qsizetype i = 0; i < upper.size(); i += 2)
        pairs.append(upper.mid(i, 2));
    return pairs.join(u':');
}

// The part after the last slash: "/home/me/a.txt" gives "a.txt". Without a slash the whole text is
// returned; with a trailing one the result is empty.
QString localFileName(const QString& path)
{
    return path.section(u'/', -1);
}

NasPageModel::NasPageModel(Options options, NasPageQuestions questions, QObject* parent)
    : QObject(parent), options_(std::move(options)), questions_(std::move(questions))
{
}

// The coroutine in `run` owns the operation and may outlive the model. It is told to stop here,
// and its QPointer then keeps it from writing to the destroyed object.
NasPageModel::~NasPageModel()
{
    if (operation_)
        operation_->cancel();
}

// Created on first use and then kept, so the actions of this model share one service. Coroutines
// copy the shared pointer before waiting, which keeps the service alive even when the model goes.
std::shared_ptr<NasService> NasPageModel::service()
{
    if (!service_)
        service_ = options_.service ? options_.service() : std::make_shared<NasService>();
    return service_;
}

// The signal comes after the whole change, so listeners never see half of it, and several fields
// changed in one call cause one signal.
void NasPageModel::set(const std::function<void()>& change)
{
    change();
    emit changed();
}

void NasPageModel::setError(std::optional<QString> error)
{
    set([&] { error_ = std::move(error); });
}

// An empty `path_` means the starting folder: the account's root, except for WebDAV, where it
// stays empty. Listing, searching, uploading and importing all take their folder from here.
QString NasPageModel::workingFolder() const
{
    if (!path_.isEmpty() || !account_)
        return path_;
    return account_->protocol() == NasProtocol::webdav ? QString() : account_->root();
}

void NasPageModel::cancel()
{
    if (operation_)
        operation_->cancel();
}

// Turns a failure into text in three stages: the two cloud errors by type, then the storage
// failure kinds, then a general text with a detail in brackets. Each stage rethrows the same
// pointer, because an exception_ptr can only be inspected by catching it.
QString NasPageModel::message(std::exception_ptr failure) const
{
    const AppLocalizations& t = texts();
    try {
        std::rethrow_exception(failure);
    } catch (const CloudSessionExpired&) {
        return t.cloudSignInAgain();
    } catch (const CloudStorageFull&) {
        return t.cloudStorageFull();
    } catch (...) {
    }
    switch (nasFailureOf(failure)) {
    case NasFailure::nameTaken:
        return t.cloudNameTaken();
    case NasFailure::incomplete:
        return t.nasIncomplete();
    case NasFailure::passwordNeeded:
        return t.nasPasswordAgain();
    case NasFailure::invalid:
        return t.nasInvalid();
    case NasFailure::auth:
        return t.nasAuthFailed();
    case NasFailure::hostKey:
        return t.nasHostKeyChanged();
    case NasFailure::certificate:
        return t.nasCertificate();
    case NasFailure::certificateChanged:
        return t.nasCertificateChanged();
    case NasFailure::badKey:
        return t.nasKeyInvalid();
    case NasFailure::unreachable:
        return t.nasUnreachable();
    case NasFailure::denied:
        return t.nasDenied();
    case NasFailure::full:
        return t.cloudStorageFull();
    case NasFailure::other:
        break;
    }
    QString detail;
    try {
        std::rethrow_exception(failure);
    } catch (const WebDavHttpError& error) {
        // Must stand before the std::exception branch, which would otherwise take the error if it
        // derives from it and show a type name instead of its message.
        detail = error.message();
    } catch (const std::exception& error) {
        // The reference refers to the object as thrown, so typeid yields its actual class and not
        // std::exception.
        detail = typeName(typeid(error));
    } catch (...) {
        detail = QStringLiteral("unknown");
    }
    return t.nasFailed() + QStringLiteral(" (") + detail + u')';
}

// Reads the saved accounts, settles which one is selected and lists its folder. It also runs after
// saving and removing, so the selection has to survive a changed list.
QCoro::Task<void> NasPageModel::loadAccounts()
{
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    QList<NasAccount> accounts;
    try {
        auto pending = service->accounts();
        accounts = co_await pending;
    } catch (const std::exception& error) {
        if (guard)
            set([&] {
                error_ = QString::fromUtf8(error.what());
                loading_ = false;
            });
        co_return;
    }
    if (!guard)
        co_return;
    set([&] {
        std::optional<NasAccount> selected;
        // The selection is matched by id and replaced with the freshly read account, so edited
        // values take effect. With no match the first account is taken; with an empty list nothing
        // is selected and no folder is loaded.
        for (const NasAccount& a : accounts) {
            if (account_ && a.id() == account_->id())
                selected = a;
        }
        if (!selected && !accounts.isEmpty())
            selected = accounts.first();
        accounts_ = accounts;
        account_ = selected;
        loading_ = false;
    });
    if (account_)
        co_await load();
}

// Lists the working folder over a connection of its own. `keepMessage` leaves the error of a
// preceding operation in place, since the reload after an upload would otherwise wipe it at once.
QCoro::Task<void> NasPageModel::load(bool keepMessage)
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    // Account and folder are copied before the first wait, because the user may select something
    // else while the listing is under way.
    const NasAccount account = *account_;
    const QString folder = workingFolder();
    set([&] {
        busy_ = true;
        if (!keepMessage)
            error_.reset();
    });
    std::unique_ptr<NasConnection> connection;
    std::exception_ptr failure;
    QList<NasItem> items;
    try {
        auto connecting = service->connect(account);
        connection = co_await connecting;
        auto listing = connection->list(folder);
        items = co_await listing;
    } catch (...) {
        // The failure is stored instead of handled here, so that the connection is closed on both
        // paths before the model is looked at.
        failure = std::current_exception();
    }
    // Null when connecting itself failed. Closing comes before the guard check, so the connection
    // ends even if the model is gone.
    if (connection)
        connection->close();
    connection.reset();
    if (!guard)
        co_return;
    // Folders come first, then names by plain QString comparison, which goes by character codes:
    // "Zoo" sorts before "apple".
    std::sort(items.begin(), items.end(), [](const NasItem& a, const NasItem& b) {
        if (a.isFolder() != b.isFolder())
            return a.isFolder();
        return a.name() < b.name();
    });
    set([&] {
        // On failure the entries stay as they were: empty after `select` or `open`, the previous
        // list after a plain reload.
        if (failure)
            error_ = message(failure);
        else
            items_ = items;
        busy_ = false;
    });
}

// The path of the old account means nothing on the new one, so it is cleared and the listing
// starts at the new account's starting folder.
QCoro::Task<void> NasPageModel::select(NasAccount account)
{
    set([&] {
        account_ = account;
        path_.clear();
        items_.clear();
    });
    co_await load();
}

QCoro::Task<void> NasPageModel::open(NasItem folder)
{
    set([&] {
        path_ = folder.path();
        items_.clear();
        query_.clear();
    });
    co_await load();
}

// Does nothing in the starting folder, where `path_` is empty. The parent is worked out by
// `nasParent` from the account as well as the path.
QCoro::Task<void> NasPageModel::up()
{
    if (!account_ || path_.isEmpty())
        co_return;
    set([&] { path_ = nasParent(*account_, path_); });
    co_await load();
}

QCoro::Task<void> NasPageModel::tap(NasItem item)
{
    if (item.isFolder())
        co_await open(item);
    else
        co_await download(item);
}

// Runs one file operation and reports its outcome; it returns at once, without a message, while
// the model is busy. `action` is taken by value on purpose: a coroutine lambda reads its captures
// from the lambda object, which must stay alive in this frame until the wait ends. `quiet` drops
// the completion text, `success` replaces it.
QCoro::Task<void> NasPageModel::run(Action action, bool quiet, std::optional<QString> success)
{
    if (busy_)
        co_return;
    QPointer<NasPageModel> guard(this);
    // Lives in this coroutine's frame, and `operation_` points to it so that `cancel` can reach
    // it. Each report from the operation becomes a `changed` signal, which lets the view redraw
    // its progress.
    NasOperation operation([guard](const NasOperation&) {
        if (guard)
            emit guard->changed();
    });
    set([&] {
        busy_ = true;
        operation_ = &operation;
        error_.reset();
        info_.reset();
    });
    std::exception_ptr failure;
    try {
        auto pending = action(operation);
        co_await pending;
    } catch (...) {
        failure = std::current_exception();
    }
    // With the model gone there is nobody to report to, and `operation_` must not be written any
    // more.
    if (!guard)
        co_return;
    bool cancelled = false;
    if (failure) {
        // Only NasCancelled counts as a cancellation and is shown as information; any other
        // exception stays in `failure` and becomes an error text.
        try {
            std::rethrow_exception(failure);
        } catch (const NasCancelled&) {
            cancelled = true;
        } catch (...) {
        }
    }
    set([&] {
        // The order decides which text wins: cancellation, failure, then a partial search result,
        // which is reported even for a quiet run.
        if (cancelled)
            info_ = texts().transferCancelled();
        else if (failure)
            error_ = message(failure);
        else if (operation.partial())
            info_ = texts().nasSearchPartial();
        else if (!quiet)
            info_ = success.value_or(texts().transferCompleted());
        busy_ = false;
        // Reset before the operation goes out of scope at the end of this coroutine; otherwise a
        // later `cancel` would follow a dangling pointer.
        operation_ = nullptr;
    });
}

QCoro::Task<void> NasPageModel::search()
{
    if (!account_)
        co_return;
    const QString query = query_.trimmed();
    // Clearing the search field and searching again is how the normal folder listing comes back.
    if (query.isEmpty()) {
        co_await load();
        co_return;
    }
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    const NasAccount account = *account_;
    const QString folder = workingFolder();
    Action action = [guard, service, account, folder, query](NasOperation& operation) -> QCoro::Task<void> {
            auto searching = service->search(account, folder, query, operation);
            // The hits replace the folder's entries while `path_` stays, so a reload returns to
            // the folder that was searched.
            QList<NasItem> found = co_await searching;
            if (guard)
                guard->set([&] { guard->items_ = found; });
        };
    // Quiet, because the found entries are the result and need no completion text.
    auto running = run(std::move(action), true);
    co_await running;
}

// Fetches the file into a temporary one first and asks for the destination afterwards, all within
// one operation, so the model stays busy while the dialog is open.
QCoro::Task<void> NasPageModel::download(NasItem item)
{
    if (!account_)
        co_return;
    std::shared_ptr<NasService> service = this->service();
    const NasAccount account = *account_;
    // Copied out of the model, because the action may reach the question after the model has been
    // destroyed.
    const auto saveFile = questions_.saveFile;
    Action action = [service, account, item, saveFile](NasOperation& operation) -> QCoro::Task<void> {
        auto downloading = service->download(account, item, operation);
        const QString temporary = co_await downloading;
        std::exception_ptr failure;
        try {
            auto asking = saveFile(item.name());
            const std::optional<QString> target = co_await asking;
            // Dismissing the dialog takes the same way as pressing cancel, so `run` shows the
            // cancelled text and not an error.
            if (!target)
                throw NasCancelled();
            // QFile::copy refuses to overwrite, so a file that already has the chosen name must go
            // first.
            QFile::remove(*target);
            if (!QFile::copy(temporary, *target))
                throw FormatException(QStringLiteral("Cannot write the file: ") + *target);
        } catch (...) {
            failure = std::current_exception();
        }
        // Reached on success, refusal and failure alike, because the exception is held back until
        // the temporary file has been deleted.
        QFile::remove(temporary);
        if (failure)
            std::rethrow_exception(failure);
    };
    auto running = run(std::move(action));
    co_await running;
}

QCoro::Task<void> NasPageModel::upload()
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    const NasAccount account = *account_;
    // Taken before the dialog opens: the file goes to the folder shown when the upload was
    // started, even if the user moves on meanwhile.
    const QString folder = workingFolder();
    auto choosing = questions_.openFile();
    const std::optional<QString> file = co_await choosing;
    if (!file || !guard)
        co_return;
    Action action = [service, account, folder, file](NasOperation& operation) -> QCoro::Task<void> {
        const QString target = nasJoinFor(account, folder, localFileName(*file));
        auto uploading = service->upload(account, *file, target, operation);
        co_await uploading;
    };
    auto running = run(std::move(action));
    co_await running;
    // Reloads whatever the outcome was, and keeps the message that `run` has just set.
    if (guard)
        co_await load(true);
}

QCoro::Task<void> NasPageModel::rename(NasItem item)
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    const NasAccount account = *account_;
    auto asking = questions_.newName(item.name());
    const std::optional<QString> name = co_await asking;
    // A dismissed dialog, an empty name and an unchanged name all end here without contacting the
    // server.
    if (!guard || !name || name->isEmpty() || *name == item.name())
        co_return;
    // In the entry's own folder: a search hit stays where it was found.
    const QString folder = parentOf(item.path());
    Action action = [service, account, item, folder, name](NasOperation&) -> QCoro::Task<void> {
        const QString target = nasJoinFor(account, folder, *name);
        auto renaming = service->rename(account, item, target);
        co_await renaming;
    };
    auto running = run(std::move(action));
    co_await running;
    if (guard)
        co_await load(true);
}

// Asks first, then removes. The reload starts only after the service has finished, so the removed
// account is no longer expected in the list.
QCoro::Task<void> NasPageModel::remove(NasAccount account)
{
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    auto asking = questions_.confirmRemove(account);
    const bool confirmed = co_await asking;
    if (!confirmed || !guard)
        co_return;
    try {
        auto removing = service->remove(account);
        co_await removing;
    } catch (...) {
        if (guard)
            setError(message(std::current_exception()));
        co_return;
    }
    if (!guard)
        co_return;
    set([&] {
        // Without a selection, `loadAccounts` falls back to the first remaining account, or to
        // none when the list is empty.
        account_.reset();
        items_.clear();
        path_.clear();
    });
    co_await loadAccounts();
}

// Settles which WebDAV certificate the account is saved with; other protocols pass through
// unchanged. An empty result tells `saveDraft` not to save, which is the case when the user
// declines.
QCoro::Task<std::optional<NasAccount>> NasPageModel::approveCertificate(NasAccount account)
{
    if (account.protocol() != NasProtocol::webdav)
        co_return account;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    set([&] { busy_ = true; });
    std::optional<NasCertificate> certificate;
    bool fetched = true;
    try {
        auto fetching = service->untrustedCertificate(account);
        certificate = co_await fetching;
    } catch (...) {
        fetched = false;
    }
    // Busy ends before the question is asked, so it covers the fetch and not the time the dialog
    // is open.
    if (guard)
        set([&] { busy_ = false; });
    // When the certificate cannot be fetched, the account goes on with the fingerprint it already
    // had.
    if (!fetched)
        co_return account;
    // The service reports no certificate to ask about, so an earlier pin is dropped.
    if (!certificate)
        co_return pinned(account, QString());
    if (certificate->fingerprint() == account.certificate())
        co_return account;
    if (!guard)
        co_return std::nullopt;
    // The second argument tells the dialog whether a pin is being replaced. With "aa" stored and
    // "bb" presented it is true, and agreeing pins "bb"; with nothing stored it is false.
    auto asking = questions_.trust(*certificate, !account.certificate().isEmpty());
    const bool trusted = co_await asking;
    if (!trusted)
        co_return std::nullopt;
    co_return pinned(account, certificate->fingerprint());
}

// The common end of `edit` and `discover`: approve the certificate, save, select the saved account
// and reload the list.
QCoro::Task<void> NasPageModel::saveDraft(NasAccountDraft draft)
{
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    try {
        auto approving = approveCertificate(draft.account);
        const std::optional<NasAccount> approved = co_await approving;
        if (!approved || !guard)
            co_return;
        auto saving = service->save(*approved, draft.password, draft.privateKey, draft.passphrase);
        const NasAccount saved = co_await saving;
        if (!guard)
            co_return;
        set([&] {
            // Set before `loadAccounts`, which finds the account again by its id and so keeps it
            // selected. The path is cleared because the edited account may lead to another server
            // or root.
            account_ = saved;
            path_.clear();
        });
        co_await loadAccounts();
    } catch (...) {
        if (guard)
            setError(message(std::current_exception()));
    }
}

// Without an account the dialog creates a new one. Dismissing it leaves the state untouched.
QCoro::Task<void> NasPageModel::edit(std::optional<NasAccount> account)
{
    QPointer<NasPageModel> guard(this);
    auto asking = questions_.account(account, std::nullopt);
    std::optional<NasAccountDraft> draft = co_await asking;
    if (!draft || !guard)
        co_return;
    co_await saveDraft(std::move(*draft));
}

// Searches for servers, lets the user choose one and opens the account dialog with it. It sets
// `busy_` itself instead of using `run`, since it has no file operation to report on.
QCoro::Task<void> NasPageModel::discover()
{
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    set([&] {
        busy_ = true;
        error_.reset();
    });
    try {
        auto discovering = service->discover();
        const QList<NasFound> found = co_await discovering;
        if (!guard)
            co_return;
        if (found.isEmpty()) {
            set([&] { info_ = texts().nasNoDiscovery(); });
        } else {
            auto choosing = questions_.foundServer(found);
            const std::optional<NasFound> chosen = co_await choosing;
            if (guard && chosen) {
                auto asking = questions_.account(std::nullopt, chosen);
                std::optional<NasAccountDraft> draft = co_await asking;
                if (guard && draft)
                    co_await saveDraft(std::move(*draft));
            }
        }
    } catch (...) {
        if (guard)
            set([&] { error_ = message(std::current_exception()); });
    }
    // Reached after a dismissed dialog and after an error as well, so the busy state does not
    // outlast the search.
    if (guard)
        set([&] { busy_ = false; });
}

// Copies an entry to another saved server, into its starting folder. The source is left out by id,
// so a single saved account leads to the hint to add another one.
QCoro::Task<void> NasPageModel::copyToServer(NasItem item)
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    const NasAccount source = *account_;
    QList<NasAccount> targets;
    for (const NasAccount& a : accounts_) {
        if (a.id() != source.id())
            targets.append(a);
    }
    if (targets.isEmpty()) {
        setError(texts().nasAddAnother());
        co_return;
    }
    auto choosing = questions_.targetServer(targets);
    const std::optional<NasAccount> target = co_await choosing;
    if (!target || !guard)
        co_return;
    Action action = [service, source, item, target](NasOperation& operation) -> QCoro::Task<void> {
        // The rule of `workingFolder` for an empty path, applied to the target: WebDAV starts with
        // an empty folder, the others at their root.
        const QString folder = target->protocol() == NasProtocol::webdav ? QString() : target->root();
        const QString destination = nasJoinFor(*target, folder, item.name());
        auto copying = service->copyNasToNas(source, item, *target, destination, operation);
        co_await copying;
    };
    auto running = run(std::move(action));
    co_await running;
}

QCoro::Task<void> NasPageModel::copyToCloud(NasItem item)
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    const NasAccount source = *account_;
    std::optional<CloudAccount> cloudAccount;
    // The cloud accounts are read and chosen before `run`, so failures in this part are caught and
    // reported here.
    try {
        std::shared_ptr<CloudService> cloud = options_.cloud ? options_.cloud() : std::make_shared<CloudService>();
        auto reading = cloud->accounts();
        const QList<CloudAccount> accounts = co_await reading;
        if (!guard)
            co_return;
        if (accounts.isEmpty()) {
            setError(texts().nasConnectCloud());
            co_return;
        }
        auto choosing = questions_.cloudAccount(texts().cloudCopyToCloud(), accounts);
        cloudAccount = co_await choosing;
    } catch (...) {
        if (guard)
            setError(message(std::current_exception()));
        co_return;
    }
    // No account means that the choice was dismissed; the copy ends without a message.
    if (!cloudAccount || !guard)
        co_return;
    Action action = [service, source, item, cloudAccount](NasOperation& operation) -> QCoro::Task<void> {
        auto copying = service->copyNasToCloud(source, item, *cloudAccount, operation);
        co_await copying;
    };
    auto running = run(std::move(action));
    co_await running;
}

// Browses a cloud account down to one file, then copies it into the folder that was open at the
// start. Choosing comes before `run`; only the copy itself is an operation that can be cancelled.
QCoro::Task<void> NasPageModel::importFromCloud()
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    std::shared_ptr<NasService> service = this->service();
    const NasAccount target = *account_;
    const QString folder = workingFolder();
    std::optional<CloudAccount> cloudAccount;
    std::optional<CloudItem> file;
    try {
        std::shared_ptr<CloudService> cloud = options_.cloud ? options_.cloud() : std::make_shared<CloudService>();
        auto reading = cloud->accounts();
        const QList<CloudAccount> accounts = co_await reading;
        if (!guard)
            co_return;
        if (accounts.isEmpty()) {
            setError(texts().nasConnectCloud());
            co_return;
        }
        auto choosing = questions_.cloudAccount(texts().nasFromCloud(), accounts);
        cloudAccount = co_await choosing;
        std::optional<QString> folderId;
        // Each round lists one folder. Choosing a folder with id "f1" makes the next round list
        // "f1"; choosing a file ends the loop. Dismissing the list at any depth gives up the
        // import.
        while (cloudAccount && guard && !file) {
            auto listing = cloud->list(*cloudAccount, folderId);
            const QList<CloudItem> entries = co_await listing;
            if (!guard)
                co_return;
            auto browsing = questions_.cloudEntry(*cloudAccount, entries);
            const std::optional<CloudItem> entry = co_await browsing;
            if (!entry)
                co_return;
            if (entry->isFolder())
                folderId = entry->id();
            else
                file = entry;
        }
    } catch (...) {
        if (guard)
            setError(message(std::current_exception()));
        co_return;
    }
    if (!file || !cloudAccount || !guard)
        co_return;
    Action action = [service, target, folder, file, cloudAccount](NasOperation& operation) -> QCoro::Task<void> {
        // The destination uses the name that the cloud item gives for downloads, which is asked of
        // the item and not assumed to equal its shown name.
        const QString destination = nasJoinFor(target, folder, file->downloadName());
        auto copying = service->copyCloudToNas(*cloudAccount, *file, target, destination, operation);
        co_await copying;
    };
    auto running = run(std::move(action));
    co_await running;
    if (guard)
        co_await load(true);
}

// Downloads the entry to a temporary file and passes that to the transfer engine. The operation
// ends once the transfer has been handed over, not when the device has received it.
QCoro::Task<void> NasPageModel::sendToDevice(NasItem item)
{
    if (!account_)
        co_return;
    QPointer<NasPageModel> guard(this);
    QPointer<AppController> controller = options_.controller;
    if (!controller || !controller->hasEngine()) {
        setError(texts().cloudLocalUnavailable());
        co_return;
    }
    std::shared_ptr<NasService> service = this->service();
    const NasAccount account = *account_;
    auto choosing = questions_.device();
    const std::optional<DiscoveredPeer> peer = co_await choosing;
    // The controller is checked again because it may have been destroyed while the device dialog
    // was open.
    if (!peer || !guard || !controller)
        co_return;
    // The engine's owner keeps it; the sending side is the same object.
    std::shared_ptr<TransferEngine> engine = controller->transferEngine();
    FileTransferEngine* files = controller->fileTransfers();
    Action action = [service, account, item, peer, engine, files](NasOperation& operation) -> QCoro::Task<void> {
            auto downloading = service->download(account, item, operation);
            const QString temporary = co_await downloading;
            try {
                // A cancel that arrives just as the download finishes is still honoured before
                // anything is sent.
                if (operation.cancelled())
                    throw NasCancelled();
                QList<TransferSource> sources{TransferSource(temporary, item.name())};
                auto sending = files->sendItems(*peer, sources, {});
                const TransferSession session = co_await sending;
                // From here the file belongs to the transfer, which still reads it after this
                // action returns; deleting it now would take it away from under the sender.
                removeWhenSent(*engine, session.id(), temporary);
            } catch (...) {
                // If sending did not start, no transfer will clean up, so the file is deleted here
                // before the exception goes on to `run`.
                QFile::remove(temporary);
                throw;
            }
        };
    // Says "queued" instead of the usual completion text, because the transfer goes on after the
    // operation has ended.
    auto running = run(std::move(action), false, texts().transferQueued());
    co_await running;
}

} // namespace tandelo
