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

namespace {

// One failure a step: the first reason is the one that matters, what
// follows from it in the same step says nothing more.
void addFailure(StoreResult &result, StoreStep step, const QString &reason)
{
    if (!result.failed(step))
        result.failures.push_back({step, reason});
}

} // namespace

StoreResult SettingsStore::finish(StoreResult result) const
{
    // Known only now for a server: the host that the connection reached.
    result.location = m_records->location();
    return result;
}

StoreResult SettingsStore::LoadPrintFont(PrintSettings &settings, const QLocale &locale)
{
    ResetToDefaults(settings);
    // A load that fails never reaches record 4, so the settings lack the
    // tail of the options text that the store holds: saves read it there.
    m_tailUnread = true;
    StoreResult result;
    if (!m_records->Refresh()) {
        addFailure(result, StoreStep::Records, m_records->lastError());
        return finish(std::move(result));
    }
    struct EndReading {
        RecordSet &records;
        ~EndReading() { records.EndRead(); }
    } endReading{*m_records};
    if (*m_records->Eof() && *m_records->Bof())
        return finish(std::move(result));
    m_records->MoveFirst();

    // Reads the next record; false when there is none, it is null or it fails.
    std::optional<QString> value;
    const auto next = [&](StoreStep step) {
        if (!m_records->MoveNext() || *m_records->Eof())
            return false;
        if (!m_records->Value(value)) {
            addFailure(result, step, m_records->lastError());
            return false;
        }
        return value.has_value();
    };

    if (next(StoreStep::FontName)) {
        settings.FontName = *value;
        if (next(StoreStep::FontSize)) {
            settings.FontSize = NormaliseFontSize(*value, locale);
            if (next(StoreStep::Layout)) {
                settings.OptionsTail = *value;
                DecodeOptionsText(*value, settings);
            }
        }
    }
    m_tailUnread = !result.ok();
    return finish(std::move(result));
}

StoreResult SettingsStore::RegPrintFont(const PrintSettings &settings)
{
    StoreResult result;
    StoreStep current = StoreStep::Records;
    const auto step = [&](bool succeeded) {
        if (!succeeded)
            addFailure(result, current, m_records->lastError());
    };
    // A test that cannot be evaluated counts as "not empty, not at the end".
    const auto holds = [&](std::optional<bool> test) {
        if (!test) {
            addFailure(result, current, m_records->lastError());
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
            addFailure(result, current,
                       QStringLiteral("the record before it could not be added, so this one would "
                                      "not come in its place"));
        } else {
            const bool added = m_records->AddNew();
            const bool set = added && m_records->SetValue(value);
            const bool updated = m_records->Update();
            if (!(added && set && updated)) {
                addFailure(result, current, m_records->lastError());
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
            addFailure(result, current, m_records->lastError());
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
        current = StoreStep::FontName;
        step(m_records->MoveFirst()); // record 1 stays as it is
        if (!holds(m_records->Eof()))
            step(m_records->MoveNext());
        write(settings.FontName);
        current = StoreStep::FontSize;
        if (!holds(m_records->Eof()))
            step(m_records->MoveNext());
        write(settings.FontSize);
        current = StoreStep::Layout;
        if (!holds(m_records->Eof()))
            step(m_records->MoveNext());
        writeOptionsText();
    }

    m_records->EndRead();
    return finish(std::move(result));
}
