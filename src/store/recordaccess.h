// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordset.h"

#include <QString>

#include <optional>
#include <vector>

// The two things the settings store does with a record set, each with the
// positional rules of sharing in one place. Positions count records from 1
// in the record set's order.

struct RecordFailure {
    int position; // 0: the records as a whole could not be read
    QString reason;
};

struct LoadedRecords {
    // The texts of the records from the first position asked for, in order.
    // Reading stops before a record that is missing, null or unreadable.
    std::vector<QString> values;
    // The read that failed, when one did.
    std::optional<RecordFailure> failure;
};

// Reads the records at positions first to last from one snapshot, and lets
// go of the store before it returns.
LoadedRecords LoadRecords(RecordSet &records, int first, int last);

// One save: the records are read for writing when it begins, and whatever
// no write ended is let go of (rolled back) when it is destroyed. A value is
// written where the session read its position, or appended when the table
// ends just before that position; once an append failed, nothing more is
// appended, for it would take the position of the one that failed.
class SaveSession {
public:
    explicit SaveSession(RecordSet &records);
    ~SaveSession();
    SaveSession(const SaveSession &) = delete;
    SaveSession &operator=(const SaveSession &) = delete;

    // Whether the records could be read; lastError() says why not.
    bool begun() const { return m_begun; }
    // Whether the table holds no record at all, as the session began.
    bool empty() const { return m_empty; }
    // Whether there is a record at the position.
    std::optional<bool> holds(int position);

    // Changes the record at the position, or appends one there.
    [[nodiscard]] bool write(int position, const QString &value);
    // Reads the record at the position under the lock that its next write
    // commits in, so what is written replaces exactly what was read; value
    // is nullopt for null.
    [[nodiscard]] bool readLocked(int position, std::optional<QString> &value);
    // After a readLocked: writes the record read, in the same lock.
    [[nodiscard]] bool writeLocked(const QString &value);

    QString lastError() const;

private:
    // On the record at the position: true; at the end of the table before
    // it: false; nullopt when the record set cannot say.
    std::optional<bool> moveTo(int position);
    bool fail(QString reason);

    RecordSet &m_records;
    bool m_begun = false;
    bool m_empty = false;
    bool m_appendFailed = false;
    QString m_reason; // of the session's own refusals, else the engine's
};
