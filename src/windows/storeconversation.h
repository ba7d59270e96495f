// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "store/storeresult.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;
class SettingsStore;
struct PrintSettings;

// The one message a failed save shows, whatever failed and however often.
inline const QString kSaveFailedMessage = QStringLiteral("errore RegPrintFont");

// What the main window and the user say to each other about the store: the
// load and what it has to report, Retry, the question before a save over
// settings the window never showed, the save and what it did not write.
// Its message boxes are the window's.
class StoreConversation {
    Q_DECLARE_TR_FUNCTIONS(StoreConversation)

public:
    // `showSettings` puts the settings record into the window's controls
    // and its preview.
    StoreConversation(QWidget &window, PrintSettings &settings, SettingsStore &store,
                      std::function<void()> showSettings);

    // Reads the store into the settings record and shows it, as the start
    // does; what the load has to tell waits until the event loop runs.
    void load();
    // Whether Save may go on: after a load that failed, only once the user
    // has been asked where the store can be read now.
    bool mayWrite();
    // Writes the settings record and says what it did not write;
    // `gathered` is false where the window's size box held no number.
    void save(bool gathered);

private:
    StoreResult loadAndShow();
    void showLoaded(const StoreResult &loaded);
    // What a load has to tell: a store that could not be read, with Retry
    // until the user takes OK or a load succeeds; one that cannot be
    // written or holds no record.
    void showStartUpReport(StoreResult loaded);
    QString startUpNotes(const StoreResult &loaded) const;
    void showMessage(const QString &text, const QString &details = {});

    enum class StoredChoice { Load, Save, Cancel };
    StoredChoice askAboutStoredSettings();
    QString saveFailureDetails(const StoreResult &saved, bool gathered) const;

    QWidget &m_window;
    PrintSettings &m_settings;
    SettingsStore &m_store;
    const std::function<void()> m_showSettings;
    // The controls do not start from what the store holds: the last load
    // failed, and the user has not chosen to save over the stored settings.
    bool m_storeUnread = false;
};
