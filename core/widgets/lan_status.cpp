/*
 * Finds out which kinds of network the machine is on and rebuilds a piece of UI when that may have
 * changed. SystemConnectivity reads the state from Qt's network information or from the interface
 * list, and signals a change when its result differs from the last one. ConnectivityReports asks a
 * source once and passes on first that answer, then the changes. LanStatus reduces each report to
 * whether there is a local link and hands that to its builder.
 */
#include "core/widgets/lan_status.h"

#include "core/widgets/screen_context.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QVBoxLayout>

namespace tandelo {

// Wi-Fi or Ethernet anywhere in the report is enough: {vpn, wifi} counts as a link, while {vpn} or
// {mobile} alone doesn't.
bool hasLocalLink(const ConnectivityReport& report)
{
    return report.contains(ConnectionKind::wifi) || report.contains(ConnectionKind::ethernet);
}

SystemConnectivity::SystemConnectivity(QObject* parent) : ConnectivitySource(parent)
{
    // The first backend that loads wins, so the order of the names is the order of preference.
    for (const char* name : {"networkmanager", "glib"}) {
        if (QNetworkInformation::loadBackendByName(QString::fromLatin1(name))) {
            backend_ = QString::fromLatin1(name);
            break;
        }
    }
    if (auto* info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this, &SystemConnectivity::recheck);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &SystemConnectivity::recheck);
    } else {
        backend_ = QStringLiteral("interfaces");
    }
    // Also when a backend answers: it cannot always tell the medium, and the interfaces can.
    poll_.setInterval(5000);
    connect(&poll_, &QTimer::timeout, this, &SystemConnectivity::recheck);
    poll_.start();
    // Sets the baseline for recheck(), so the first poll signals only if something has changed
    // since construction.
    last_ = current();
}

// Each kind is listed once, in the order it is first met, and the result is never empty: with no
// usable interface it is {none}.
ConnectivityReport SystemConnectivity::fromInterfaces(const QList<QNetworkInterface>& interfaces)
{
    static const QStringList virtualPrefixes{QStringLiteral("docker"), QStringLiteral("veth"), QStringLiteral("virbr"),
                                             QStringLiteral("br-"),    QStringLiteral("wg"),   QStringLiteral("tailscale"),
                                             QStringLiteral("tun"),    QStringLiteral("tap")};
    ConnectivityReport report;
    auto add = [&](ConnectionKind k) {
        if (!report.contains(k))
            report.append(k);
    };
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const QString name = i.name();
        bool isVirtual = false;
        // Names are tested before the type, because virtual bridges and pairs can present
        // themselves as Ethernet and would then pass for a local link. So docker0 becomes other
        // and wg0 becomes vpn.
        for (const QString& p : virtualPrefixes)
            isVirtual = isVirtual || name.startsWith(p);
        if (isVirtual) {
            add(name.startsWith(QLatin1String("wg")) || name.startsWith(QLatin1String("tun"))
                        || name.startsWith(QLatin1String("tailscale"))
                    ? ConnectionKind::vpn
                    : ConnectionKind::other);
            continue;
        }
        switch (i.type()) {
        case QNetworkInterface::Wifi:
            add(ConnectionKind::wifi);
            break;
        case QNetworkInterface::Ethernet:
            // A wireless card may be reported as plain Ethernet, so the name decides: wlan0 gives
            // wifi, eth0 gives ethernet.
            add(name.startsWith(QLatin1String("wl")) ? ConnectionKind::wifi : ConnectionKind::ethernet);
            break;
        case QNetworkInterface::Virtual:
            add(ConnectionKind::vpn);
            break;
        default:
            add(ConnectionKind::other);
        }
    }
    if (report.isEmpty())
        report.append(ConnectionKind::none);
    return report;
}

