// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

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
