// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordset.h"
#include "storeresult.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

struct PrintSettings;

// The settings in the shared configuration file: record 2 of the table
// "config" holds the font name, record 3 the font size, record 4 the options
// text. Record 1 and every record after the fourth belong to other programs
// and are never written.
class SettingsStore {
public:
    // Whatever engine the record set reaches (see storechoice.h).
    explicit SettingsStore(std::unique_ptr<RecordSet> records);

    // Gives the settings their defaults, then whatever the store holds. A
    // missing record or a null value ends reading; what was not reached keeps
    // its default. The result names the step that could not be read and why;
    // its reasons are the start-up report's words. After a load that failed, saves
    // keep the tail of the options text that the store holds, until a load
    // succeeds.
    StoreResult LoadPrintFont(PrintSettings &settings, const QLocale &locale = QLocale::system());

    // Writes records 2, 3 and 4, changing those that exist and appending those
    // that do not. Every step runs even after a failure, but a record is not
    // appended after an append failed, since it would take the wrong
    // position. The result names each step that failed and why.
    StoreResult RegPrintFont(const PrintSettings &settings);

private:
    // Record 4 as it was read: its value as stored, its characters, and its
    // bytes beyond the thirteenth character, which a save writes back as
    // they are. Worked out once, for every save compares and writes them.
    struct StoredLayout {
        explicit StoredLayout(FieldValue stored);
        FieldValue value;
        QString text;
        QByteArray tail;
    };

    StoreResult finish(StoreResult result) const;
    void saveRecords(RecordSave &save, const PrintSettings &settings, StoreResult &result) const;
    static FieldValue layoutValue(const PrintSettings &settings, const std::optional<StoredLayout> &stored);

    std::unique_ptr<RecordSet> m_records;
    bool m_tailUnread = false; // the last load failed before it read record 4
    std::optional<StoredLayout> m_storedLayout; // as the last load read it
};
