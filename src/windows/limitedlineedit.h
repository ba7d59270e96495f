// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// A text box whose limit binds only what the user types, pastes, drops or
// composes: a text set from code is shown whole, and the user can shorten it
// but not lengthen it past the limit. The limit counts characters as the
// user sees them, so a character outside the Basic Multilingual Plane is one
// and is never let in by half.
// A box that the user is not typing in shows where its text begins, as a
// name is read: Qt scrolls a text set from code to its end. Call it after
// setting the text of a box from code.
void ShowBeginningUnlessFocused(QLineEdit &box);

class LimitedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    LimitedLineEdit(int limit, QWidget *parent = nullptr);

    // Sets the text past the limit, and shows its beginning unless the box
    // has the focus.
    void setTextFromCode(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    class Limit;

    const int m_limit;
    QString m_before; // the text as it stood before the edit under way
    bool m_fromCode = false;
};
