// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The font picker "Set Font": every installed screen font in a sorted list,
// with a sample of the selected one. It touches nothing but the main
// window's font-name box: it reads the name there when it is loaded and
// writes the chosen name there on Save. Modeless and owned by no window;
// hiding keeps it loaded, list, selection and sample included.
class SetFont : public QWidget {
    Q_OBJECT

public:
    using FontFamilies = std::function<QStringList()>;

    // `families` lists the installed fonts; by default Qt's font database.
    SetFont(QWidget &mainWindow, QLineEdit &fontName, FontFamilies families = {});

    // Loads on the first showing: centres the picker, fills the list and
    // selects the font named in the main window's box (the first entry when
    // no entry bears exactly that name).
    void setVisible(bool visible) override;

    // Fills the list afresh, with the busy pointer over the main window.
    void FillFontList();
    // Selects the first entry, then the one that bears exactly the name in
    // the main window's box, if any; each selection updates the sample.
    void SelectBoxFont();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void showSelection();
    void announceSelection();
    void save();

    QWidget &m_mainWindow;
    QLineEdit &m_fontName;
    FontFamilies m_families;
    bool m_loaded = false;

    QLabel *const m_sample;
    QListWidget *const m_list;
    QPushButton *const m_save;
    QPushButton *const m_close;
};
