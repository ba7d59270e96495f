// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "optionstext.h"

#include "codepage.h"
#include "printsettings.h"

#include <QList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

void appendCharacter(QString &text, char32_t character)
{
    text.append(QStringView(QChar::fromUcs4(character)));
}

// The thirteen characters of the settings' choices, built in place, for
// every save writes them.
QString choicesText(const PrintSettings &settings)
{
    // One UTF-16 unit a character, but two for a separator beyond the Basic
    // Multilingual Plane.
    std::array<char16_t, kOptionsLength + 1> units{};
    std::size_t size = 0;
    const auto append = [&](char32_t character) {
        if (QChar::requiresSurrogates(character)) {
            units[size++] = QChar::highSurrogate(character);
            units[size++] = QChar::lowSurrogate(character);
        } else {
            units[size++] = char16_t(character);
        }
    };
    // A choice or width that cannot be one character of the code page (a
    // code outside 0..255) is clamped to the nearest code, so the options
    // text always keeps its 13 positions and a width keeps the storable
    // value nearest to it. The window never produces such a value; a damaged
    // record might.
    const auto code = [&](int code) { append(CharacterOfCode(code)); };
    const auto flag = [&](qint16 flag) { append(FlagCharacter(flag)); };

    code('0' + settings.TimeChoice);
    code('0' + settings.DateChoice);
    flag(settings.SeparatorOn);
    // The separator is one character, whatever it is; should a record ever
    // hold more or none, position 4 still gets exactly one (the first, or a
    // blank), so that every later field stays where readers look for it.
    const QList<uint> separator = settings.Separator.toUcs4();
    append(separator.isEmpty() ? U' ' : char32_t(separator.first()));
    for (int column = 0; column < kColumnCount; ++column) {
        flag(settings.FieldOn[column]);
        code(settings.FieldWidth[column]);
    }
    flag(settings.FieldOn[EventOnSecondRow]);
    return QString::fromUtf16(units.data(), qsizetype(size));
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

// The length of the well-formed UTF-8 sequence that starts at the byte, or
// 0 when none does (a stray continuation byte, an overlong form, a
// surrogate, a sequence cut short).
qsizetype sequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0u; };
    const uint lead = byte(at);
    if (lead < 0x80)
        return 1;
    uint low = 0x80, high = 0xbf;
    qsizetype length = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf)
            return 0;
    }
    return length;
}

// The offset of the byte after the first count characters of the stored
// text, counted as OptionsTextFromBytes counts them; nullopt when the text
// has fewer.
std::optional<qsizetype> offsetAfter(const QByteArray &bytes, int count)
{
    qsizetype at = 0;
    for (int character = 0; character < count; ++character) {
        if (at >= bytes.size())
            return std::nullopt;
        at += std::max<qsizetype>(1, sequenceAt(bytes, at));
    }
    return at;
}

} // namespace

QString OptionsTextFromBytes(const QByteArray &stored)
{
    // What the other programs and this one write is ASCII but for a wide
    // column or an unusual separator: each byte is then its own character,
    // read without a look at every sequence, for every save compares it.
    if (std::all_of(stored.begin(), stored.end(), [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(stored);
    QString text;
    for (qsizetype at = 0; at < stored.size();) {
        const qsizetype length = sequenceAt(stored, at);
        if (length == 0)
            text.append(QChar::ReplacementCharacter);
        else
            text.append(QString::fromUtf8(stored.constData() + at, length));
        at += std::max<qsizetype>(1, length);
    }
    return text;
}

QByteArray StoredOptionsTail(const QByteArray &stored)
{
    const std::optional<qsizetype> tail = offsetAfter(stored, kOptionsLength);
    return tail ? stored.sliced(*tail) : QByteArray();
}

QByteArray EncodeOptionsBytes(const PrintSettings &settings, const QByteArray &storedTail)
{
    QByteArray bytes = choicesText(settings).toUtf8();
    bytes.append(storedTail);
    return bytes;
}

char16_t FlagCharacter(qint16 flag)
{
    return flag != 0 ? u'1' : u'0';
}

QString EncodeOptionsText(const PrintSettings &settings)
{
    QString text = choicesText(settings);
    text.reserve(text.size() + settings.OptionsTail.size());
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
