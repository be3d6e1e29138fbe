#pragma once

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace tandelo {

// One end of the embedding's message link: sends bytes on a named channel to the other end
// and serves the channels that the other end sends on.
class BinaryMessenger {
public:
    // The answer to a message; none when the other end has no handler for the channel.
    using Reply = std::optional<QByteArray>;
    using Handler = std::function<QCoro::Task<QByteArray>(QByteArray message)>;

    virtual ~BinaryMessenger() = default;
    virtual QCoro::Task<Reply> send(QString channel, QByteArray message) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString& channel, Handler handler) = 0;
};

// The two ends of one embedding: the application and the native host. Messages are delivered
// on a later turn of the event loop, as they would be across the engine's boundary.
class MessengerLink {
public:
    MessengerLink();
    ~MessengerLink();
    MessengerLink(const MessengerLink&) = delete;
    MessengerLink& operator=(const MessengerLink&) = delete;

    std::shared_ptr<BinaryMessenger> application() const { return application_; }
    std::shared_ptr<BinaryMessenger> native() const { return native_; }

private:
    std::shared_ptr<BinaryMessenger> application_;
    std::shared_ptr<BinaryMessenger> native_;
};

// The link of this process's embedding: the application library talks on application(), the
// native host (the runner and its plug-ins) on native().
MessengerLink& processMessengerLink();

} // namespace tandelo
