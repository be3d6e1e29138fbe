#pragma once

#include "app/app_controller.h"
#include "app/save_folder.h"
#include "net/discovery_base.h"
#include "net/secret_store.h"
#include "net/transfer_engine.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

class Preferences;

// What the start-up takes from the platform. Every member left empty means the real thing:
// the user's preferences file, the Secret Service, the machine's host name and the standard
// folders. Tests point them at temporary folders and stores of their own.
struct BootstrapOptions {
    std::function<std::shared_ptr<Preferences>()> preferences;
    std::function<std::shared_ptr<SecretStore>()> secretStore;
    std::function<QString()> hostName;
    // The documents, application support and downloads folders; none when the platform has none.
    std::function<std::optional<QString>()> documentsFolder;
    std::function<std::optional<QString>()> supportFolder;
    std::function<std::optional<QString>()> downloadsFolder;
    std::shared_ptr<SaveFolderPicker> folderPicker;
    std::chrono::milliseconds identityTimeLimit{60'000};
    int controlPort = 53319;
    DiscoveryOptions discovery;
    // Called on the new engine before its history loads (tests shorten its time limits).
    std::function<void(P3TransferEngine&)> configureEngine;
    // Called once discovery has started, before the controller is made; what it throws fails
    // the start-up at that point (tests of the clean-up).
    std::function<void(DiscoveryService&)> discoveryStarted;
};

// Builds the running system of one start: stores, identity, trust, folders, approval, engine,
// control server and discovery, and the controller that holds them. Every expected failure
// gives a usable controller: with all services, or without identity (its identityError set,
// its retryIdentity running the start-up again through `retry`). A failure to resolve the
// folders or to load the engine's history reaches the caller.
QCoro::Task<std::unique_ptr<AppController>> bootstrap(std::function<void()> retry, BootstrapOptions options = {});

// The device name derived from a host name: without a trailing ".local" or ".local.", trimmed;
// "Windows PC" for an empty name, "localhost" or an address.
QString defaultAlias(const QString& hostName);
// The same for this machine's host name.
QString defaultAlias();

} // namespace tandelo
