/*
 * Keeps the desktop's brightness preference, text scale and motion setting, and emits changed when
 * a stored value differs. The portal version subscribes to changes and then starts three
 * asynchronous reads; replies and change signals both go through apply, which validates the value
 * and reports whether it was new. The fixed version takes its values from setters instead.
 */
#include "core/theme/desktop_settings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tandelo {
namespace {

// The portal's Read wraps its answer in one variant more than ReadOne does; unwrap all.
QVariant unwrap(QVariant v)
{
    // Unwraps at most four layers, so that a deeply nested answer cannot keep the loop going.
    for (int depth = 0; depth < 4 && v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    return v;
}

} // namespace

std::optional<Brightness> brightnessFromColorScheme(uint value)
{
    switch (value) {
    case 1:
        return Brightness::dark;
    case 2:
        return Brightness::light;
    default:
        return std::nullopt;
    }
}

void FixedDesktopSettings::setPreferredBrightness(std::optional<Brightness> b)
{
    // Setting the same value again emits nothing, so listeners do not restyle without need.
    if (brightness_ == b)
        return;
    brightness_ = b;
    emit changed();
}

void FixedDesktopSettings::setTextScale(double scale)
{
    if (textScale_ == scale)
        return;
    textScale_ = scale;
    emit changed();
}

void FixedDesktopSettings::setReducedMotion(bool on)
{
    if (reducedMotion_ == on)
        return;
    reducedMotion_ = on;
    emit changed();
}

PortalDesktopSettings::PortalDesktopSettings(QDBusConnection bus, QObject* parent)
    : DesktopSettings(parent), bus_(std::move(bus))
{
    // Without a bus no read is started, so settled() is true at once and settledChanged never
    // fires.
    if (!bus_.isConnected())
        return;
    // The slot's QDBusVariant is found by its type's name: register it first, or in a process
    // where nothing else has, the connection fails and changes are never heard.
    qRegisterMetaType<QDBusVariant>();
    // Subscribes before reading, so that a change made between the two is not missed.
    bus_.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
                 QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(appearance, "color-scheme");
    read(desktopInterface, "text-scaling-factor");
    read(desktopInterface, "enable-animations");
}

void PortalDesktopSettings::read(const char* ns, const char* key)
{
    auto call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                               QString::fromLatin1(interface), QStringLiteral("Read"));
    call << QString::fromLatin1(ns) << QString::fromLatin1(key);
    // Counted before the call goes out. Replies are handled later, from the event loop, so the
    // count reaches 3 in the constructor before it can fall.
    ++outstanding_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 5000), this);
    const QString nsText = QString::fromLatin1(ns);
    const QString keyText = QString::fromLatin1(key);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, nsText, keyText](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        bool differs = false;
        // An error, a timeout after 5 seconds or an empty reply leaves the current value as it is.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            differs = apply(nsText, keyText, reply.arguments().constFirst());
        // Lowered before the signals, so that a listener to the last changed already sees
        // settled() as true.
        --outstanding_;
        if (differs)
            emit changed();
        if (outstanding_ == 0)
            emit settledChanged();
    });
}

void PortalDesktopSettings::onSettingChanged(const QString& ns, const QString& key, const QDBusVariant& value)
{
    if (apply(ns, key, value.variant()))
        emit changed();
}

bool PortalDesktopSettings::apply(const QString& ns, const QString& key, const QVariant& raw)
{
    const QVariant value = unwrap(raw);
    if (ns == QLatin1String(appearance) && key == QLatin1String("color-scheme")) {
        bool ok = false;
        const uint scheme = value.toUInt(&ok);
        // A value that is not a number clears the preference, just as 0 does.
        const auto next = ok ? brightnessFromColorScheme(scheme) : std::nullopt;
        if (next == brightness_)
            return false;
        brightness_ = next;
        return true;
    }
    if (ns == QLatin1String(desktopInterface) && key == QLatin1String("text-scaling-factor")) {
        bool ok = false;
        const double scale = value.toDouble(&ok);
        // Accepts 0.5 to 4.0: 1.25 is kept, while 5.0 or unreadable text resets the scale to 1.0.
        const double next = ok && scale >= 0.5 && scale <= 4.0 ? scale : 1.0;
        if (next == textScale_)
            return false;
        textScale_ = next;
        return true;
    }
    if (ns == QLatin1String(desktopInterface) && key == QLatin1String("enable-animations")) {
        // The key says whether animations are on, so it is inverted; an invalid value leaves
        // motion enabled.
        const bool next = value.isValid() && !value.toBool();
        if (next == reducedMotion_)
            return false;
        reducedMotion_ = next;
        return true;
    }
    // Change signals for other settings end here without a notification.
    return false;
}

} // namespace tandelo
