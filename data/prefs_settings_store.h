#pragma once

#include "app/settings_store.h"
#include "data/preferences.h"

#include <memory>

namespace tandelo {

// Settings on one handle of the preferences store. Loading never fails on content: a missing
// value, a value of another type or a name that matches no member takes its default.
class PrefsSettingsStore final : public SettingsStore {
public:
    explicit PrefsSettingsStore(std::shared_ptr<Preferences> preferences = Preferences::openDefault());

    QCoro::Task<AppSettings> load() override;
    QCoro::Task<void> saveThemeMode(ThemeMode mode) override;
    QCoro::Task<void> saveLocale(std::optional<QString> locale) override;
    QCoro::Task<void> saveDeviceAlias(QString alias) override;
    QCoro::Task<void> saveApprovalPolicy(ApprovalPolicy policy) override;
    QCoro::Task<void> saveAnimations(bool on) override;
    QCoro::Task<void> saveSaveFolder(std::optional<QString> token) override;

    static QString themeModeName(ThemeMode mode);
    static QString approvalPolicyName(ApprovalPolicy policy);

private:
    std::shared_ptr<Preferences> preferences_;
};

} // namespace tandelo
