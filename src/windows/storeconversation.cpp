// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storeconversation.h"

#include "busypointer.h"
#include "storereasons.h"

#include "settings/printsettings.h"
#include "store/settingsstore.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A reason may end in a sentence's own mark (libpq's "…on that socket?"):
// the full stop of the sentence around it would double it.
QString withoutDoubledStop(QString text)
{
    static const QRegularExpression doubled(QStringLiteral("([.?!\u2026])\\.(?=\\s|$)"));
    return text.replace(doubled, QStringLiteral("\\1"));
}

// What a save did not write, record by record; %1 says why.
QString stepFailure(StoreStep step)
{
    switch (step) {
    case StoreStep::FontName:
        //: %1 says why, in the words of the start-up report
        return StoreConversation::tr("The font name was not saved: %1.");
    case StoreStep::FontSize:
        //: %1 says why, in the words of the start-up report
        return StoreConversation::tr("The font size was not saved: %1.");
    case StoreStep::Layout:
        //: %1 says why, in the words of the start-up report
        return StoreConversation::tr("The layout was not saved: %1.");
    case StoreStep::Records:
        break;
    }
    //: %1 says why, in the words of the start-up report
    return StoreConversation::tr("The settings store could not be used: %1.");
}

// What a save did not write, one line a step; steps that all failed for
// one reason (the server down) share one sentence, so the reason is said
// once. A store that could not be used as a whole kept every record from
// being written: their failures say nothing more.
QStringList saveFailures(const std::vector<StepFailure> &failures)
{
    const bool oneReason = failures.size() > 1
        && std::all_of(failures.begin(), failures.end(), [&](const StepFailure &failure) {
               return failure.step != StoreStep::Records && failure.reason == failures.front().reason;
           });
    if (!oneReason) {
        QStringList lines;
        for (const StepFailure &failure : failures) {
            lines << withoutDoubledStop(stepFailure(failure.step).arg(ReasonInWords(failure)));
            if (failure.step == StoreStep::Records)
                break;
        }
        return lines;
    }
    const auto failed = [&](StoreStep step) {
        return std::any_of(failures.begin(), failures.end(),
                           [step](const StepFailure &failure) { return failure.step == step; });
    };
    const bool name = failed(StoreStep::FontName);
    const bool size = failed(StoreStep::FontSize);
    QString sentence;
    if (name && size && failures.size() == 3)
        //: %1 says why, in the words of the start-up report
        sentence = StoreConversation::tr("The font name, the font size and the layout were not saved: %1.");
    else if (name && size)
        //: %1 says why, in the words of the start-up report
        sentence = StoreConversation::tr("The font name and the font size were not saved: %1.");
    else if (name)
        //: %1 says why, in the words of the start-up report
        sentence = StoreConversation::tr("The font name and the layout were not saved: %1.");
    else
        //: %1 says why, in the words of the start-up report
        sentence = StoreConversation::tr("The font size and the layout were not saved: %1.");
    return {withoutDoubledStop(sentence.arg(ReasonInWords(failures.front())))};
}

// The lines of a message about the store, and where the store is when that
// is known.
QString withLocation(QStringList lines, const StoreLocation &where)
{
    if (where.known())
        lines << LocationSentence(where);
    return lines.join(u'\n');
}

} // namespace

StoreConversation::StoreConversation(QWidget &window, PrintSettings &settings, SettingsStore &store,
                                     std::function<void()> showSettings)
    : m_window(window), m_settings(settings), m_store(store), m_showSettings(std::move(showSettings))
{
}

void StoreConversation::load()
{
    const StoreResult loaded = loadAndShow();
    if (!loaded.ok() || !startUpNotes(loaded).isEmpty())
        QTimer::singleShot(0, &m_window, [this, loaded] { showStartUpReport(loaded); });
}

StoreResult StoreConversation::loadAndShow()
{
    StoreResult loaded;
    {
        const BusyPointer busy;
        loaded = m_store.LoadPrintFont(m_settings);
    }
    showLoaded(loaded);
    return loaded;
}

void StoreConversation::showLoaded(const StoreResult &loaded)
{
    m_showSettings();
    m_storeUnread = !loaded.ok();
}

