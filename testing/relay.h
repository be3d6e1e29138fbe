#pragma once

// A loopback TCP relay for tests and benchmarks of connections that end mid-transfer.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace tandelo::testing {

// A loopback relay between sender and receiver that counts what the sender sends through it.
// Its first connection can be cut after a number of bytes, or stalled there (it stops reading,
// so the sender meets TCP back-pressure mid-transfer until it gives up the connection).
// Modes of the first connection after `after` bytes:
// - cut: both sides reset;
// - stall: nothing more is read from the sender; the receiver's answers still pass;
// - halfOpen: nothing passes either way and both sockets stay open (a link that went dead);
// - resetSender: the sender's side is reset, the receiver's side stays open and silent.
class Relay : public QObject {
public:
    enum class Mode { cut, stall, halfOpen, resetSender };

    Relay(int target, qint64 after, Mode mode = Mode::cut) : target_(target), after_(after), mode_(mode)
    {
        clock.start();
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* in = server_.nextPendingConnection())
                bridge(in);
        });
    }
    // The bridged sockets go first and quietly: destroyed with the QObject base, they would
    // report their close to a relay whose members are gone.
    ~Relay() override
    {
        for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
            QObject::disconnect(socket, nullptr, nullptr, nullptr);
            socket->abort();
            delete socket;
        }
    }
    int port() const { return server_.serverPort(); }
    // Later connections go to another port: the device that was behind the relay has gone, and
    // another one took its address.
    void retarget(int target) { target_ = target; }
    // A stalled first connection forwards again, from what the sender has queued meanwhile.
    void release()
    {
        released_ = true;
        if (first_)
            QMetaObject::invokeMethod(first_, "readyRead");
    }
    QList<qint64> forwarded; // sender to receiver, per connection
    // When the first connection stopped forwarding (invalid before), and when the first byte of
    // the sender's data after that reached the relay on a later connection beyond `quiet` bytes.
    QElapsedTimer clock;
    qint64 cutAt = -1;
    qint64 resumedAt = -1;
    qint64 quiet = 16 * 1024; // handshake and offer of a later connection
    // Whether the first connection has passed on all it may (a stalled relay then holds it).
    bool reachedLimit() const { return !forwarded.isEmpty() && after_ >= 0 && forwarded[0] >= after_; }

private:
    void bridge(QTcpSocket* in)
    {
        auto* out = new QTcpSocket(this);
        in->setParent(this);
        in->setReadBufferSize(64 * 1024);
        const qsizetype index = forwarded.size();
        forwarded.append(0);
        if (index == 0)
            first_ = in;
        out->connectToHost(QHostAddress::LocalHost, quint16(target_));
        QObject::connect(in, &QTcpSocket::readyRead, this, [this, in, out, index] {
            const bool limited = index == 0 && after_ >= 0 && !released_;
            if (limited && forwarded[index] >= after_)
                return; // stalled
            QByteArray data = in->read(limited ? after_ - forwarded[index] : in->bytesAvailable());
            forwarded[index] += data.size();
            out->write(data);
            if (index > 0 && cutAt >= 0 && resumedAt < 0 && forwarded[index] > quiet)
                resumedAt = clock.elapsed();
            if (limited && forwarded[index] >= after_) {
                cutAt = clock.elapsed();
                out->flush();
                if (mode_ == Mode::cut) {
                    in->abort();
                    out->abort();
                } else if (mode_ == Mode::resetSender) {
                    dead_ = true;
                    in->abort();
                } else if (mode_ == Mode::halfOpen) {
                    dead_ = true;
                }
            }
        });
        QObject::connect(out, &QTcpSocket::readyRead, this, [this, in, out, index] {
            if (index == 0 && dead_) {
                out->readAll(); // a dead link delivers nothing
                return;
            }
            in->write(out->readAll());
        });
        // A dead link carries no close either: its sockets stay open until the relay goes.
        // In the relay's context: its sockets close as it is destroyed, when it is a relay no more.
        QObject::connect(in, &QTcpSocket::disconnected, this, [this, out, index] {
            if (!(index == 0 && dead_))
                out->disconnectFromHost();
        });
        QObject::connect(out, &QTcpSocket::disconnected, this, [this, in, index] {
            if (!(index == 0 && dead_))
                in->disconnectFromHost();
        });
    }

    QTcpServer server_;
    int target_;
    qint64 after_;
    Mode mode_;
    bool dead_ = false;
    bool released_ = false;
    QPointer<QTcpSocket> first_;
};

} // namespace tandelo::testing
