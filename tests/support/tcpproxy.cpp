// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "tcpproxy.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <list>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char *what)
{
    // Reads errno, so it must be called right after the system call that failed.
    throw std::runtime_error(std::string("test proxy: ") + what + ": " + std::strerror(errno));
}

quint32 bigEndian32(const char *bytes)
{
    quint32 value;
    // memcpy avoids an unaligned read; ntohl turns the network byte order into host order.
    std::memcpy(&value, bytes, 4);
    return ntohl(value);
}

bool sendAll(int socket, const char *data, qsizetype size)
{
    while (size > 0) {
        // MSG_NOSIGNAL makes a closed peer an error instead of a SIGPIPE that would end the whole
        // test program; partial sends loop until everything is gone.
        const ssize_t sent = send(socket, data, std::size_t(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// One connection through the path: the store's side, the server's side,
// and what each has sent that does not yet make a whole message.
struct Pair {
    int client = -1;
    int server = -1;
    QByteArray fromClient, fromServer;
    bool started = false; // the untyped start-up message has passed
    int backend = 0;      // the server process, from its key data
    // Set by DropCommitAnswer: the server's messages are dropped from then on, and the pair closes
    // at the next ReadyForQuery.
    bool swallowing = false;
    // Closed pairs stay in the list until the end of the poll pass and are removed there.
    bool closed = false;

    void close()
    {
        ::close(client);
        ::close(server);
        closed = true;
    }
};

// A whole message at the front of the buffer: its length with the type
// byte, or 0 while it is not all there.
qsizetype wholeMessage(const QByteArray &buffer, bool typed)
{
    // A typed message has a type byte and then a length that counts itself but not the type byte;
    // the start-up message has only the length, for example ReadyForQuery, Z with length 5, is
    // whole at 6 bytes.
    const qsizetype header = typed ? 5 : 4;
    if (buffer.size() < header)
        return 0;
    const qsizetype size = qsizetype(bigEndian32(buffer.constData() + header - 4)) + (typed ? 1 : 0);
    return buffer.size() >= size ? size : 0;
}

// The statement text of a simple query or a Parse message.
QByteArray statementOf(const QByteArray &message)
{
    if (message.startsWith('Q'))
        return QByteArray(message.constData() + 5);
    if (message.startsWith('P')) {
        // A Parse message holds the statement's NUL-terminated name first, then the query text.
        const char *name = message.constData() + 5;
        return QByteArray(name + std::strlen(name) + 1);
    }
    return {};
}

} // namespace

TcpProxy::TcpProxy(const QString &socketDirectory, int port)
    : m_serverSocket(QFile::encodeName(socketDirectory) + "/.s.PGSQL." + QByteArray::number(port))
{
    // Binding port 0 lets the kernel choose a free loopback port, which getsockname then reads
    // back into m_port.
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(m_listener, 16) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || pipe2(m_wake, O_CLOEXEC) != 0)
        fail("cannot listen on the loopback");
    m_port = ntohs(address.sin_port);
    // The thread starts last, once the listener, the wake pipe and the port are all in place.
    m_thread = std::thread([this] { serve(); });
}

TcpProxy::~TcpProxy()
{
    ::write(m_wake[1], "x", 1);
    m_thread.join();
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void TcpProxy::arm(Fault fault, const QByteArray &statement, int skip)
{
    // The mutex is needed because serve reads and consumes these on its own thread; m_skip counts
    // matching statements let through before the fault strikes.
    const std::lock_guard lock(m_mutex);
    m_fault = fault;
    m_statement = statement;
    m_skip = skip;
    m_struck = false;
}

QString TcpProxy::connectionString(const QString &database, const QString &role) const
{
    // With SSL and GSS encryption off, libpq sends no encryption request first, so the one untyped
    // message the proxy expects is the start-up message.
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 sslmode=disable gssencmode=disable")
        .arg(m_port)
        .arg(database, role);
}

void TcpProxy::serve()
{
    std::list<Pair> pairs;
    // What the store sent: passed on, or the armed fault done to it.
    const auto fromClient = [this](Pair &pair, const QByteArray &message) {
        Fault fault = Fault::None;
        // The start-up message is never matched. After that, only matching statements count down
        // m_skip: with skip 1 the first match takes it to 0 and passes, the second strikes, and
        // the fault is cleared so it strikes once.
        if (pair.started) {
            const std::lock_guard lock(m_mutex);
            const QByteArray statement = statementOf(message);
            if (m_fault != Fault::None && !statement.isEmpty() && statement.contains(m_statement)
                && m_skip-- == 0)
                fault = std::exchange(m_fault, Fault::None);
        }
        pair.started = true;
        if (fault != Fault::None)
            m_struck = true;
        switch (fault) {
        // Both sockets close before the message goes on, so the server never sees the statement.
        case Fault::DropCommit:
            pair.close();
            return;
        case Fault::DropCommitAnswer:
            // The statement reaches the server, but its answers never reach the store.
            pair.swallowing = true;
            break;
        case Fault::StopServer:
            // Uses the process ID from BackendKeyData; the statement is still forwarded, to a
            // backend that is now stopped.
            kill(pair.backend, SIGSTOP);
            m_stopped = pair.backend;
            break;
        case Fault::None:
            break;
        }
        if (!sendAll(pair.server, message.constData(), message.size()))
            pair.close();
    };
    // What the server sent: passed on, unless its answer is being dropped,
    // in which case the path breaks once the server is done with it.
    const auto fromServer = [](Pair &pair, const QByteArray &message) {
        // BackendKeyData carries the server process ID right after its 5-byte header.
        if (message.startsWith('K') && message.size() >= 9)
            pair.backend = int(bigEndian32(message.constData() + 5));
        if (pair.swallowing) {
            if (message.startsWith('Z'))
                pair.close();
            return;
        }
        if (!sendAll(pair.client, message.constData(), message.size()))
            pair.close();
    };

    for (;;) {
        // Rebuilt on every pass: entry 0 is the wake pipe, 1 the listener, then client and server
        // for each pair, in the list order the walk below follows with at.
        std::vector<pollfd> waits{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        for (const Pair &pair : pairs) {
            waits.push_back({pair.client, POLLIN, 0});
            waits.push_back({pair.server, POLLIN, 0});
        }
        // A failed poll, for instance one interrupted by a signal, just waits again.
        if (poll(waits.data(), waits.size(), -1) < 0)
            continue;
        if (waits[0].revents)
            break;
        std::size_t at = 2;
        for (Pair &pair : pairs) {
            const short clientReady = waits[at++].revents;
            const short serverReady = waits[at++].revents;
            char buffer[8192];
            if (clientReady && !pair.closed) {
                const ssize_t got = recv(pair.client, buffer, sizeof buffer, 0);
                // An end of stream or an error closes both sides; any partial message still
                // buffered is dropped.
                if (got <= 0)
                    pair.close();
                else
                    pair.fromClient.append(buffer, got);
                while (!pair.closed) {
                    // The client's messages are untyped only until the start-up message has
                    // passed.
                    const qsizetype size = wholeMessage(pair.fromClient, pair.started);
                    if (size == 0)
                        break;
                    const QByteArray message = pair.fromClient.left(size);
                    pair.fromClient.remove(0, size);
                    fromClient(pair, message);
                }
            }
            if (serverReady && !pair.closed) {
                const ssize_t got = recv(pair.server, buffer, sizeof buffer, 0);
                if (got <= 0)
                    pair.close();
                else
                    pair.fromServer.append(buffer, got);
                while (!pair.closed) {
                    const qsizetype size = wholeMessage(pair.fromServer, true);
                    if (size == 0)
                        break;
                    const QByteArray message = pair.fromServer.left(size);
                    pair.fromServer.remove(0, size);
                    fromServer(pair, message);
                }
            }
        }
        // Taken after the others are served: waits holds no entry for it yet.
        if (waits[1].revents & POLLIN) {
            Pair pair;
            // Each accepted connection gets its own connection to the server's Unix socket, so
            // each store session has a backend of its own.
            pair.client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            pair.server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Copying at most one byte less than the field leaves the zeroed last byte as the
            // terminator.
            std::strncpy(address.sun_path, m_serverSocket.constData(), sizeof address.sun_path - 1);
            if (pair.client >= 0
                && ::connect(pair.server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
                pairs.push_back(pair);
            else
                pair.close();
        }
        // Removal waits until here so the pairs kept their places in waits during the pass.
        pairs.remove_if([](const Pair &pair) { return pair.closed; });
    }
    // Pairs still open when the wake byte arrives are closed before the thread ends.
    for (Pair &pair : pairs)
        pair.close();
}
