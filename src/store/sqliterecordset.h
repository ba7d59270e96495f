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

// The record set over an SQLite file, records in rowid order. The file is
// opened at the first Refresh, read-write and shared, never created, and
// stays open for the life of the object; a file that could only be opened
// for reading is opened again for a save.
class SqliteRecordSet final : public PositionalRecordSet {
public:
    SqliteRecordSet(QString fileName, int busyTimeoutMs);
    ~SqliteRecordSet() override;

    bool Refresh(Purpose purpose = Purpose::Reading) override;
    bool Update() override;
    bool Value(std::optional<QString> &value) override;
    void EndRead() override;

    // The file's full path.
    QString location() const override;
    QString fileName() const { return m_fileName; }

private:
    enum class Transaction { None, Reading, Writing };

    bool open();
    void close();
    bool checkTable();
    bool prepareStatements();
    bool prepare(SqliteStatement &statement, const QByteArray &sql);
    bool failFromDatabase(int code);
    int runOnce(sqlite3_stmt *statement);
    bool beginWriting();
    void rollBack();
    bool append();
    bool change();

    QString m_fileName;
    int m_busyTimeoutMs;
    SqliteDatabase m_db; // declared before its statements, so it closes after them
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
    Transaction m_transaction = Transaction::None; // what this record set began and has not ended
};
