// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordset.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

// Where a record set stands among its records, each known by its key, in
// the order the record set yields them. The position never moves before the
// first record: only an empty record set is at its beginning and its end at
// once.
class RecordPositions {
public:
    // Not built: every test answers nullopt.
    void clear();
    // The records' keys in order, the position on the first record or, when
    // the keys are found anew half-way, at the same place as before.
    void build(std::vector<qint64> keys, std::size_t position = 0);

    bool built() const { return m_built; }
    const std::vector<qint64> &keys() const { return m_keys; }

    std::optional<bool> atEnd() const;
    std::optional<bool> atBeginning() const;
    bool hasCurrent() const { return m_built && m_position < m_keys.size(); }
    qint64 currentKey() const { return m_keys.at(m_position); }
    std::size_t position() const { return m_position; }

    // False when there is no first record, or no current record to move on from.
    bool moveFirst();
    bool moveNext();

    // A record added after the last one. The position stays where it was, so
    // after an append at the end the record set is still at its end.
    void appended(qint64 key);

private:
    bool m_built = false;
    std::vector<qint64> m_keys;
    std::size_t m_position = 0; // m_keys.size() or more is past the end
};

// What the record set of every engine does alike: reading the first records
// and saving them, by moving among the records it knows by key, holding the
// value that AddNew or Edit started until the engine's Update commits it,
// and keeping the reason of the last failure. An engine reads and writes;
// it builds m_records in its Refresh.
class PositionalRecordSet : public RecordSet {
public:
    bool readFirst(int count, std::vector<RecordValue> &values) override;
    std::unique_ptr<RecordSave> beginSave() override;
    QString lastError() const override { return m_lastError; }
    StoreFault lastFault() const override { return m_lastFault; }

protected:
    friend class PositionalSave;

    // What the record set is built for. Writing makes sure that the first
    // Update writes where the records stand when it commits, though another
    // program (another save among them) changed them in between: an engine
    // either takes the write lock while the records are read, waiting for it
    // like any locked step, and holds it until the first Update commits
    // (EndRead lets go of it when no Update comes), or has the first Update
    // check in its own statement that the records are still those it knows,
    // and read them anew when they are not.
    enum class Purpose { Reading, Writing };
    enum class Pending { None, Adding, Editing };

    // Builds the record set anew; the position is on the first record.
    virtual bool Refresh(Purpose purpose) = 0;
    // Commits what AddNew or Edit started, in a write of its own. An edit
    // fails when its record no longer exists; an append fails, adding
    // nothing, when the table no longer ends with the last record this
    // record set knows, or when the new record would not come after every
    // other one.
    virtual bool Update() = 0;
    // The field of the current record. Read between Edit and Update, it is
    // the record as stored, read under the write lock that the Update then
    // commits in.
    virtual bool Value(RecordValue &value) = 0;
    // Ends whatever Refresh or a Value read began that no Update has ended,
    // writing nothing.
    virtual void EndRead() = 0;

    std::optional<bool> Eof() const;
    bool MoveFirst();
    bool MoveNext();
    bool AddNew();
    bool Edit();
    bool SetValue(const FieldValue &value);

    // `fault`: what the reason means, when it is the engine's own words.
    bool fail(const QString &reason, StoreFault fault = StoreFault::None);
    // Forgets the records and anything started: the start of every Refresh.
    void forgetRecords();
    // Ends what AddNew or Edit started, for Update to commit: what it was,
    // or Pending::None, with the failure kept, when nothing was started.
    Pending takePending();

    RecordPositions m_records;
    Pending m_pending = Pending::None;
    RecordValue m_pendingValue;

private:
    QString m_lastError;
    StoreFault m_lastFault = StoreFault::None;
};
