#pragma once

#include "core/theme/app_theme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <optional>

namespace tandelo {

// What the desktop says about appearance: its colour scheme, its text scaling and whether it
// asks for reduced motion. `changed` fires whenever any of them changes.
class DesktopSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Dark or light when the desktop prefers one; none when it has no preference or no answer.
    virtual std::optional<Brightness> preferredBrightness() const = 0;
    virtual double textScale() const = 0;
    virtual bool reducedMotion() const = 0;

signals:
    void changed();
};

// Settings set by hand: the platform stand-in of tests and of the gallery.
class FixedDesktopSettings final : public DesktopSettings {
    Q_OBJECT
public:
    using DesktopSettings::DesktopSettings;
    std::optional<Brightness> preferredBrightness() const override { return brightness_; }
    double textScale() const override { return textScale_; }
    bool reducedMotion() const override { return reducedMotion_; }

    void setPreferredBrightness(std::optional<Brightness> b);
    void setTextScale(double scale);
    void setReducedMotion(bool on);

private:
    std::optional<Brightness> brightness_;
    double textScale_ = 1.0;
    bool reducedMotion_ = false;
};

// The desktop portal's settings over D-Bus: org.freedesktop.appearance "color-scheme" (0 no
// preference, 1 dark, 2 light), and the desktop interface's "text-scaling-factor" and
// "enable-animations", read once and followed through SettingChanged. Every call is
// asynchronous; without a portal the values stay at their defaults.
class PortalDesktopSettings final : public DesktopSettings {
    Q_OBJECT
public:
    static constexpr char service[] = "org.freedesktop.portal.Desktop";
    static constexpr char path[] = "/org/freedesktop/portal/desktop";
    static constexpr char interface[] = "org.freedesktop.portal.Settings";
    static constexpr char appearance[] = "org.freedesktop.appearance";
    static constexpr char desktopInterface[] = "org.gnome.desktop.interface";

    explicit PortalDesktopSettings(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    std::optional<Brightness> preferredBrightness() const override { return brightness_; }
    double textScale() const override { return textScale_; }
    bool reducedMotion() const override { return reducedMotion_; }
    // True once every first read has been answered (or failed).
    bool settled() const { return outstanding_ == 0; }

signals:
    void settledChanged();

private slots:
    void onSettingChanged(const QString& ns, const QString& key, const QDBusVariant& value);

private:
    void read(const char* ns, const char* key);
    bool apply(const QString& ns, const QString& key, const QVariant& value);

    QDBusConnection bus_;
    std::optional<Brightness> brightness_;
    double textScale_ = 1.0;
    bool reducedMotion_ = false;
    int outstanding_ = 0;
};

// The portal's colour-scheme number as a brightness.
std::optional<Brightness> brightnessFromColorScheme(uint value);

} // namespace tandelo
