// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settingsstore.h"

#include "settings/numbers.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "recordaccess.h"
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
    // Only a failure or a store that cannot be written is reported, and a
    // save pays for nothing more.
    if (!result.ok() || !result.writeProblem.isEmpty())
        result.location = m_records->location();
    return result;
}

StoreResult SettingsStore::LoadPrintFont(PrintSettings &settings, const QLocale &locale)
{
    ResetToDefaults(settings);
    const LoadedRecords loaded = LoadRecords(*m_records, kFontNameRecord, kLayoutRecord);
    const std::vector<QString> &values = loaded.values;
    if (values.size() > 0)
        settings.FontName = values[0];
    if (values.size() > 1)
        settings.FontSize = NormaliseFontSize(values[1], locale);
    if (values.size() > 2) {
        settings.OptionsTail = values[2];
        DecodeOptionsText(values[2], settings);
    }
    StoreResult result;
    if (loaded.failure)
        result.failures.push_back({StepAt(loaded.failure->position), loaded.failure->reason});
    // Only an empty table is at its beginning and its end at once.
    result.empty = !loaded.failure && m_records->Eof().value_or(false) && m_records->Bof().value_or(false);
    // A load that fails never reaches record 4, so the settings lack the
    // tail of the options text that the store holds: saves read it there.
    m_tailUnread = !result.ok();
    if (result.ok())
        result.writeProblem = m_records->writeProblem();
    return finish(std::move(result));
}

StoreResult SettingsStore::RegPrintFont(const PrintSettings &settings)
{
    StoreResult result;
    {
        SaveSession session(*m_records);
        if (!session.begun())
            addFailure(result, StoreStep::Records, session.lastError());
        if (!session.empty())
            saveRecords(session, settings, result);
    }
    return finish(std::move(result));
}

void SettingsStore::saveRecords(SaveSession &session, const PrintSettings &settings,
                                StoreResult &result) const
{
    const auto step = [&](StoreStep step, bool succeeded) {
        if (!succeeded)
            addFailure(result, step, session.lastError());
    };
    step(StoreStep::FontName, session.write(kFontNameRecord, settings.FontName));
    step(StoreStep::FontSize, session.write(kFontSizeRecord, settings.FontSize));

    // The options text carries what the store holds beyond its thirteenth
    // character. When the load could not read it, the record is read again
    // under the lock of its own write; a record that cannot be read is not
    // written, for the tail would be lost.
    const std::optional<bool> reread = m_tailUnread ? session.holds(kLayoutRecord) : false;
    if (!reread) {
        step(StoreStep::Layout, false);
    } else if (!*reread) {
        step(StoreStep::Layout, session.write(kLayoutRecord, EncodeOptionsText(settings)));
    } else {
        std::optional<QString> stored;
        PrintSettings withStoredTail = settings;
        const bool read = session.readLocked(kLayoutRecord, stored);
        withStoredTail.OptionsTail = stored.value_or(QString());
        step(StoreStep::Layout, read && session.writeLocked(EncodeOptionsText(withStoredTail)));
    }
}
