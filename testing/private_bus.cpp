/*
 * Helps fixtures run a D-Bus daemon of their own: one function fills in its configuration, the
 * other waits until it is ready.
 */
#include "testing/private_bus.h"

#include <QElapsedTimer>
#include <QThread>

namespace tandelo::testing {

QString privateBusConfig(const QString& type, const QString& listen)
{
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>%1</type>
  <listen>%2</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
)")
        .arg(type, listen);
}

bool waitBlocking(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the time, so even `ms` of 0 gets one try, and a slow `done`
    // can overrun the limit.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace tandelo::testing