// Disconnected settles it at once, and a known medium gives a single kind. With no backend,
// unknown reachability or an unrecognised medium, the interfaces are read instead.
ConnectivityReport SystemConnectivity::current() const
{
    auto* info = QNetworkInformation::instance();
    if (info && info->reachability() == QNetworkInformation::Reachability::Disconnected)
        return {ConnectionKind::none};
    if (info && info->reachability() != QNetworkInformation::Reachability::Unknown) {
        switch (info->transportMedium()) {
        case QNetworkInformation::TransportMedium::Ethernet:
            return {ConnectionKind::ethernet};
        case QNetworkInformation::TransportMedium::WiFi:
            return {ConnectionKind::wifi};
        case QNetworkInformation::TransportMedium::Cellular:
            return {ConnectionKind::mobile};
        case QNetworkInformation::TransportMedium::Bluetooth:
            return {ConnectionKind::bluetooth};
        default:
            break;
        }
    }
    return fromInterfaces(QNetworkInterface::allInterfaces());
}

void SystemConnectivity::recheck()
{
    const ConnectivityReport now = current();
    if (now == last_)
        return;
    // Stored before the signal, so a listener that triggers another recheck() compares with the
    // new state.
    last_ = now;
    emit reportChanged(now);
}

// Also moves the baseline, so the next recheck() doesn't signal the state that was just returned
// as the answer.
QCoro::Task<ConnectivityReport> SystemConnectivity::query()
{
    last_ = current();
    co_return last_;
}

ConnectivityReports::ConnectivityReports(ConnectivitySource* source, QObject* parent)
    : QObject(parent), source_(source)
{
    // Without a source nothing is connected or started, and no report is ever emitted.
    if (!source_) {
        ended_ = true;
        return;
    }
    // Changes that come before the query's answer follow it, in order.
    connect(source_, &ConnectivitySource::reportChanged, this, [this](const ConnectivityReport& r) {
        if (ended_)
            return;
        if (!answered_) {
            early_.append(r);
            return;
        }
        // Drops a change equal to the previous change. The query's answer isn't stored in
        // lastChange_, so a first change equal to it still goes out.
        if (lastChange_ && *lastChange_ == r)
            return;
        lastChange_ = r;
        emit report(r);
    });
    connect(source_, &ConnectivitySource::failed, this, [this] { ended_ = true; });
    // On the next turn, so that whoever made the reports is listening when the answer comes.
    QTimer::singleShot(0, this, [this] { start(); });
}

QCoro::Task<void> ConnectivityReports::start()
{
    // This object or the source may be deleted while the query is pending; the guarded pointer
    // lets the code after co_await notice that before it touches a member.
    QPointer<ConnectivityReports> self(this);
    QPointer<ConnectivitySource> source = source_;
    ConnectivityReport answer;
    try {
        answer = co_await source->query();
    } catch (...) {
        // A failed query ends the reports for good: the change handler returns early from now on.
        if (self)
            self->ended_ = true;
        co_return;
    }
    if (!self || ended_)
        co_return;
    answered_ = true;
    emit report(answer);
    const auto early = std::exchange(early_, {});
    // Replays the held changes under the same rule as live ones: A, A, B goes out as A, B. The
    // check is repeated on each pass because a listener may delete this object or the source may
    // fail in between.
    for (const ConnectivityReport& r : early) {
        if (!self || ended_)
            co_return;
        if (lastChange_ && *lastChange_ == r)
            continue;
        lastChange_ = r;
        emit report(r);
    }
}

LanStatus::LanStatus(ScreenContext& context, Builder builder, QWidget* parent)
    : QWidget(parent), builder_(std::move(builder))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    reports_ = new ConnectivityReports(context.platform().connectivity.get(), this);
    connect(reports_, &ConnectivityReports::report, this, [this](const ConnectivityReport& r) {
        hasLink_ = hasLocalLink(r);
        build();
    });
    // Shows content right away, before the first report, which can't arrive until the event loop
    // runs.
    build();
}

// Runs on each report even if the link state is the same, so {wifi} followed by {wifi, vpn} builds
// twice with true. The old content is deleted first, which also takes it out of the layout;
// without a builder, or if it returns null, the widget stays empty.
void LanStatus::build()
{
    ++builds_;
    delete content_.data();
    content_ = builder_ ? builder_(hasLink_) : nullptr;
    if (content_)
        layout()->addWidget(content_);
}

} // namespace tandelo
