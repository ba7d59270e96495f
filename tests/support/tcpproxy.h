// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// A network path between the store and a test server that the test can
// break at a chosen message: it listens on a free loopback port, relays
// each connection to the server's Unix socket, and reads the messages of
// both sides as they pass.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class TcpProxy {
public:
    // What the path does to the next message from the store that the fault names.
    enum class Fault {
        None,
        DropCommit,       // a COMMIT never reaches the server; the path breaks
        DropCommitAnswer, // the server gets a COMMIT, its answer never comes back; the path breaks
        StopServer,       // the server process of the session is stopped (SIGSTOP) before it gets the message
    };

    TcpProxy(const QString &socketDirectory, int port);
    ~TcpProxy();
    TcpProxy(const TcpProxy &) = delete;
    TcpProxy &operator=(const TcpProxy &) = delete;

    // Arms the fault for the first message from the store whose statement
    // text contains the given words (a simple query, or a statement parsed),
    // after passing over as many such messages as skip says.
    void arm(Fault fault, const QByteArray &statement = "COMMIT", int skip = 0);
    // The fault struck since it was armed.
    bool struck() const { return m_struck; }
    // The server process stopped by StopServer, or 0.
    int stoppedProcess() const { return m_stopped; }

    // key=value form through the proxy.
    QString connectionString(const QString &database, const QString &role) const;

private:
    void serve();

    QByteArray m_serverSocket;
    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::mutex m_mutex;
    Fault m_fault = Fault::None;
    QByteArray m_statement;
    int m_skip = 0;
    std::atomic<bool> m_struck{false};
    std::atomic<int> m_stopped{0};
    std::thread m_thread;
};
