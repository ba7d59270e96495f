// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "keyedrecordset.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <optional>

bool KeyedRecordSet::fail(const QString &reason, StoreFault fault)
{
    m_lastError = reason;
    m_lastFault = fault;
    return false;
}

bool KeyedRecordSet::readFirst(int count, std::vector<RecordValue> &values)
{
    values.clear();
    if (!readKeys(Purpose::Reading))
        return false;
    struct EndReading {
        KeyedRecordSet &records;
        ~EndReading() { records.endRead(); }
    } endReading{*this};
    const std::size_t wanted = std::size_t(std::clamp(count, 0, kRecordsHeld));
    for (std::size_t index = 0; index < std::min(wanted, m_keys.size()); ++index) {
        RecordValue value;
        if (!readValue(m_keys[index], value))
            return false;
        values.push_back(std::move(value));
    }
    return true;
}

// A save over the records of an engine, with the positional rules of sharing
// in one place: a value is written where the save read its position, or
// appended when the table ends before it, and nothing more is appended after
// a failed append, for it would take the position of the one that failed.
class PositionalSave final : public RecordSave {
public:
    explicit PositionalSave(KeyedRecordSet &records) : m_records(records), m_empty(records.m_keys.empty()) {}
    ~PositionalSave() override { m_records.endRead(); }

    bool empty() const override { return m_empty; }

    // Whether the save read a record at the position, from the keys the
    // engine holds now: a change that found the records moved may have read
    // them anew.
    std::optional<bool> holds(int position) override
    {
        m_reason.clear();
        if (m_records.m_keys.empty()) {
            m_records.fail(QCoreApplication::translate("RecordSet", "the table is empty"));
            return std::nullopt;
        }
        return std::size_t(position) <= m_records.m_keys.size();
    }

    bool write(int position, const FieldValue &value) override
    {
        const std::optional<bool> there = holds(position);
        if (!there)
            return false;
        if (*there)
            return m_records.change(keyAt(position), value);
        if (m_appendFailed)
            return fail(QCoreApplication::translate(
                "RecordSet", "the record before it could not be added, so this one would "
                             "not come in its place"));
        const bool added = m_records.append(value);
        m_appendFailed = !added;
        return added;
    }

    bool readLocked(int position, RecordValue &value) override
    {
        const std::optional<bool> there = holds(position);
        if (!there)
            return false;
        if (!*there)
            return fail(QCoreApplication::translate("RecordSet", "there is no current record"));
        return m_records.readLocked(keyAt(position), value);
    }

    QString lastError() const override { return m_reason.isEmpty() ? m_records.lastError() : m_reason; }
    StoreFault lastFault() const override { return m_reason.isEmpty() ? m_records.lastFault() : StoreFault::None; }

private:
    qint64 keyAt(int position) const { return m_records.m_keys.at(std::size_t(position) - 1); }

    bool fail(QString reason)
    {
        m_reason = std::move(reason);
        return false;
    }

    KeyedRecordSet &m_records;
    bool m_empty;
    bool m_appendFailed = false;
    QString m_reason; // of the save's own refusals, else the engine's
};

std::unique_ptr<RecordSave> KeyedRecordSet::beginSave()
{
    if (!readKeys(Purpose::Writing)) {
        endRead();
        return nullptr;
    }
    return std::make_unique<PositionalSave>(*this);
}
