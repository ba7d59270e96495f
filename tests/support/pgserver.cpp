// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "pgserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <libpq-fe.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every setup failure in this file ends here as a std::runtime_error with a common prefix, so
// callers such as TestServer can catch it and keep its text.
[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error("test server: " + reason.toStdString());
}

// The newest server binaries that Debian installs, unless VARNEL_PG_BINDIR
// names others.
QString serverBinaries()
{
    // A folder named in the variable is returned as given, without checking that it holds a
    // postgres binary.
    const QString chosen = qEnvironmentVariable("VARNEL_PG_BINDIR");
    if (!chosen.isEmpty())
        return chosen;
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    int best = 0;
    // Folder names are compared as integers, so "16" beats "9". A name that is no number gives 0
    // and is never chosen, and neither is a folder without bin/postgres. Example: entries 13, 15
    // and 16, where 16 lacks the binary, give 15.
    for (const QString &entry : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.toInt() > best && QFile::exists(versions.filePath(entry + "/bin/postgres")))
            best = entry.toInt();
    }
    // best stays 0 when the folder is missing or empty, or when no entry holds the binary.
    if (best == 0)
        fail("no server binaries under /usr/lib/postgresql (the package postgresql-15 has them)");
    return versions.filePath(QString::number(best) + "/bin");
}

