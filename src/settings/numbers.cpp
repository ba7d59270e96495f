// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "numbers.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A carriage return is not skipped, so it ends the number.
bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

ReadResult ReadNumberDetailed(QStringView text)
{
    // Holds only ASCII digits and at most one full stop, the fixed form std::from_chars reads; the
    // sign is kept apart in negative.
    std::string digits; // the number in the form std::from_chars reads
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool anyDigit = false;
    bool nonZeroBeforePoint = false;

    qsizetype length = 0;
    for (; length < text.size(); ++length) {
        const QChar c = text[length];
        if (isSkipped(c))
            continue;
        // Blanks before a sign leave signSeen unset, so " -3" is -3; in "1-" the sign comes after
        // a digit and stops the number.
        if (!signSeen && digits.empty() && !pointSeen && (c == u'+' || c == u'-')) {
            signSeen = true;
            negative = c == u'-';
            continue;
        }
        signSeen = true; // a sign may only come first
        if (isDigit(c)) {
            anyDigit = true;
            if (!pointSeen && c != u'0')
                nonZeroBeforePoint = true;
            digits.push_back(char(c.unicode()));
            continue;
        }
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            digits.push_back('.');
            continue;
        }
        // length stops here: for "12pt" it is 2.
        break;
    }

    // "", "-" and "." have no digit and read as 0, though length still counts what was taken ("-x"
    // gives 1).
    if (!anyDigit)
        return {0.0, false, length};

    double magnitude = 0.0;
    const char *first = digits.data();
    const char *last = first + digits.size();
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    Q_UNUSED(end);
    // nonZeroBeforePoint tells too large from too small: 400 digits before the point give the
    // largest double, "0." followed by 400 zeros gives 0.
    if (error == std::errc::result_out_of_range) {
        magnitude = nonZeroBeforePoint ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc()) {
        magnitude = 0.0; // cannot happen for the characters gathered above
    }
    if (magnitude == 0.0)
        return {0.0, true, length}; // "-0" reads as plain zero
    return {negative ? -magnitude : magnitude, true, length};
}

std::optional<double> ParseNumber(QStringView text, const QLocale &locale)
{
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    // The locale goes first, so "1,5" in a decimal-comma locale is 1.5; -0 compares equal to 0 and
    // becomes plain 0.
    if (ok && std::isfinite(value))
        return value == 0.0 ? 0.0 : value;
    const ReadResult read = ReadNumberDetailed(trimmed);
    // The plain reader counts only if it took the whole trimmed text: "12pt" takes 2 of 4
    // characters and is not a number.
    if (read.isNumber && read.length == trimmed.size())
        return read.value;
    return std::nullopt;
}

double ReadNumber(QStringView text)
{
    return ReadNumberDetailed(text).value;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    // The fraction stays in [0, 1) for negatives too: -2.5 gives below -3 and fraction 0.5, and -3
    // is odd, so the result is -2.
    const double fraction = value - below; // exact for every double
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

qint16 RoundToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    // Clamping before the cast keeps the conversion in range: 40000.4 rounds to 40000 and becomes
    // 32767.
    const double clamped = std::clamp(rounded, double(std::numeric_limits<qint16>::min()),
                                      double(std::numeric_limits<qint16>::max()));
    return qint16(clamped);
}

QString FormatShortest(double value, const QLocale &locale)
{
    // -0.0 equals 0.0, so it is replaced by +0.0; NaN also prints as "0".
    if (value == 0.0 || std::isnan(value))
        value = 0.0; // never "-0"
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // The C locale gives ASCII digits and a full stop; only the point is swapped afterwards, so
    // 1.5 becomes "1,5" where the comma is the separator.
    QString text = plain.toString(value, 'f', QLocale::FloatingPointShortest);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

QString WithAsciiDigits(QStringView text, const QLocale &locale)
{
    // The zero may lie beyond one UTF-16 unit, hence the conversion to code points.
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1 || zero.front() == u'0')
        return text.toString();
    QList<uint> characters = text.toUcs4();
    for (uint &c : characters) {
        // With zero digit Z, the character Z+3 becomes '3'; characters below Z fail the first
        // test, and those above Z+9 fail the unsigned difference.
        if (c >= zero.front() && c - zero.front() <= 9)
            c = u'0' + (c - zero.front());
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()),
                             characters.size());
}

QString NormaliseFontSize(QStringView text, const QLocale &locale)
{
    // "12pt" reads 12 and gives "12"; an empty text reads 0 and gives "0".
    return FormatShortest(ReadNumber(text), locale);
}
