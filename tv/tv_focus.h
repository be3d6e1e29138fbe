#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QKeyEvent;
class QWidget;

namespace tandelo {

class Navigator;

enum class TvDirection { up, down, left, right };

// The candidate whose rectangle lies nearest to `from` in `direction`, as an index into
// `candidates`; -1 when none lies that way. A candidate counts when it starts beyond the middle
// of `from` on that side; the nearest is the one with the smallest gap along the direction plus
// twice its distance across it (zero while the two overlap across), the first listed on a tie.
int nearestInDirection(const QRect& from, const QList<QRect>& candidates, TvDirection direction);

// Moves the keyboard focus of one window as a remote control does: the arrow keys go to the
// nearest control in that direction by geometry, Select (Return, Enter, the remote's Select)
// activates the focused control, and Back (Escape, the remote's Back) closes the topmost route
// of the window's overlay with no result. Only controls that take focus and are shown and
// enabled are visited; while a route is open, only the controls inside it.
class TvFocusNavigator : public QObject {
    Q_OBJECT
public:
    TvFocusNavigator(QWidget* window, Navigator* overlay, QObject* parent = nullptr);

    // The controls the arrows may reach now.
    QList<QWidget*> candidates() const;
    // Moves the focus; false when nothing lies that way (the focus stays).
    bool move(TvDirection direction);
    // Activates the focused control; false when it cannot act.
    bool select();
    // Closes the topmost route; false when none is open.
    bool back();

signals:
    // Back was pressed with no route open (a page of the window may take it).
    void backUnhandled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);
    QWidget* scope() const;

    QPointer<QWidget> window_;
    QPointer<Navigator> overlay_;
};

} // namespace tandelo
