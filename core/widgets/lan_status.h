#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QNetworkInterface;

namespace tandelo {

class ScreenContext;

enum class ConnectionKind { wifi, ethernet, mobile, vpn, bluetooth, satellite, other, none };
// The kinds of connection that are up, as one report.
using ConnectivityReport = QList<ConnectionKind>;

// Wi-Fi and Ethernet are local links; mobile data, VPN and the others are not.
bool hasLocalLink(const ConnectivityReport& report);

// The platform's connectivity: a query and a stream of changes. A failure of either is
// reported by `failed` (or the query's exception) and ends the stream.
class ConnectivitySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QCoro::Task<ConnectivityReport> query() = 0;

signals:
    void reportChanged(const ConnectivityReport& report);
    void failed();
};

// The desktop's network state: Qt's network information through its NetworkManager backend,
// else its glib backend, else a poll of the network interfaces every few seconds. Where the
// backend cannot tell the medium, the interfaces tell it.
class SystemConnectivity final : public ConnectivitySource {
    Q_OBJECT
public:
    explicit SystemConnectivity(QObject* parent = nullptr);
    QCoro::Task<ConnectivityReport> query() override;
    // The backend in use: "networkmanager", "glib" or "interfaces".
    QString backend() const { return backend_; }

    // The kinds of the interfaces that are up (loopback left out; bridges, tunnels and
    // containers' interfaces count as other).
    static ConnectivityReport fromInterfaces(const QList<QNetworkInterface>& interfaces);

private:
    ConnectivityReport current() const;
    void recheck();

    QString backend_;
    QTimer poll_;
    ConnectivityReport last_;
};

// The reports a LanStatus follows: the query's answer first, then every change that differs
// from the change before it. A failure ends the reports quietly.
class ConnectivityReports : public QObject {
    Q_OBJECT
public:
    explicit ConnectivityReports(ConnectivitySource* source, QObject* parent = nullptr);
    bool ended() const { return ended_; }

signals:
    void report(const ConnectivityReport& report);

private:
    QCoro::Task<void> start();

    QPointer<ConnectivitySource> source_;
    std::optional<ConnectivityReport> lastChange_;
    bool answered_ = false;
    bool ended_ = false;
    QList<ConnectivityReport> early_;
};

// Builds its content from whether a local link exists: true until the first report, then the
// latest report's answer; rebuilt on every report delivered.
class LanStatus : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(bool hasLink)>;
    LanStatus(ScreenContext& context, Builder builder, QWidget* parent = nullptr);

    bool hasLink() const { return hasLink_; }
    int builds() const { return builds_; }
    QWidget* content() const { return content_; }

private:
    void build();

    Builder builder_;
    ConnectivityReports* reports_;
    QPointer<QWidget> content_;
    bool hasLink_ = true;
    int builds_ = 0;
};

} // namespace tandelo
