// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settingsstore.h"

#include "settings/numbers.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"

SettingsStore::SettingsStore(std::unique_ptr<RecordSet> records) : m_records(std::move(records)) {}

SettingsStore::StoredLayout::StoredLayout(FieldValue stored)
    : value(std::move(stored)), text(OptionsTextFromBytes(value.bytes)), tail(StoredOptionsTail(value.bytes))
{
}

namespace {

// One failure a step: the first reason is the one that matters, what
// follows from it in the same step says nothing more.
void addFailure(StoreResult &result, StoreStep step, const QString &reason, StoreFault fault)
{
    if (!result.failed(step))
        result.failures.push_back({step, reason, fault});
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
    StoreResult result;
    std::vector<RecordValue> values;
    if (!m_records->readFirst(kLayoutRecord, values))
        result.failures.push_back({StoreStep::Records, m_records->lastError(), m_records->lastFault()});
    // Record 1 is not ours; a missing record or a null value ends reading.
    std::size_t read = kFontNameRecord - 1;
    while (read < values.size() && values[read])
        ++read;
    if (read >= kFontNameRecord)
        settings.FontName = QString::fromUtf8(values[kFontNameRecord - 1]->bytes);
    if (read >= kFontSizeRecord)
        settings.FontSize = NormaliseFontSize(QString::fromUtf8(values[kFontSizeRecord - 1]->bytes), locale);
    m_storedLayout.reset();
    if (read >= kLayoutRecord) {
        m_storedLayout.emplace(std::move(*values[kLayoutRecord - 1]));
        settings.OptionsTail = m_storedLayout->text;
        DecodeOptionsText(settings.OptionsTail, settings);
    }
    // Only an empty table gives no record at all.
    result.empty = result.ok() && values.empty();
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
    const std::unique_ptr<RecordSave> save = m_records->beginSave();
    if (!save)
        addFailure(result, StoreStep::Records, m_records->lastError(), m_records->lastFault());
    else if (!save->empty())
        saveRecords(*save, settings, result);
    return finish(std::move(result));
}

void SettingsStore::saveRecords(RecordSave &save, const PrintSettings &settings,
                                StoreResult &result) const
{
    const auto step = [&](StoreStep step, bool succeeded) {
        if (!succeeded)
            addFailure(result, step, save.lastError(), save.lastFault());
    };
    step(StoreStep::FontName, save.write(kFontNameRecord, FieldValue::text(settings.FontName)));
    step(StoreStep::FontSize, save.write(kFontSizeRecord, FieldValue::text(settings.FontSize)));

    if (!m_tailUnread) {
        step(StoreStep::Layout, save.write(kLayoutRecord, layoutValue(settings, m_storedLayout)));
        return;
    }
    // The options text carries what the store holds beyond its thirteenth
    // character. The load could not read it, so the record is read again
    // under the lock of its own write; a record that cannot be read is not
    // written, for the tail would be lost.
    const std::optional<bool> there = save.holds(kLayoutRecord);
    RecordValue reread;
    const bool read = there && (!*there || save.readLocked(kLayoutRecord, reread));
    std::optional<StoredLayout> stored;
    if (reread)
        stored.emplace(std::move(*reread));
    PrintSettings withStoredTail = settings;
    if (there.value_or(false))
        withStoredTail.OptionsTail = stored ? stored->text : QString();
    step(StoreStep::Layout, read && save.write(kLayoutRecord, layoutValue(withStoredTail, stored)));
}

FieldValue SettingsStore::layoutValue(const PrintSettings &settings, const std::optional<StoredLayout> &stored)
{
    // What the store holds beyond the thirteenth character goes back byte for
    // byte, whatever the bytes (another program's may not be UTF-8), and as
    // a BLOB when it was one, as long as the settings carry that tail.
    if (stored && stored->text == settings.OptionsTail)
        return {EncodeOptionsBytes(settings, stored->tail), stored->value.binary};
    return FieldValue::text(EncodeOptionsText(settings));
}
