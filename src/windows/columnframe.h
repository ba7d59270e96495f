// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>

class LimitedLineEdit;
class Places;
class SpinButton;
class StateCheckBox;

// The frame of one column of the print line: whether it is printed, and its
// width, which only the spin button beside it changes, within the column's
// limits.
class ColumnFrame : public QGroupBox {
    Q_OBJECT

public:
    // The frame of `column`, under the caption the window gives it, placed
    // by the window's table.
    ColumnFrame(int column, const QString &caption, const Places &places, QWidget *parent);

    // Puts the stored state of the print box and the width into the frame;
    // each runs its handler, as the user's change would.
    void showColumn(qint16 printed, qint16 width);
    qint16 printed() const;
    QString widthText() const;

    StateCheckBox *printBox() const { return m_print; }
    LimitedLineEdit *widthBox() const { return m_width; }
    SpinButton *spinButton() const { return m_spin; }

signals:
    // The print box or the width changed.
    void changed();
    // The width box took the focus, which it keeps for no one.
    void widthFocused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int width() const;
    void step(int steps);

    const int m_column;
    StateCheckBox *m_print = nullptr;
    LimitedLineEdit *m_width = nullptr;
    SpinButton *m_spin = nullptr;
};
