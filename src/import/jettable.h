// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>
#include <vector>

struct JetRecord {
    qint64 key = 0;
    std::optional<QString> text; // nullopt: null
};

struct JetTable {
    int version = -1; // the engine's version byte (see JetVersionName)
    QString name; // as the file spells it
    std::vector<JetRecord> records;
};

// Every record of a table of a Jet (Access) file, in the order a scan of the
// table without an index returns them (the order the programs that wrote it
// saw), with the value of its integer key field and of its text or memo
// field. Names match as Access matches them, in any letter case. False
// with the reason, in a user's words, when the file cannot be read or holds
// no such table or fields.
bool ReadJetTable(const QString &path, const QString &table, const QString &keyField,
                  const QString &textField, JetTable &result, QString &reason);

// Whether each record's key is greater than the one before it, so that an
// order by key is the records' own order.
bool KeysRise(const std::vector<JetRecord> &records);
