#pragma once

// A cloud service wired to the stand-in, with an injectable clock and user agents that sign in.

#include "data/cloud/cloud_standin_test_support.h"
#include "net/secret_store.h"
#include "net/timer.h"
#include "testing/async.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tandelo::testing {

// Which user agent answers the sign-in pages.
struct Agent {
    enum Kind { script, chromium, none } kind = script;
    QStringList arguments;  // extra arguments of agent.py
};

class CloudHarness {
public:
    explicit CloudHarness(std::shared_ptr<SecretStore> store = std::make_shared<InMemorySecretStore>(),
                          std::optional<TimerFactory> timers = std::nullopt)
        : store_(std::move(store))
    {
        CloudPlatform platform;
        platform.store = store_;
        platform.openBrowser = [this](const QUrl& url) { return open(url); };
        platform.raiseWindow = [this] { ++raised; };
        platform.nowMs = [this] { return now ? now : QDateTime::currentMSecsSinceEpoch(); };
        if (timers)
            platform.timers = *timers;
        platform_ = platform;
        configure([](CloudSettings&) {});
    }

    // Rebuilds the service with changed settings (the accounts and tokens stay in the store).
    void configure(const std::function<void(CloudSettings&)>& change)
    {
        CloudSettings settings = standin.settings();
        settings.temporaryFolder = scratch_.filePath(QStringLiteral("private"));
        change(settings);
        service = std::make_unique<CloudService>(settings, platform_);
    }

    ~CloudHarness()
    {
        for (auto& p : agents_) {
            p->waitForFinished(30'000);
            p->kill();
            p->waitForFinished(5000);
        }
    }

    // What the last user agent printed (one JSON line).
    nlohmann::json agentResult()
    {
        if (agents_.empty())
            return {};
        QProcess& p = *agents_.back();
        p.waitForFinished(90'000);
        const QByteArray out = p.readAllStandardOutput().trimmed();
        const qsizetype line = out.lastIndexOf('\n');
        return nlohmann::json::parse(out.mid(line + 1).toStdString(), nullptr, false);
    }

    CloudAccount connect(CloudProvider provider, Agent agentToUse = {})
    {
        agent = std::move(agentToUse);
        return runTask(service->connect(provider), std::chrono::seconds(120));
    }

    // The stored token record of an account.
    nlohmann::ordered_json record(const CloudAccount& account)
    {
        auto text = runTask(store_->read(CloudService::tokenKey(account.id())));
        return text ? nlohmann::ordered_json::parse(text->toStdString()) : nlohmann::ordered_json();
    }
    void setRecord(const CloudAccount& account, const nlohmann::ordered_json& record)
    {
        runTask(store_->write(CloudService::tokenKey(account.id()), QString::fromStdString(record.dump())));
    }

    int tokenRequests(CloudProvider provider, const std::string& grant)
    {
        const CloudEndpoint endpoint = CloudProviderInfo::token(provider);
        int count = 0;
        for (const auto& r : standin.requests(endpoint.host, endpoint.path.toStdString()))
            if (r.at("body").get<std::string>().find("grant_type=" + grant) != std::string::npos)
                ++count;
        return count;
    }

    CloudStandin standin;
    std::unique_ptr<CloudService> service;
    Agent agent;
    QList<QUrl> opened;
    int raised = 0;
    qint64 now = 0;  // 0: the real clock

private:
    bool open(const QUrl& url)
    {
        opened.append(url);
        if (agent.kind == Agent::none)
            return true;
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString script = agent.kind == Agent::chromium ? QStringLiteral("/browser.py") : QStringLiteral("/agent.py");
        p->start(python, QStringList{standinDir + script, url.toString(QUrl::FullyEncoded), standin.caPath()} + agent.arguments);
        agents_.push_back(std::move(p));
        return true;
    }

    std::shared_ptr<SecretStore> store_;
    QTemporaryDir scratch_;
    CloudPlatform platform_;
    std::vector<std::unique_ptr<QProcess>> agents_;
};

// Moves a manual clock on by `step` each time the stand-in starts holding an answer back (a stall
// fault), so a stalled request meets its time limit at once, while no answer that is merely slow on
// a loaded machine ever does: the clock stands still between stalls.
class StallWatch {
public:
    StallWatch(const CloudStandin& standin, ManualTimers clock, std::chrono::milliseconds step)
        : standin_(standin), clock_(std::move(clock)), step_(step)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            const int stalls = standin_.control(QStringLiteral("/stalls")).at("stalls").get<int>();
            for (; seen_ < stalls; ++seen_)
                clock_.advance(step_);
        });
        poll_.start(10);
    }
    int stalls() const { return seen_; }

private:
    const CloudStandin& standin_;
    ManualTimers clock_;
    std::chrono::milliseconds step_;
    QTimer poll_;
    int seen_ = 0;
};

// Whether headless Chromium with its driver and Selenium is installed; what is missing otherwise.
inline QString chromiumMissing()
{
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromedriver", "/usr/bin/certutil"})
        if (!QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    QProcess p;
    p.start(python, {"-c", "import selenium"});
    if (!p.waitForFinished(20'000) || p.exitCode() != 0)
        return QStringLiteral("python3-selenium");
    return {};
}

} // namespace tandelo::testing
