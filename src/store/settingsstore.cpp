// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settingsstore.h"

#include "settings/numbers.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "sqliterecordset.h"

SettingsStore::SettingsStore(QString fileName, int busyTimeoutMs)
    : m_records(std::make_unique<SqliteRecordSet>(std::move(fileName), busyTimeoutMs))
{
}

SettingsStore::SettingsStore(std::unique_ptr<RecordSet> records) : m_records(std::move(records)) {}

QString SettingsStore::problem() const
{
    return m_records->location() + QStringLiteral(": ") + m_records->lastError();
}

QString SettingsStore::LoadPrintFont(PrintSettings &settings, const QLocale &locale)
{
    ResetToDefaults(settings);
    // A load that fails never reaches record 4, so the settings lack the
    // tail of the options text that the store holds: saves read it there.
    m_tailUnread = true;
    if (!m_records->Refresh())
        return problem();
    struct EndReading {
        RecordSet &records;
        ~EndReading() { records.EndRead(); }
    } endReading{*m_records};
    if (*m_records->Eof() && *m_records->Bof())
        return {};
    m_records->MoveFirst();

    // Reads the next record; false when there is none, it is null or it fails.
    std::optional<QString> value;
    bool readFailed = false;
    const auto next = [&] {
        if (!m_records->MoveNext() || *m_records->Eof())
            return false;
        if (!m_records->Value(value)) {
            readFailed = true;
            return false;
        }
        return value.has_value();
    };

    if (next()) {
        settings.FontName = *value;
        if (next()) {
            settings.FontSize = NormaliseFontSize(*value, locale);
            if (next()) {
                settings.OptionsTail = *value;
                DecodeOptionsText(*value, settings);
            }
        }
    }
    m_tailUnread = readFailed;
    return readFailed ? problem() : QString();
}

bool SettingsStore::RegPrintFont(const PrintSettings &settings, bool gatheringFailed)
{
    bool failed = gatheringFailed;
    const auto step = [&](bool succeeded) {
        if (!succeeded)
            failed = true;
    };
    // A test that cannot be evaluated counts as "not empty, not at the end".
    const auto holds = [&](std::optional<bool> test) {
        if (!test) {
            failed = true;
            return false;
        }
        return *test;
    };
    // After a failed append the next record would take the position of the
    // one that failed: once an append fails, nothing more is appended.
    bool appendStopped = false;
    const auto write = [&](const QString &value) {
        if (!holds(m_records->Eof())) {
            step(m_records->Edit());
            step(m_records->SetValue(value));
            step(m_records->Update());
        } else if (appendStopped) {
            failed = true;
        } else {
            const bool added = m_records->AddNew();
            const bool set = m_records->SetValue(value);
            const bool updated = m_records->Update();
            if (!(added && set && updated)) {
                failed = true;
                appendStopped = true;
            }
        }
    };
    // The options text carries what the store holds beyond its thirteenth
    // character. When the load could not read it, the record is read again
    // under the lock of its own update; a record that cannot be read is not
    // written, for the tail would be lost.
    const auto writeOptionsText = [&] {
        if (!m_tailUnread || holds(m_records->Eof())) {
            write(EncodeOptionsText(settings));
            return;
        }
        step(m_records->Edit());
        std::optional<QString> stored;
        if (!m_records->Value(stored)) {
            failed = true;
            return;
        }
        PrintSettings withStoredTail = settings;
        withStoredTail.OptionsTail = stored.value_or(QString());
        step(m_records->SetValue(EncodeOptionsText(withStoredTail)));
        step(m_records->Update());
    };

    step(m_records->Refresh(RecordSet::Purpose::Writing));
    const bool empty = holds(m_records->Eof()) && holds(m_records->Bof());
    if (!empty) {
        step(m_records->MoveFirst()); // record 1 stays as it is
        if (!holds(m_records->Eof()))
            step(m_records->MoveNext());
        write(settings.FontName);
        if (!holds(m_records->Eof()))
            step(m_records->MoveNext());
        write(settings.FontSize);
        if (!holds(m_records->Eof()))
            step(m_records->MoveNext());
        writeOptionsText();
    }

    m_records->EndRead();
    if (failed && m_showMessage)
        m_showMessage(kSaveFailedMessage);
    return !failed;
}
