// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settings/numbers.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// text is the input, value is the number expected from its start, and isNumber tells whether any
// number was read at all.
struct ReadCase {
    const char *name;
    QString text;
    double value;
    bool isNumber;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheNumberTheTextBeginsWith)
{
    const ReadCase &c = GetParam();
    // ReadNumberDetailed reads only the number at the start of the text and ignores whatever
    // follows it.
    const ReadResult result = ReadNumberDetailed(c.text);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.isNumber, c.isNumber);
    // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign bit is checked on its own: "-0" must give
    // +0.
    EXPECT_FALSE(std::signbit(result.value) && result.value == 0.0) << "minus zero leaked out";
}

// Blanks, tabs and line feeds are skipped anywhere, even between digits and after a sign, but a
// carriage return ends the number. One sign is allowed, then digits with at most one point.
// Reading stops at a second point, a comma, an "e" or an "x". Values too large saturate at
// ±DBL_MAX and values too small become 0. isNumber is false when no digit is read, and
// Arabic-Indic digits are not digits here.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(
        ReadCase{"Plain", "12", 12, true}, ReadCase{"LeadingZero", "012", 12, true},
        ReadCase{"Unit", "12pt", 12, true}, ReadCase{"LeadingBlank", " 12", 12, true},
        ReadCase{"BlankInside", "1 2", 12, true}, ReadCase{"TabAndLineFeed", "\t1\n2", 12, true},
        ReadCase{"CarriageReturnStops", "1\r2", 1, true}, ReadCase{"Empty", "", 0, false},
        ReadCase{"Letters", "Text1", 0, false}, ReadCase{"Negative", "-4.5", -4.5, true},
        ReadCase{"SignThenBlank", "- 7", -7, true}, ReadCase{"Plus", "+3", 3, true},
        ReadCase{"TwoSigns", "--3", 0, false}, ReadCase{"Fraction", "12.5", 12.5, true},
        ReadCase{"NoIntegerPart", ".5", 0.5, true}, ReadCase{"TrailingPoint", "5.", 5, true},
        ReadCase{"PointAlone", ".", 0, false}, ReadCase{"SignAlone", "-", 0, false},
        ReadCase{"MinusZero", "-0", 0, true}, ReadCase{"SecondPointStops", "1.2.3", 1.2, true},
        ReadCase{"CommaStops", "1,5", 1, true}, ReadCase{"ExponentIsNotRead", "1e400", 1, true},
        ReadCase{"HexIsNotRead", "0x1F", 0, true},
        ReadCase{"BeyondInt64", "99999999999999999999", 1e20, true},
        ReadCase{"TenThousandDigits", QString(10000, u'9'), DBL_MAX, true},
        ReadCase{"NegativeHuge", QString("-") + QString(400, u'7'), -DBL_MAX, true},
        ReadCase{"TooSmallIsZero", QString("0.") + QString(10000, u'0') + "1", 0, true},
        ReadCase{"ArabicDigitsAreNotDigits", QString::fromUtf8("\u0661\u0662"), 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RoundHalfEvenTest, TakesTheEvenNeighbourFromExactlyAHalf)
{
    // Two neighbours are only equally near when the input is exactly a half, so 2.4999 and 2.5001
    // round in the usual way.
    const struct {
        double in, out;
    } cases[] = {{2.5, 2},   {3.5, 4},     {-4.5, -4}, {-2.5, -2}, {0.5, 0},   {1.5, 2},
                 {12.5, 12}, {13.5, 14},   {2.4999, 2}, {2.5001, 3}, {-0.6, -1}, {7, 7},
                 {1e300, 1e300}, {4503599627370495.5, 4503599627370496}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundToInt16Test, ClampsIntoTheSixteenBitRange)
{
    // Rounds half to even first and then clamps into -32768 to 32767; -32768.5 rounds to the even
    // -32768 and so stays inside the range, and NaN gives 0.
    EXPECT_EQ(RoundToInt16(32767.4), 32767);
    EXPECT_EQ(RoundToInt16(32767.5), 32767); // rounds to 32768, clamped
    EXPECT_EQ(RoundToInt16(1e20), 32767);
    EXPECT_EQ(RoundToInt16(DBL_MAX), 32767);
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);
    EXPECT_EQ(RoundToInt16(-DBL_MAX), -32768);
    EXPECT_EQ(RoundToInt16(-4.5), -4);
    EXPECT_EQ(RoundToInt16(NAN), 0);
}