// Who runs the server: ourselves, or when we are root (whom initdb and the
// server refuse) the unprivileged account "postgres", or "nobody".
struct Account {
    // False when the process is not root; uid and gid only matter when it is true.
    bool switchTo = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

Account serverAccount()
{
    Account account;
    // Not root: the default Account, so children keep this process's own identity.
    if (geteuid() != 0)
        return account;
    // "postgres" is preferred; "nobody" is looked up only when it is absent.
    const passwd *entry = getpwnam("postgres");
    if (!entry)
        entry = getpwnam("nobody");
    if (!entry)
        fail("running as root, and there is neither a \"postgres\" nor a \"nobody\" account");
    account.switchTo = true;
    account.uid = entry->pw_uid;
    account.gid = entry->pw_gid;
    return account;
}

// Starts a program as the server's account, its output appended to a log.
// With dieWithUs, it gets SIGINT (the server's fast shutdown) should this
// process end without stopping it, so a crashed test leaves no server behind.
pid_t spawn(const QStringList &command, const QString &directory, const QString &log, bool dieWithUs)
{
    // Everything the child needs (argument bytes, paths, the parent's pid) is prepared before
    // fork, because the child may only make async-signal-safe calls, and allocating or encoding
    // strings is not among them.
    const Account account = serverAccount();
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(QFile::encodeName(argument));
    // argv points into the QByteArrays of arguments, so arguments must stay alive until execv.
    // Both live on this frame, which the child keeps until it execs.
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray logPath = QFile::encodeName(log);
    const QByteArray workPath = QFile::encodeName(directory);
    // Lets the child notice a parent that died before PR_SET_PDEATHSIG took effect: it would then
    // have another parent and gives up.
    const pid_t parent = getpid();

    const pid_t child = fork();
    if (child < 0)
        fail(QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    // The parent returns at once, and the caller must reap the child with waitpid.
    if (child > 0)
        return child;

    // Only async-signal-safe calls from here on.
    if (account.switchTo
        && (setgroups(0, nullptr) != 0 || setgid(account.gid) != 0 || setuid(account.uid) != 0))
        _exit(125);
    // This is set after the account switch because the kernel clears a process's parent-death
    // signal when its user or group IDs change.
    if (dieWithUs && (prctl(PR_SET_PDEATHSIG, SIGINT) != 0 || getppid() != parent))
        _exit(125);
    // Exit code 125 means the identity or death-signal setup failed, 126 a failed redirection or
    // chdir, and 127 a failed execv. The log is opened for appending, so restarts add to the same
    // server.log. O_CLOEXEC closes the original descriptors at exec, while their dup2 copies on 0,
    // 1 and 2 stay open.
    const int out = open(logPath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0
        || chdir(workPath.constData()) != 0)
        _exit(126);
    // execv does not search PATH, so argv[0] must be a full path, as every caller in this file
    // gives.
    execv(argv[0], argv.data());
    _exit(127);
}

// Returns at most the last 2000 bytes of a log for error messages. A log that cannot be opened is
// reported as such instead of failing.
QString tail(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log)");
    const QByteArray all = file.readAll();
    return QString::fromLocal8Bit(all.right(2000));
}

// Waits until the process just started (`name` says what it is) answers at
// the connection string; throws with the end of its log should it end
// first. False when it did not answer within timeoutMs.
bool answersWithin(const QByteArray &ping, pid_t &pid, const QString &name, const QString &log, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    // PQping is polled every 10 ms. If a WNOHANG waitpid reaps the child, pid is set to -1 before
    // throwing, so the caller's record, such as m_pid, no longer names a reaped process.
    while (PQping(ping.constData()) != PQPING_OK) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            fail(QStringLiteral("%1 ended at start (status %2):\n%3").arg(name).arg(status).arg(tail(log)));
        }
        // The exit check comes before the deadline check, so a process that dies near the deadline
        // is still reported as dead.
        if (waited.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The server's folder, made over to the account the server runs as.
void handToServer(const QTemporaryDir &dir)
{
    // The temporary folder may not have been created; this is checked before anything is written
    // into it.
    if (!dir.isValid())
        fail("no temporary folder: " + dir.errorString());
    const Account account = serverAccount();
    // Under root, initdb and the server run as the server account and must be able to create files
    // inside this folder.
    if (account.switchTo
        && chown(QFile::encodeName(dir.path()).constData(), account.uid, account.gid) != 0)
        fail("cannot hand the folder to the server's account");
}

// A port number of its own per test program; the socket lives in the
// program's own folder anyway, so a clash would do no harm.
int portForThisProcess()
{
    // getpid() % 20000 lies in 0..19999, so the port lies in 20000..39999. Example: pid 45123
    // gives port 25123, and a pooler would take 25124.
    return 20000 + int(getpid() % 20000);
}

} // namespace

PgServer::PgServer(QStringList settings) : m_binDir(serverBinaries()), m_settings(std::move(settings)),
    m_port(portForThisProcess())
{
    // The folder is handed over first, because initdb, run as the server account, writes both the
    // data folder and its log there.
    handToServer(m_dir);

    const QString log = m_dir.filePath("initdb.log");
    // Trust authentication for the postgres superuser lets the setup connect without a password.
    // --locale=C makes sorting independent of the environment, and --no-sync skips flushing to
    // disk.
    const pid_t initdb = spawn({m_binDir + "/initdb", "--pgdata=" + m_dir.filePath("data"),
                                "--username=postgres", "--auth=trust", "--encoding=UTF8",
                                "--locale=C", "--no-sync", "--no-instructions"},
                               m_dir.path(), log, true);
    int status = 0;
    waitpid(initdb, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("initdb failed (status %1):\n%2").arg(status).arg(tail(log)));

    // The password role must give its password; everyone else is trusted.
    QFile hba(m_dir.filePath("data/pg_hba.conf"));
    // Truncate replaces initdb's file, so only the three lines below hold. Rules are matched from
    // the top, so the password role's line must come before the catch-all trust line, or that role
    // would be trusted too.
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot write pg_hba.conf");
    hba.write(QStringLiteral("local all %1 scram-sha-256\nlocal all all trust\nlocal replication all trust\n")
                  .arg(kPasswordRole)
                  .toUtf8());
    hba.close();

    start();
    // If creating the roles fails, the server is stopped before rethrowing, because a constructor
    // that throws never runs the destructor.
    try {
        // Role names go into the SQL unquoted and the password inside single quotes, so the
        // constants must be plain identifiers and the password must contain no quote.
        PgSession(connectionString(QStringLiteral("postgres")))
            .exec(QStringLiteral("CREATE ROLE %1 LOGIN; CREATE ROLE %2 LOGIN; CREATE ROLE %3 LOGIN;"
                                 "CREATE ROLE %4 LOGIN PASSWORD '%5'")
                      .arg(kWriterRole, kReaderRole, kNoRightsRole, kPasswordRole,
                           kPasswordOfPasswordRole));
    } catch (...) {
        stop();
        throw;
    }
}

// The standby shares the primary's port. Each server's socket is in its own folder (-k), and
// listen_addresses is empty, so the two never meet on the port.
PgServer::PgServer(const PgServer &primary, Standby) : m_binDir(primary.m_binDir), m_settings(primary.m_settings),
    m_port(primary.m_port)
{
    handToServer(m_dir);
    // pg_basebackup copies the primary's data over its socket. --write-recovery-conf makes the
    // copy start as a standby that follows the primary, and --checkpoint=fast starts the copy
    // without waiting for a scheduled checkpoint.
    run({m_binDir + "/pg_basebackup", "--pgdata=" + m_dir.filePath("data"), "--write-recovery-conf",
         "--host=" + primary.socketDirectory(), "--port=" + QString::number(primary.port()),
         "--username=postgres", "--checkpoint=fast", "--no-sync"},
        QStringLiteral("pg_basebackup"));
    start();
}

std::unique_ptr<PgServer> PgServer::standbyOf(const PgServer &primary)
{
    return std::unique_ptr<PgServer>(new PgServer(primary, Standby{}));
}

// Runs a helper to completion as the server account, with its log named after `what`. A nonzero
// exit or a death by signal throws with the end of that log.
void PgServer::run(const QStringList &command, const QString &what)
{
    const QString log = m_dir.filePath(what + ".log");
    const pid_t child = spawn(command, m_dir.path(), log, true);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("%1 failed (status %2):\n%3").arg(what).arg(status).arg(tail(log)));
}

