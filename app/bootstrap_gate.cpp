#include "app/bootstrap_gate.h"

#include "app/logging.h"
#include "core/widgets/furniture.h"
#include "l10n/localization_scope.h"
#include "net/transfer_engine.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tandelo {

namespace {

const QColor splashColour(0x05, 0x0B, 0x20);

// The brand logo centred on the splash colour; the error view's background too.
void paintSplash(QWidget* widget)
{
    QPainter p(widget);
    p.fillRect(widget->rect(), splashColour);
}

class ErrorView final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { paintSplash(this); }
};

} // namespace

Splash::Splash(QWidget* parent) : QWidget(parent)
{
    setLayoutDirection(Qt::LeftToRight);
    setAccessibleName(QStringLiteral("Tandelo"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BrandLogo(logoSize), 0, Qt::AlignCenter);
}

void Splash::paintEvent(QPaintEvent*)
{
    paintSplash(this);
    ++paints_;
    emit painted();
}

BootstrapGate::BootstrapGate(Startup startup, RootFactory makeRoot, ControllerOf controllerOf,
                             std::function<QStringList()> languages, QWidget* parent)
    : QWidget(parent), startup_(std::move(startup)), makeRoot_(std::move(makeRoot)),
      controllerOf_(std::move(controllerOf))
{
    // Before a controller exists the texts follow the system's languages only.
    LocalizationScope::Options lo;
    lo.applyToApplication = false;
    lo.systemLanguages = std::move(languages);
    texts_ = new LocalizationScope(this, lo);

    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    splash_ = new Splash;
    stack_->addWidget(splash_);

    errorView_ = new ErrorView;
    errorView_->setLayoutDirection(texts_->layoutDirection());
    auto* column = new QVBoxLayout(errorView_);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(20);
    column->addStretch(1);
    column->addWidget(new BrandLogo(72), 0, Qt::AlignCenter);
    errorLabel_ = new QLabel;
    errorLabel_->setTextFormat(Qt::PlainText);
    errorLabel_->setWordWrap(true);
    errorLabel_->setAlignment(Qt::AlignCenter);
    errorLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    errorLabel_->setStyleSheet(QStringLiteral("color: #F1F4FF; font-size: 15px;"));
    column->addWidget(errorLabel_);
    retryButton_ = new QPushButton(texts_->l10n().retry());
    retryButton_->setCursor(Qt::PointingHandCursor);
    retryButton_->setStyleSheet(QStringLiteral(
        "QPushButton { background: #3D7BFF; color: white; border: 2px solid #3D7BFF; border-radius: 20px;"
        " min-height: 36px; padding: 0px 28px; font-size: 15px; font-weight: 600; outline: none; }"
        "QPushButton:hover { background: #5A8FFF; border-color: #5A8FFF; }"
        "QPushButton:focus { border-color: white; }"));
    connect(retryButton_, &QPushButton::clicked, this, &BootstrapGate::retry);
    column->addWidget(retryButton_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    stack_->addWidget(errorView_);
    connect(texts_, &LocalizationScope::languageChanged, this, [this] {
        retryButton_->setText(texts_->l10n().retry());
        errorView_->setLayoutDirection(texts_->layoutDirection());
    });

    stack_->setCurrentWidget(splash_);
    // The log says when the first frames are out (the start-up figure reads it).
    connect(splash_, &Splash::painted, this, [this] {
        if (std::exchange(splashFrameLogged_, true))
            return;
        QTimer::singleShot(0, this, [] { qCInfo(lcApp) << "first frame: splash"; });
    });
}

bool BootstrapGate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && root_ && framePending_ &&
        (watched == root_ || root_->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        framePending_ = false;
        for (QWidget* w : watchedForFrame_)
            if (w)
                w->removeEventFilter(this);
        watchedForFrame_.clear();
        const int generation = generation_;
        QTimer::singleShot(0, this, [generation] { qCInfo(lcApp) << "first frame: application, generation" << generation; });
    }
    return QWidget::eventFilter(watched, event);
}

BootstrapGate::~BootstrapGate()
{
    // The root goes first: it disposes its controller while the gate still stands.
    delete root_.data();
}

void BootstrapGate::start()
{
    if (started_)
        return;
    started_ = true;
    run(generation_);
}

std::function<void()> BootstrapGate::retryCallback(int generation)
{
    QPointer<BootstrapGate> self(this);
    return [self, generation] {
        // Asked from inside the controller's or a screen's own calls: act on the next turn, and
        // only for the generation that is shown (a late identity of a start-up that a retry
        // already replaced changes nothing).
        QTimer::singleShot(0, self, [self, generation] {
            if (self && self->generation_ == generation)
                self->retry();
        });
    };
}

void BootstrapGate::retry()
{
    if (stopping_)
        return;
    started_ = true;
    ++generation_;
    showPage(splash_);
    dropRoot();
    run(generation_);
}

void BootstrapGate::dropRoot()
{
    if (!root_)
        return;
    QWidget* old = root_;
    root_ = nullptr;
    stack_->removeWidget(old);
    old->hide();
    // Later in this turn's aftermath: a retry may come from one of the root's own handlers.
    old->deleteLater();
}

QCoro::Task<void> BootstrapGate::run(int generation)
{
    QPointer<BootstrapGate> self(this);
    pending_ = true;
    StartupResult result;
    std::optional<QString> failure;
    try {
        result = co_await startup_(retryCallback(generation));
    } catch (...) {
        failure = P3TransferEngine::errorText(std::current_exception());
    }
    if (!self) {
        if (result.controller)
            result.controller.release()->deleteLater(); // its destructor runs the shutdown
        co_return;
    }
    if (generation != generation_) {
        // A retry replaced this start-up while it ran.
        if (result.controller) {
            result.controller->dispose();
            result.controller.release()->deleteLater();
        }
        co_return;
    }
    pending_ = false;
    if (stopping_) {
        if (lateController_ && result.controller)
            lateController_(std::move(result.controller));
        co_return;
    }
    if (failure || !result.controller) {
        const QString text = failure.value_or(QStringLiteral("The start-up gave no controller."));
        qCWarning(lcApp) << "start-up failed:" << text;
        showError(text);
        emit startupFailed(text);
        co_return;
    }
    QWidget* root = makeRoot_(std::move(result.controller), result.television);
    root_ = root;
    // Covered by opaque children, the root itself may never paint: any of its parts counts.
    framePending_ = true;
    watchedForFrame_ = {root};
    for (QWidget* w : root->findChildren<QWidget*>())
        watchedForFrame_.append(w);
    for (QWidget* w : watchedForFrame_)
        w->installEventFilter(this);
    stack_->addWidget(root);
    // The window is called what its root calls itself ("Tandelo TV" for the television).
    if (!root->windowTitle().isEmpty())
        setWindowTitle(root->windowTitle());
    showPage(root);
    emit rootShown(root);
}

void BootstrapGate::showPage(QWidget* page)
{
    stack_->setCurrentWidget(page);
    if (page == errorView_)
        retryButton_->setFocus();
}

void BootstrapGate::showError(const QString& text)
{
    errorLabel_->setText(text);
    errorLabel_->setAccessibleName(text);
    showPage(errorView_);
}

AppController* BootstrapGate::controller() const
{
    return root_ && controllerOf_ ? controllerOf_(root_) : nullptr;
}

bool BootstrapGate::showingSplash() const
{
    return stack_->currentWidget() == splash_;
}

bool BootstrapGate::showingError() const
{
    return stack_->currentWidget() == errorView_;
}

QString BootstrapGate::errorText() const
{
    return showingError() ? errorLabel_->text() : QString();
}

QCoro::Task<bool> BootstrapGate::shutdownWithin(std::chrono::milliseconds limit)
{
    QPointer<BootstrapGate> self(this);
    stopping_ = true;
    if (AppController* c = controller())
        co_return co_await c->shutdownWithin(limit);
    if (pending_) {
        // A start-up still running: its controller, when it comes, is stopped at once.
        lateController_ = [](std::unique_ptr<AppController> controller) {
            AppController* c = controller.release();
            auto stop = [](AppController* c) -> QCoro::Task<void> {
                co_await c->shutdownWithin(std::chrono::seconds(5));
                c->deleteLater();
            };
            stop(c);
        };
    }
    co_return true;
}

} // namespace tandelo
