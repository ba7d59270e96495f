// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;

// Return and keypad Enter press a push button that has the focus, as the
// desktops press it, without making it the window's default button: Enter
// anywhere else still presses nothing. Pressing `button` while `from` has
// the focus (the button itself unless another control is named) is a click,
// with every signal a click sends.
class EnterClicks : public QObject {
    Q_OBJECT

public:
    static void install(QAbstractButton &button, QObject *from = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterClicks(QAbstractButton &button);

    QAbstractButton &m_button;
};

// Keeps Tab and Shift+Tab landing on the group's selected option, or on its
// first one while none is selected: Qt leaves every option a tab stop until
// one of them has had the focus, and lands on the first of them.
void TabToSelectedOption(QButtonGroup &group);
