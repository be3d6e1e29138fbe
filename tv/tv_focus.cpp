/*
 * Turns the key presses of a remote into focus moves, activation and Back for one window. An event
 * filter on the application takes a key on its way to the focused widget, and handleKey() maps it
 * to move(), select() or back(). The first two work on the list from candidates(), which covers
 * the top overlay route while one is open and otherwise the window without its routes. Which
 * widget comes next is pure geometry, decided by nearestInDirection() on global rectangles.
 */
#include "tv/tv_focus.h"

#include "core/widgets/navigator.h"
#include "tv/tv_action.h"
#include "tv/tv_file_browser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <limits>

namespace tandelo {

// Returns the index of the candidate with the lowest score, or -1 when none lies that way. The
// score is the gap along the direction plus twice the sideways gap, and on a tie the earlier
// candidate wins. Going right from a 100 by 50 rectangle at (0, 0), one at (110, 0) scores 11,
// while one at (100, 60) scores 1 + 2 * 11 = 23 and loses despite being closer.
int nearestInDirection(const QRect& from, const QList<QRect>& candidates, TvDirection direction)
{
    const QPoint c = from.center();
    int best = -1;
    long long bestScore = std::numeric_limits<long long>::max();
    for (int i = 0; i < candidates.size(); ++i) {
        const QRect& r = candidates[i];
        // The caller passes the focused widget's own rectangle along with the others.
        if (r == from)
            continue;
        long long along = 0;
        long long across = 0;
        switch (direction) {
        case TvDirection::right:
            // Measured from the centre, not the edge, so a candidate that overlaps the start still
            // counts if it begins beyond the middle. Its negative gap is then raised to 0.
            if (r.left() <= c.x())
                continue;
            along = std::max(0, r.left() - from.right());
            // Zero as soon as the two share a row, however little they overlap; otherwise the
            // distance between the nearest edges.
            across = r.bottom() < from.top() ? from.top() - r.bottom() : r.top() > from.bottom() ? r.top() - from.bottom() : 0;
            break;
        case TvDirection::left:
            if (r.right() >= c.x())
                continue;
            along = std::max(0, from.left() - r.right());
            across = r.bottom() < from.top() ? from.top() - r.bottom() : r.top() > from.bottom() ? r.top() - from.bottom() : 0;
            break;
        case TvDirection::down:
            if (r.top() <= c.y())
                continue;
            along = std::max(0, r.top() - from.bottom());
            across = r.right() < from.left() ? from.left() - r.right() : r.left() > from.right() ? r.left() - from.right() : 0;
            break;
        case TvDirection::up:
            if (r.bottom() >= c.y())
                continue;
            along = std::max(0, from.top() - r.bottom());
            across = r.right() < from.left() ? from.left() - r.right() : r.left() > from.right() ? r.left() - from.right() : 0;
            break;
        }
        const long long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// Without a parent the navigator belongs to the window and goes with it; Qt then removes the event
// filter by itself.
TvFocusNavigator::TvFocusNavigator(QWidget* window, Navigator* overlay, QObject* parent)
    : QObject(parent ? parent : window), window_(window), overlay_(overlay)
{
    qApp->installEventFilter(this);
}

QWidget* TvFocusNavigator::scope() const
{
    if (overlay_ && overlay_->top())
        return overlay_->top();
    return window_;
}

static bool canAct(QWidget* w)
{
    // A widget with a focus proxy passes the focus on and would never be the focused one itself,
    // so only the proxy can be a candidate.
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->focusProxy())
        return false;
    if (auto* action = qobject_cast<TvAction*>(w))
        return action->canActivate();
    return true;
}

QList<QWidget*> TvFocusNavigator::candidates() const
{
    QList<QWidget*> list;
    QWidget* root = scope();
    if (!root)
        return list;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    const bool inRoute = root != window_;
    // isVisibleTo() looks at hidden widgets, not at clipping, so tiles scrolled out of view remain
    // candidates and can be reached.
    for (QWidget* w : all) {
        if (!canAct(w) || !w->isVisibleTo(window_))
            continue;
        // Below an open route nothing is reachable; without one, nothing inside a route.
        if (!inRoute && OverlayRoute::of(w))
            continue;
        list << w;
    }
    return list;
}

static QRect globalRect(QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

bool TvFocusNavigator::move(TvDirection direction)
{
    const QList<QWidget*> list = candidates();
    if (list.isEmpty())
        return false;
    QWidget* focused = QApplication::focusWidget();
    // With no focus, or with the focus outside the scope, such as behind a route that has just
    // opened, any arrow goes to the first candidate.
    if (!focused || !list.contains(focused)) {
        list.first()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QList<QRect> rects;
    for (QWidget* w : list)
        rects << globalRect(w);
    const int i = nearestInDirection(globalRect(focused), rects, direction);
    if (i < 0)
        return false;
    QWidget* next = list[i];
    // A strip inside a list: the strip scrolls to the tile, then the list to the strip.
    for (QWidget* p = next->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(next, 10, 10);
    next->setFocus(direction == TvDirection::left || direction == TvDirection::up ? Qt::BacktabFocusReason
                                                                                  : Qt::TabFocusReason);
    return true;
}

// The check against candidates() keeps a widget behind an open route from being triggered while it
// still has the focus.
bool TvFocusNavigator::select()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !candidates().contains(focused))
        return false;
    if (auto* action = qobject_cast<TvAction*>(focused))
        return action->activate();
    if (auto* button = qobject_cast<QAbstractButton*>(focused)) {
        button->click();
        return true;
    }
    return false;
}

bool TvFocusNavigator::back()
{
    if (!overlay_ || !overlay_->top())
        return false;
    // A page with levels of its own goes up one before it closes.
    if (auto* handler = dynamic_cast<TvBackHandler*>(overlay_->top()->content()); handler && handler->handleBack())
        return true;
    // Finished without a value, which the one waiting on the route sees as nothing chosen.
    overlay_->top()->finish();
    return true;
}

bool TvFocusNavigator::handleKey(QKeyEvent* e)
{
    // A text field keeps its own caret keys and Return; Up, Down and Back still move on.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())
        && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Return
            || e->key() == Qt::Key_Enter))
        return false;
    // True means the key is used up. Arrows and Select are swallowed even when there is nowhere to
    // go or nothing to trigger, so no widget reacts to them in its own way.
    switch (e->key()) {
    case Qt::Key_Up:
        move(TvDirection::up);
        return true;
    case Qt::Key_Down:
        move(TvDirection::down);
        return true;
    case Qt::Key_Left:
        move(TvDirection::left);
        return true;
    case Qt::Key_Right:
        move(TvDirection::right);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        select();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Back:
        // With no route open the decision is left to whoever listens to this signal.
        if (!back())
            emit backUnhandled();
        return true;
    default:
        return false;
    }
}

bool TvFocusNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !window_)
        return false;
    // The filter sees events for every object in the application, so anything that is not a widget
    // in this window is let through.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_->window())
        return false;
    // The key reaches the filter once, on its way to the focused widget.
    if (w != QApplication::focusWidget() && QApplication::focusWidget())
        return false;
    return handleKey(static_cast<QKeyEvent*>(event));
}

} // namespace tandelo
