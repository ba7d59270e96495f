// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordpositions.h"

#include <memory>
#include <optional>
#include <vector>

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

// A transaction of one connection: begun by its constructor, committed by
// commit(), rolled back by its destructor unless committed, so no exit path
// leaves the file locked against the other programs. Whether it began is
// beginCode(); one that did not begin rolls nothing back.
class SqliteTransaction {
public:
    SqliteTransaction(sqlite3 *db, sqlite3_stmt *begin, sqlite3_stmt *commit, sqlite3_stmt *rollback,
                      bool writing);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    int beginCode() const { return m_beginCode; }
    // Holds the write lock from its beginning (BEGIN IMMEDIATE).
    bool writing() const { return m_writing; }
    // SQLite's result code; should the commit fail, the destructor rolls back.
    int commit();

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_commit;
    sqlite3_stmt *m_rollback;
    bool m_writing;
    int m_beginCode;
    bool m_open;
};

// The record set over an SQLite file, records in rowid order. The file is
// opened at the first Refresh, read-write and shared, never created, and
// stays open for the life of the object; a file that could only be opened
// for reading is opened again for a save.
class SqliteRecordSet final : public PositionalRecordSet {
public:
    SqliteRecordSet(QString fileName, int busyTimeoutMs);
    ~SqliteRecordSet() override;

    // The file's full path.
    StoreLocation location() const override;
    QString fileName() const { return m_fileName; }
    // The file or its folder, where the journal goes, that this user may
    // not write.
    QString writeProblem() override;

protected:
    // The cursor steps that the shared positional save drives.
    bool Refresh(Purpose purpose) override;
    bool Value(RecordValue &value) override;
    bool Update() override;
    void EndRead() override;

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
    std::unique_ptr<SqliteTransaction> begin(bool writing);
    // The write transaction this record set holds, or one begun now: a read
    // transaction cannot wait for the write lock (SQLite refuses the
    // upgrade at once), so it ends first.
    std::unique_ptr<SqliteTransaction> takeWriting();
    bool append();
    bool change();

    QString m_fileName;
    int m_busyTimeoutMs;
    SqliteDatabase m_db; // declared before its statements, so it closes after them
    // m_db was opened with SQLite's "immutable" parameter.
    bool m_immutable = false;
    // The name the statements give the rowid: one that no column of the
    // table hides. Empty until the table was checked on this connection.
    QByteArray m_rowid;
    SqliteStatement m_selectRowids;
    SqliteStatement m_selectValue;
    SqliteStatement m_selectLastRowid;
    SqliteStatement m_update;
    SqliteStatement m_insert;
    SqliteStatement m_begin;
    SqliteStatement m_beginImmediate;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    // What this record set began and has not ended; declared after the
    // statements it uses, so it ends before they are finalised.
    std::unique_ptr<SqliteTransaction> m_transaction;
};
