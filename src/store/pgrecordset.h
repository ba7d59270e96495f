// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "connectionstring.h"
#include "pgconnection.h"
#include "keyedrecordset.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

struct pg_result;

// A save's first change: it changes the record only while the table's first
// records are still exactly $3, those of the save's positions and, with fewer
// than four, the whole table. The key is cast outside the subquery: ORDER BY
// would take a cast column of the same name for its key, and sort the whole
// table instead of reading the first keys off the index. In the header, for
// the save's floor in the benchmarks sends the same statement.
inline constexpr const char *kPgUpdateConfirmingSql =
    "UPDATE config SET Options = $1"
    " WHERE Id = $2 AND ARRAY(SELECT Id FROM config ORDER BY Id LIMIT 4)::bigint[] = $3::bigint[]";

// The record set over the table "config" of a PostgreSQL database, records
// in the order of the integer key "Id". The connection string is libpq's, a
// URI or key=value pairs; a password is never taken from it, only from
// libpq's own places (~/.pgpass, the service file). The server is reached at
// the first load or save and the connection kept for the life of the object. A
// step that finds it broken (the server restarted, a standby took over)
// connects again once and runs again when that cannot write twice: nothing
// of it committed, or it changes a record by position; an append whose
// COMMIT lost its answer asks the server how it ended. After a step that
// failed, the next load or save starts on a new connection. Every step is bounded
// in time (see PgBounds).
//
// Each written record commits on its own. A locked record makes a step wait
// at most lockTimeoutMs and then fail. An append serialises with every other
// writer of the table and fails unless the table still ends where the record
// set says, so two savers never put a record in the wrong place. A text
// holding a character of code 0, which a server's text cannot, fails its
// write. A locked read reads the record with SELECT ... FOR UPDATE in a
// transaction that the next change commits and endRead rolls back.
//
// A save takes the keys this object knew last when there were two or more,
// and its first change confirms them in its own statement; should they have
// changed, the keys become what a fresh read gives and that write goes where
// the fresh read would have put it.
class PgRecordSet final : public KeyedRecordSet {
public:
    PgRecordSet(const QString &connectionString, int lockTimeoutMs);
    ~PgRecordSet() override;

    // "server HOST port PORT, database NAME", HOST being a host name or the
    // folder of a Unix socket.
    StoreLocation location() const override;
    // The rights the role lacks to save, or whether its sessions may only read.
    QString writeProblem() override;

protected:
    // For writing, the keys known last when there are two or more, for the
    // first change to confirm.
    bool readKeys(Purpose purpose) override;
    // Rolls back the snapshot of a load or the transaction of a locked read.
    void endRead() override;
    bool readValue(qint64 key, RecordValue &value) override;
    // SELECT ... FOR UPDATE, in a transaction that the next change commits.
    bool readLocked(qint64 key, RecordValue &value) override;
    bool change(qint64 key, const FieldValue &value) override;
    bool append(const FieldValue &value) override;

private:
    // Connected, on the connection that the transaction a step carries on
    // began on, if any.
    bool open(const PgTransaction *carriedOn);
    // What a step is, for what may run again after it failed.
    enum class StepKind { Read, UpdateByPosition, Append, CarriedOn };
    enum class Next { Stop, RunAgain, Succeeded };
    // Runs a step, and once more on a new connection when afterFailure()
    // says so. The one rule for every step of the record set.
    template <typename Step>
    bool runStep(StepKind kind, Step step);
    Next afterFailure();
    // Asks the server how the append's lost COMMIT ended.
    Next appendCommitted();
    bool selectKeys(std::vector<qint64> &keys);
    // The table's largest key; nullopt for an empty table.
    bool readLastKey(std::optional<qint64> &key);
    bool readKeysInSnapshot(Purpose purpose);
    // The value of the record at the index of m_keys, in the result.
    bool selectValue(const char *sql, std::size_t index, PgResult &result);
    // A value a server's text can hold.
    bool storable(const FieldValue &value);
    bool update(std::size_t index, const char *utf8);
    bool updateConfirmingKeys(std::size_t index, const char *utf8);
    // The keys read afresh; a change by position keeps its index.
    bool confirmKeys();
    // Records vanished from under the position of this save.
    bool positionLost();
    bool insert(const char *utf8);
    // Begins the transaction of a locked read of the record at the index.
    bool beginEdit(std::size_t index);
    std::size_t indexOf(qint64 key) const;
    // A transaction begun, or nullptr with the failure kept.
    std::unique_ptr<PgTransaction> begin(PgBehaviour behaviour);
    bool commit(PgTransaction &transaction);
    bool command(const char *sql);
    bool failFromResult(const pg_result *result);
    QString hideSecrets(QString text) const;

    // The secrets grow by the password libpq finds in its own places.
    ConnectionString m_connectionString;
    PgConnection m_connection;
    // A step failed since the last keys were read: the next read connects anew, so a
    // session whose settings the administrator has mended since (a role made
    // read-only, say) is not kept.
    bool m_renew = false;
    // What this record set began and has not ended: the read-only snapshot
    // of a load, or the transaction of a locked read. Declared after the connection, so it ends first.
    std::unique_ptr<PgTransaction> m_transaction;

    // The keys are those this object knew last; the first change checks
    // them against the table's.
    bool m_keysUnconfirmed = false;
    // Records vanished from under the position of this save: no append can
    // take the place the save means for it until the keys are read again.
    bool m_appendsStopped = false;

    StepKind m_stepKind = StepKind::Read;
    // The key and the transaction's id of an append whose COMMIT was sent.
    struct AppendCommitting {
        qint64 key = 0;
        QByteArray transaction;
    } m_appendCommitting;
};
