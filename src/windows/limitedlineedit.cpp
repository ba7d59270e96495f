// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "limitedlineedit.h"

#include "preview/preview.h"

#include <QValidator>

#include <algorithm>

// QLineEdit's own maximum length counts UTF-16 units: it would cut a
// character outside the Basic Multilingual Plane in half, and a text of one
// such character would leave room for two ordinary ones. Every user edit
// passes this check instead, which keeps the edit's own new characters only
// as far as they fit, as the maximum length does, whichever way they came.
class LimitedLineEdit::Limit : public QValidator {
public:
    explicit Limit(LimitedLineEdit &edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString &text, int &cursor) const override
    {
        if (m_edit.m_fromCode)
            return Acceptable;
        const QString &before = m_edit.m_before;
        const qsizetype room = std::max<qsizetype>(m_edit.m_limit, CharacterCount(before));
        if (CharacterCount(text) <= room)
            return Acceptable;

        // The edit's new characters lie between what it left of the old
        // text at the start and at the end; neither part ends inside a
        // surrogate pair.
        const qsizetype shorter = std::min(before.size(), text.size());
        qsizetype head = 0;
        while (head < shorter && before[head] == text[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head
               && before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        if (head > 0 && text[head - 1].isHighSurrogate())
            --head;
        if (tail > 0 && text[text.size() - tail].isLowSurrogate())
            --tail;

        const QStringView added = QStringView(text).sliced(head, text.size() - tail - head);
        const qsizetype kept = CharacterCount(text) - CharacterCount(added);
        const QStringView fits = FirstCharacters(added, std::max<qsizetype>(0, room - kept));
        cursor = int(head + fits.size());
        QString limited = text.first(head);
        limited.append(fits).append(QStringView(text).last(tail));
        text = limited;
        return Acceptable;
    }

private:
    LimitedLineEdit &m_edit;
};

LimitedLineEdit::LimitedLineEdit(int limit, QWidget *parent) : QLineEdit(parent), m_limit(limit)
{
    setValidator(new Limit(*this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

void LimitedLineEdit::setTextFromCode(const QString &text)
{
    m_fromCode = true;
    setText(text);
    m_fromCode = false;
}
