#pragma once

#include "engine/plugin_registrar.h"

#include <QDBusConnection>
#include <QString>
#include <QCoro/QCoroTask>

namespace tandelo {

// The battery's state from UPower's display device (the system's combined battery) over D-Bus:
// "charging", "discharging", "full", "connectedNotCharging" or "unknown". A machine without a
// battery counts as charging. Channel "tandelo/battery", method "getBatteryState".
class BatteryPlugin {
public:
    static inline const QString channelName = QStringLiteral("tandelo/battery");
    static constexpr int callTimeoutMs = 5000;

    explicit BatteryPlugin(QDBusConnection bus) : bus_(std::move(bus)) {}

    // Fails (with UPower's error) when UPower cannot be asked.
    QCoro::Task<QString> batteryState() const;

private:
    QDBusConnection bus_;
};

void registerBatteryPlugin(const PluginRegistrar& registrar, QDBusConnection bus = QDBusConnection::systemBus());

} // namespace tandelo
