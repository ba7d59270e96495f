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
class RecordSet {
public:
    // What the record set is built for: a save may prepare for writing so
    // that the positions it read stay true while it writes.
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
    virtual bool Update() = 0;

    // The field of the current record: a text, or nullopt for null. Fails
    // (returns false) when there is no current record or the read fails.
    virtual bool Value(std::optional<QString> &value) = 0;
    // Sets the field of the record that AddNew or Edit started.
    virtual bool SetValue(const QString &value) = 0;

    // Ends whatever Refresh began that no Update has ended, so the store is
    // not held against the other programs. Every user of the record set
    // calls it when done.
    virtual void EndRead() = 0;

    virtual QString lastError() const = 0;
    // Where the records are, in the words a start-up report uses: never with
    // a password.
    virtual QString location() const = 0;
};