void StoreConversation::showStartUpReport(StoreResult loaded)
{
    while (!loaded.ok()) {
        //: %1 says what is wrong, in the store's words
        const QString problem = withoutDoubledStop(tr("The settings could not be read: %1.").arg(ReportInWords(loaded)));
        const QString next = tr("The window shows the default settings. Retry reads the store again; once "
                                "it can be read, Save asks before it writes over the stored settings.");
        QMessageBox box(QMessageBox::NoIcon, m_window.windowTitle(),
                        withLocation({problem}, loaded.location) + u'\n' + next,
                        QMessageBox::Retry | QMessageBox::Ok, &m_window);
        box.setTextFormat(Qt::PlainText);
        // Taking the report in is the safe answer; reading again is asked for.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        if (box.exec() != QMessageBox::Retry)
            return;
        loaded = loadAndShow();
    }
    const QString notes = startUpNotes(loaded);
    if (!notes.isEmpty())
        showMessage(notes);
}

QString StoreConversation::startUpNotes(const StoreResult &loaded) const
{
    QStringList notes;
    if (!loaded.writeProblem.isEmpty()) {
        //: %1 says why the store cannot be written
        notes << withLocation({withoutDoubledStop(tr("The settings were read, but Save cannot write them: %1.")
                                                      .arg(loaded.writeProblem))},
                              loaded.location);
    }
    if (loaded.empty) {
        notes << tr("The settings store holds no record, not even the first one, which belongs "
                    "to the other programs.\n"
                    "The window shows the default settings; Save stores nothing until that "
                    "record exists.");
    }
    return notes.join(QStringLiteral("\n\n"));
}

void StoreConversation::showMessage(const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::NoIcon, m_window.windowTitle(), text, QMessageBox::Ok, &m_window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(details);
    // A box takes the width of its text, and the fixed words are short: the
    // explanation under them, a path or a server's words among it, gets
    // the width of a line of text to wrap in.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()); grid && !details.isEmpty()) {
        const int width = box.fontMetrics().averageCharWidth() * 50;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

StoreConversation::StoredChoice StoreConversation::askAboutStoredSettings()
{
    QMessageBox box(QMessageBox::Question, m_window.windowTitle(),
                    tr("The settings store can be read now, but it could not be read when the "
                       "window opened: the window does not show the stored settings."),
                    QMessageBox::NoButton, &m_window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Load the stored settings into the window, or save the window's "
                              "settings over them?"));
    QPushButton *load = box.addButton(tr("&Load Stored Settings"), QMessageBox::AcceptRole);
    load->setObjectName(QStringLiteral("LoadStoredButton"));
    QPushButton *save = box.addButton(tr("&Save Anyway"), QMessageBox::DestructiveRole);
    save->setObjectName(QStringLiteral("SaveAnywayButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Loading writes nothing and loses nothing: the answer of Enter.
    box.setDefaultButton(load);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == load)
        return StoredChoice::Load;
    if (box.clickedButton() == save)
        return StoredChoice::Save;
    return StoredChoice::Cancel;
}

bool StoreConversation::mayWrite()
{
    if (!m_storeUnread)
        return true;
    // After a load that failed, the controls may hold defaults where the
    // store holds settings: none of them is written over without the user's
    // word once the store can be read. One that still cannot be read is
    // saved to as always, and fails as always.
    PrintSettings stored;
    StoreResult read;
    {
        const BusyPointer busy;
        read = m_store.LoadPrintFont(stored);
    }
    if (!read.ok())
        return true;
    switch (askAboutStoredSettings()) {
    case StoredChoice::Cancel:
        return false;
    case StoredChoice::Load: {
        m_settings = stored;
        showLoaded(read);
        const QString notes = startUpNotes(read);
        if (!notes.isEmpty())
            showMessage(notes);
        return false;
    }
    case StoredChoice::Save:
        break;
    }
    // The window never holds what record 4 keeps beyond the layout; it is
    // written back as it was just read.
    m_settings.OptionsTail = stored.OptionsTail;
    m_storeUnread = false;
    return true;
}

void StoreConversation::save(bool gathered)
{
    StoreResult saved;
    {
        // Every step runs whatever failed; one message says that anything did.
        const BusyPointer busy;
        saved = m_store.RegPrintFont(m_settings);
    }
    if (!gathered || !saved.ok())
        showMessage(kSaveFailedMessage, saveFailureDetails(saved, gathered));
}

QString StoreConversation::saveFailureDetails(const StoreResult &saved, bool gathered) const
{
    QStringList lines = saveFailures(saved.failures);
    if (!gathered)
        lines << tr("The font size box holds no number, so the font size was not taken from it.");
    return withLocation(lines, saved.location);
}
