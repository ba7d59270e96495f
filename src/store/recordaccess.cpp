// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "recordaccess.h"

#include <QCoreApplication>

// LoadRecords and SaveSession lay the positional rules of reading and saving over a RecordSet's
// cursor calls. LoadRecords refreshes once, walks from the first record with MoveNext and copies
// the values from position first to last, stopping quietly at the end of the table or at a null
// value, and with a RecordFailure when a read fails. A SaveSession refreshes for writing when it
// is built and calls EndRead when it is destroyed; each of its steps first walks the cursor from
// the first record to the position asked for.
LoadedRecords LoadRecords(RecordSet &records, int first, int last)
{
    LoadedRecords loaded;
    if (!records.Refresh()) {
        loaded.failure = RecordFailure{0, records.lastError()};
        return loaded;
    }
    // Built only after Refresh succeeded, so every return below calls EndRead, and the failed
    // refresh above does not.
    struct EndReading {
        RecordSet &records;
        ~EndReading() { records.EndRead(); }
    } endReading{records};
    if (!records.MoveFirst())
        return loaded; // an empty table
    for (int position = 1; position <= last; ++position) {
        // An Eof that cannot say counts as the end, so a record set in an unknown state yields no
        // more values.
        if (position > 1 && (!records.MoveNext() || records.Eof().value_or(true)))
            return loaded;
        if (position < first)
            continue;
        std::optional<QString> value;
        if (!records.Value(value)) {
            loaded.failure = RecordFailure{position, records.lastError()};
            return loaded;
        }
        if (!value)
            return loaded;
        loaded.values.push_back(*value);
    }
    return loaded;
}

SaveSession::SaveSession(RecordSet &records) : m_records(records)
{
    m_begun = m_records.Refresh(RecordSet::Purpose::Writing);
    // An Eof or Bof that cannot say counts as not empty.
    m_empty = m_begun && m_records.Eof().value_or(false) && m_records.Bof().value_or(false);
}

SaveSession::~SaveSession()
{
    m_records.EndRead();
}

QString SaveSession::lastError() const
{
    return m_reason.isEmpty() ? m_records.lastError() : m_reason;
}

bool SaveSession::fail(QString reason)
{
    m_reason = std::move(reason);
    return false;
}

std::optional<bool> SaveSession::moveTo(int position)
{
    m_reason.clear();
    if (!m_records.MoveFirst())
        return std::nullopt;
    // For position 3 on a two-record table, two MoveNext calls leave Eof true, so the result is
    // false and write appends there.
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

std::optional<bool> SaveSession::holds(int position)
{
    return moveTo(position);
}

bool SaveSession::write(int position, const QString &value)
{
    const std::optional<bool> there = moveTo(position);
    if (!there)
        return false;
    if (*there)
        return m_records.Edit() && m_records.SetValue(value) && m_records.Update();
    // A later append would land one position early, where the failed record should have been.
    if (m_appendFailed)
        return fail(QCoreApplication::translate("RecordSet", "the record before it could not be added, so this one would "
                                   "not come in its place"));
    const bool added = m_records.AddNew() && m_records.SetValue(value) && m_records.Update();
    m_appendFailed = !added;
    return added;
}

bool SaveSession::readLocked(int position, std::optional<QString> &value)
{
    const std::optional<bool> there = moveTo(position);
    if (!there)
        return false;
    if (!*there)
        return fail(QCoreApplication::translate("RecordSet", "there is no current record"));
    return m_records.Edit() && m_records.Value(value);
}

bool SaveSession::writeLocked(const QString &value)
{
    return m_records.SetValue(value) && m_records.Update();
}
