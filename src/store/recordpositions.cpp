// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "recordpositions.h"

#include <QCoreApplication>

#include <algorithm>

// RecordPositions holds the keys of a read and a cursor index into them, with a built flag that
// tells a read not yet made from an empty table. PositionalRecordSet maps the cursor calls onto it
// and stages one add or edit at a time: AddNew or Edit sets the pending kind, SetValue stores the
// value, and takePending hands the kind over once. readFirst loads up to kRecordsHeld values from
// one read. beginSave refreshes for writing and returns a PositionalSave, which walks to each
// position from the first record, changes or appends there, and ends the read when it is
// destroyed.
void RecordPositions::clear()
{
    m_built = false;
    m_keys.clear();
    m_position = 0;
}

void RecordPositions::build(std::vector<qint64> keys, std::size_t position)
{
    m_built = true;
    m_keys = std::move(keys);
    m_position = position;
}

std::optional<bool> RecordPositions::atEnd() const
{
    if (!m_built)
        return std::nullopt;
    // An index equal to the key count is one past the last record, which is where moveNext from
    // the last record leaves it.
    return m_position >= m_keys.size();
}

std::optional<bool> RecordPositions::atBeginning() const
{
    if (!m_built)
        return std::nullopt;
    // True only for an empty key list; PositionalSave pairs it with Eof to tell an empty table.
    return m_keys.empty();
}

bool RecordPositions::moveFirst()
{
    if (!m_built || m_keys.empty())
        return false;
    m_position = 0;
    return true;
}

bool RecordPositions::moveNext()
{
    if (!hasCurrent())
        return false;
    ++m_position;
    return true;
}

void RecordPositions::appended(qint64 key)
{
    // A cursor past the end stays past the end: with keys {5, 7} at index 2, appending 9 makes the
    // index 3. A cursor on a record keeps that record.
    const bool atEnd = m_position >= m_keys.size();
    m_keys.push_back(key);
    if (atEnd)
        m_position = m_keys.size();
}

std::optional<bool> PositionalRecordSet::Eof() const
{
    return m_records.atEnd();
}

bool PositionalRecordSet::MoveFirst()
{
    if (!m_records.built())
        return fail(QCoreApplication::translate("RecordSet", "the record set is not available"));
    if (!m_records.moveFirst())
        return fail(QCoreApplication::translate("RecordSet", "the table is empty"));
    // Moving abandons an add or edit begun on the previous record.
    m_pending = Pending::None;
    return true;
}

bool PositionalRecordSet::MoveNext()
{
    if (!m_records.moveNext())
        return fail(QCoreApplication::translate("RecordSet", "there is no current record"));
    m_pending = Pending::None;
    return true;
}

bool PositionalRecordSet::AddNew()
{
    if (!m_records.built())
        return fail(QCoreApplication::translate("RecordSet", "the record set is not available"));
    m_pending = Pending::Adding;
    // A value staged for an earlier add or edit is not carried into this one.
    m_pendingValue.reset();
    return true;
}

bool PositionalRecordSet::Edit()
{
    if (!m_records.hasCurrent())
        return fail(QCoreApplication::translate("RecordSet", "there is no current record"));
    m_pending = Pending::Editing;
    m_pendingValue.reset();
    return true;
}

bool PositionalRecordSet::SetValue(const FieldValue &value)
{
    if (m_pending == Pending::None)
        return fail(QCoreApplication::translate("RecordSet", "no record is being added or changed"));
    m_pendingValue = value;
    return true;
}

bool PositionalRecordSet::fail(const QString &reason, StoreFault fault)
{
    m_lastError = reason;
    m_lastFault = fault;
    return false;
}

void PositionalRecordSet::forgetRecords()
{
    m_records.clear();
    m_pending = Pending::None;
    m_pendingValue.reset();
}

PositionalRecordSet::Pending PositionalRecordSet::takePending()
{
    const Pending pending = m_pending;
    // Reset before returning, so a pending change is handed over once; a second take records the
    // failure and returns None.
    m_pending = Pending::None;
    if (pending == Pending::None)
        fail(QCoreApplication::translate("RecordSet", "no record is being added or changed"));
    return pending;
}

