#pragma once

#include "core/widgets/sync.h"
#include "features/nas/nas_page_model.h"
#include "features/sync/folder_copy.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class EmptyState;
class PageFrame;
class ScreenContext;
class TextLabel;

// The dialogs of the account flows, on the window's navigator.
struct NasDialogs {
    // The account dialog; what it returns on Save.
    static QCoro::Task<std::optional<NasAccountDraft>> account(ScreenContext& context, std::optional<NasAccount> account,
                                                               std::optional<NasFound> found,
                                                               std::function<QCoro::Task<std::optional<QString>>()> openFile);
    static QCoro::Task<bool> trust(ScreenContext& context, NasCertificate certificate, bool changed);
    static QCoro::Task<bool> confirmRemove(ScreenContext& context, NasAccount account);
};

// The questions of the screen answered by the window's dialogs; `openFile` and `saveFile` are
// the platform's file dialogs.
NasPageQuestions nasDialogQuestions(ScreenContext& context,
                                    std::function<QCoro::Task<std::optional<QString>>()> openFile,
                                    std::function<QCoro::Task<std::optional<QString>>(QString)> saveFile);

// The platform's file dialogs, opened in the window without a nested event loop.
QCoro::Task<std::optional<QString>> systemOpenFile(QWidget* parent);
QCoro::Task<std::optional<QString>> systemSaveFile(QWidget* parent, QString suggestedName);

// The shell's servers destination: the saved servers, the folder of the selected one with its
// entries, search, transfers and their progress.
class NasPage : public QWidget {
    Q_OBJECT
public:
    // Without options, the page makes its own service and asks with the window's dialogs.
    NasPage(ScreenContext& context, QWidget* parent = nullptr);
    NasPage(ScreenContext& context, NasPageModel::Options options, NasPageQuestions questions,
            QWidget* parent = nullptr);
    ~NasPage() override;

    NasPageModel& model() const { return *model_; }
    PageFrame* frame() const { return frame_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* discoverButton() const { return discover_; }
    QLineEdit* searchField() const { return search_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* uploadButton() const { return upload_; }
    EmptyState* emptyState() const { return empty_; }
    // The account cards and the entry cards in their order.
    QList<QWidget*> accountCards() const { return accountCards_; }
    QList<QWidget*> entryCards() const { return entryCards_; }
    // Every text the page shows now (tests and assistive technology).
    QStringList shownTexts() const;
    void syncNow() { sync(); }
    // What the folder copy started from an entry is given besides its folder and name.
    void setFolderCopy(FolderCopyOptions options) { folderCopy_ = std::move(options); }

private:
    void build();
    void sync();
    void rebuildAccounts();
    void rebuildEntries();
    QWidget* entryCard(const NasItem& item);
    QWidget* accountCard(const NasAccount& account);
    void entryMenu(const NasItem& item, QWidget* anchor);
    void copyFolder(const NasItem& folder);
    void accountMenu(const NasAccount& account, QWidget* anchor);

    ScreenContext& context_;
    NasPageModel* model_;
    SyncCoalescer redraw_;
    PageFrame* frame_ = nullptr;
    QWidget* addRow_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* discover_ = nullptr;
    QWidget* errorCard_ = nullptr;
    TextLabel* errorText_ = nullptr;
    QWidget* infoCard_ = nullptr;
    TextLabel* infoText_ = nullptr;
    QProgressBar* loadingBar_ = nullptr;
    EmptyState* empty_ = nullptr;
    QWidget* savedSection_ = nullptr;
    QVBoxLayout* accountRows_ = nullptr;
    QWidget* folderSection_ = nullptr;
    QPushButton* upload_ = nullptr;
    QPushButton* fromCloud_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* up_ = nullptr;
    TextLabel* folderText_ = nullptr;
    QLineEdit* search_ = nullptr;
    QToolButton* searchGo_ = nullptr;
    QWidget* progressRow_ = nullptr;
    QProgressBar* progress_ = nullptr;
    TextLabel* progressText_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* busyBar_ = nullptr;
    QWidget* emptyFolder_ = nullptr;
    QVBoxLayout* entryRows_ = nullptr;
    QList<QWidget*> accountCards_;
    QList<QWidget*> entryCards_;
    // What the lists were last built from.
    QList<NasAccount> builtAccounts_;
    std::optional<QString> builtSelection_;
    QList<NasItem> builtItems_;
    std::optional<bool> builtBusy_;
    FolderCopyOptions folderCopy_;
};

} // namespace tandelo
