#pragma once

#include "core/layout/layout_class.h"
#include "data/cloud/cloud_service.h"
#include "features/sync/folder_copy.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class AppLocalizations;
class PageFrame;
class ScreenContext;
class SelectFieldBase;
class TextLabel;
class TransferEngine;

// The colour of each provider's tile.
QColor cloudProviderColor(CloudProvider provider);

// What the screen says about a failure: the fixed texts of the four cloud failures (matched by
// their exact type) and of the network, else the failure's own text.
QString cloudFailureText(const AppLocalizations& texts, std::exception_ptr failure);

// The name a picked file is uploaded under: the part of its path after the last "/".
QString cloudUploadName(const QString& path);
// The staging copy's file name: "tandelo-cloud-upload-<microseconds>-<name>" with "/", "\" and
// control characters of the name made "_".
QString cloudStagingName(const QString& name, qint64 microseconds);

// The platform's two file dialogs, behind an interface so that tests answer for the user.
class CloudFileDialogs {
public:
    virtual ~CloudFileDialogs() = default;
    // Where to save a download, the name suggested; none when the user closed the dialog.
    virtual QCoro::Task<std::optional<QString>> saveLocation(QString suggestedName) = 0;
    // Files to upload, several allowed, in the dialog's order; empty when closed.
    virtual QCoro::Task<QStringList> openFiles() = 0;
};
std::shared_ptr<CloudFileDialogs> systemCloudFileDialogs(QWidget* parent);

// Deletes a file handed to a transfer once the transfer has ended (completed, failed, cancelled
// or rejected) or the engine is gone: the file lives exactly as long as the transfer may read it.
void deleteWhenTransferEnds(TransferEngine& engine, const QString& transferId, const QString& file);

struct CloudsPageOptions {
    std::function<void(AppDestination)> navigate;
    // The screen's own drive service; made with its default constructor when absent.
    std::shared_ptr<CloudService> service;
    // The file dialogs; the platform's when absent.
    std::shared_ptr<CloudFileDialogs> dialogs;
    // Where uploads are staged; the platform's temporary folder when empty.
    QString temporaryFolder;
    // What the folder copy started from an entry is given besides its folder and name.
    FolderCopyOptions folderCopy;
};

class CloudTile;

// The cloud drives screen: a tile per provider, the connected accounts, the selected drive's
// folders and files with their actions, and the transfers between the drive, this computer,
// the other drives and nearby devices.
class CloudsPage : public QWidget {
    Q_OBJECT
public:
    CloudsPage(ScreenContext& context, CloudsPageOptions options, QWidget* parent = nullptr);
    ~CloudsPage() override;

    // State, for tests.
    const QList<CloudAccount>& accounts() const { return accounts_; }
    const std::optional<CloudAccount>& account() const { return account_; }
    const QList<CloudItem>& path() const { return path_; }
    const QList<CloudItem>& items() const { return items_; }
    const std::optional<QString>& errorText() const { return error_; }
    const std::optional<QString>& infoText() const { return info_; }
    bool loading() const { return loading_; }
    bool busy() const { return busy_; }
    CloudOperation* operation() const { return operation_; }
    // How many quota requests the screen has made.
    int quotaRequests() const { return quotaRequests_; }
    CloudService& service();

