/*
 * Keeps one window's theme, metrics and motion flags in step with the controller, the desktop
 * settings and the window's own events. Each source leads to followController(), updateMetrics()
 * or updateTheme(), which compare the new state with the stored one and stop when nothing differs.
 * A real change is stored first, applyTheme() writes palette, font and style sheet to the window
 * where needed, and a signal goes out last, so listeners read the new state. Widgets find their
 * context through a property set on the window.
 */
#include "core/widgets/screen_context.h"

#include "app/app_controller.h"
#include "core/site_links.h"
#include "core/widgets/lan_status.h"
#include "core/widgets/navigator.h"
#include "core/widgets/thumbnails.h"
#include "l10n/localization_scope.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

namespace tandelo {
namespace {

constexpr char contextProperty[] = "tdScreenContext";

// The old look of the window, fading out over the new one.
class Crossfade final : public QWidget {
public:
    Crossfade(QPixmap before, QWidget* window) : QWidget(window), before_(std::move(before))
    {
        // Clicks go through to the widgets below, so the window stays usable during the fade.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
    }
    void setOpacity(double o)
    {
        opacity_ = o;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(opacity_);
        p.drawPixmap(0, 0, before_);
    }

private:
    QPixmap before_;
    double opacity_ = 1.0;
};

} // namespace

PlatformServices PlatformServices::system()
{
    PlatformServices s;
    s.desktop = std::make_shared<PortalDesktopSettings>();
    s.connectivity = std::make_shared<SystemConnectivity>();
    s.thumbnails = std::make_shared<ThumbnailLoader>();
    s.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    return s;
}

Brightness effectiveBrightness(ThemeMode mode, std::optional<Brightness> desktop)
{
    switch (mode) {
    case ThemeMode::light:
        return Brightness::light;
    case ThemeMode::dark:
        return Brightness::dark;
    case ThemeMode::system:
        break;
    }
    return desktop.value_or(Brightness::light);
}

ScreenContext::ScreenContext(QWidget* window, AppController* controller, LocalizationScope* texts,
                             PlatformServices platform)
    : QObject(window), window_(window), controller_(controller), texts_(texts), platform_(std::move(platform)),
      theme_(AppTheme::dark()), mode_(controller ? controller->themeMode() : ThemeMode::dark)
{
    // Empty members get defaults here, so the rest of the class uses desktop without a null check.
    // connectivity is left as given.
    if (!platform_.desktop)
        platform_.desktop = std::make_shared<FixedDesktopSettings>();
    if (!platform_.thumbnails)
        platform_.thumbnails = std::make_shared<ThumbnailLoader>();
    if (!platform_.copyText)
        platform_.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    // Set before the two hosts are built, so of() already finds this context from widgets under
    // the window.
    window->setProperty(contextProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    snackBars_ = std::make_unique<SnackBarHost>(*this, window);
    navigator_ = std::make_unique<Navigator>(*this, window);
    window->installEventFilter(this);

    animations_ = controller ? controller->animations() : true;
    reducedMotion_ = platform_.desktop->reducedMotion();
    // Assigned directly, not through updateTheme(): that would return early for a dark result,
    // since theme_ starts out dark, and would emit themeChanged for a light one.
    theme_ = AppTheme::forBrightness(effectiveBrightness(mode_, platform_.desktop->preferredBrightness()));
    updateMetrics();
    // updateMetrics() applies the theme only when the text scale differs from the initial one, so
    // this call covers the case where it does not.
    applyTheme();
    if (texts_) {
        window->setLayoutDirection(texts_->layoutDirection());
        connect(texts_, &LocalizationScope::languageChanged, this, [this] {
            if (window_)
                window_->setLayoutDirection(texts_->layoutDirection());
            emit textsChanged();
        });
    }
    if (controller_)
        connect(controller_, &AppController::changed, this, &ScreenContext::followController);
    connect(platform_.desktop.get(), &DesktopSettings::changed, this, [this] {
        const bool reduced = platform_.desktop->reducedMotion();
        const bool motion = reduced != reducedMotion_;
        // Stored before updateTheme(), which asks animationsEnabled() whether to crossfade: a
        // desktop that turns on reduced motion and changes its scheme together gets no fade.
        reducedMotion_ = reduced;
        updateMetrics();
        updateTheme(true);
        if (motion)
            emit motionChanged();
    });

    // Messages that parts outside this layer show (links that cannot open) land here too.
    snackBarPresenter() = [](QWidget* context, const QString& text) {
        // The context is looked up from the given widget and nothing is captured, so another
        // window installing the same function changes nothing. A widget outside any context shows
        // no message.
        if (ScreenContext* c = ScreenContext::of(context))
            c->snackBars().show(text);
    };
}

ScreenContext::~ScreenContext()
{
    // Both were given a reference to this context, so they go while its members still exist. Left
    // to the member order, theme_ and metrics_ would be destroyed first, and the snack bars before
    // the navigator.
    navigator_.reset();
    snackBars_.reset();
}

ScreenContext* ScreenContext::of(const QWidget* widget)
{
    // The search starts at the widget itself and the nearest context wins. parentWidget() also
    // leads from a dialog to the widget that owns it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(contextProperty);
        if (v.isValid())
            return qobject_cast<ScreenContext*>(v.value<QObject*>());
    }
    return nullptr;
}

const AppLocalizations& ScreenContext::texts() const
{
    // Needs a LocalizationScope; language() and layoutDirection() fall back to English and left to
    // right without one, but there are no default texts.
    return texts_->l10n();
}

QString ScreenContext::language() const
{
    return texts_ ? texts_->language() : QStringLiteral("en");
}

Qt::LayoutDirection ScreenContext::layoutDirection() const
{
    return texts_ ? texts_->layoutDirection() : Qt::LeftToRight;
}

bool ScreenContext::animationsEnabled() const
{
    return animations_ && !reducedMotion_;
}

QFont ScreenContext::font(TextRole role, int weight, double maxScale) const
{
    return theme_.font(role, std::min(metrics_.textScale, maxScale), weight);
}

void ScreenContext::setThemeMode(ThemeMode mode)
{
    if (controller_)
        controller_->setThemeMode(mode);
    // If the controller reports its change at once, followController() has already taken the mode
    // over and this does nothing. It does the work when there is no controller.
    if (mode_ != mode) {
        mode_ = mode;
        updateTheme(true);
    }
}

void ScreenContext::followController()
{
    if (!controller_)
        return;
    // The motion flag comes before the mode: when one notification turns animations off and
    // changes the theme, the switch is already made without a fade.
    if (controller_->animations() != animations_) {
        animations_ = controller_->animations();
        emit motionChanged();
    }
    if (controller_->themeMode() != mode_) {
        mode_ = controller_->themeMode();
        updateTheme(true);
    }
}

void ScreenContext::updateTheme(bool animate)
{
    const Brightness next = effectiveBrightness(mode_, platform_.desktop->preferredBrightness());
    if (next == theme_.brightness())
        return;
    if (animate && animationsEnabled() && window_ && window_->isVisible() && window_->width() > 0) {
        // An earlier fade is a child of the window and would be caught in the new snapshot, so it
        // goes first. The grab must also come before applyTheme(), or it would show the new look.
        delete fade_.data();
        auto* fade = new Crossfade(window_->grab(), window_);
        fade_ = fade;
        auto* anim = new QVariantAnimation(fade);
        anim->setStartValue(1.0);
        anim->setEndValue(0.0);
        anim->setDuration(crossfadeMs);
        connect(anim, &QVariantAnimation::valueChanged, fade, [fade](const QVariant& v) { fade->setOpacity(v.toDouble()); });
        // Deleting the overlay clears the fade_ pointer, which is what crossfading() reports.
        connect(anim, &QVariantAnimation::finished, fade, &QObject::deleteLater);
        theme_ = AppTheme::forBrightness(next);
        applyTheme();
        fade->show();
        fade->raise();
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        delete fade_.data(); // a fade still running would show the theme before last
        theme_ = AppTheme::forBrightness(next);
        applyTheme();
    }
    emit themeChanged();
}

void ScreenContext::applyTheme()
{
    if (!window_)
        return;
    // A window with a style sheet keeps the palette it was polished with: take the sheet off,
    // set the palette, then put the new sheet on.
    window_->setStyleSheet(QString());
    window_->setPalette(theme_.palette());
    window_->setFont(theme_.font(TextRole::bodyMedium, metrics_.textScale));
    window_->setStyleSheet(theme_.styleSheet(metrics_.textScale));
}

void ScreenContext::updateMetrics()
{
    if (!window_)
        return;
    WindowMetrics m;
    m.width = window_->width();
    m.textScale = platform_.desktop->textScale();
    m.devicePixelRatio = window_->devicePixelRatioF();
    if (m == metrics_)
        return;
    const bool scaleChanged = m.textScale != metrics_.textScale;
    metrics_ = m;
    // Font and style sheet are built from the text scale, so a new width or pixel ratio alone
    // needs no restyling.
    if (scaleChanged)
        applyTheme();
    emit metricsChanged();
}

bool ScreenContext::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                               || event->type() == QEvent::ScreenChangeInternal))
        updateMetrics();
    // The event is only observed; returning true would keep it from the window.
    return false;
}

} // namespace tandelo
