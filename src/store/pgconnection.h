// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "connectionstring.h"

#include <QString>

#include <chrono>
#include <memory>

struct pg_conn;
struct pg_result;

struct PgResultClearer {
    void operator()(pg_result *result) const;
};
using PgResult = std::unique_ptr<pg_result, PgResultClearer>;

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

// How the last statement ended, for the one rule that decides what runs again.
enum class PgOutcome {
    Done,
    Failed,   // the server said no, with its reason
    Lost,     // the connection broke inside a transaction that had not reached its COMMIT
    InDoubt,  // the connection broke once the server may have committed
    NoAnswer, // the server did not answer in time and the statement was given up
};

// One session with the server, made when it is first needed and again after
// it broke, and every statement of ours run on it within the bounds. Nothing
// of ours outlives a transaction, so the session may be one a connection
// pooler hands to another program between two of them: statements are
// unnamed, and the bounds are set for each transaction, never for the
// session. A statement that finds the connection broken (libpq lost it, the
// server ended the session, or an error of class 08), or that the server did
// not answer in time, drops the connection, so the next open() connects anew.
class PgConnection {
public:
    PgConnection(ConnectionString &connectionString, PgBounds bounds);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // A load or a save begins: the run's time starts.
    void startRun();
    // Connected; connects when there is no connection. False with reason()
    // when that failed.
    bool open();
    // Open, with no transaction begun.
    bool idle() const;
    // Forgets the connection; the next open() connects anew.
    void drop();

    // Each returns the statement's result, or nullptr when there is none
    // (the connection broke before one came, or the server did not answer
    // in time); outcome() and reason() then say how and why. A statement
    // sent outside a transaction is its own transaction, with the bounds.
    PgResult exec(const char *sql);
    PgResult execParams(const char *sql, int count, const char *const *values);
    // BEGIN (of any kind), the bounds set for that transaction alone.
    PgResult begin(const char *sql);
    // COMMIT; should the connection break before the server answers, the
    // outcome is in doubt.
    PgResult commit();

    PgOutcome outcome() const { return m_outcome; }
    // The last statement found the connection broken (it is dropped).
    bool lost() const { return m_outcome == PgOutcome::Lost || m_outcome == PgOutcome::InDoubt; }
    // Counts the connections made, so a transaction knows whether the one
    // it began on is still there.
    unsigned generation() const { return m_generation; }
    // Why the last connection or statement failed, in libpq's words kept in
    // shape, or ours; never with a password.
    QString reason() const { return m_reason; }
    // The server's number, 150004 for 15.4, of the connection open.
    int serverVersion() const;

    // The server, port and database that answered last; not known before
    // the first, when libpq named no host, or when none of several hosts
    // answered.
    StoreLocation location() const { return m_location; }
    const PgBounds &bounds() const { return m_bounds; }

    pg_conn *get() const { return m_connection.get(); }

private:
    struct Closer {
        void operator()(pg_conn *connection) const;
    };
    bool connect();
    // The statement and the bounds in one round trip: the bounds first for
    // a statement that is its own transaction, after it for a BEGIN.
    PgResult pipelined(const char *sql, int count, const char *const *values, bool boundsAfter);
    // Sends and awaits within the bounds. A pipeline's answer is the result
    // of its statement answerIndex; a broken connection leaves the outcome
    // in doubt when what was sent may have committed.
    template <typename Send>
    PgResult run(Send send, bool mayCommit, int answerIndex = -1);
    QString hideSecrets(QString text) const;

    ConnectionString &m_connectionString;
    PgBounds m_bounds;
    QByteArray m_setBounds;
    std::unique_ptr<pg_conn, Closer> m_connection;
    PgOutcome m_outcome = PgOutcome::Done;
    unsigned m_generation = 0;
    std::chrono::steady_clock::time_point m_runEnds;
    QString m_reason;
    StoreLocation m_location;
    // "host" and "port" of the server that stopped answering, tried last by
    // the next connection when the string names others.
    QByteArray m_unansweringHost, m_unansweringPort;
};

// What a transaction is for: a snapshot that only reads, writes, or writes
// into a record that it read and locked first.
enum class PgBehaviour { ReadingSnapshot, Writing, Editing };

// A transaction of one connection: begun by its constructor, committed by
// commit(), rolled back by its destructor unless committed, so no exit path
// leaves a record locked or a snapshot open. One that did not begin, or
// whose connection broke or was made anew since, rolls nothing back.
class PgTransaction {
public:
    PgTransaction(PgConnection &connection, PgBehaviour behaviour);
    ~PgTransaction();
    PgTransaction(const PgTransaction &) = delete;
    PgTransaction &operator=(const PgTransaction &) = delete;

    // The result of the statement that began it (nullptr: none came).
    const pg_result *began() const { return m_began.get(); }
    bool hasBegun() const;
    // Begun, on the connection that is still open.
    bool alive() const;
    // Holds the lock of a record read for its change, which commits in it.
    bool editing() const { return m_behaviour == PgBehaviour::Editing; }
    PgResult commit();

private:
    PgConnection &m_connection;
    unsigned m_generation;
    PgBehaviour m_behaviour;
    PgResult m_began;
};
