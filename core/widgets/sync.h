#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace tandelo {

// Runs `sync` once per event-loop turn however often a change is reported within that turn.
class SyncCoalescer {
public:
    SyncCoalescer(QObject* owner, std::function<void()> sync) : owner_(owner), sync_(std::move(sync)) {}

    void request()
    {
        if (pending_ || !owner_)
            return;
        pending_ = true;
        QTimer::singleShot(0, owner_, [this] {
            pending_ = false;
            ++runs_;
            sync_();
        });
    }
    bool pending() const { return pending_; }
    int runs() const { return runs_; }

private:
    QPointer<QObject> owner_;
    std::function<void()> sync_;
    bool pending_ = false;
    int runs_ = 0;
};

} // namespace tandelo
