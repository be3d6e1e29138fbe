/*
 * Collects content shared with the program from the native side and queues it until drain()
 * fetches it. start() takes what is already waiting, and each "shared" call from the native side
 * starts another take. takeItem() asks for the content and turns the answer into a text, a
 * selection or an error; take() queues the results in order and emits changed(). The coroutines
 * hold the shared State instead of the inbox, so a take may outlive the inbox.
 */
#include "data/share_inbox.h"
#include "data/logging.h"
#include "net/logging.h"

#include "data/transfer_picker.h"
#include "protocol/exceptions.h"

#include <QPointer>

#include <map>

namespace tandelo {

struct ShareInbox::State {
    MethodChannel channel;
    QPointer<ShareInbox> owner;
    QList<SharedContent> queue;
    bool disposed = false;
    // Takes finish in any order (one may copy a large folder while the next copies one file),
    // but their items queue in the order the takes began: each take draws a ticket, and a
    // finished take waits in `finished` until every earlier one has finished too.
    quint64 nextTicket = 0;
    // The ticket whose result is due next. If ticket 1 finishes before ticket 0, it waits here
    // while this is 0; once 0 finishes, both are queued, 0 first, and this becomes 2.
    quint64 nextToQueue = 0;
    // An empty optional is a take that brought nothing. It is stored all the same, or the later
    // tickets would wait for ever.
    std::map<quint64, std::optional<SharedContent>> finished;
};

namespace {

// Rethrows the error to sort it by type. The first matching handler wins, so the specific types
// must stay ahead of std::exception.
ShareFailure failureOf(std::exception_ptr error)
{
    ShareFailure failure;
    failure.exception = error;
    try {
        std::rethrow_exception(error);
    } catch (const SelectionLimitException& e) {
        failure.message = e.message();
        failure.text = e.toString();
        failure.limit = e.limit();
    } catch (const PlatformException& e) {
        failure.message = e.message();
        failure.text = QString::fromUtf8(e.what());
        failure.reportedByNative = true;
        // The native side's own limit checks name the limit in its message, with or without
        // the final period.
        QString bare = failure.message.trimmed();
        // Only the copy loses its period: "Too many files." matches as "Too many files", while the
        // message stays as received.
        if (bare.endsWith(u'.'))
            bare.chop(1);
        if (bare == QLatin1String("Too many files"))
            failure.limit = SelectionLimit::files;
        else if (bare == QLatin1String("Selection too large"))
            failure.limit = SelectionLimit::bytes;
    } catch (const MessageException& e) {
        failure.message = e.message();
        failure.text = e.toString();
    } catch (const std::exception& e) {
        failure.message = QString::fromUtf8(e.what());
        failure.text = failure.message;
    } catch (...) {
        failure.message = QStringLiteral("Unknown failure.");
        failure.text = failure.message;
    }
    return failure;
}

// takeItem() catches this too, so a malformed answer reaches the queue as an error item.
[[noreturn]] void malformed(const QString& what)
{
    throw ProtocolException(QStringLiteral("Malformed shared content: %1.").arg(what));
}

} // namespace

SharedContent SharedContent::ofSelection(TransferSelection selection)
{
    SharedContent c;
    c.selection_ = std::move(selection);
    return c;
}

SharedContent SharedContent::ofText(QString text)
{
    SharedContent c;
    c.text_ = std::move(text);
    return c;
}

SharedContent SharedContent::ofError(ShareFailure failure)
{
    SharedContent c;
    c.error_ = std::move(failure);
    return c;
}

ShareInbox::ShareInbox(std::shared_ptr<BinaryMessenger> messenger, QObject* parent)
    : QObject(parent), channel_(channelName, messenger),
      state_(std::make_shared<State>(State{MethodChannel(channelName, messenger), this, {}, false, 0, 0, {}}))
{
}

ShareInbox::~ShareInbox()
{
    dispose();
}

void ShareInbox::start()
{
    if (state_->disposed)
        return;
    // Weak, so that the handler does not keep the state alive.
    std::weak_ptr<State> weak = state_;
    channel_.setMethodCallHandler([weak](MethodCall call) -> QCoro::Task<MethodResult> {
        // The capture belongs to the lambda object, not to the coroutine's frame, so it is read
        // before the first co_await; the local pointer then keeps the state alive during the take.
        auto state = weak.lock();
        if (state && !state->disposed && call.method == QLatin1String("shared"))
            co_await take(state);
        co_return MethodResult::success();
    });
    // Comes after the handler is set, so content announced during this first take is noticed as
    // well.
    takeInBackground(state_);
}

QList<SharedContent> ShareInbox::drain()
{
    // Leaves an empty queue behind; takes still running add their items for a later call.
    return std::exchange(state_->queue, {});
}

void ShareInbox::dispose()
{
    if (state_->disposed)
        return;
    // Running takes go on, but take() drops their items. Items already queued stay and can still
    // be drained.
    state_->disposed = true;
    state_->owner = nullptr;
    channel_.setMethodCallHandler({});
}

bool ShareInbox::isDisposed() const
{
    return state_->disposed;
}

QCoro::Task<void> ShareInbox::takeInBackground(std::shared_ptr<State> state)
{
    // Nobody awaits this one: take() never throws, but be sure nothing escapes unseen.
    try {
        co_await take(std::move(state));
    } catch (...) {
        qCWarning(lcData) << "taking over shared content failed:" << describeError();
    }
}

QCoro::Task<void> ShareInbox::take(std::shared_ptr<State> state)
{
    // Drawn before anything suspends, so tickets follow the order in which the takes began.
    const quint64 ticket = state->nextTicket++;
    QCoro::Task<std::optional<SharedContent>> taking = takeItem(state);
    std::optional<SharedContent> item = co_await std::move(taking);
    state->finished.emplace(ticket, std::move(item));
    for (auto next = state->finished.find(state->nextToQueue); next != state->finished.end();
         next = state->finished.find(state->nextToQueue)) {
        std::optional<SharedContent> ready = std::move(next->second);
        // Removed and counted before changed() is emitted, because a slot may call back into the
        // inbox. For the same reason the loop looks the next ticket up afresh instead of keeping
        // an iterator.
        state->finished.erase(next);
        ++state->nextToQueue;
        if (!ready || state->disposed)
            continue;
        state->queue.append(std::move(*ready));
        // Checked for each item, since a slot may have deleted the inbox during the previous
        // signal.
        if (state->owner)
            Q_EMIT state->owner->changed();
    }
}

QCoro::Task<std::optional<SharedContent>> ShareInbox::takeItem(std::shared_ptr<State> state)
{
    std::optional<SharedContent> item;
    try {
        const MethodChannel channel = state->channel;
        const EncodableValue answer = co_await channel.invokeMethod(QStringLiteral("take"));
        if (answer.isNull())
            co_return std::nullopt;
        if (!answer.isMap())
            malformed(QStringLiteral("the answer is not a map"));
        const auto text = answer.find(QStringLiteral("text"));
        const auto paths = answer.find(QStringLiteral("paths"));
        if (text && !text->isNull() && !text->isString())
            malformed(QStringLiteral("\"text\" is not a text"));
        // Stays empty when "paths" is missing or null, which differs from an empty list: the
        // former passes the whole answer to fromNative(), the latter goes to fromPaths().
        std::optional<QStringList> pathList;
        if (paths && !paths->isNull()) {
            if (!paths->isList())
                malformed(QStringLiteral("\"paths\" is not a list"));
            QStringList list;
            for (const EncodableValue& path : paths->toList()) {
                if (!path.isString())
                    malformed(QStringLiteral("a path is not a text"));
                list.append(path.toString());
            }
            pathList = std::move(list);
        }
        // Text wins when both are present, though malformed paths have already been rejected
        // above.
        if (text && text->isString()) {
            item = SharedContent::ofText(text->toString());
        } else if (!pathList) {
            item = SharedContent::ofSelection(TransferPicker::fromNative(answer.toVariant().toMap()));
        } else {
            TransferSelection selection = co_await TransferPicker::fromPaths(*pathList);
            item = SharedContent::ofSelection(std::move(selection));
        }
    } catch (const MissingHandlerException&) {
        // The native side offers nothing here.
        co_return std::nullopt;
    } catch (const MethodNotImplementedException&) {
        co_return std::nullopt;
    } catch (...) {
        // Failures become items, so they keep their place in the order and reach whoever drains
        // the queue.
        item = SharedContent::ofError(failureOf(std::current_exception()));
    }
    co_return item;
}

} // namespace tandelo