// The number is read as ReadNumber reads it, whatever the locale, so German "9,5" stops at the
// comma and gives "9". It is then written in its shortest form with only the locale's decimal
// separator: "12.50" gives "12.5", and 1e20 is written out in full.
TEST(FontSizeTest, NormalisesToTheShortestFormInTheUsersLocale)
{
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Arabic-Indic digits, "\u066B" before a fraction, U+061C before the minus.
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    // U+2212 for the minus.
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const struct {
        QString in;
        QLocale locale;
        QString out;
    } cases[] = {
        {"12", c, "12"},          {"012", c, "12"},          {"12pt", c, "12"},
        {" 12", c, "12"},         {"1 2", c, "12"},          {"", c, "0"},
        {"abc", c, "0"},          {"-0", c, "0"},            {"9.5", c, "9.5"},
        {"9.5", german, "9,5"},   {"9,5", german, "9"},      {"12.50", us, "12.5"},
        {"1234", us, "1234"},     {"99999999999999999999", c, "100000000000000000000"},
        {"-3.25", c, "-3.25"},
        // Only the decimal separator is the user's: digits and sign stay ASCII.
        {"12", egypt, "12"},      {"1234", egypt, "1234"},
        {"9.5", egypt, QString::fromUtf8("9\u066B5")},
        {"-3.25", egypt, QString::fromUtf8("-3\u066B25")},
        {"-3.25", swedish, "-3,25"},
        {QString::fromUtf8("\u0661\u0662"), egypt, "0"},
    };
    for (const auto &x : cases)
        EXPECT_EQ(NormaliseFontSize(x.in, x.locale), x.out) << qPrintable(x.in);

    const QString huge = NormaliseFontSize(QString(10000, u'9'), c);
    // DBL_MAX is about 1.8e308, so written without an exponent it has 309 digits.
    EXPECT_EQ(huge.size(), 309) << "saturates at the largest double, written out in full";
}

} // namespace

namespace {

// text is what the user typed, locale is the user's, and expected is the text after the locale's
// digits are replaced by ASCII ones.
struct DigitsCase {
    const char *name;
    QString text;
    QLocale locale;
    QString expected;
};

void PrintTo(const DigitsCase &c, std::ostream *os)
{
    *os << c.name;
}

class WithAsciiDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(WithAsciiDigitsTest, ReplacesTheLocalesOwnDigitsOnly)
{
    const DigitsCase &c = GetParam();
    // Only the digits the locale itself uses are replaced; separators, blanks, letters and other
    // scripts' digits stay as they are.
    const QString ascii = WithAsciiDigits(c.text, c.locale);
    EXPECT_EQ(ascii, c.expected);
    // The value the user typed is the value written, wherever the locale reads it.
    const std::optional<double> typed = ParseNumber(c.text, c.locale);
    // The check runs only when the locale could read the typed text; the ASCII form must then read
    // as the same value.
    if (typed) {
        EXPECT_EQ(ParseNumber(ascii, c.locale), typed);
    }
}

// Egypt and Iran use different digit sets, so the pair shows that only the locale's own set is
// replaced: the Extended Arabic-Indic digits convert under Iran but are kept under Egypt.
const QLocale kEgypt(QLocale::Arabic, QLocale::Egypt);
const QLocale kIran(QLocale::Persian, QLocale::Iran);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// German "9,5" stays unchanged, Arabic-Indic digits are kept under German, and leading zeros
// survive, so "09" keeps both digits.
INSTANTIATE_TEST_SUITE_P(
    Digits, WithAsciiDigitsTest,
    testing::Values(
        DigitsCase{"ArabicIndic", QString::fromUtf8("\u0661\u0662"), kEgypt, "12"},
        DigitsCase{"AllTen", QString::fromUtf8("\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"),
                   kEgypt, "0123456789"},
        DigitsCase{"SeparatorKept", QString::fromUtf8("\u0669\u066B\u0665"), kEgypt,
                   QString::fromUtf8("9\u066B5")},
        DigitsCase{"LeadingZeroKept", QString::fromUtf8("\u0660\u0669"), kEgypt, "09"},
        DigitsCase{"MixedWithAscii", QString::fromUtf8("1\u0662"), kEgypt, "12"},
        DigitsCase{"AsciiAlready", "12", kEgypt, "12"},
        DigitsCase{"BlanksAndLettersKept", QString::fromUtf8(" \u0661\u0662pt"), kEgypt, " 12pt"},
        DigitsCase{"ExtendedArabicIndicInPersian", QString::fromUtf8("\u06F1\u06F2"), kIran, "12"},
        DigitsCase{"AnotherScriptsDigitsKept", QString::fromUtf8("\u06F1\u06F2"), kEgypt,
                   QString::fromUtf8("\u06F1\u06F2")},
        DigitsCase{"ArabicIndicInGermanKept", QString::fromUtf8("\u0661\u0662"), kGerman,
                   QString::fromUtf8("\u0661\u0662")},
        DigitsCase{"GermanAsTyped", "9,5", kGerman, "9,5"},
        DigitsCase{"Empty", "", kEgypt, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike ReadNumber, the whole text must be a number once outer blanks are removed, or
// std::nullopt is returned. Either the locale's form or the plain C form is accepted, so German
// takes both "9,5" and "9.5", while C rejects "1,5", "12pt", "1e400", a lone sign and a lone
// point.
TEST(ParseNumberTest, AcceptsAWholeNumberInTheLocaleOrThePlainForm)
{
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        QString text;
        QLocale locale;
        std::optional<double> value;
    } cases[] = {
        {"12", c, 12},       {" 12 ", c, 12},        {"0", c, 0},
        {"-0", c, 0},        {"9,5", german, 9.5},   {"9.5", german, 9.5},
        {"12pt", c, {}},     {"", c, {}},            {"  ", c, {}},
        {"-", c, {}},        {".", c, {}},           {"1,5", c, {}},
        {"Text1", c, {}},    {"1e400", c, {}},
    };
    for (const auto &x : cases)
        EXPECT_EQ(ParseNumber(x.text, x.locale), x.value) << qPrintable(x.text);
}

} // namespace
