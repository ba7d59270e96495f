// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// A positional record set over the text field "Options" of the table
// "config", with the few operations the settings store is written in. Each
// engine has its own; the store never knows which one it has.
// Each Update commits on its own; what committed before a failure stays.
//
// Every operation reports failure through its result and keeps the reason
// in lastError(). A test that cannot be evaluated (the record set could not
// be built) answers nullopt.
//
// The record set holds the table's first kRecordsHeld records and knows
// nothing of those after them, so that what it costs does not grow with the
// table: after the last one it holds, it is at its end even when the table
// goes on, and an append there fails, as the table does not end with it.
//
// Other programs share the records. Whatever a record set does, a record it
// writes is the one at the position it read, and a record it appends comes
// after every other record; when it cannot be sure of that, the write fails
// and nothing is written. A step that meets another program's lock waits at
// most the record set's lock timeout, and then fails.
inline constexpr int kRecordsHeld = 4;

class RecordSet {
public:
    // What the record set is built for. Writing makes sure that the first
    // Update writes where the records stand when it commits, though another
    // program (another save among them) changed them in between: an engine
    // either takes the write lock while the records are read, waiting for it
    // like any locked step, and holds it until the first Update commits
    // (EndRead lets go of it when no Update comes), or has the first Update
    // check in its own statement that the records are still those it knows,
    // and read them anew when they are not.
    enum class Purpose { Reading, Writing };

    RecordSet() = default;
    virtual ~RecordSet() = default;
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;

    // Builds the record set anew; the position is on the first record.
    virtual bool Refresh(Purpose purpose = Purpose::Reading) = 0;
    virtual std::optional<bool> Eof() const = 0;
    virtual std::optional<bool> Bof() const = 0;
    virtual bool MoveFirst() = 0;
    virtual bool MoveNext() = 0;
    virtual bool AddNew() = 0;
    virtual bool Edit() = 0;
    // Commits what AddNew or Edit started, in a write of its own.
    // An edit fails when its record no longer exists.
    // An append fails, adding nothing, when the table no longer ends with the
    // last record this record set knows (another program added or removed
    // records since it was built), or when the new record would not come
    // after every other one. It never goes through a conflict resolution
    // that deletes or replaces other records: a constraint that the value
    // breaks fails the step.
    virtual bool Update() = 0;

    // The field of the current record: a text, or nullopt for null. Fails
    // (returns false) when there is no current record or the read fails.
    // Read between Edit and Update, it is the record as stored, read under
    // the write lock that the Update then commits in, so that a value built
    // from it replaces exactly what was read.
    virtual bool Value(std::optional<QString> &value) = 0;
    // Sets the field of the record that AddNew or Edit started.
    virtual bool SetValue(const QString &value) = 0;

    // Ends whatever Refresh or a Value read began that no Update has ended,
    // writing nothing, so the store is not held against the other programs.
    // Every user of the record set calls it when done.
    virtual void EndRead() = 0;

    virtual QString lastError() const = 0;
    // Where the records are, in the words a start-up report uses: never with
    // a password.
    virtual QString location() const = 0;
};
