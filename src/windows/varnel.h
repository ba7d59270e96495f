// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "preview/regionalsettings.h"
#include "store/storeresult.h"

#include <QString>
#include <QWidget>

#include <array>
#include <utility>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class LimitedLineEdit;
class SetFont;
class SettingsStore;
class SpinButton;
class StateCheckBox;
struct PrintSettings;
struct PreviewInput;

// The one message a failed save shows, whatever failed and however often.
inline const QString kSaveFailedMessage = QStringLiteral("errore RegPrintFont");

// The main settings window "Events Print Setting": every print setting in a
// control of its own, the live preview under the column ruler, Save and Quit.
// It only gathers, shows and calls; the settings record, the store and the
// regional settings belong to the caller and outlive it.
class Varnel : public QWidget {
    Q_OBJECT

public:
    Varnel(PrintSettings &settings, SettingsStore &store, const RegionalSettings &regional,
           QWidget *parent = nullptr);
    ~Varnel() override;

    // Puts the settings record into the controls; each control set runs its
    // handler, as the user's change would.
    void ShowPrintSettings();

    // Loads on the first showing: centres the window, loads the settings and
    // shows them, then builds the preview.
    void setVisible(bool visible) override;

    // The font picker, once a click in the font-name box has loaded it.
    SetFont *fontPicker() const { return m_fontPicker; }

signals:
    // Quit, or closing through the frame: the program ends, nothing is saved.
    void programEnds();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFormatFrames();
    void createSeparatorFrame();
    void createFontFrame();
    void createColumnFrames();
    void createPreview();
    void createButtons();
    void orderTabs();
    void connectHandlers();

    void load();
    // Reads the store into the settings record and shows what it read, as
    // the start does; the result says what could not be read.
    StoreResult loadAndShow();
    // Shows what a load read: the controls, then the preview.
    void showLoaded(const StoreResult &loaded);
    // What a load has to tell: a store that could not be read, with Retry
    // until the user takes OK or a load succeeds; one that cannot be
    // written or holds no record.
    void showStartUpReport(StoreResult loaded);
    QString startUpNotes(const StoreResult &loaded) const;
    void showMessage(const QString &text, const QString &details = {});

    enum class StoredChoice { Load, Save, Cancel };
    StoredChoice askAboutStoredSettings();
    // After a load that failed: whether Save may go on, once the user has
    // been asked where the store can be read now.
    bool mayWriteOverTheStore();
    QString saveFailureDetails(const StoreResult &saved, bool gathered) const;

    PreviewInput previewInput() const;
    void refreshPreview();
    int widthOf(int column) const;
    void stepWidth(int column, int steps);
    void fontSizeChanged();
    void fontNameChanged();
    void openFontPicker();
    void save();
    // Fills the settings record from the controls; false when the size box
    // does not hold a number.
    bool takeValuesBack();

    PrintSettings &m_settings;
    SettingsStore &m_store;
    const RegionalSettings m_regional;
    // How much a large desktop font grows the layout and its fonts.
    const double m_scale;
    // The DPI that turns the layout's twips into pixels, grown by m_scale.
    const double m_dpi;
    bool m_loaded = false;
    // The controls do not start from what the store holds: the last load
    // failed, and the user has not chosen to save over the stored settings.
    bool m_storeUnread = false;
    // What ShowPrintSettings put in the name box, and the name it was given.
    std::pair<QString, QString> m_shownFontName;

    QButtonGroup *const m_timeChoice;
    QButtonGroup *const m_dateChoice;
    StateCheckBox *m_separatorOn = nullptr;
    LimitedLineEdit *m_separator = nullptr;
    LimitedLineEdit *m_fontSize = nullptr;
    LimitedLineEdit *m_fontName = nullptr;
    std::array<StateCheckBox *, 5> m_fieldOn{};
    std::array<LimitedLineEdit *, 4> m_width{};
    std::array<SpinButton *, 4> m_spin{};
    QLabel *m_ruler = nullptr;
    QLabel *m_line1 = nullptr;
    QLabel *m_line2 = nullptr;
    QPushButton *m_quit = nullptr;
    QPushButton *m_save = nullptr;
    SetFont *m_fontPicker = nullptr;
};
