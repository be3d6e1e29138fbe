#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace tandelo {

class AppController;
class PageFrame;
class ScreenContext;
class SettingsRow;
class TextLabel;
class ToggleSwitch;

struct SettingsPageOptions {
    // Builds the automatic backup screen; without it the backup entry is left out.
    std::function<QWidget*(ScreenContext&)> backupPage;
};

// The settings destination: device name, appearance, language, animations, how incoming
// transfers are approved, the received files folder, privacy, version, the web pages and the
// advanced section. It keeps no settings of its own: every value is the controller's, and the
// page is built again whenever the controller or the language changes.
class SettingsPage final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(ScreenContext& context, SettingsPageOptions options = {}, QWidget* parent = nullptr);

    PageFrame* frame() const { return frame_; }
    // The parts by name (tests): "deviceName", "themeSystem", "themeLight", "themeDark",
    // "language", "animations", "autoAccept", "pauseReceiving", "changeFolder", "resetFolder",
    // "openFolder", "advanced", "discovery", "fingerprint", "network", "clearHistory", "licenses",
    // the links "linkHelp", "linkPrivacy", "linkTerms", "linkSite", "linkSupport" and "backup".
    template <typename T = QWidget> T* part(const QString& name) const
    {
        return content_ ? content_->findChild<T*>(name) : nullptr;
    }
    ToggleSwitch* toggle(const QString& name) const;
    bool advancedOpen() const { return advancedOpen_; }
    void setAdvancedOpen(bool open);

signals:
    void rebuilt();
    void addressesShown();

private:
    void rebuild();
    QWidget* build();

    QCoro::Task<void> editDeviceName();
    QCoro::Task<void> pickLanguage();
    QCoro::Task<void> changeFolder();
    QCoro::Task<void> openReceiveFolder();
    QCoro::Task<void> confirmClearHistory();
    QCoro::Task<void> loadAddresses(QPointer<SettingsRow> row);
    QUrl page(const QString& section = {}) const;

    ScreenContext& context_;
    SettingsPageOptions options_;
    PageFrame* frame_;
    QVBoxLayout* host_;
    QPointer<QWidget> content_;
    bool advancedOpen_ = false;
    QStringList addresses_;
    bool addressesLoaded_ = false;
    bool addressesRequested_ = false;
};

// The licence notices of every library the program ships, each with its full text.
class LicensesPage final : public QWidget {
    Q_OBJECT
public:
    explicit LicensesPage(ScreenContext& context, QWidget* parent = nullptr);
    PageFrame* frame() const { return frame_; }

private:
    PageFrame* frame_;
};

} // namespace tandelo
