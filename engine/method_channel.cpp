/*
 * Carries method calls over a messenger. The caller's side encodes the call, awaits the reply and
 * turns anything but success into an exception. The serving side decodes the call, awaits the
 * handler and encodes its result, so that a handler's exception travels back as an error answer.
 */
#include "engine/method_channel.h"

namespace tandelo {
namespace {

// Handler and message are held by value in the coroutine frame, so a handler's captures stay alive
// while it is suspended, even if the channel's handler is replaced meanwhile.
QCoro::Task<QByteArray> answer(MethodChannel::Handler handler, QByteArray message)
{
    MethodCall call;
    try {
        call = StandardMethodCodec::decodeMethodCall(message);
    } catch (const CodecException& e) {
        co_return StandardMethodCodec::encodeResult(
            MethodResult::error(QStringLiteral("codec"), QString::fromUtf8(e.what())));
    }
    MethodResult result;
    try {
        result = co_await handler(std::move(call));
    } catch (const std::exception& e) {
        result = MethodResult::error(QStringLiteral("error"), QString::fromUtf8(e.what()));
    } catch (...) {
        result = MethodResult::error(QStringLiteral("error"), QStringLiteral("Unknown failure."));
    }
    co_return StandardMethodCodec::encodeResult(result);
}

} // namespace

MethodChannel::MethodChannel(QString name, std::shared_ptr<BinaryMessenger> messenger)
    : name_(std::move(name)), messenger_(std::move(messenger))
{
}

QCoro::Task<EncodableValue> MethodChannel::invokeMethod(QString method, EncodableValue arguments) const
{
    const QByteArray message = StandardMethodCodec::encodeMethodCall({method, std::move(arguments)});
    // Copies in the coroutine frame: the MethodChannel may be gone when the reply arrives, so no
    // member is read after the co_await.
    const auto messenger = messenger_;
    const QString channel = name_;
    const BinaryMessenger::Reply reply = co_await messenger->send(channel, message);
    if (!reply)
        throw MissingHandlerException(channel, method);
    MethodResult result;
    try {
        result = StandardMethodCodec::decodeResult(*reply);
    } catch (const CodecException& e) {
        throw MethodChannelException(QString::fromUtf8(e.what()));
    }
    if (result.isNotImplemented())
        throw MethodNotImplementedException(channel, method);
    if (result.isError())
        throw PlatformException(result.errorValue());
    co_return result.value();
}

void MethodChannel::setMethodCallHandler(Handler handler) const
{
    if (!handler) {
        messenger_->setMessageHandler(name_, {});
        return;
    }
    messenger_->setMessageHandler(
        name_, [handler = std::move(handler)](QByteArray message) { return answer(handler, std::move(message)); });
}

} // namespace tandelo
