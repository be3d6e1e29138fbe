#pragma once

#include "engine/binary_messenger.h"
#include "engine/method_channel.h"
#include "engine/standard_codec.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

namespace tandelo::testing {

// A map of the standard codec with text keys, as the native side writes its answers.
inline EncodableValue encodableMap(std::initializer_list<std::pair<const char*, EncodableValue>> entries)
{
    EncodableMap m;
    for (const auto& [k, v] : entries)
        m.emplace_back(EncodableValue(QString::fromLatin1(k)), v);
    return EncodableValue(std::move(m));
}

// The television's native side of one channel, as a test scripts it: an answer per method
// (a value, an error or "not implemented"), and every call it was given, in order.
class FakeTvNative {
public:
    FakeTvNative(const QString& channel, std::shared_ptr<MessengerLink> link = std::make_shared<MessengerLink>())
        : link_(std::move(link)), channel_(channel, link_->native())
    {
        channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<MethodResult> {
            calls << call;
            const auto it = answers.find(call.method);
            co_return it == answers.end() ? MethodResult::notImplemented() : *it;
        });
    }
    std::shared_ptr<BinaryMessenger> application() const { return link_->application(); }
    const std::shared_ptr<MessengerLink>& link() const { return link_; }
    QStringList methods() const
    {
        QStringList m;
        for (const MethodCall& c : calls)
            m << c.method;
        return m;
    }

    QHash<QString, MethodResult> answers;
    QList<MethodCall> calls;

private:
    std::shared_ptr<MessengerLink> link_;
    MethodChannel channel_;
};

} // namespace tandelo::testing
