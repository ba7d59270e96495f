// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storelocation.h"
#include "storeresult.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// What the settings store does with the table "config" of the shared store,
// whatever engine holds it: read its first records from one snapshot, and
// save records at positions 2 to 4 under the sharing rules. Positions count
// records from 1 in the table's order. Each engine has its own record set;
// the store never knows which one it has. Reasons are in the words of a
// start-up report, never with a password.

// A value of the field "Options" as the engine stores it: its bytes, and
// whether it is kept as bytes rather than as text (SQLite's BLOB), so that a
// value written back keeps both.
struct FieldValue {
    QByteArray bytes;
    bool binary = false;

    static FieldValue text(const QString &text) { return {text.toUtf8(), false}; }
    bool operator==(const FieldValue &) const = default;
};
// nullopt: null.
using RecordValue = std::optional<FieldValue>;

// The record set holds the table's first kRecordsHeld records and knows
// nothing of those after them, so that what it costs does not grow with the
// table.
inline constexpr int kRecordsHeld = 4;

// One save. It reads where the records stand when it begins and holds
// whatever it began until a write commits it; what no write committed is
// rolled back when it is destroyed, so the store is never held against the
// other programs. Each write commits on its own; what committed before a
// failure stays.
//
// Other programs share the records. A value is written where the save read
// its position, or appended when the table ends just before it; a record
// appended comes after every other record, and the table must still end
// with the last record the save knows. When that cannot be made sure, the
// write fails and writes nothing. Once an append failed, nothing more is
// appended, for it would take the position of the one that failed. A step
// that meets another program's lock waits at most the record set's lock
// timeout, and then fails.
class RecordSave {
public:
    RecordSave() = default;
    virtual ~RecordSave() = default;
    RecordSave(const RecordSave &) = delete;
    RecordSave &operator=(const RecordSave &) = delete;

    // Whether the table held no record at all as the save began.
    virtual bool empty() const = 0;
    // Whether there is a record at the position; nullopt when the save
    // cannot tell.
    virtual std::optional<bool> holds(int position) = 0;
    // Changes the record at the position, or appends one there. Never through
    // a conflict resolution that deletes or replaces other records: a
    // constraint that the value breaks fails the step.
    [[nodiscard]] virtual bool write(int position, const FieldValue &value) = 0;
    // Reads the record at the position under a lock that the next write of
    // that position commits in, so that what is written replaces exactly what
    // was read.
    [[nodiscard]] virtual bool readLocked(int position, RecordValue &value) = 0;
    virtual QString lastError() const = 0;
    // What lastError() means when it is the engine's own words (SQLite's),
    // so that the window can say it in the user's language.
    virtual StoreFault lastFault() const { return StoreFault::None; }
};

class RecordSet {
public:
    RecordSet() = default;
    virtual ~RecordSet() = default;
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;

    // The values of the table's first records, at most count of them (no
    // more than kRecordsHeld), in order, from one snapshot; fewer when the
    // table has fewer. Lets go of the store before it returns.
    [[nodiscard]] virtual bool readFirst(int count, std::vector<RecordValue> &values) = 0;
    // A save, or nullptr when the records cannot be read for one
    // (lastError() says why).
    [[nodiscard]] virtual std::unique_ptr<RecordSave> beginSave() = 0;

    virtual QString lastError() const = 0;
    // As RecordSave::lastFault.
    virtual StoreFault lastFault() const { return StoreFault::None; }
    // Where the records are.
    virtual StoreLocation location() const = 0;
    // After a load that succeeded: why a save could not write the records
    // (the file or its folder, the role's rights), in the words a start-up
    // report uses; empty when nothing is known to stand in its way.
    virtual QString writeProblem() { return {}; }
};
