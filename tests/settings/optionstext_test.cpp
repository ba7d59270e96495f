// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "printers.h"
#include "samplelayout.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString fromCodes(const std::vector<char32_t> &codes)
{
    QString text;
    for (char32_t c : codes)
        text.append(QStringView(QChar::fromUcs4(c)));
    return text;
}

std::vector<uint> codesOf(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return {ucs4.begin(), ucs4.end()};
}


TEST(OptionsTextTest, EncodesTheDefaultsAndACustomLayout)
{
    EXPECT_EQ(codesOf(EncodeOptionsText(PrintSettings{})),
              (std::vector<uint>{48, 48, 48, 32, 49, 20, 49, 11, 49, 14, 49, 11, 48}));
    EXPECT_EQ(codesOf(EncodeOptionsText(CustomLayout())),
              (std::vector<uint>{50, 49, 49, 124, 49, 40, 49, 11, 49, 14, 49, 11, 49}));
}

TEST(OptionsTextTest, DecodingGivesTheEncodedValuesBack)
{
    PrintSettings decoded;
    DecodeOptionsText(EncodeOptionsText(CustomLayout()), decoded);
    EXPECT_EQ(decoded, CustomLayout());
}

TEST(OptionsTextTest, EveryWidthAndFlagSurvivesARoundTrip)
{
    for (int width = 0; width <= 255; ++width) {
        PrintSettings s;
        s.FieldWidth = {qint16(width), qint16(255 - width), qint16(width), 0};
        s.SeparatorOn = 1;
        s.FieldOn = {0, 1, 0, 1, 1};
        PrintSettings back;
        back.FieldOn = {7, 7, 7, 7, 7};
        DecodeOptionsText(EncodeOptionsText(s), back);
        EXPECT_EQ(back, s) << "width " << width;
    }
}

TEST(OptionsTextTest, ShortTextsChangeNothingAndLongOnesDecodeTheirFirstThirteen)
{
    const QString full = EncodeOptionsText(CustomLayout());
    PrintSettings untouched = CustomLayout();
    untouched.FontName = "Arial";
    untouched.OptionsTail = "tail";
    PrintSettings s = untouched;
    DecodeOptionsText(fromCodes({48, 48, 48, 32, 49, 20, 49, 11, 49, 14, 49, 11}), s);
    EXPECT_EQ(s, untouched);

    PrintSettings exact;
    DecodeOptionsText(full, exact);
    PrintSettings longer;
    DecodeOptionsText(full + "9999zz", longer);
    EXPECT_EQ(exact, CustomLayout());
    EXPECT_EQ(longer, CustomLayout());
    EXPECT_EQ(longer.OptionsTail, QString()) << "decoding never touches the tail";
}

TEST(OptionsTextTest, CarriesTheStoredCharactersBeyondTheThirteenth)
{
    PrintSettings s = CustomLayout();
    s.OptionsTail = "ABCDEFGHIJKLMNOPQRST"; // 20 characters
    const QString text = EncodeOptionsText(s);
    EXPECT_EQ(text.size(), 20);
    EXPECT_EQ(text.left(13), EncodeOptionsText(CustomLayout()));
    EXPECT_EQ(text.mid(13), "NOPQRST");

    for (const QString &tail : {QString(), QString("short"), QString(13, u'x')}) {
        s.OptionsTail = tail;
        EXPECT_EQ(EncodeOptionsText(s).size(), 13) << qPrintable(tail);
    }
}

TEST(OptionsTextTest, ReadsOddCharactersAtDigitAndWidthPositions)
{
    // Letters and blanks at choice or flag positions read as 0; a width
    // character outside the code page reads as "?".
    PrintSettings s;
    DecodeOptionsText(fromCodes({U'x', U' ', U'a', U'#', U'b', 0, U'9', 255, U'5', 0x20AC, U'Z',
                                 0x2192, U'3'}),
                      s);
    EXPECT_EQ(s.TimeChoice, 0);
    EXPECT_EQ(s.DateChoice, 0);
    EXPECT_EQ(s.SeparatorOn, 0);
    EXPECT_EQ(s.Separator, "#");
    EXPECT_EQ(s.FieldOn, (std::array<qint16, 5>{0, 9, 5, 0, 3}));
    EXPECT_EQ(s.FieldWidth, (std::array<qint16, 4>{0, 255, 128, '?'}));
}

