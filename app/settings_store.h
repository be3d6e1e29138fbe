#pragma once

#include "protocol/approval.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace tandelo {

enum class ThemeMode { system, light, dark };

// The user's persisted settings; an immutable value.
class AppSettings {
public:
    // The defaults: no save folder, ask for every offer, animations on, dark theme, the
    // system's language, no chosen device name.
    AppSettings() = default;
    AppSettings(std::optional<QString> saveFolder, ApprovalPolicy approvalPolicy, bool animations, ThemeMode themeMode,
                std::optional<QString> locale, std::optional<QString> deviceAlias)
        : saveFolder_(std::move(saveFolder)), approvalPolicy_(approvalPolicy), animations_(animations),
          themeMode_(themeMode), locale_(std::move(locale)), deviceAlias_(std::move(deviceAlias))
    {
    }

    static const AppSettings& defaults()
    {
        static const AppSettings value;
        return value;
    }

    // The save-folder token (the folder's path on this platform), or none.
    const std::optional<QString>& saveFolder() const { return saveFolder_; }
    ApprovalPolicy approvalPolicy() const { return approvalPolicy_; }
    bool animations() const { return animations_; }
    ThemeMode themeMode() const { return themeMode_; }
    // A supported language code, or none to follow the system.
    const std::optional<QString>& locale() const { return locale_; }
    const std::optional<QString>& deviceAlias() const { return deviceAlias_; }

    AppSettings withSaveFolder(std::optional<QString> v) const
    {
        auto c = *this;
        c.saveFolder_ = std::move(v);
        return c;
    }
    AppSettings withApprovalPolicy(ApprovalPolicy v) const
    {
        auto c = *this;
        c.approvalPolicy_ = v;
        return c;
    }
    AppSettings withAnimations(bool v) const
    {
        auto c = *this;
        c.animations_ = v;
        return c;
    }
    AppSettings withThemeMode(ThemeMode v) const
    {
        auto c = *this;
        c.themeMode_ = v;
        return c;
    }
    AppSettings withLocale(std::optional<QString> v) const
    {
        auto c = *this;
        c.locale_ = std::move(v);
        return c;
    }
    AppSettings withDeviceAlias(std::optional<QString> v) const
    {
        auto c = *this;
        c.deviceAlias_ = std::move(v);
        return c;
    }

    bool operator==(const AppSettings&) const = default;

private:
    std::optional<QString> saveFolder_;
    ApprovalPolicy approvalPolicy_ = ApprovalPolicy::askAlways;
    bool animations_ = true;
    ThemeMode themeMode_ = ThemeMode::dark;
    std::optional<QString> locale_;
    std::optional<QString> deviceAlias_;
};

// Where setting changes are persisted. Every save writes one key; its failure reaches the caller.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QCoro::Task<AppSettings> load() = 0;
    virtual QCoro::Task<void> saveThemeMode(ThemeMode mode) = 0;
    virtual QCoro::Task<void> saveLocale(std::optional<QString> locale) = 0;
    virtual QCoro::Task<void> saveDeviceAlias(QString alias) = 0;
    virtual QCoro::Task<void> saveApprovalPolicy(ApprovalPolicy policy) = 0;
    virtual QCoro::Task<void> saveAnimations(bool on) = 0;
    virtual QCoro::Task<void> saveSaveFolder(std::optional<QString> token) = 0;
};

// Loads the defaults and keeps nothing.
class NoopSettingsStore final : public SettingsStore {
public:
    QCoro::Task<AppSettings> load() override { co_return AppSettings::defaults(); }
    QCoro::Task<void> saveThemeMode(ThemeMode) override { co_return; }
    QCoro::Task<void> saveLocale(std::optional<QString>) override { co_return; }
    QCoro::Task<void> saveDeviceAlias(QString) override { co_return; }
    QCoro::Task<void> saveApprovalPolicy(ApprovalPolicy) override { co_return; }
    QCoro::Task<void> saveAnimations(bool) override { co_return; }
    QCoro::Task<void> saveSaveFolder(std::optional<QString>) override { co_return; }
};

} // namespace tandelo
