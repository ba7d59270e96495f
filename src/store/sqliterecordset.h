// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "keyedrecordset.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

struct SqliteCloser {
    void operator()(sqlite3 *db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const;
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// An open file, with the statements that begin and end its transactions,
// prepared once, for every save runs them. The file is declared first, so it
// closes after its statements.
struct SqliteConnection {
    SqliteDatabase db;
    SqliteStatement begin;
    SqliteStatement beginImmediate;
    SqliteStatement commit;
    SqliteStatement rollback;
};

// Deferred: the locks come with the statements. Immediate: the write lock
// from the beginning, waited for as any locked step.
enum class SqliteBehaviour { Deferred, Immediate };

// A transaction of one connection: begun by its constructor, committed by
// commit(), rolled back by its destructor unless committed, so no exit path
// leaves the file locked against the other programs. Whether it began is
// beginCode(); one that did not begin rolls nothing back.
class SqliteTransaction {
public:
    SqliteTransaction(const SqliteConnection &database, SqliteBehaviour behaviour);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    int beginCode() const { return m_beginCode; }
    bool writing() const { return m_behaviour == SqliteBehaviour::Immediate; }
    // SQLite's result code; should the commit fail, the destructor rolls back.
    int commit();

private:
    const SqliteConnection &m_database;
    SqliteBehaviour m_behaviour;
    int m_beginCode;
    bool m_open;
};

// The record set over an SQLite file, records in rowid order. The file is
// opened at the first load or save, read-write and shared, never created, and
// stays open for the life of the object; a file that could only be opened
// for reading is opened again for a save.
class SqliteRecordSet final : public KeyedRecordSet {
public:
    SqliteRecordSet(QString fileName, int busyTimeoutMs);
    ~SqliteRecordSet() override;

    // The file's full path.
    StoreLocation location() const override;
    // The file or its folder, where the journal goes, that this user may
    // not write.
    QString writeProblem() override;

protected:
    // For writing, under the write lock (BEGIN IMMEDIATE) that the save's
    // first write commits.
    bool readKeys(Purpose purpose) override;
    bool readValue(qint64 key, RecordValue &value) override;
    bool readLocked(qint64 key, RecordValue &value) override;
    // In the write transaction the save holds, or in one of its own.
    bool change(qint64 key, const FieldValue &value) override;
    bool append(const FieldValue &value) override;
    void endRead() override;

private:
    // The file as it is, or, when `immutable`, read as a file that nothing
    // changes.
    bool open(bool immutable);
    bool openWalForReading();
    void close();
    bool checkTable();
    bool prepareStatements();
    bool prepare(SqliteStatement &statement, const QByteArray &sql);
    bool failFromDatabase(int code);
    bool failWith(int code, const char *engineMessage);
    // A transaction begun, or nullptr with the failure kept.
    std::unique_ptr<SqliteTransaction> begin(SqliteBehaviour behaviour);
    // The write transaction this record set holds, or one begun now: a read
    // transaction cannot wait for the write lock (SQLite refuses the
    // upgrade at once), so it ends first.
    std::unique_ptr<SqliteTransaction> takeWriting();
    bool selectValue(qint64 key, RecordValue &value);

    QString m_fileName;
    int m_busyTimeoutMs;
    SqliteConnection m_connection; // declared before its statements, so it closes after them
    // The file was opened with SQLite's "immutable" parameter.
    bool m_immutable = false;
    // The name the statements give the rowid: one that no column of the
    // table hides. Empty until the table was checked on this connection.
    QByteArray m_rowid;
    SqliteStatement m_selectRowids;
    SqliteStatement m_selectValue;
    SqliteStatement m_selectLastRowid;
    SqliteStatement m_update;
    SqliteStatement m_insert;
    // What this record set began and has not ended; declared after the
    // statements it uses, so it ends before they are finalised.
    std::unique_ptr<SqliteTransaction> m_transaction;
};
