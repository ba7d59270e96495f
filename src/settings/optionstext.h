// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

struct PrintSettings;

// The options text stores the layout choices in 13 characters, followed by
// whatever the stored text had beyond its thirteenth:
//   1 TimeChoice digit, 2 DateChoice digit, 3 SeparatorOn flag, 4 Separator,
//   5..12 for each column a FieldOn flag and the character whose code is the
//   width, 13 the second-row flag, 14.. carried over unchanged.
// Positions count characters (code points), not UTF-16 units.

inline constexpr int kOptionsLength = 13;

// "1" when flag is not 0, otherwise "0".
char16_t FlagCharacter(qint16 flag);

// Builds the options text of the given settings; changes nothing.
QString EncodeOptionsText(const PrintSettings &settings);

// Sets the layout fields from a text of at least 13 characters; a shorter
// text changes nothing. FontName, FontSize and OptionsTail are never touched.
void DecodeOptionsText(const QString &text, PrintSettings &settings);

// The characters of a stored options text from its bytes: each well-formed
// UTF-8 sequence one character, and each byte that belongs to none (written
// by a program that stored something else than UTF-8) one U+FFFD.
QString OptionsTextFromBytes(const QByteArray &stored);

// The bytes of a stored options text beyond its thirteenth character
// (counted as OptionsTextFromBytes counts them), exactly as they are,
// whatever they are; empty when it has no more.
QByteArray StoredOptionsTail(const QByteArray &stored);

// The bytes of the options text to store: the 13 characters of the
// settings' choices in UTF-8, then the stored tail's bytes as they are.
// OptionsTail is not used.
QByteArray EncodeOptionsBytes(const PrintSettings &settings, const QByteArray &storedTail);
