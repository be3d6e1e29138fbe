#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <any>
#include <coroutine>
#include <memory>
#include <optional>

class QLabel;

namespace tandelo {

class ScreenContext;

// How a route sits in the overlay: a full page over the window, a dialog centred over a scrim,
// or a sheet at the bottom over a scrim.
enum class RouteKind { page, dialog, sheet };

struct RouteOptions {
    RouteKind kind = RouteKind::dialog;
    // A tap on the scrim and Escape close the route with no result.
    bool dismissible = true;
    // The largest size of the content; the window's margins of 16 apply as well.
    QSize maxSize{520, 16777215};
    QString accessibleName;
};

// The one result of a route: set once, by a choice, a dismissal or the route's destruction.
class RouteCompletion {
public:
    bool done() const { return done_; }
    const std::optional<std::any>& value() const { return value_; }
    // Later calls change nothing.
    void complete(std::optional<std::any> value);

    struct Awaiter {
        std::shared_ptr<RouteCompletion> state;
        bool await_ready() const noexcept { return state->done_; }
        void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter_ = h; }
        std::optional<std::any> await_resume() const { return state->value_; }
    };
    static Awaiter wait(std::shared_ptr<RouteCompletion> state) { return Awaiter{std::move(state)}; }

private:
    bool done_ = false;
    std::optional<std::any> value_;
    std::coroutine_handle<> waiter_;
};

// One entry of the overlay: scrim, the content and its frame. Keeps Tab inside itself.
class OverlayRoute : public QWidget {
    Q_OBJECT
public:
    OverlayRoute(ScreenContext& context, QWidget* content, RouteOptions options, QWidget* parent);
    ~OverlayRoute() override;

    // The route a widget is shown in, or null.
    static OverlayRoute* of(const QWidget* widget);

    // Closes the route with a value (none: no result). Only the first close counts.
    void finish(std::optional<std::any> value = std::nullopt);
    const RouteOptions& options() const { return options_; }
    QWidget* content() const { return content_; }
    const std::shared_ptr<RouteCompletion>& completion() const { return completion_; }
    // The content's place inside the route (tests).
    QRect contentGeometry() const;

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* e) override;

private:
    void place();
    QList<QWidget*> focusables() const;

    ScreenContext& context_;
    QPointer<QWidget> content_;
    RouteOptions options_;
    std::shared_ptr<RouteCompletion> completion_ = std::make_shared<RouteCompletion>();
    bool finishing_ = false;
    friend class Navigator;
};

// The window's overlay: full pages, dialogs and bottom sheets stacked over the screens, all
// inside the window so that one grab shows everything.
class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(ScreenContext& context, QWidget* window);
    ~Navigator() override;

    // Shows `content` (the route takes it over) and returns its route.
    OverlayRoute* push(QWidget* content, RouteOptions options = {});

    // Shows `content` and waits for its result: the value it finished with, or none when it
    // was dismissed, closed without a value or destroyed. Completes exactly once.
    template <typename T> QCoro::Task<std::optional<T>> open(QWidget* content, RouteOptions options = {});

    // Closes the top route that may be dismissed; false when there is none.
    bool back();
    // Closes every route.
    void clear();
    int depth() const;
    OverlayRoute* top() const;
    QList<OverlayRoute*> routes() const;

signals:
    void routesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remove(OverlayRoute* route);
    void focusTop();

    ScreenContext& context_;
    QPointer<QWidget> window_;
    QList<QPointer<OverlayRoute>> stack_;
    QHash<OverlayRoute*, QPointer<QWidget>> previousFocus_;
    friend class OverlayRoute;
};

// Short messages at the bottom of the window, above every route; one at a time, in order.
class SnackBarHost : public QObject {
    Q_OBJECT
public:
    static constexpr int showMs = 4000;
    SnackBarHost(ScreenContext& context, QWidget* window);
    ~SnackBarHost() override;

    void show(const QString& text);
    // The bar on screen (tests and grabs), or null.
    QWidget* current() const { return current_; }
    QString currentText() const;
    int queued() const { return int(queue_.size()); }
    void dismissCurrent();
    void raise();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void next();
    void place();

    ScreenContext& context_;
    QPointer<QWidget> window_;
    QPointer<QWidget> current_;
    QList<QString> queue_;
};

template <typename T> QCoro::Task<std::optional<T>> Navigator::open(QWidget* content, RouteOptions options)
{
    OverlayRoute* route = push(content, std::move(options));
    auto state = route->completion();
    const std::optional<std::any> result = co_await RouteCompletion::wait(state);
    if (!result)
        co_return std::nullopt;
    if (const T* v = std::any_cast<T>(&*result))
        co_return *v;
    co_return std::nullopt;
}

} // namespace tandelo
