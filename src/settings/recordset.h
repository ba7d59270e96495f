// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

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

// A positional record set over the text field "Options" of the table
// "config", records in rowid order, with the few operations the settings
// store is written in. The file is opened at the first Refresh, read-write
// and shared, never created, and stays open for the life of the object.
// Each Update commits on its own; what committed before a failure stays.
//
// Every operation reports failure through its result and keeps the reason
// in lastError(). A test that cannot be evaluated (the record set could not
// be built) answers nullopt.
class RecordSet {
public:
    RecordSet(QString fileName, int busyTimeoutMs);
    ~RecordSet();
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;

    bool Refresh();
    std::optional<bool> Eof() const;
    std::optional<bool> Bof() const;
    bool MoveFirst();
    bool MoveNext();
    bool AddNew();
    bool Edit();
    bool Update();

    // The field of the current record: a text, or nullopt for null. Fails
    // (returns false) when there is no current record or the read fails.
    bool Value(std::optional<QString> &value);
    // Sets the field of the record that AddNew or Edit started.
    bool SetValue(const QString &value);

    // Ends the reading that Refresh began when no Update has ended it, so the
    // file is not held against the other programs. Every user of the record
    // set calls it when done.
    void EndRead();

    QString lastError() const { return m_lastError; }
    QString fileName() const { return m_fileName; }

private:
    enum class Pending { None, Adding, Editing };

    bool open();
    bool prepare(SqliteStatement &statement, const char *sql);
    bool fail(const QString &reason);
    bool failFromDatabase(int code);
    bool hasCurrentRecord() const;
    int runOnce(sqlite3_stmt *statement);

    QString m_fileName;
    int m_busyTimeoutMs;
    SqliteDatabase m_db; // declared before its statements, so it closes after them
    SqliteStatement m_selectRowids;
    SqliteStatement m_selectValue;
    SqliteStatement m_update;
    SqliteStatement m_insert;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    bool m_reading = false; // inside the transaction that Refresh began

    bool m_valid = false; // the last Refresh built the record set
    std::vector<qint64> m_rowids;
    std::size_t m_position = 0; // m_rowids.size() or more is past the end
    Pending m_pending = Pending::None;
    std::optional<QString> m_pendingValue;
    QString m_lastError;
};