void PgServer::promote()
{
    // With --wait, pg_ctl returns only after promotion has completed, so the standby accepts
    // writes once this returns.
    run({m_binDir + "/pg_ctl", "promote", "--wait", "--pgdata=" + m_dir.filePath("data")},
        QStringLiteral("promote"));
}

// Lists the postmaster and then each process whose parent is the postmaster, found by scanning
// /proc. Grandchildren are not included, and the list is empty when the server is not running.
std::vector<pid_t> PgServer::processes() const
{
    std::vector<pid_t> pids;
    if (!running())
        return pids;
    pids.push_back(m_pid);
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(proc.filePath(entry + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so after its ')'.
        const QByteArray line = stat.readAll();
        // Skipping ") " leaves fields[0] as the state and fields[1] as the parent pid. Example:
        // "123 (postgres: x y) S 100 ..." gives "S" and "100".
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == m_pid)
            pids.push_back(pid);
    }
    return pids;
}

void PgServer::freeze()
{
    // The postmaster first, so it starts no child that would not be stopped.
    for (const pid_t pid : processes())
        kill(pid, SIGSTOP);
    // The second pass lists the processes again after the postmaster has stopped, which catches a
    // child it forked during the first pass. A second SIGSTOP to an already stopped process
    // changes nothing.
    for (const pid_t pid : processes())
        kill(pid, SIGSTOP);
}

void PgServer::thaw()
{
    for (const pid_t pid : processes())
        kill(pid, SIGCONT);
}

PgServer::~PgServer()
{
    try {
        // stop does nothing when the server is not running, so destroying the object after stop or
        // stopImmediately is fine.
        stop();
    } catch (const std::exception &) {
        // The folder goes anyway; a server that outlived SIGINT gets SIGKILL.
    }
}

