// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "optionstext.h"

#include "codepage.h"
#include "printsettings.h"

#include <QList>

namespace {

void appendCharacter(QString &text, char32_t character)
{
    text.append(QStringView(QChar::fromUcs4(character)));
}

// A choice or width that cannot be one character of the code page (a code
// outside 0..255) is clamped to the nearest code, so the options text always
// keeps its 13 positions and a width keeps the storable value nearest to it.
// The window never produces such a value; a damaged record might.
void appendCode(QString &text, int code)
{
    appendCharacter(text, CharacterOfCode(code));
}

// The separator is one character, whatever it is; should a record ever hold
// more or none, position 4 still gets exactly one (the first, or a blank), so
// that every later field stays where readers look for it.
void appendSeparator(QString &text, const QString &separator)
{
    const QList<uint> characters = separator.toUcs4();
    appendCharacter(text, characters.isEmpty() ? U' ' : char32_t(characters.first()));
}

qint16 digitValue(char32_t character)
{
    return character >= U'0' && character <= U'9' ? qint16(character - U'0') : qint16(0);
}

// A character outside the code page cannot name a width; it reads as the
// code of "?", the code page's usual stand-in.
qint16 widthValue(char32_t character)
{
    const int code = CodeOfCharacter(character);
    return qint16(code < 0 ? '?' : code);
}

} // namespace

void AppendFlag(QString &text, qint16 flag)
{
    text.append(flag != 0 ? u'1' : u'0');
}

QString EncodeOptionsText(const PrintSettings &settings)
{
    QString text;
    text.reserve(kOptionsLength + settings.OptionsTail.size());
    appendCode(text, '0' + settings.TimeChoice);
    appendCode(text, '0' + settings.DateChoice);
    AppendFlag(text, settings.SeparatorOn);
    appendSeparator(text, settings.Separator);
    for (int column = 0; column < kColumnCount; ++column) {
        AppendFlag(text, settings.FieldOn[column]);
        appendCode(text, settings.FieldWidth[column]);
    }
    AppendFlag(text, settings.FieldOn[EventOnSecondRow]);

    const QList<uint> tail = settings.OptionsTail.toUcs4();
    for (qsizetype i = kOptionsLength; i < tail.size(); ++i)
        appendCharacter(text, tail[i]);
    return text;
}

void DecodeOptionsText(const QString &text, PrintSettings &settings)
{
    if (text.size() < kOptionsLength)
        return; // fewer UTF-16 units means fewer characters too
    const QList<uint> characters = text.toUcs4();
    if (characters.size() < kOptionsLength)
        return;

    settings.TimeChoice = digitValue(characters[0]);
    settings.DateChoice = digitValue(characters[1]);
    settings.SeparatorOn = digitValue(characters[2]);
    settings.Separator = QStringView(QChar::fromUcs4(characters[3])).toString();
    for (int column = 0; column < kColumnCount; ++column) {
        settings.FieldOn[column] = digitValue(characters[4 + 2 * column]);
        settings.FieldWidth[column] = widthValue(characters[5 + 2 * column]);
    }
    settings.FieldOn[EventOnSecondRow] = digitValue(characters[12]);
}
