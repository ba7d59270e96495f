// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "recordpositions.h"

#include <QCoreApplication>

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
    return m_position >= m_keys.size();
}

std::optional<bool> RecordPositions::atBeginning() const
{
    if (!m_built)
        return std::nullopt;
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
    const bool atEnd = m_position >= m_keys.size();
    m_keys.push_back(key);
    if (atEnd)
        m_position = m_keys.size();
}

std::optional<bool> PositionalRecordSet::Eof() const
{
    return m_records.atEnd();
}

std::optional<bool> PositionalRecordSet::Bof() const
{
    return m_records.atBeginning();
}

bool PositionalRecordSet::MoveFirst()
{
    if (!m_records.built())
        return fail(QCoreApplication::translate("RecordSet", "the record set is not available"));
    if (!m_records.moveFirst())
        return fail(QCoreApplication::translate("RecordSet", "the table is empty"));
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

bool PositionalRecordSet::SetValue(const QString &value)
{
    if (m_pending == Pending::None)
        return fail(QCoreApplication::translate("RecordSet", "no record is being added or changed"));
    m_pendingValue = value;
    return true;
}

bool PositionalRecordSet::fail(const QString &reason)
{
    m_lastError = reason;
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
    m_pending = Pending::None;
    if (pending == Pending::None)
        fail(QCoreApplication::translate("RecordSet", "no record is being added or changed"));
    return pending;
}
