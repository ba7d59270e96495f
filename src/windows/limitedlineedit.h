// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// A text box whose limit binds only what the user types or pastes: a text
// set from code is shown whole, and the user can shorten it but not lengthen
// it past the limit.
class LimitedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    LimitedLineEdit(int limit, QWidget *parent = nullptr);

    void setTextFromCode(const QString &text);

private:
    void fitLimitToText();

    int m_limit;
};
