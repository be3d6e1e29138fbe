#pragma once

// A connected TCP pair on 127.0.0.1 for the tests of what reads and waits on a socket.

#include "testing/async.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

namespace tandelo::testing {

// `client` is the socket under test; `peer` is the other end.
struct SocketPair {
    QTcpServer server;
    QTcpSocket client;
    QTcpSocket* peer = nullptr;

    SocketPair()
    {
        server.listen(QHostAddress::LocalHost, 0);
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        waitUntil([&] { return client.state() == QAbstractSocket::ConnectedState && server.hasPendingConnections(); },
                  std::chrono::milliseconds(5000));
        peer = server.nextPendingConnection();
    }
};

} // namespace tandelo::testing
