// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordset.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

struct PrintSettings;

// The one message a failed save shows, whatever failed and however often.
inline const QString kSaveFailedMessage = QStringLiteral("errore RegPrintFont");

// The settings in the shared configuration file: record 2 of the table
// "config" holds the font name, record 3 the font size, record 4 the options
// text. Record 1 and every record after the fourth belong to other programs
// and are never written.
class SettingsStore {
public:
    using MessageSink = std::function<void(const QString &message)>;

    // The SQLite file of that name, whose locked steps wait at most the
    // busy timeout.
    explicit SettingsStore(QString fileName = QStringLiteral("cfg.mdb"), int busyTimeoutMs = 1000);
    // Whatever engine the record set reaches.
    explicit SettingsStore(std::unique_ptr<RecordSet> records);

    // Gives the settings their defaults, then whatever the store holds. A
    // missing record or a null value ends reading; what was not reached keeps
    // its default. Returns an empty text when the store could be read, or
    // else where the store is (the file's full path, or the server and
    // database) and what is wrong with it. After a load that failed, saves
    // keep the tail of the options text that the store holds, until a load
    // succeeds.
    QString LoadPrintFont(PrintSettings &settings, const QLocale &locale = QLocale::system());

    // Writes records 2, 3 and 4, changing those that exist and appending those
    // that do not. Every step runs even after a failure, but a record is not
    // appended after an append failed, since it would take the wrong
    // position. When anything failed, the gathering of the values included,
    // the message sink receives kSaveFailedMessage once. Returns whether
    // everything succeeded.
    bool RegPrintFont(const PrintSettings &settings, bool gatheringFailed);

    void setMessageSink(MessageSink sink) { m_showMessage = std::move(sink); }

private:
    QString problem() const;

    std::unique_ptr<RecordSet> m_records;
    MessageSink m_showMessage;
    bool m_tailUnread = false; // the last load failed before it read record 4
};
