// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "recordpositions.h"

void RecordPositions::clear()
{
    // Until build runs again, atEnd and atBeginning answer nullopt and both moves fail.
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
    // From the last record this lands on m_keys.size(), past the end, where hasCurrent turns
    // false.
    ++m_position;
    return true;
}

void RecordPositions::appended(qint64 key)
{
    // Judged before the push: with three keys and the position at 3, the fourth key moves it to 4,
    // still past the end.
    const bool atEnd = m_position >= m_keys.size();
    m_keys.push_back(key);
    if (atEnd)
        m_position = m_keys.size();
}
