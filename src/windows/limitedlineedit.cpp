// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "limitedlineedit.h"

#include <algorithm>

LimitedLineEdit::LimitedLineEdit(int limit, QWidget *parent) : QLineEdit(parent), m_limit(limit)
{
    setMaxLength(limit);
    connect(this, &QLineEdit::textEdited, this, &LimitedLineEdit::fitLimitToText);
}

void LimitedLineEdit::setTextFromCode(const QString &text)
{
    // QLineEdit cuts a text to its maximum length, so widen it first.
    setMaxLength(std::max<int>(m_limit, int(text.size())));
    setText(text);
}

void LimitedLineEdit::fitLimitToText()
{
    setMaxLength(std::max<int>(m_limit, int(text().size())));
}