void PgServer::start()
{
    // Does nothing while the server runs, which lets a test call start again after stop to restart
    // it.
    if (running())
        return;
    QStringList command = {m_binDir + "/postgres", "-D", m_dir.filePath("data"), "-k", m_dir.path(),
                           "-p", QString::number(m_port), "-c", "listen_addresses=",
                           "-c", "max_connections=40", "-c", "shared_buffers=16MB"};
    for (const QString &setting : m_settings)
        command << "-c" << setting;
    const QString log = m_dir.filePath("server.log");
    m_pid = spawn(command, m_dir.path(), log, true);

    const QByteArray ping = connectionString(QStringLiteral("postgres")).toUtf8();
    // If the server does not answer, it is stopped before throwing so no process stays behind.
    // m_pid is still set at that point, because answersWithin clears it only when the process has
    // ended.
    if (!answersWithin(ping, m_pid, QStringLiteral("the server"), log, 60000)) {
        stop();
        fail("the server did not accept connections within 60 s:\n" + tail(log));
    }
}

void PgServer::stop()
{
    halt(SIGINT);
}

void PgServer::stopImmediately()
{
    // SIGQUIT is the server's immediate shutdown, with no checkpoint, so the next start goes
    // through crash recovery.
    halt(SIGQUIT);
}

void PgServer::halt(int signal)
{
    if (!running())
        return;
    // A process halted by freeze cannot act on the shutdown signal, so it is resumed first. m_pid
    // is reset before signalling, so no later call targets this pid again, even if the wait below
    // throws.
    thaw();
    const pid_t pid = m_pid;
    m_pid = -1;
    kill(pid, signal);
    QElapsedTimer waited;
    waited.start();
    int status = 0;
    // Polls every 5 ms for up to 30 s. After that the server gets SIGKILL and a blocking waitpid,
    // so no zombie remains, and then the failure is thrown.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (waited.elapsed() > 30000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            fail("the server did not stop within 30 s");
        }
        QThread::msleep(5);
    }
}

QString PgServer::connectionString(const QString &database, const QString &role) const
{
    // libpq treats a host that begins with '/' as a socket folder. The two-argument arg() fills %3
    // and %4 in one pass, so a '%' inside the database name is not taken as a marker.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(m_dir.path())
        .arg(m_port)
        .arg(database, role);
}

QString PgServer::uri(const QString &database, const QString &role) const
{
    // Built by pieces: the percent-encoded folder would take arg()'s place markers.
    return QStringLiteral("postgresql://") + role + "@/" + database + "?host="
        + QString::fromLatin1(QUrl::toPercentEncoding(m_dir.path())) + "&port=" + QString::number(m_port);
}

// ---- a connection pooler ---------------------------------------------------------