bool PositionalRecordSet::readFirst(int count, std::vector<RecordValue> &values)
{
    values.clear();
    if (!Refresh(Purpose::Reading))
        return false;
    struct EndReading {
        PositionalRecordSet &records;
        ~EndReading() { records.EndRead(); }
    } endReading{*this};
    // An empty table is a success with no values; only a failed refresh or a failed value read
    // returns false.
    if (!MoveFirst())
        return true; // an empty table
    // At most kRecordsHeld values, whatever count asks for; a count of 0 or less reads none.
    for (int position = 1; position <= std::min(count, kRecordsHeld); ++position) {
        if (position > 1 && (!MoveNext() || Eof().value_or(true)))
            return true;
        RecordValue value;
        if (!Value(value))
            return false;
        values.push_back(std::move(value));
    }
    return true;
}

// A save over the records of an engine, with the positional rules of sharing
// in one place: a value is written where the save read its position, or
// appended when the table ends just before it, and nothing more is appended
// after a failed append.
class PositionalSave final : public RecordSave {
public:
    explicit PositionalSave(PositionalRecordSet &records) : m_records(records)
    {
        // Both must be known and true; a state that cannot be told counts as not empty.
        m_empty = m_records.Eof().value_or(false) && m_records.m_records.atBeginning().value_or(false);
    }
    ~PositionalSave() override { m_records.EndRead(); }

    bool empty() const override { return m_empty; }
    std::optional<bool> holds(int position) override { return moveTo(position); }

    bool write(int position, const FieldValue &value) override
    {
        const std::optional<bool> there = moveTo(position);
        if (!there)
            return false;
        if (*there)
            return m_records.Edit() && m_records.SetValue(value) && m_records.Update();
        // Appending now would put this value at the position the failed record was meant for.
        if (m_appendFailed)
            return fail(QCoreApplication::translate(
                "RecordSet", "the record before it could not be added, so this one would "
                             "not come in its place"));
        const bool added = m_records.AddNew() && m_records.SetValue(value) && m_records.Update();
        m_appendFailed = !added;
        return added;
    }

    bool readLocked(int position, RecordValue &value) override
    {
        const std::optional<bool> there = moveTo(position);
        if (!there)
            return false;
        if (!*there)
            return fail(QCoreApplication::translate("RecordSet", "there is no current record"));
        return m_records.Edit() && m_records.Value(value);
    }

    QString lastError() const override { return m_reason.isEmpty() ? m_records.lastError() : m_reason; }
    // The save's own refusals carry no engine fault.
    StoreFault lastFault() const override { return m_reason.isEmpty() ? m_records.lastFault() : StoreFault::None; }

private:
    // On the record at the position: true; at the end of the table before
    // it: false; nullopt when the record set cannot say. Moving keeps the
    // lock that a readLocked took, for the write of its record to commit in.
    std::optional<bool> moveTo(int position)
    {
        // Cleared first, so lastError and lastFault give the engine's reason for this move and not
        // an earlier refusal.
        m_reason.clear();
        if (!m_records.MoveFirst())
            return std::nullopt;
        // Each move starts again from the first record: position 1 needs no MoveNext, and position
        // 3 needs two.
        for (int at = 1; at < position; ++at) {
            const std::optional<bool> end = m_records.Eof();
            if (!end)
                return std::nullopt;
            if (*end)
                return false;
            if (!m_records.MoveNext())
                return std::nullopt;
        }
        const std::optional<bool> end = m_records.Eof();
        if (!end)
            return std::nullopt;
        return !*end;
    }

    bool fail(QString reason)
    {
        m_reason = std::move(reason);
        return false;
    }

    PositionalRecordSet &m_records;
    bool m_empty = false;
    bool m_appendFailed = false;
    QString m_reason; // of the save's own refusals, else the engine's
};

std::unique_ptr<RecordSave> PositionalRecordSet::beginSave()
{
    // On a failed refresh EndRead runs here, because no save is made to run it; on success the
    // save's destructor does.
    if (!Refresh(Purpose::Writing)) {
        EndRead();
        return nullptr;
    }
    return std::make_unique<PositionalSave>(*this);
}
