/*
 * Joins two messengers within one process, so that a message sent on one side is answered by the
 * handler the other side set for that channel. A send posts the message to the event loop, where
 * the handler is looked up and run; its answer completes the reply the sender awaits.
 */
#include "engine/binary_messenger.h"

#include "engine/completion.h"

#include <QHash>
#include <QTimer>

namespace tandelo {
namespace {

// Indexed by side, 0 for application_ and 1 for native_. A messenger writes its own entry and
// sends to the other.
struct LinkState {
    QHash<QString, BinaryMessenger::Handler> handlers[2];
};

QCoro::Task<void> serve(BinaryMessenger::Handler handler, QByteArray message, Completion<BinaryMessenger::Reply> done)
{
    try {
        done.complete(co_await handler(std::move(message)));
    } catch (...) {
        // A handler that throws has answered nothing useful: "not implemented".
        done.complete(QByteArray());
    }
}

class LinkedMessenger final : public BinaryMessenger {
public:
    LinkedMessenger(std::shared_ptr<LinkState> state, int side) : state_(std::move(state)), side_(side) {}

    QCoro::Task<Reply> send(QString channel, QByteArray message) override
    {
        Completion<Reply> done;
        // Weak, so that a waiting message does not keep the handlers alive; if they are gone on
        // delivery, the reply is std::nullopt.
        std::weak_ptr<LinkState> weak = state_;
        const int other = 1 - side_;
        QTimer::singleShot(0, QCoreApplication::instance(), [weak, other, channel, message, done] {
            auto state = weak.lock();
            const Handler handler = state ? state->handlers[other].value(channel) : Handler();
            if (!handler) {
                done.complete(std::nullopt);
                return;
            }
            serve(handler, message, done);
        });
        co_return co_await done;
    }

    void setMessageHandler(const QString& channel, Handler handler) override
    {
        if (handler)
            state_->handlers[side_].insert(channel, std::move(handler));
        else
            state_->handlers[side_].remove(channel);
    }

private:
    std::shared_ptr<LinkState> state_;
    int side_;
};

} // namespace

MessengerLink::MessengerLink()
{
    auto state = std::make_shared<LinkState>();
    application_ = std::make_shared<LinkedMessenger>(state, 0);
    native_ = std::make_shared<LinkedMessenger>(state, 1);
}

MessengerLink::~MessengerLink() = default;

MessengerLink& processMessengerLink()
{
    static MessengerLink link;
    return link;
}

} // namespace tandelo