PgBouncer::PgBouncer(const PgServer &server, const QString &poolMode, int poolSize) : m_port(server.port() + 1)
{
    // Checked before anything is written, as handToServer does for the server's folder.
    if (!m_dir.isValid())
        fail("no temporary folder: " + m_dir.errorString());
    const Account account = serverAccount();
    if (account.switchTo
        && chown(QFile::encodeName(m_dir.path()).constData(), account.uid, account.gid) != 0)
        fail("cannot hand the folder to the pooler's account");
    QFile users(m_dir.filePath("users.txt"));
    QFile ini(m_dir.filePath("pgbouncer.ini"));
    if (!users.open(QIODevice::WriteOnly) || !ini.open(QIODevice::WriteOnly))
        fail("cannot write the pooler's settings");
    // Each role is listed with an empty password; the password role is not among them.
    for (const QString &role : {QStringLiteral("postgres"), kWriterRole, kReaderRole, kNoRightsRole})
        users.write(QStringLiteral("\"%1\" \"\"\n").arg(role).toUtf8());
    users.close();
    // "* =" forwards any database name to the server's socket folder. The two-argument arg() fills
    // %4 in both places and %5 with the pool mode, and the last arg() fills %6.
    ini.write(QStringLiteral("[databases]\n* = host=%1 port=%2\n"
                             "[pgbouncer]\nlisten_addr =\nlisten_port = %3\nunix_socket_dir = %4\n"
                             "auth_type = trust\nauth_file = %4/users.txt\n"
                             "pool_mode = %5\ndefault_pool_size = %6\nmax_client_conn = 50\n")
                  .arg(server.socketDirectory())
                  .arg(server.port())
                  .arg(m_port)
                  .arg(m_dir.path(), poolMode)
                  .arg(poolSize)
                  .toUtf8());
    ini.close();
    // The files were created by this root process; they are handed to the account that pgbouncer
    // runs as.
    if (account.switchTo) {
        for (const char *name : {"users.txt", "pgbouncer.ini"})
            chown(QFile::encodeName(m_dir.filePath(QString::fromLatin1(name))).constData(), account.uid,
                  account.gid);
    }
    const QString log = m_dir.filePath("pgbouncer.log");
    m_pid = spawn({QStringLiteral("/usr/sbin/pgbouncer"), m_dir.filePath("pgbouncer.ini")}, m_dir.path(), log,
                  true);
    // The ping reaches the server through the pooler as postgres, so it answers only once both are
    // up.
    const QByteArray ping = connectionString(QStringLiteral("postgres"), QStringLiteral("postgres")).toUtf8();
    if (!answersWithin(ping, m_pid, QStringLiteral("pgbouncer"), log, 30000))
        fail("pgbouncer did not accept connections within 30 s:\n" + tail(log));
}

PgBouncer::~PgBouncer()
{
    // m_pid is -1 when answersWithin has already reaped an ended pooler.
    if (m_pid <= 0)
        return;
    // SIGTERM, then a blocking waitpid to reap the pooler.
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
}

QString PgBouncer::connectionString(const QString &database, const QString &role) const
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(m_dir.path()).arg(m_port).arg(database, role);
}

// One server per test program, created on first use with fsync and full page writes off, which
// gives up crash safety. A failed start is remembered, so every later call throws the same message
// at once instead of trying again.
PgServer &TestServer()
{
    static std::unique_ptr<PgServer> server;
    static QString failure;
    if (!server && failure.isEmpty()) {
        try {
            server = std::make_unique<PgServer>(QStringList{"fsync=off", "full_page_writes=off"});
        } catch (const std::exception &e) {
            failure = QString::fromStdString(e.what());
        }
    }
    if (!server)
        throw std::runtime_error(failure.toStdString());
    return *server;
}

// ---- sessions and databases ------------------------------------------------------

PgSession::PgSession(const QString &connectionString)
    : m_connection(PQconnectdb(connectionString.toUtf8().constData()))
{
    // On failure the connection is finished and nulled before throwing, because the destructor
    // does not run for a constructor that throws.
    if (PQstatus(m_connection) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(m_connection));
        PQfinish(m_connection);
        m_connection = nullptr;
        fail("cannot connect (" + connectionString + "): " + reason);
    }
}

PgSession::~PgSession()
{
    PQfinish(m_connection);
}

namespace {

// Takes ownership of result and clears it on both paths. NULL values become empty optionals, and
// other values are copied with their length, so embedded zero bytes survive.
std::vector<PgRow> rowsOf(PGresult *result, const QString &sql, PGconn *connection)
{
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(connection));
        PQclear(result);
        fail("SQL failed: " + sql + ": " + reason);
    }
    std::vector<PgRow> rows;
    for (int row = 0; row < PQntuples(result); ++row) {
        PgRow values;
        for (int column = 0; column < PQnfields(result); ++column) {
            if (PQgetisnull(result, row, column))
                values.emplace_back();
            else
                values.emplace_back(QByteArray(PQgetvalue(result, row, column),
                                               PQgetlength(result, row, column)));
        }
        rows.push_back(std::move(values));
    }
    PQclear(result);
    return rows;
}

} // namespace

