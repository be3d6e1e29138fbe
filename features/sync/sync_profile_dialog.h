#pragma once

#include "data/cloud/cloud_service.h"
#include "data/nas/nas_records.h"
#include "data/sync/sync_records.h"
#include "protocol/discovery.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tandelo {

class ScreenContext;
class TextLabel;
class ToggleSwitch;

// What the sync screens show for an error that has no text of its own: the error's message.
QString syncErrorText(std::exception_ptr error);

// A local folder chosen for sync: the platform's grant for it (none here, so always empty) and
// its absolute path.
struct SyncFolderPick {
    QString access;
    QString path;
};
// The system's folder dialog, opened in the window without a nested event loop; none when the
// user closes it.
QCoro::Task<std::optional<SyncFolderPick>> pickSyncFolder(QWidget* parent);

// True when one local folder is the other or lies inside it: both made absolute against the
// current folder and cleaned (so a trailing "/" changes nothing), then compared exactly, letter
// case included. "/data" and "/data/sub" are nested, "/data" and "/data2" are not.
bool syncSameOrNested(const QString& a, const QString& b);
// An hour field's value: decimal digits with white space around them; anything else is none.
std::optional<int> syncHourValue(const QString& text);

// What the profile form holds when Save is pressed.
struct SyncProfileFormValues {
    std::optional<QString> editedId;
    QString name;
    SyncEndpoint source{SyncKind::local, {}};
    SyncEndpoint target{SyncKind::local, {}};
    bool twoWay = false;
    bool automatic = false;
    bool wifiOnly = false;
    QString requiredPeer;
    QString fromHour = QStringLiteral("0");
    QString untilHour = QStringLiteral("24");
};
// The save rules: a name; a folder for each local side and an account for each NAS or cloud
// side; hours 0-23 and 1-24; local folders that are not inside one another; two NAS or two cloud
// sides on different accounts. None when a rule fails; otherwise the profile to store, with the
// edited profile's id or `makeId()`.
std::optional<SyncProfile> syncProfileFromForm(const SyncProfileFormValues& values,
                                               const std::function<QString()>& makeId = newId);

// What the form asks of the outside world, each replaceable in tests.
struct SyncProfileDialogHooks {
    std::function<QCoro::Task<std::optional<SyncFolderPick>>()> pickLocal;
    // A drive service for the cloud folder browser; a new one for every listing when absent.
    std::function<std::shared_ptr<CloudService>()> cloud;
    std::function<QCoro::Task<std::optional<DiscoveredPeer>>()> pickPeer;
    std::function<QString()> makeId;
};

// The profile form: name, the two sides, the switches, the hours and the required device, with
// the error line. It stores nothing; `save` runs the rules.
class SyncProfileForm final : public QWidget {
    Q_OBJECT
public:
    SyncProfileForm(ScreenContext& context, std::optional<SyncProfile> profile, QList<NasAccount> nasAccounts,
                    QList<CloudAccount> cloudAccounts, SyncProfileDialogHooks hooks, QWidget* parent = nullptr);

    // None (with the error line shown) when a rule fails.
    std::optional<SyncProfile> save();

    SyncProfileFormValues values() const;
    const SyncEndpoint& source() const { return source_; }
    const SyncEndpoint& target() const { return target_; }
    std::optional<QString> errorText() const { return error_; }

    // What the controls run.
    void chooseKind(bool isSource, SyncKind kind);
    void chooseAccount(bool isSource, const QString& accountId);
    QCoro::Task<void> pickLocal(bool isSource);
    QCoro::Task<void> pickCloud(bool isSource);
    QCoro::Task<void> pickPeer();

    // Parts, for tests.
    QLineEdit* nameField() const { return name_; }
    QLineEdit* fromField() const { return from_; }
    QLineEdit* untilField() const { return until_; }
    QLineEdit* peerField() const { return peer_; }
    ToggleSwitch* twoWaySwitch() const { return twoWaySwitch_; }
    ToggleSwitch* automaticSwitch() const { return automaticSwitch_; }
    ToggleSwitch* wifiSwitch() const { return wifiSwitch_; }
    QWidget* block(bool isSource) const { return isSource ? sourceBlock_ : targetBlock_; }

private:
    void setSide(bool isSource, SyncEndpoint endpoint);
    void rebuildBlock(bool isSource);
    void syncSwitches();
    void showError(std::optional<QString> text);

    ScreenContext& context_;
    std::optional<SyncProfile> profile_;
    QList<NasAccount> nasAccounts_;
    QList<CloudAccount> cloudAccounts_;
    SyncProfileDialogHooks hooks_;
    SyncEndpoint source_;
    SyncEndpoint target_;
    bool twoWay_;
    bool automatic_;
    bool wifiOnly_;
    std::optional<QString> error_;

    QLineEdit* name_;
    QWidget* sourceBlock_;
    QWidget* targetBlock_;
    QWidget* twoWayRow_ = nullptr;
    ToggleSwitch* twoWaySwitch_ = nullptr;
    ToggleSwitch* automaticSwitch_ = nullptr;
    ToggleSwitch* wifiSwitch_ = nullptr;
    QLineEdit* from_;
    QLineEdit* until_;
    QLineEdit* peer_;
    TextLabel* errorLine_;
};

// Opens the form as a modal dialog; completes with the profile to store, or none when the
// user cancels or closes it.
QCoro::Task<std::optional<SyncProfile>> showSyncProfileDialog(ScreenContext& context, std::optional<SyncProfile> profile,
                                                              QList<NasAccount> nasAccounts,
                                                              QList<CloudAccount> cloudAccounts,
                                                              SyncProfileDialogHooks hooks = {});

} // namespace tandelo