TEST(OptionsTextTest, WritesGrayedAsOnAndTheSeparatorUnchanged)
{
    PrintSettings s;
    s.SeparatorOn = kGrayed;
    s.FieldOn = {kGrayed, 0, 5, -1, kGrayed};
    const QString text = EncodeOptionsText(s);
    EXPECT_EQ(text[2], u'1');
    EXPECT_EQ(text[3], u' ');
    const QChar flags[] = {text[4], text[6], text[8], text[10], text[12]};
    EXPECT_EQ(QString(flags, 5), "10111");
}

TEST(OptionsTextTest, ClampsValuesThatCannotBeOneCharacter)
{
    PrintSettings s;
    s.FieldWidth = {300, -1, 80, 14};
    s.TimeChoice = 500;
    const std::vector<uint> codes = codesOf(EncodeOptionsText(s));
    ASSERT_EQ(codes.size(), 13u);
    EXPECT_EQ(codes[0], 0xFFu); // code 255
    EXPECT_EQ(codes[5], 0xFFu);
    EXPECT_EQ(codes[7], 0u);
    EXPECT_EQ(codes[9], uint('P')); // width 80
}

TEST(OptionsTextTest, CountsCharactersNotUtf16Units)
{
    PrintSettings s = CustomLayout();
    s.Separator = QString::fromUtf8("\U0001F600"); // outside the basic plane
    s.OptionsTail = QString(13, u'-') + QString::fromUtf8("\U0001F600!");
    const QString text = EncodeOptionsText(s);
    PrintSettings back;
    DecodeOptionsText(text, back);
    back.OptionsTail = s.OptionsTail;
    EXPECT_EQ(back, s);
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("\U0001F600!")));
}

struct SeparatorCase {
    const char *name;
    QString held;
    char32_t written;
};

void PrintTo(const SeparatorCase &separator, std::ostream *out)
{
    *out << separator.name;
}

class OptionsTextSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

// Position 4 takes exactly one character, so the fields after it stay in
// place whatever the record holds.
TEST_P(OptionsTextSeparatorTest, WritesExactlyOneCharacter)
{
    PrintSettings s = CustomLayout();
    s.Separator = GetParam().held;
    std::vector<uint> expected = codesOf(EncodeOptionsText(CustomLayout()));
    expected[3] = GetParam().written;
    EXPECT_EQ(codesOf(EncodeOptionsText(s)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Held, OptionsTextSeparatorTest,
    ::testing::Values(SeparatorCase{"Letter", "#", U'#'},
                      SeparatorCase{"CodePageCharacter", QString::fromUtf8("\u20AC"), 0x20AC},
                      SeparatorCase{"OutsideTheCodePage", QString::fromUtf8("\u0416"), 0x0416},
                      SeparatorCase{"OutsideTheBasicPlane", QString::fromUtf8("\U0001F600"), 0x1F600},
                      SeparatorCase{"TwoLetters", "ab", U'a'},
                      SeparatorCase{"AnEmojiAndALetter", QString::fromUtf8("\U0001F600a"), 0x1F600},
                      SeparatorCase{"Empty", "", U' '}),
    [](const ::testing::TestParamInfo<SeparatorCase> &info) { return std::string(info.param.name); });

TEST(OptionsTextTest, AFlagIsOneOrZero)
{
    QString text;
    for (qint16 flag : {0, 1, 2, -3, 9})
        text.append(FlagCharacter(flag));
    EXPECT_EQ(text, "01111");
}

// The tail of stored bytes starts after thirteen characters counted as
// OptionsTextFromBytes counts them: a well-formed sequence is one, a stray
// byte is one; and it is written back after the choices exactly as it was.
TEST(OptionsTextTest, StoredBytesBeyondTheThirteenthCharacterGoBackAsTheyAre)
{
    const QByteArray thirteen = "000 1\x14" "1\x0b" "1\x0e" "1\x0b" "0";
    struct Case {
        const char *name;
        QByteArray stored;
        QByteArray tail;
    };
    const Case cases[] = {
        {"shorter", "0001", ""},
        {"exactly thirteen", thirteen, ""},
        {"ASCII beyond", thirteen + "tail", "tail"},
        {"not UTF-8 beyond", thirteen + "\xff\xfe\x80x", "\xff\xfe\x80x"},
        // "é" (two bytes) and a stray byte each count as one character.
        {"a wide separator and a stray byte", "000\xc3\xa9" "1\x14" "1\x0b" "1\x0e" "\x80" "\x0b" "0" "rest",
         "rest"},
    };
    const PrintSettings settings = CustomLayout();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredOptionsTail(c.stored), c.tail);
        EXPECT_EQ(EncodeOptionsBytes(settings, StoredOptionsTail(c.stored)),
                  EncodeOptionsText(settings).toUtf8() + c.tail);
    }
}

} // namespace