std::vector<PgRow> PgSession::exec(const QString &sql)
{
    // PQexec accepts several statements separated by semicolons, as the constructors here send,
    // and returns the result of the last one.
    return rowsOf(PQexec(m_connection, sql.toUtf8().constData()), sql, m_connection);
}

std::vector<PgRow> PgSession::exec(const QString &sql, const std::vector<std::optional<QString>> &parameters)
{
    // The texts are kept in their own vector because values holds pointers into them. A nullopt
    // parameter is passed as a null pointer, which the server reads as SQL NULL, and all
    // parameters and results are text.
    std::vector<QByteArray> texts;
    for (const auto &parameter : parameters)
        texts.push_back(parameter ? parameter->toUtf8() : QByteArray());
    std::vector<const char *> values;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values.push_back(parameters[i] ? texts[i].constData() : nullptr);
    return rowsOf(PQexecParams(m_connection, sql.toUtf8().constData(), int(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0),
                  sql, m_connection);
}

namespace {

QString freshDatabase(PgServer &server)
{
    // The counter gives the names store1, store2, and so on within this program, and being atomic
    // it gives threads distinct names. Each program has its own server, so names never clash
    // across programs.
    static std::atomic<int> made{0};
    const QString name = QStringLiteral("store%1").arg(++made);
    PgSession(server.connectionString(QStringLiteral("postgres")))
        .exec(QStringLiteral("CREATE DATABASE %1").arg(name));
    return name;
}

} // namespace

PgDatabase::PgDatabase(PgServer &server) : m_server(server), m_name(freshDatabase(server)) {}

PgDatabase::PgDatabase(PgServer &server, const std::vector<std::optional<QString>> &options)
    : PgDatabase(server)
{
    PgSession session(m_server.connectionString(m_name));
    // The writer may read, insert and update, and use the sequence that appends need. The reader
    // may only read, the no-rights role gets nothing, and no role but the owner may delete.
    session.exec(QStringLiteral(
                     "CREATE TABLE config (Id serial PRIMARY KEY, Options text, Owner text, Data bytea);"
                     "GRANT SELECT, INSERT, UPDATE ON config TO %1;"
                     "GRANT USAGE ON SEQUENCE config_id_seq TO %1;"
                     "GRANT SELECT ON config TO %2")
                     .arg(kWriterRole, kReaderRole));
    // Each row's Owner and Data come from its 1-based number: record 3 gets "owner of record 3"
    // and hex 000103ff, and record 26 gets 00011aff.
    int record = 1;
    for (const auto &value : options) {
        session.exec(QStringLiteral("INSERT INTO config (Options, Owner, Data) "
                                    "VALUES ($1, $2, decode($3, 'hex'))"),
                     {value, QStringLiteral("owner of record %1").arg(record),
                      QStringLiteral("0001%1ff").arg(record, 2, 16, QLatin1Char('0'))});
        ++record;
    }
}

QString PgDatabase::connectionString(const QString &role) const
{
    return m_server.connectionString(m_name, role);
}

std::vector<PgRow> PgDatabase::exec(const QString &sql) const
{
    // Each call opens its own session and closes it afterwards, so no transaction or lock outlives
    // the call.
    return PgSession(m_server.connectionString(m_name)).exec(sql);
}

std::vector<PgRow> PgDatabase::rows() const
{
    // ORDER BY Id returns rows in record order, the order that options() also uses.
    return exec(QStringLiteral("SELECT * FROM config ORDER BY Id"));
}

std::vector<std::optional<QString>> PgDatabase::options() const
{
    std::vector<std::optional<QString>> values;
    // A NULL Options value becomes an empty optional, so positions stay aligned with rows().
    for (const PgRow &row : exec(QStringLiteral("SELECT Options FROM config ORDER BY Id"))) {
        if (row.at(0))
            values.emplace_back(QString::fromUtf8(*row[0]));
        else
            values.emplace_back();
    }
    return values;
}
