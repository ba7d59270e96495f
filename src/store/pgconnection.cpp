// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "pgconnection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <libpq-fe.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/stat.h>

void PgResultClearer::operator()(pg_result *result) const
{
    PQclear(result);
}

void PgConnection::Closer::operator()(pg_conn *connection) const
{
    PQfinish(connection);
}

namespace {

void ignoreNotice(void *, const char *) {}

// How long a connection attempt may take when the connection string does not
// say: a server that is down must not hold up the window for long.
constexpr const char *kDefaultConnectTimeout = "3";

using Clock = std::chrono::steady_clock;

int secondsOf(int ms)
{
    return (ms + 999) / 1000;
}

// The session is over: the connection broke, or the server ended it (an
// administrator's command, a shutdown), whatever PQstatus says yet.
bool endsSession(const pg_result *result)
{
    if (!result)
        return true;
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char *severity = PQresultErrorField(result, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (state && std::strncmp(state, "08", 2) == 0)
        return true;
    return severity && (std::strcmp(severity, "FATAL") == 0 || std::strcmp(severity, "PANIC") == 0);
}

bool failed(const pg_result *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

// libpq prints its warning about a password file that others may read on
// the standard error, where nobody who starts the utility from a menu sees
// it, and then ignores the file: the failure that follows ("no password
// supplied") needs that warning beside it.
QString passwordFileProblem(pg_conn *connection)
{
    QByteArray path;
    if (PQconninfoOption *options = PQconninfo(connection)) {
        for (const PQconninfoOption *option = options; option->keyword; ++option) {
            if (std::strcmp(option->keyword, "passfile") == 0 && option->val)
                path = option->val;
        }
        PQconninfoFree(options);
    }
    if (path.isEmpty())
        path = qEnvironmentVariableIsSet("PGPASSFILE")
            ? qgetenv("PGPASSFILE")
            : QFile::encodeName(QDir::home().filePath(QStringLiteral(".pgpass")));
    struct stat status {};
    if (stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return {};
    //: %1 is the password file's path
    return QCoreApplication::translate(
               "RecordSet", "the password file %1 was not read, as others may read it: its "
                            "permissions should be u=rw (0600) or less")
        .arg(QFile::decodeName(path));
}

// Asks the server to cancel what the session runs, without waiting for it:
// a server that does not answer may not take the request at once either,
// and the window must not wait for it. A stopped server process finds the
// request when it runs again, so a change it was making does not commit
// after the utility gave it up.
void cancelWithoutWaiting(pg_conn *connection)
{
    PGcancel *cancel = PQgetCancel(connection);
    if (!cancel)
        return;
    std::thread([cancel] {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    }).detach();
}

// The connection string's hosts with the one that stopped answering moved
// last, as "host", "hostaddr" and "port" values; empty when the string
// names one host or not that one.
std::vector<std::pair<const char *, QByteArray>> unansweringLast(const QByteArray &text, const QByteArray &host,
                                                                 const QByteArray &port)
{
    std::vector<std::pair<const char *, QByteArray>> lists;
    PQconninfoOption *options = PQconninfoParse(text.constData(), nullptr);
    if (!options)
        return lists;
    QByteArray hosts, addresses, ports;
    for (const PQconninfoOption *option = options; option->keyword; ++option) {
        const QByteArray value = option->val ? QByteArray(option->val) : QByteArray();
        if (std::strcmp(option->keyword, "host") == 0)
            hosts = value;
        else if (std::strcmp(option->keyword, "hostaddr") == 0)
            addresses = value;
        else if (std::strcmp(option->keyword, "port") == 0)
            ports = value;
    }
    PQconninfoFree(options);
    QList<QByteArray> hostList = hosts.split(','), addressList = addresses.split(','), portList = ports.split(',');
    const auto count = hostList.size();
    if (hosts.isEmpty() || count < 2)
        return lists;
    const bool portEach = portList.size() == count;
    qsizetype at = -1;
    for (qsizetype i = 0; i < count && at < 0; ++i) {
        if (hostList[i] == host && (!portEach || portList[i] == port))
            at = i;
    }
    if (at < 0)
        return lists;
    const auto toEnd = [at](QList<QByteArray> &list) { list.append(list.takeAt(at)); };
    toEnd(hostList);
    lists.emplace_back("host", hostList.join(','));
    if (addressList.size() == count) {
        toEnd(addressList);
        lists.emplace_back("hostaddr", addressList.join(','));
    }
    if (portEach) {
        toEnd(portList);
        lists.emplace_back("port", portList.join(','));
    }
    return lists;
}

bool namesSeveralHosts(pg_conn *connection)
{
    bool several = false;
    if (PQconninfoOption *options = PQconninfo(connection)) {
        for (const PQconninfoOption *option = options; option->keyword; ++option) {
            if (std::strcmp(option->keyword, "host") == 0 && option->val)
                several = std::strchr(option->val, ',') != nullptr;
        }
        PQconninfoFree(options);
    }
    return several;
}

} // namespace

PgConnection::PgConnection(ConnectionString &connectionString, PgBounds bounds)
    : m_connectionString(connectionString), m_bounds(bounds),
      // Our own numbers, not data: the statement is the same for every transaction.
      m_setBounds("SELECT set_config('lock_timeout', '" + QByteArray::number(bounds.lockTimeoutMs)
                  + "', true), set_config('statement_timeout', '" + QByteArray::number(bounds.statementTimeoutMs)
                  + "', true)")
{
    startRun();
}

PgConnection::~PgConnection() = default;

void PgConnection::startRun()
{
    m_runEnds = Clock::now() + std::chrono::milliseconds(m_bounds.runTimeoutMs);
}

QString PgConnection::hideSecrets(QString text) const
{
    return HideSecrets(std::move(text), m_connectionString.secrets);
}

void PgConnection::drop()
{
    m_connection.reset();
}

bool PgConnection::idle() const
{
    return m_connection && PQstatus(m_connection.get()) == CONNECTION_OK
        && PQtransactionStatus(m_connection.get()) == PQTRANS_IDLE;
}

int PgConnection::serverVersion() const
{
    return m_connection ? PQserverVersion(m_connection.get()) : 0;
}

bool PgConnection::open()
{
    if (m_connection && PQstatus(m_connection.get()) != CONNECTION_OK)
        drop();
    return m_connection || connect();
}

bool PgConnection::connect()
{
    drop();
    if (Clock::now() >= m_runEnds) {
        //: %1 is a number of seconds
        m_reason = QCoreApplication::translate("RecordSet", "the server did not answer within %1 s")
                       .arg(secondsOf(m_bounds.runTimeoutMs));
        return false;
    }
    // Later values win over earlier ones, so the connection string's own
    // settings win over our defaults, and our encoding over its. Over TCP a
    // peer that stops answering is noticed by the keepalives within seconds,
    // and data it does not acknowledge breaks the connection after the
    // answer bound; libpq ignores both on a Unix socket. A host that stopped
    // answering is tried after the others the string names, so a failover's
    // new primary is reached within the run's time.
    const QByteArray userTimeout = QByteArray::number(m_bounds.answerTimeoutMs);
    std::vector<const char *> keywords{"connect_timeout", "keepalives", "keepalives_idle",
                                       "keepalives_interval", "keepalives_count", "tcp_user_timeout",
                                       "fallback_application_name", "dbname", "client_encoding"};
    std::vector<const char *> values{kDefaultConnectTimeout, "1", "5", "2", "2", userTimeout.constData(),
                                     "varnel", m_connectionString.text.constData(), "UTF8"};
    const auto reordered = unansweringLast(m_connectionString.text, m_unansweringHost, m_unansweringPort);
    for (const auto &[keyword, value] : reordered) {
        keywords.push_back(keyword);
        values.push_back(value.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    m_connection.reset(PQconnectdbParams(keywords.data(), values.data(), 1));
    ++m_generation;
    if (!m_connection) {
        m_reason = QCoreApplication::translate("RecordSet", "out of memory");
        return false;
    }
    // The program writes no log: what the server says unasked (the notice
    // that it ends the session, say) is not printed.
    PQsetNoticeProcessor(m_connection.get(), ignoreNotice, nullptr);
    const bool connected = PQstatus(m_connection.get()) == CONNECTION_OK;
    // libpq names the last host it tried; when none of several answered,
    // the connection string's own list says where the store is.
    const QString host = QString::fromUtf8(PQhost(m_connection.get()));
    m_location = host.isEmpty() || (!connected && namesSeveralHosts(m_connection.get()))
        ? StoreLocation{}
        : ServerLocation(host, QString::fromUtf8(PQport(m_connection.get())),
                         QString::fromUtf8(PQdb(m_connection.get())), {});
    // A password that libpq found in ~/.pgpass or the service file must not
    // show in a message either.
    const QByteArray password = PQpass(m_connection.get());
    std::vector<QByteArray> &secrets = m_connectionString.secrets;
    if (!password.isEmpty() && std::find(secrets.begin(), secrets.end(), password) == secrets.end())
        secrets.push_back(password);
    if (!connected) {
        QStringList words{hideSecrets(LibpqWords(PQerrorMessage(m_connection.get())))};
        const QString passwordFile = passwordFileProblem(m_connection.get());
        if (!passwordFile.isEmpty())
            words << passwordFile;
        m_reason = words.join(u'\n');
        drop();
        return false;
    }
    m_unansweringHost.clear();
    m_unansweringPort.clear();
    // Statements are sent and awaited against the deadline, never blocking.
    PQsetnonblocking(m_connection.get(), 1);
    return true;
}

PgResult PgConnection::exec(const char *sql)
{
    if (idle())
        return pipelined(sql, 0, nullptr, false);
    return run([sql](pg_conn *connection) { return PQsendQuery(connection, sql); }, false);
}

PgResult PgConnection::execParams(const char *sql, int count, const char *const *values)
{
    if (idle())
        return pipelined(sql, count, values, false);
    return run(
        [&](pg_conn *connection) {
            return PQsendQueryParams(connection, sql, count, nullptr, values, nullptr, nullptr, 0);
        },
        false);
}

PgResult PgConnection::begin(const char *sql)
{
    return pipelined(sql, 0, nullptr, true);
}

PgResult PgConnection::commit()
{
    return run([](pg_conn *connection) { return PQsendQuery(connection, "COMMIT"); }, true);
}

PgResult PgConnection::pipelined(const char *sql, int count, const char *const *values, bool boundsAfter)
{
    // A statement outside a transaction and the bounds, both unnamed, go in
    // one round trip that the server runs as one transaction: the bounds
    // hold for the statement and end with it. A BEGIN takes them after it,
    // for the whole transaction it opens.
    const auto sendBounds = [this](pg_conn *connection) {
        return PQsendQueryParams(connection, m_setBounds.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    };
    const auto sendStatement = [&](pg_conn *connection) {
        return PQsendQueryParams(connection, sql, count, nullptr, values, nullptr, nullptr, 0);
    };
    return run(
        [&](pg_conn *connection) {
            if (!PQenterPipelineMode(connection))
                return 0;
            const int sent = boundsAfter ? sendStatement(connection) && sendBounds(connection)
                                         : sendBounds(connection) && sendStatement(connection);
            return int(sent && PQpipelineSync(connection));
        },
        !boundsAfter, boundsAfter ? 0 : 1);
}

template <typename Send>
PgResult PgConnection::run(Send send, bool mayCommit, int answerIndex)
{
    m_outcome = PgOutcome::Done;
    m_reason.clear();
    pg_conn *connection = m_connection.get();
    if (!connection) {
        m_outcome = PgOutcome::Lost;
        m_reason = QCoreApplication::translate("RecordSet", "the connection to the server was lost");
        return nullptr;
    }
    const Clock::time_point now = Clock::now();
    const Clock::time_point until = std::min(now + std::chrono::milliseconds(m_bounds.answerTimeoutMs), m_runEnds);
    if (until <= now) {
        // The run's time is spent: nothing more is sent, and the session,
        // which owes no answer, stays.
        m_outcome = PgOutcome::Failed;
        //: %1 is a number of seconds
        m_reason = QCoreApplication::translate("RecordSet", "the server did not answer within %1 s")
                       .arg(secondsOf(m_bounds.runTimeoutMs));
        return nullptr;
    }
    // Waits until the socket is ready for the events, or the deadline
    // passes (false). libpq's own waits have no deadline, so every wait of a
    // statement is this one.
    const auto waitFor = [&](short events) {
        for (;;) {
            pollfd wait{PQsocket(connection), events, 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return false;
            const int ready = poll(&wait, 1, int(left));
            if (ready > 0 || (ready < 0 && errno != EINTR))
                return true;
        }
    };
    // The same steps and system calls as libpq's own blocking calls (send,
    // wait, read), so the deadline costs a save next to nothing. In a
    // pipeline, each statement's results end with a null and the whole with
    // the sync; the answer is the statement's result, or the first failure.
    const bool pipeline = answerIndex >= 0;
    PgResult answer;
    PgResult failure;
    int index = 0;
    bool answered = false;
    if (send(connection)) {
        int flushed;
        while ((flushed = PQflush(connection)) == 1) {
            if (!waitFor(POLLIN | POLLOUT))
                break;
            // The server may answer before it has read everything: what it
            // sends is taken in, or neither side would move.
            if (!PQconsumeInput(connection)) {
                flushed = -1;
                break;
            }
        }
        answered = flushed < 0; // a broken connection answers at once
        while (flushed == 0) {
            if (PQisBusy(connection)) {
                if (!waitFor(POLLIN))
                    break;
                if (!PQconsumeInput(connection)) {
                    answered = true; // broken: its error is gathered below
                    break;
                }
                continue;
            }
            PGresult *next = PQgetResult(connection);
            if (!next) {
                if (pipeline && PQstatus(connection) == CONNECTION_OK) {
                    ++index; // the next statement's results follow
                    continue;
                }
                answered = true;
                break;
            }
            PgResult result(next);
            const ExecStatusType status = PQresultStatus(next);
            if (status == PGRES_PIPELINE_SYNC) {
                answered = true;
                break;
            }
            if (status != PGRES_PIPELINE_ABORTED && failed(next) && !failure)
                failure = std::move(result);
            else if (!pipeline || index == answerIndex)
                answer = std::move(result);
        }
        if (!answered) {
            // The server does not answer: what it runs is cancelled and the
            // session dropped, never waited for longer; the next connection
            // tries this host last.
            m_unansweringHost = PQhost(connection);
            m_unansweringPort = PQport(connection);
            cancelWithoutWaiting(connection);
            drop();
            m_outcome = PgOutcome::NoAnswer;
            //: %1 is a number of seconds
            m_reason = QCoreApplication::translate(
                           "RecordSet", "the server did not answer within %1 s, so the step was given "
                                        "up; whether the server still carries it out is not known")
                           .arg(secondsOf(until == m_runEnds ? m_bounds.runTimeoutMs
                                                             : m_bounds.answerTimeoutMs));
            return nullptr;
        }
    }
    if (PQstatus(connection) == CONNECTION_BAD) {
        // libpq answers at once on a broken connection: an error result, then none.
        while (PGresult *next = PQgetResult(connection)) {
            if (!failure && failed(next))
                failure.reset(next);
            else
                PQclear(next);
        }
    } else if (pipeline && !PQexitPipelineMode(connection)) {
        // Results the server still owes: the session is no use for the next step.
        drop();
    }
    if (!failure && answer)
        return answer;
    if (!failure)
        failure = std::move(answer);
    const char *primary = failure ? PQresultErrorField(failure.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    m_reason = hideSecrets(LibpqWords(primary ? primary : PQerrorMessage(connection)));
    m_outcome = PgOutcome::Failed;
    if (!m_connection || PQstatus(connection) == CONNECTION_BAD || endsSession(failure.get())) {
        m_outcome = mayCommit ? PgOutcome::InDoubt : PgOutcome::Lost;
        drop();
    }
    return failure;
}

PgTransaction::PgTransaction(PgConnection &connection, PgBehaviour behaviour)
    : m_connection(connection), m_generation(connection.generation()), m_behaviour(behaviour),
      m_began(connection.begin(behaviour == PgBehaviour::ReadingSnapshot
                                   ? "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"
                                   : "BEGIN"))
{
}

PgTransaction::~PgTransaction()
{
    if (!alive() || PQtransactionStatus(m_connection.get()) == PQTRANS_IDLE)
        return;
    // A transaction left open would keep its locks against the other
    // programs until the next save: when the ROLLBACK cannot be sent or
    // fails (the run's time is spent, say), closing the connection makes
    // the server roll it back.
    const PgResult rolledBack = m_connection.exec("ROLLBACK");
    if (PQresultStatus(rolledBack.get()) != PGRES_COMMAND_OK)
        m_connection.drop();
}

bool PgTransaction::alive() const
{
    return hasBegun() && m_connection.generation() == m_generation && m_connection.get()
        && PQstatus(m_connection.get()) == CONNECTION_OK;
}

bool PgTransaction::hasBegun() const
{
    return PQresultStatus(m_began.get()) == PGRES_COMMAND_OK;
}

PgResult PgTransaction::commit()
{
    return m_connection.commit();
}
