// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// A PostgreSQL server of the tests' and benchmarks' own, in a temporary
// folder and listening only on a Unix socket there, with databases made for
// each test and sessions that stand for the other programs. Anything that
// cannot be set up throws std::runtime_error with the reason, which either
// test framework reports as a failed test.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include <sys/types.h>

struct pg_conn;

// The roles every test server has besides its superuser "postgres". Each
// database that PgDatabase makes grants them what their names say.
inline const QString kWriterRole = QStringLiteral("varnel_writer");   // the rights an installation gives
inline const QString kReaderRole = QStringLiteral("varnel_reader");   // SELECT only
inline const QString kNoRightsRole = QStringLiteral("varnel_norights"); // nothing on "config"
// A role that logs in only with this password (every other role is trusted).
inline const QString kPasswordRole = QStringLiteral("varnel_password");
inline const QString kPasswordOfPasswordRole = QStringLiteral("Zq7-secret-Wx4");

class PgServer {
public:
    // Makes a new cluster and starts it; settings are extra "name=value"
    // server settings.
    explicit PgServer(QStringList settings = {});
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    // Stops the server (a fast shutdown: sessions are ended) and starts it
    // again on the same data, as an administrator would restart it.
    void stop();
    // Stops the server at once (pg_ctl stop -m immediate): sessions are cut
    // without a word to their clients, and the next start recovers.
    void stopImmediately();
    void start();
    bool running() const { return m_pid > 0; }

    // A streaming standby of the primary (pg_basebackup -R), in a folder of
    // its own, started.
    static std::unique_ptr<PgServer> standbyOf(const PgServer &primary);
    // Makes a standby the primary (pg_ctl promote), once it is.
    void promote();
    // Stops every process of the server (the postmaster and its children)
    // as a host that freezes would, and lets them run again. A server
    // stopped or destroyed while frozen is let run first.
    void freeze();
    void thaw();
    // The postmaster and its children.
    std::vector<pid_t> processes() const;

    QString socketDirectory() const { return m_dir.path(); }
    int port() const { return m_port; }
    // key=value form, for a database as a role.
    QString connectionString(const QString &database, const QString &role = QStringLiteral("postgres")) const;
    // The same as a postgresql:// URI.
    QString uri(const QString &database, const QString &role = QStringLiteral("postgres")) const;

private:
    struct Standby {};
    PgServer(const PgServer &primary, Standby);
    void halt(int signal);
    void run(const QStringList &command, const QString &what);

    QString m_binDir;
    QStringList m_settings;
    QTemporaryDir m_dir;
    int m_port;
    pid_t m_pid = -1;
};

// A PgBouncer in front of a test server, in a temporary folder of its own,
// listening on a Unix socket there, every role of the server trusted.
class PgBouncer {
public:
    // poolMode is "session" or "transaction"; poolSize the server
    // connections it keeps per database and role.
    PgBouncer(const PgServer &server, const QString &poolMode, int poolSize);
    ~PgBouncer();
    PgBouncer(const PgBouncer &) = delete;
    PgBouncer &operator=(const PgBouncer &) = delete;

    QString connectionString(const QString &database, const QString &role = kWriterRole) const;

private:
    QTemporaryDir m_dir;
    int m_port;
    pid_t m_pid = -1;
};

// The one server of this test program, made on first use and stopped when the
// program ends. A failure to make it is kept and thrown again on every call,
// so each test that needs it fails with the reason.
PgServer &TestServer();

// Rows as text, as libpq hands them out: nullopt for null.
using PgRow = std::vector<std::optional<QByteArray>>;

// A session of its own, as another program on another workstation holds one.
class PgSession {
public:
    explicit PgSession(const QString &connectionString);
    ~PgSession();
    PgSession(const PgSession &) = delete;
    PgSession &operator=(const PgSession &) = delete;

    // Runs SQL (several statements are fine) and returns the rows of the last.
    std::vector<PgRow> exec(const QString &sql);
    // One statement with text parameters, nullopt binding null.
    std::vector<PgRow> exec(const QString &sql, const std::vector<std::optional<QString>> &parameters);

private:
    pg_conn *m_connection = nullptr;
};

// A fresh database on a server with a table "config" whose records other
// programs share, like the SQLite test stores: besides "Id" and "Options",
// an owner text and some bytes that the store must never touch.
class PgDatabase {
public:
    // Creates records 1..n with the given "Options" values (nullopt is null).
    PgDatabase(PgServer &server, const std::vector<std::optional<QString>> &options);
    // A database without the table.
    explicit PgDatabase(PgServer &server);

    QString name() const { return m_name; }
    QString connectionString(const QString &role = kWriterRole) const;

    // As the superuser.
    std::vector<PgRow> exec(const QString &sql) const;
    // Every column of every record, in Id order.
    std::vector<PgRow> rows() const;
    // The "Options" values, in Id order.
    std::vector<std::optional<QString>> options() const;

private:
    PgServer &m_server;
    QString m_name;
};
