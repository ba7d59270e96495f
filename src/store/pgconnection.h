// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "connectionstring.h"

#include <QString>

#include <chrono>
#include <memory>
#include <span>

struct pg_conn;
struct pg_result;

struct PgResultClearer {
    void operator()(pg_result *result) const;
};
using PgResult = std::unique_ptr<pg_result, PgResultClearer>;

// A statement the connection prepares on every session it opens.
struct PgStatement {
    const char *name;
    const char *sql;
    int parameters;
};

// The bounds of a server's steps. A statement the server runs for longer
// than statementTimeoutMs is cancelled by the server itself; a server that
// does not answer at all (stopped, or a network path gone dead) is given up
// by the utility after answerTimeoutMs, and no run of steps between two
// starts (a load, a save) waits longer than runTimeoutMs in all.
struct PgBounds {
    int lockTimeoutMs = 1000;
    int statementTimeoutMs = 5000;
    int answerTimeoutMs = 7000;
    int runTimeoutMs = 10000;
};

// One session with the server, made when it is first needed and again after
// it broke: connecting, setting the session up, preparing the statements,
// and running each statement within the bounds. A statement that finds the
// connection broken (libpq lost it, the server ended the session, or an error
// of class 08), or that the server did not answer in time, drops the
// connection, so the next open() connects anew.
class PgConnection {
public:
    PgConnection(ConnectionString &connectionString, PgBounds bounds);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // A load or a save begins: the run's time starts.
    void startRun();
    // Connected, the session set up and the statements prepared; connects
    // when there is no connection. False with reason() when that failed.
    bool open(std::span<const PgStatement> statements);
    // Open, with no transaction begun.
    bool idle() const;
    // Forgets the connection; the next open() connects anew.
    void drop();

    // Each returns the statement's result, or nullptr when there is none
    // (the connection broke before one came, or the server did not answer
    // in time); reason() then says why.
    PgResult exec(const char *sql);
    PgResult execParams(const char *sql, int count, const char *const *values);
    PgResult execPrepared(const char *name, int count, const char *const *values);
    // COMMIT; should the connection break before the server answers, whether
    // it committed is unknown: commitUnknown() says so.
    PgResult commit();

    // The last statement found the connection broken (it is dropped).
    bool lost() const { return m_lost; }
    // The last statement that broke the connection was a COMMIT.
    bool commitUnknown() const { return m_commitUnknown; }
    // Counts the connections made, so a transaction knows whether the one
    // it began on is still there.
    unsigned generation() const { return m_generation; }
    // Why the last connection or statement failed, in libpq's words kept in
    // shape, or ours; never with a password.
    QString reason() const { return m_reason; }
    // The server's answer that made open() fail, for its SQLSTATE; nullptr
    // when there was none (the connection failed).
    const pg_result *openFailure() const { return m_openFailure.get(); }

    // The server, port and database of the last connection tried, made or
    // not; not known before the first or when libpq named no host.
    StoreLocation location() const { return m_location; }

    pg_conn *get() const { return m_connection.get(); }

private:
    struct Closer {
        void operator()(pg_conn *connection) const;
    };
    bool connect();
    bool setUpSession(std::span<const PgStatement> statements);
    template <typename Send>
    PgResult run(Send send, bool committing);
    QString hideSecrets(QString text) const;

    ConnectionString &m_connectionString;
    PgBounds m_bounds;
    std::unique_ptr<pg_conn, Closer> m_connection;
    bool m_prepared = false;
    bool m_lost = false;
    bool m_commitUnknown = false;
    unsigned m_generation = 0;
    std::chrono::steady_clock::time_point m_runEnds;
    QString m_reason;
    PgResult m_openFailure;
    StoreLocation m_location;
};

// A transaction of one connection: begun by its constructor, committed by
// commit(), rolled back by its destructor unless committed, so no exit path
// leaves a record locked or a snapshot open. One that did not begin, or
// whose connection broke or was made anew since, rolls nothing back.
class PgTransaction {
public:
    PgTransaction(PgConnection &connection, const char *begin, bool editing);
    ~PgTransaction();
    PgTransaction(const PgTransaction &) = delete;
    PgTransaction &operator=(const PgTransaction &) = delete;

    // The result of the statement that began it (nullptr: none came).
    const pg_result *began() const { return m_began.get(); }
    bool hasBegun() const;
    // Begun, on the connection that is still open.
    bool alive() const;
    // Locks the record an edit read, for the edit's Update to commit in.
    bool editing() const { return m_editing; }
    PgResult commit();

private:
    PgConnection &m_connection;
    unsigned m_generation;
    PgResult m_began;
    bool m_editing;
};
