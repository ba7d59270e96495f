// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordset.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// What the record set of every engine does alike: reading the first records
// by their keys, saving them under the positional rules of sharing (stated
// once, in the save this class hands out), and keeping the reason of the
// last failure. An engine reads the keys, reads and writes a record by its
// key, and appends.
class KeyedRecordSet : public RecordSet {
public:
    bool readFirst(int count, std::vector<RecordValue> &values) override;
    std::unique_ptr<RecordSave> beginSave() override;
    QString lastError() const override { return m_lastError; }
    StoreFault lastFault() const override { return m_lastFault; }

protected:
    friend class PositionalSave;

    // What the keys are read for. Writing makes sure that the first write
    // goes where the records stand when it commits, though another program
    // (another save among them) changed them in between: an engine either
    // takes the write lock while the keys are read, waiting for it like any
    // locked step, and holds it until the first write commits (endRead lets
    // go of it when no write comes), or has the first change check in its
    // own statement that the records are still those it knows, and read
    // them anew when they are not.
    enum class Purpose { Reading, Writing };

    // Reads into m_keys the keys of the table's first records, at most
    // kRecordsHeld of them, in the table's order.
    virtual bool readKeys(Purpose purpose) = 0;
    // The field of the record, read in what readKeys began.
    virtual bool readValue(qint64 key, RecordValue &value) = 0;
    // The field of the record as stored, read under the write lock that the
    // next change commits in.
    virtual bool readLocked(qint64 key, RecordValue &value) = 0;
    // Changes the field of the record, in a write of its own. Fails when the
    // record no longer exists.
    virtual bool change(qint64 key, const FieldValue &value) = 0;
    // Adds a record after the last of m_keys and its key to m_keys, in a
    // write of its own. Fails, adding nothing, when the table no longer ends
    // with the last record of m_keys, or when the new record would not come
    // after every other one.
    virtual bool append(const FieldValue &value) = 0;
    // Ends whatever readKeys or readLocked began that no write ended,
    // writing nothing.
    virtual void endRead() = 0;

    // `fault`: what the reason means, when it is the engine's own words.
    bool fail(const QString &reason, StoreFault fault = StoreFault::None);

    // The keys the last readKeys read, and those appended since.
    std::vector<qint64> m_keys;

private:
    QString m_lastError;
    StoreFault m_lastFault = StoreFault::None;
};
