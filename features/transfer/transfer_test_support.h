#pragma once

#include "app/app_controller.h"
#include "core/widgets/widgets_test_support.h"

#include <memory>

namespace tandelo::testing {

// Controller options whose engine is `engine` (a recording one, driven by the test).
inline AppControllerOptions withEngine(std::shared_ptr<RecordingEngine> engine, AppControllerOptions options = {})
{
    options.transfers = std::move(engine);
    return options;
}

} // namespace tandelo::testing

#include "features/devices/devices_test_support.h"
#include "app/save_folder.h"
#include "protocol/pairing.h"

#include <QStringList>

namespace tandelo::testing {

// This device, as start-up gives it to the controller.
inline SelfInfo sampleSelf(const QString& alias = QStringLiteral("Studio desktop"))
{
    const QString fp = QStringLiteral("3f9a6c21").repeated(8);
    return SelfInfo(DeviceDescriptor(fp.left(32), alias, DevicePlatform::windows, fp, {}), QByteArray(32, '\x11'));
}

// A folder chooser that is never asked; the desktop program has one, and the progress dialog
// offers "Open folder" only where one exists.
class UnusedFolderPicker final : public SaveFolderPicker {
public:
    QCoro::Task<std::optional<SaveFolderChoice>> choose() const override { co_return std::nullopt; }
    std::optional<QString> restore(const QString&) const override { return std::nullopt; }
};

// A controller as a running program has it: this device, a scripted discovery, a recording
// engine, two local addresses on the default port and the received folder.
struct DeviceSetup {
    std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
    std::shared_ptr<ScriptedDiscovery> discovery = std::make_shared<ScriptedDiscovery>();
    QStringList addresses{QStringLiteral("192.168.1.23"), QStringLiteral("10.0.0.5")};
    std::optional<int> port = 53319;
    std::optional<SelfInfo> self = sampleSelf();
    std::optional<QString> identityError;
    std::optional<QString> received = QStringLiteral("/home/sam/Documents/Tandelo");
    ApprovalPolicy policy = ApprovalPolicy::askAlways;

    AppControllerOptions options() const
    {
        AppControllerOptions o;
        o.transfers = engine;
        o.discovery = discovery;
        o.self = self;
        o.identityError = identityError;
        o.controlPort = port;
        o.receivedDirectory = received;
        o.folderPicker = std::make_shared<UnusedFolderPicker>();
        o.initial = o.initial.withApprovalPolicy(policy);
        const QStringList list = addresses;
        o.localAddresses = [list]() -> QCoro::Task<QStringList> { co_return list; };
        return o;
    }
};

} // namespace tandelo::testing
