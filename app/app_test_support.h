/*
 * Gives tests of the application root an engine and a discovery service that log calls, and a set
 * of options built on fakes. The fakes are shared between the RootOptions object and the options
 * it makes, so a test can still steer or inspect them once the root is running.
 */
#pragma once

#include "app/app.h"
#include "core/widgets/widgets_test_support.h"
#include "engine/binary_messenger.h"

#include <QStringList>

#include <memory>

namespace tandelo::testing {

// An engine that also records the lifecycle calls the application root makes.
class LifecycleEngine final : public RecordingEngine {
public:
    void suspend() override { calls << QStringLiteral("suspend"); }
    void resumeNetwork() override { calls << QStringLiteral("resumeNetwork"); }
};

// A discovery service that counts its refreshes.
class CountingDiscovery final : public DiscoveryService {
public:
    // Borrowed, so the list must outlive this service. Pointing it at another recorder's list
    // shows the order of calls across both.
    QStringList* calls;
    explicit CountingDiscovery(QStringList* log) : calls(log) {}
    DiscoveryState state() const override { return {}; }
    QList<DiscoveredPeer> currentPeers() const override { return {}; }
    ServiceAvailability availability() const override { return ServiceAvailability::available; }
    // Never suspends: the entry is in the log when the task completes.
    QCoro::Task<void> refresh() override
    {
        *calls << QStringLiteral("refresh");
        co_return;
    }
};

// The application root's options for tests: English, the desktop's stand-ins, a message link
// of its own.
struct RootOptions {
    // Two calls of make() on one object hand out the same desktop, connectivity and link.
    std::shared_ptr<FixedDesktopSettings> desktop = std::make_shared<FixedDesktopSettings>();
    std::shared_ptr<FakeConnectivity> connectivity = std::make_shared<FakeConnectivity>();
    std::shared_ptr<MessengerLink> link = std::make_shared<MessengerLink>();

    TandeloAppOptions make(std::shared_ptr<AppLifecycle> lifecycle = {}, const QString& language = QStringLiteral("en"),
                           ShellParts parts = {}) const
    {
        TandeloAppOptions o;
        o.lifecycle = std::move(lifecycle);
        o.platform.desktop = desktop;
        // Changes the shared fake even though make() is const, so a test that wants another answer
        // has to set it after this call.
        connectivity->answer = ConnectivityReport{ConnectionKind::ethernet};
        o.platform.connectivity = connectivity;
        o.platform.thumbnails = std::make_shared<ThumbnailLoader>();
        o.platform.copyText = [](const QString&) {};
        o.texts.systemLanguages = [language] { return QStringList{language}; };
        o.texts.applyToApplication = false;
        o.messenger = link->application();
        o.parts = std::move(parts);
        return o;
    }
};

} // namespace tandelo::testing
