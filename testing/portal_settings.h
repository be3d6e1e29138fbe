#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QString>
#include <QVariant>

namespace tandelo::testing {

// A stand-in for the desktop portal's settings: it owns org.freedesktop.portal.Desktop on a
// bus and answers org.freedesktop.portal.Settings at /org/freedesktop/portal/desktop as the
// portal does: Read (its answer wrapped in one variant more, as the portal keeps it), ReadOne,
// ReadAll and the SettingChanged signal.
class PortalSettingsStandIn : public QDBusVirtualObject {
public:
    explicit PortalSettingsStandIn(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalSettingsStandIn() override;
    bool registered() const { return registered_; }

    // Sets a value and announces it with SettingChanged.
    void set(const QString& ns, const QString& key, const QVariant& value);
    int reads() const { return reads_; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection bus_;
    QHash<QString, QHash<QString, QVariant>> values_;
    bool registered_ = false;
    int reads_ = 0;
};

} // namespace tandelo::testing