    // Parts, for tests.
    PageFrame* frame() const { return frame_; }
    QList<CloudTile*> tiles() const { return tiles_; }
    QList<QAbstractButton*> itemRows() const { return rows_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* backButton() const { return back_; }
    QToolButton* newFolderButton() const { return newFolder_; }
    QPushButton* uploadButton() const { return upload_; }
    QPushButton* removeButton() const { return remove_; }
    QToolButton* bannerCancel() const { return transferCancel_; }
    QToolButton* signInCancel() const { return signInCancel_; }
    QWidget* accountCard() const { return accountPart_; }
    TextLabel* bodyText() const { return bodyText_; }
    TextLabel* noFilesText() const { return noFiles_; }
    QWidget* navigationTiles() const { return navRow_; }
    SelectFieldBase* accountField() const { return accountField_; }

    // What the controls run.
    QCoro::Task<void> loadItems();
    void select(const CloudAccount& account);
    QCoro::Task<void> connectProvider(CloudProvider provider);
    QCoro::Task<void> disconnectAccount();
    void openFolder(const CloudItem& folder);
    void goBack();
    QCoro::Task<void> newFolder();
    QCoro::Task<void> rename(CloudItem item);
    QCoro::Task<void> download(CloudItem item);
    QCoro::Task<void> upload();
    QCoro::Task<void> copy(CloudItem item);
    QCoro::Task<void> sendToDevice(CloudItem item);
    // Starts the folder copy of a folder of the selected drive.
    void copyFolder(const CloudItem& folder);
    // The item menu's entries for the item: value and label, in order.
    QList<std::pair<QString, QString>> menuEntries(const CloudItem& item) const;
    void runMenuEntry(const CloudItem& item, const QString& value);

private:
    std::shared_ptr<CloudService> shared();
    QCoro::Task<void> loadAccounts();
    QCoro::Task<void> edit(std::function<QCoro::Task<void>()> action);
    QCoro::Task<std::optional<QString>> askForName(QString title, QString initial);
    // A transfer's operation, its progress shown in the banner, as the screen's one piece of work.
    std::shared_ptr<CloudOperation> beginTransfer();
    void endTransfer();
    void startWork();
    void fail(std::exception_ptr failure);
    void rebuild();
    void rebuildRows();
    void showProgress();
    std::optional<QString> currentFolder() const;
    QWidget* buildTile(CloudProvider provider);
    void askQuota(const CloudAccount& account);

    ScreenContext& context_;
    CloudsPageOptions options_;
    std::shared_ptr<CloudService> service_;
    QList<CloudAccount> accounts_;
    std::optional<CloudAccount> account_;
    QList<CloudItem> path_;
    QList<CloudItem> items_;
    CloudOperation* operation_ = nullptr;
    std::optional<QString> error_;
    std::optional<QString> info_;
    bool loading_ = true;
    bool busy_ = false;
    std::optional<CloudProvider> connecting_;
    // Account id: the quota once it is known (none when the drive has none or the ask failed);
    // an id without an entry in quotaDone_ is pending.
    QMap<QString, std::optional<CloudQuota>> quotas_;
    QSet<QString> quotaAsked_;
    int quotaRequests_ = 0;
    // Every listing gets the next number; only the answer to the latest one is shown.
    quint64 listing_ = 0;

    PageFrame* frame_;
    QWidget* errorBanner_;
    TextLabel* errorLabel_;
    QWidget* infoBanner_;
    TextLabel* infoLabel_;
    QWidget* signInBanner_;
    TextLabel* signInLabel_;
    QToolButton* signInCancel_;
    QWidget* transferBanner_;
    QProgressBar* transferBar_;
    TextLabel* transferLine_;
    QToolButton* transferCancel_;
    QWidget* tileRow_;
    QList<CloudTile*> tiles_;
    TextLabel* bodyText_;
    QWidget* accountPart_;
    QVBoxLayout* accountBox_;
    SelectFieldBase* accountField_ = nullptr;
    QPushButton* remove_;
    QLineEdit* search_;
    QPushButton* back_;
    QToolButton* newFolder_;
    QPushButton* upload_;
    QProgressBar* listingBar_;
    QWidget* rowsBox_;
    QVBoxLayout* rowsLayout_;
    QList<QAbstractButton*> rows_;
    TextLabel* noFiles_;
    QWidget* navRow_;
    bool rowsStale_ = true;
};

// One provider's tile: icon in a tinted circle, title, the shown account (or "+"), its quota and
// a button to connect one more account.
class CloudTile : public QAbstractButton {
    Q_OBJECT
public:
    CloudTile(ScreenContext& context, const QString& icon, QColor color, const QString& title,
              const QString& subtitle, bool checked, bool selected, QWidget* quota, std::function<void()> onTap,
              std::function<void()> onAdd, const QString& addTooltip, QWidget* parent = nullptr);
    const QString& title() const { return title_; }
    const QString& subtitle() const { return subtitle_; }
    bool isSelectedTile() const { return selected_; }
    bool showsCheck() const { return check_; }
    QToolButton* addButton() const { return add_; }
    QWidget* quota() const { return quota_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ScreenContext& context_;
    QString title_;
    QString subtitle_;
    bool check_;
    bool selected_;
    QWidget* quota_;
    QToolButton* add_ = nullptr;
};

} // namespace tandelo
