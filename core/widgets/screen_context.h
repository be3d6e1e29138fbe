#pragma once

#include "app/app_controller.h"
#include "app/settings_store.h"
#include "core/layout/metrics.h"
#include "core/theme/app_theme.h"
#include "core/theme/desktop_settings.h"
#include "l10n/localization_scope.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tandelo {

class AppController;
class AppLocalizations;
class ConnectivitySource;
class LocalizationScope;
class Navigator;
class SnackBarHost;
class ThumbnailLoader;

// The platform facilities the screen parts use; each has a real implementation and can be
// replaced by a stand-in in tests.
struct PlatformServices {
    std::shared_ptr<DesktopSettings> desktop;          // colour scheme, text scale, reduced motion
    std::shared_ptr<ConnectivitySource> connectivity;  // network links
    std::shared_ptr<ThumbnailLoader> thumbnails;       // picture previews
    std::function<void(const QString&)> copyText;      // the clipboard

    // The desktop's own services: the portal over the session bus, the system's network state,
    // a shared thumbnail loader, the application clipboard.
    static PlatformServices system();
};

// Picks the theme from the user's mode and the desktop's colour scheme (light when the
// desktop has no answer).
Brightness effectiveBrightness(ThemeMode mode, std::optional<Brightness> desktop);

// The one object handed to every screen part: the controller, the texts, the theme, the
// navigator and snack bars of the window, its metrics, the motion policy and the platform
// services. It lives as long as its window and follows the controller, the language and the
// desktop's settings.
class ScreenContext : public QObject {
    Q_OBJECT
public:
    ScreenContext(QWidget* window, AppController* controller, LocalizationScope* texts, PlatformServices platform);
    ~ScreenContext() override;

    // The context of the window a widget is in; null outside any.
    static ScreenContext* of(const QWidget* widget);

    QWidget* window() const { return window_; }
    AppController& controller() const { return *controller_; }
    const AppLocalizations& texts() const;
    QString language() const;
    Qt::LayoutDirection layoutDirection() const;
    const AppTheme& theme() const { return theme_; }
    Navigator& navigator() const { return *navigator_; }
    SnackBarHost& snackBars() const { return *snackBars_; }
    const WindowMetrics& metrics() const { return metrics_; }
    PlatformServices& platform() { return platform_; }
    // Animations run only when the user's setting allows them and the desktop does not ask
    // for reduced motion.
    bool animationsEnabled() const;

    // A role's font at the user's text scale, the scale capped at `maxScale`.
    QFont font(TextRole role, int weight = -1, double maxScale = 1e9) const;

    // Applies a mode now (the controller's mode is followed by itself). For the gallery.
    void setThemeMode(ThemeMode mode);
    ThemeMode themeMode() const { return mode_; }
    // The crossfade length of a theme change.
    static constexpr int crossfadeMs = 200;
    // Whether a crossfade is running (tests).
    bool crossfading() const { return !fade_.isNull(); }

signals:
    void themeChanged();
    void textsChanged();
    void metricsChanged();
    void motionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followController();
    void updateTheme(bool animate);
    void applyTheme();
    void updateMetrics();

    QPointer<QWidget> window_;
    QPointer<AppController> controller_;
    QPointer<LocalizationScope> texts_;
    PlatformServices platform_;
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<SnackBarHost> snackBars_;
    AppTheme theme_;
    ThemeMode mode_;
    WindowMetrics metrics_;
    bool animations_ = true;
    bool reducedMotion_ = false;
    QPointer<QWidget> fade_;
};

} // namespace tandelo
