#pragma once

#include <QObject>
#include <QStringList>

namespace tandelo {

// What the sync's Wi-Fi rule reads of the network: the kinds of the connections in use
// ("wifi", "ethernet", "mobile", "bluetooth", "other", or "none" alone), and a signal at every
// change.
class SyncConnectivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QStringList current() const = 0;

signals:
    void changed(const QStringList& kinds);
};

// The system's network information (NetworkManager, else GLib's network monitor). With neither,
// the connection counts as unknown ("other").
class SystemSyncConnectivity final : public SyncConnectivity {
    Q_OBJECT
public:
    explicit SystemSyncConnectivity(QObject* parent = nullptr);
    QStringList current() const override;
};

// The rule "Wi-Fi only" means a local network that costs nothing: a wired one counts as well.
bool syncOnLocalNetwork(const QStringList& kinds);

} // namespace tandelo
