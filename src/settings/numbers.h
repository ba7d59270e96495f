// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <optional>

class QLocale;
class QString;
class QStringView;

// How stored and typed texts become numbers: one reader and one rounding,
// shared by the settings store, the preview and the windows so that a width
// or a font size means the same thing everywhere.

struct ReadResult {
    double value = 0.0;
    // False when the text does not begin with a number (it then reads as 0).
    bool isNumber = false;
    // How many characters of the text the number and the blanks took.
    qsizetype length = 0;
};

// Reads the number a text begins with. Blanks, tabs and line feeds are skipped
// wherever they stand ("1 2" is 12); then an optional sign, digits and an
// optional fraction after a full stop, up to the first character that cannot
// continue the number. Only ASCII digits and the full stop count, whatever
// the locale, because the texts come from a shared file and from our own
// boxes. A magnitude beyond the range of a double saturates at the largest
// finite double; one too small to represent reads as zero. The result is
// never infinite or NaN, and minus zero reads as zero.
ReadResult ReadNumberDetailed(QStringView text);

// Whether a whole text is a number, and which, as the user may type it: in
// the user's locale (decimal comma and all) or in the plain form the reader
// takes. Blanks around it are allowed; "12pt", "" and "-" are not numbers.
std::optional<double> ParseNumber(QStringView text, const QLocale &locale);
double ReadNumber(QStringView text);

// Nearest whole number; from exactly a half, the even one (2.5 -> 2,
// 3.5 -> 4, -4.5 -> -4). Independent of the floating-point rounding mode.
double RoundHalfEven(double value);

// RoundHalfEven, then clamped into the 16-bit signed range: widths are 16-bit
// values and an out-of-range text must not become undefined behaviour.
qint16 RoundToInt16(double value);

// The shortest decimal form of a number: no decimal separator for a whole
// number, the locale's separator before a fraction, no group separators,
// never an exponent. The digits and the sign are ASCII whatever the locale
// ("12" in Arabic too, not its own digits), because the text goes to a shared
// file that other programs read with ASCII digits only.
QString FormatShortest(double value, const QLocale &locale);

// Reads a stored font size as the number it begins with and writes that number
// back in its shortest form with the user's decimal separator: "012", "12pt"
// and " 12" all become "12", an empty text or letters "0".
QString NormaliseFontSize(QStringView text, const QLocale &locale);

// The text with each of the locale's own digits (Arabic-Indic in Arabic,
// Extended Arabic-Indic in Persian...) replaced by the ASCII digit of the
// same value.
// Everything else stays as it stands: the separator, the sign, blanks, and
// digits of other scripts, which the locale does not read as digits.
QString WithAsciiDigits(QStringView text, const QLocale &locale);
