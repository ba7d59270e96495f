// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "store/storeresult.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

struct sqlite3;
struct PrintSettings;

// What record 1 holds in the test stores: another program's record.
inline const QString kOtherProgramsRecord = QStringLiteral("belongs to another program");

// The reason of a load's or a save's first failure, what a start-up report
// says is wrong; empty when nothing failed.
inline QString Report(const StoreResult &result)
{
    return result.failures.empty() ? QString() : result.failures.front().reason;
}

// One column value as SQLite holds it: its type and its bytes.
struct StoredValue {
    int type = 0;
    QByteArray bytes;
    bool operator==(const StoredValue &) const = default;
};
using StoredRow = std::vector<StoredValue>;

// Test stores and their inspection; a failure to set one up throws, which
// either test framework reports as a failed test.

// A cfg.mdb in a fresh temporary directory, with a table "config" whose
// records other programs share: besides "Options", an owner text and a blob
// that the store must never touch.
class StoreFile {
public:
    // Creates records 1..n with the given "Options" values (nullopt is null).
    explicit StoreFile(const std::vector<std::optional<QString>> &options);

    QString path() const { return m_path; }
    QString directory() const { return m_dir.path(); }

    // Every column of every record, in rowid order: the rowid first. Tables
    // that a test makes anew keep the column Id INTEGER PRIMARY KEY.
    std::vector<StoredRow> rows() const;
    // The "Options" values, in rowid order.
    std::vector<std::optional<QString>> options() const;
    void exec(const QString &sql) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The settings as the store loads them from a test store, in the C locale.
PrintSettings StoredSettings(const StoreFile &file);

// A second connection to the same file, as another program would hold it.
class OtherProgram {
public:
    explicit OtherProgram(const QString &path);
    ~OtherProgram();
    void exec(const char *sql);

private:
    sqlite3 *m_db = nullptr;
};

// Runs body without the right to write files it does not own (as "nobody"
// in a child process when the tests run as root, who may write anything),
// and returns body's result.
int runUnprivileged(const std::function<int()> &body);
