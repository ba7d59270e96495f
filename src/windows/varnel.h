// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "places.h"
#include "storeconversation.h"

#include "preview/regionalsettings.h"
#include "settings/printsettings.h"

#include <QWidget>

#include <array>

class ColumnFrame;
class FontFrame;
class QButtonGroup;
class QLabel;
class QPushButton;
class LimitedLineEdit;
class SetFont;
class SettingsStore;
class StateCheckBox;
struct PreviewInput;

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

    // Opens the window, once, as the program starts: centres it, loads the
    // settings and shows them with their preview, then shows the window;
    // what the load has to tell follows once the event loop runs. The store
    // is read before the window exists.
    void open();

    // Puts the settings record into the controls; each control set runs its
    // handler, as the user's change would.
    void ShowPrintSettings();

    // The font picker, once a click in the font-name box has loaded it.
    SetFont *fontPicker() const { return m_fontPicker; }

signals:
    // Quit, or closing through the frame: the program ends, nothing is saved.
    void programEnds();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createFormatFrames();
    void createSeparatorFrame();
    void createFontFrame();
    void createColumnFrames();
    void createPreview();
    void createButtons();
    void orderTabs();
    void connectHandlers();

    PreviewInput previewInput() const;
    void refreshPreview();
    void openFontPicker();
    void save();
    // Fills the settings record from the controls; false when the size box
    // does not hold a number.
    bool takeValuesBack();

    PrintSettings &m_settings;
    const RegionalSettings m_regional;
    // How much a large desktop font grows the layout and its fonts.
    const double m_scale;
    // The DPI that turns the layout's twips into pixels, grown by m_scale.
    const double m_dpi;
    const Places m_places;
    StoreConversation m_conversation;

    QButtonGroup *const m_timeChoice;
    QButtonGroup *const m_dateChoice;
    StateCheckBox *m_separatorOn = nullptr;
    LimitedLineEdit *m_separator = nullptr;
    FontFrame *m_font = nullptr;
    std::array<ColumnFrame *, kColumnCount> m_columns{};
    StateCheckBox *m_secondRow = nullptr;
    QLabel *m_ruler = nullptr;
    QLabel *m_line1 = nullptr;
    QLabel *m_line2 = nullptr;
    QPushButton *m_quit = nullptr;
    QPushButton *m_save = nullptr;
    SetFont *m_fontPicker = nullptr;
};
