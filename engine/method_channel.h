#pragma once

#include "engine/binary_messenger.h"
#include "engine/standard_codec.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tandelo {

class MethodChannelException : public std::runtime_error {
public:
    explicit MethodChannelException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The other end has no handler for the channel at all.
class MissingHandlerException : public MethodChannelException {
public:
    MissingHandlerException(const QString& channel, const QString& method)
        : MethodChannelException(QStringLiteral("No handler for method %1 on channel %2.").arg(method, channel))
    {
    }
};

// The other end serves the channel but not this method.
class MethodNotImplementedException : public MethodChannelException {
public:
    MethodNotImplementedException(const QString& channel, const QString& method)
        : MethodChannelException(QStringLiteral("Method %1 is not implemented on channel %2.").arg(method, channel))
    {
    }
};

// The other end's handler answered with an error.
class PlatformException : public MethodChannelException {
public:
    explicit PlatformException(MethodError error)
        : MethodChannelException(error.message.isEmpty()
                                     ? QStringLiteral("PlatformException(%1)").arg(error.code)
                                     : QStringLiteral("PlatformException(%1, %2)").arg(error.code, error.message)),
          error_(std::move(error))
    {
    }
    const QString& code() const { return error_.code; }
    const QString& message() const { return error_.message; }
    const EncodableValue& details() const { return error_.details; }

private:
    MethodError error_;
};

// A named channel of method calls with the standard method codec.
class MethodChannel {
public:
    using Handler = std::function<QCoro::Task<MethodResult>(MethodCall call)>;

    MethodChannel(QString name, std::shared_ptr<BinaryMessenger> messenger);

    const QString& name() const { return name_; }

    // The other end's answer; its error answer, a missing handler, a method it does not
    // implement and an answer it cannot decode are thrown as MethodChannelException kinds.
    QCoro::Task<EncodableValue> invokeMethod(QString method, EncodableValue arguments = {}) const;

    // Serves the calls from the other end; an empty handler removes it. A handler that throws
    // answers with an error whose code is "error" and whose message is the exception's text.
    void setMethodCallHandler(Handler handler) const;

private:
    QString name_;
    std::shared_ptr<BinaryMessenger> messenger_;
};

} // namespace tandelo
