// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "preview/preview.h"

#include "printers.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The day (7) and the month (3) differ and both are below ten, so day-first and month-first orders
// give different text ("07/03/24" against "03/07/24"), and the zero padding of both shows.
const QDate kDate(2024, 3, 7);
// An hour past noon makes the 12-hour form show "02:05 PM" rather than the 24-hour "14:05". Minute
// and second below ten check that both are padded to two digits.
const QTime kAfternoon(14, 5, 9);

// The C locale's settings: ":" and "/".
const RegionalSettings kPlain;

// Sets only the two separators and keeps the default formats, so it tests choices that take their
// separator from the regional settings. For example, HandBuilt(".", "-") with date choice 3 gives
// "03-07-2024".
RegionalSettings HandBuilt(const char *timeSeparator, const char *dateSeparator)
{
    RegionalSettings regional;
    regional.TimeSeparator = QString::fromUtf8(timeSeparator);
    regional.DateSeparator = QString::fromUtf8(dateSeparator);
    return regional;
}

// System formats long enough to push the event on line 2 up against the edge.
RegionalSettings LongSystemFormats(const char *dateText)
{
    RegionalSettings regional;
    regional.TimeFormat = "HH:mm:ss 'o''clock'";
    regional.ShortDateFormat = QString("dddd, d MMMM yyyy'") + dateText + "'";
    return regional;
}

// Fills the two formats that time choice 3 and date choice 4 read, and leaves the separators at
// their defaults.
RegionalSettings SystemFormats(const char *timeFormat, const char *dateFormat)
{
    RegionalSettings regional;
    regional.TimeFormat = QString::fromUtf8(timeFormat);
    regional.ShortDateFormat = QString::fromUtf8(dateFormat);
    return regional;
}

// The fresh installation's choices, as the window shows them.
PreviewInput Defaults()
{
    PreviewInput input;
    input.TimeChoice = 0;
    input.DateChoice = 0;
    input.SeparatorOn = kClear;
    input.SeparatorText = " ";
    input.FieldOn = {kChecked, kChecked, kChecked, kChecked, kClear};
    input.WidthText = {"20", "11", "14", "11"};
    return input;
}

// Each case starts from Defaults and states only what it changes, so a case's expected line
// differs from the Defaults line only where the change acts.
template <typename Change>
PreviewInput Changed(Change change)
{
    PreviewInput input = Defaults();
    change(input);
    return input;
}

// Puts one text into all four width boxes, so a single case shows how width text is read. "Text1"
// and "" read as 0, and negative or huge values are clamped. Halves round to even: 12.5 prints
// "Peripheric D" (12) and 13.5 prints "Peripheric Des" (14).
PreviewInput AllWidths(const char *width)
{
    return Changed([width](PreviewInput &in) { in.WidthText = {width, width, width, width}; });
}

// Clears all five flags, the second-row flag among them, before checking one field. The cases then
// show the sample width alone. Event prints its sample in width minus 4 ("P" at 5, nothing at 1 to
// 4), and operator in width minus 5 ("O" at 6), each still followed by " NNN" or " XXXX".
PreviewInput OnlyColumn(PrintField field, const char *width)
{
    return Changed([=](PreviewInput &in) {
        in.FieldOn = {kClear, kClear, kClear, kClear, kClear};
        in.FieldOn[field] = kChecked;
        in.WidthText[field] = width;
    });
}

// Takes the input by value so it can wrap the result of Changed or Separator and only add the
// second-row flag.
PreviewInput SecondRow(PreviewInput input)
{
    input.FieldOn[EventOnSecondRow] = kChecked;
    return input;
}

// Sets the flag and the box text together. Cases use it to show that the text only matters when
// the flag is not kClear.
PreviewInput Separator(PreviewInput input, qint16 on, const char *text)
{
    input.SeparatorOn = on;
    input.SeparatorText = QString::fromUtf8(text);
    return input;
}

const char *const kBlank80 =
    "                                                                                ";

struct LinesCase {
    const char *name;
    PreviewInput input;
    QTime time;
    RegionalSettings regional;
    const char *line1;
    const char *line2;
    bool showLine2;
};

// gtest names the case by its name instead of printing its bytes.
void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class PreviewLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(PreviewLinesTest, ComposesBothLines)
{
    const LinesCase &c = GetParam();
    const QString line1 = QString::fromUtf8(c.line1);
    const QString line2 = QString::fromUtf8(c.line2);
    // The length is checked in characters, not UTF-16 units, so an expected line holding "😀" still
    // counts 80. A mistyped expectation then fails here, before the comparison of lines below.
    ASSERT_EQ(CharacterCount(line1), kLineLength) << "the expected line 1 is mistyped";
    ASSERT_EQ(CharacterCount(line2), kLineLength) << "the expected line 2 is mistyped";

    const PreviewLines lines = RefreshPreview(c.input, kDate, c.time, c.regional);
    EXPECT_EQ(lines.Line1, line1);
    EXPECT_EQ(lines.Line2, line2);
    EXPECT_EQ(lines.ShowLine2, c.showLine2);
}

// Columns:            1         2         3         4         5         6         7         8
//            12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    PreviewChoices, PreviewLinesTest,
    testing::Values(
        LinesCase{"Defaults", Defaults(), kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ",
                  kBlank80, false},
        LinesCase{"SeparatorBarEventOnSecondRow",
                  SecondRow(Changed([](PreviewInput &in) {
                      in = Separator(in, kChecked, "|");
                      in.TimeChoice = 1;
                      in.DateChoice = 1;
                  })),
                  kAfternoon, kPlain,
                  "14:05|07/03/2024|Peripheric Descripti|Partition  |Operat XXXX                   ",
                  "     |          |PC->event Zone                                              NNN",
                  true},
        LinesCase{"SeparatorBarEventNotPrinted", Changed([](PreviewInput &in) {
                      in = Separator(in, kChecked, "|");
                      in.TimeChoice = 1;
                      in.DateChoice = 1;
                      in.FieldOn[Event] = kClear;
                  }),
                  kAfternoon, kPlain,
                  "14:05|07/03/2024|Peripheric Descripti|Partition  ||Operat XXXX                  ",
                  "     |          |                                                               ",
                  false},
        LinesCase{"AllFlagsClear", Changed([](PreviewInput &in) { in.FieldOn = {}; }), kAfternoon,
                  kPlain,
                  "14:05:09 07/03/24                                                               ",
                  kBlank80, false},
        LinesCase{"NoTimeChoice", Changed([](PreviewInput &in) { in.TimeChoice.reset(); }),
                  kAfternoon, kPlain,
                  " 07/03/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX           ",
                  kBlank80, false},
        LinesCase{"NoDateChoice", Changed([](PreviewInput &in) { in.DateChoice.reset(); }),
                  kAfternoon, kPlain,
                  "14:05:09  Peripheric Descripti Partition   PC->event  NNN Operat XXXX           ",
                  kBlank80, false},
        LinesCase{"NeitherChoice", Changed([](PreviewInput &in) {
                      // An empty choice gives empty text but keeps the separator after it. Each
                      // line then starts with two spaces, one for each missing column.
                      in.TimeChoice.reset();
                      in.DateChoice.reset();
                  }),
                  kAfternoon, kPlain,
                  "  Peripheric Descripti Partition   PC->event  NNN Operat XXXX                   ",
                  kBlank80, false},
        LinesCase{"NeitherChoiceEventOnSecondRow", SecondRow(Changed([](PreviewInput &in) {
                      in.TimeChoice.reset();
                      in.DateChoice.reset();
                  })),
                  kAfternoon, kPlain,
                  "  Peripheric Descripti Partition   Operat XXXX                                  ",
                  "  PC->event Zone                                                             NNN",
                  true},
        LinesCase{"SecondRowWithoutEvent",
                  SecondRow(Changed([](PreviewInput &in) { in.FieldOn[Event] = kClear; })),
                  kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition    Operat XXXX                 ",
                  kBlank80, true},
        LinesCase{"TwelveHourAfterNoon", Changed([](PreviewInput &in) { in.TimeChoice = 2; }),
                  QTime(12, 30), kPlain,
                  "12:30 PM 07/03/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ",
                  kBlank80, false},
        LinesCase{"SystemFormatsOfC", Changed([](PreviewInput &in) {
                      // Choices 3 and 4 use the formats in the regional settings. The C locale's
                      // short date is month first, hence "03/07/24" with the same 14:05:09 time.
                      in.TimeChoice = 3;
                      in.DateChoice = 4;
                  }),
                  kAfternoon, kPlain,
                  "14:05:09 03/07/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ",
                  kBlank80, false}),
    [](const auto &info) { return std::string(info.param.name); });

//            12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    PreviewWidths, PreviewLinesTest,
    testing::Values(
        LinesCase{"Zero", AllWidths("0"), kAfternoon, kPlain,
                  "14:05:09 07/03/24    NNN  XXXX                                                  ",
                  kBlank80, false},
        LinesCase{"TextReadsAsZero", AllWidths("Text1"), kAfternoon, kPlain,
                  "14:05:09 07/03/24    NNN  XXXX                                                  ",
                  kBlank80, false},
        LinesCase{"EmptyReadsAsZero", AllWidths(""), kAfternoon, kPlain,
                  "14:05:09 07/03/24    NNN  XXXX                                                  ",
                  kBlank80, false},
        LinesCase{"NegativeLeavesTheSampleOut", AllWidths("-4.5"), kAfternoon, kPlain,
                  "14:05:09 07/03/24    NNN  XXXX                                                  ",
                  kBlank80, false},
        LinesCase{"HugeNegativeIsClamped", AllWidths("-99999999999999999999"), kAfternoon, kPlain,
                  "14:05:09 07/03/24    NNN  XXXX                                                  ",
                  kBlank80, false},
        LinesCase{"One", AllWidths("1"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 P P  NNN  XXXX                                                ",
                  kBlank80, false},
        LinesCase{"Eighty", AllWidths("80"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Description                                        ",
                  kBlank80, false},
        LinesCase{"HugeIsClamped", AllWidths("99999999999999999999"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Description                                        ",
                  kBlank80, false},
        LinesCase{"HalfRoundsDownToEven", AllWidths("12.5"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric D Partition    PC->even NNN Operator XXXX          ",
                  kBlank80, false},
        LinesCase{"HalfRoundsUpToEven", AllWidths("13.5"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Des Partition      PC->event  NNN Operator XXXX    ",
                  kBlank80, false},
        // 16.5 - 5 = 11.5 rounds to 12; rounding before subtracting would give 11.
        LinesCase{"OperatorSubtractsBeforeRounding",
                  Changed([](PreviewInput &in) { in.WidthText[Operator] = "16.5"; }), kAfternoon,
                  kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition   PC->event  NNN Operator     X",
                  kBlank80, false},
        LinesCase{"EventOne", OnlyColumn(Event, "1"), kAfternoon, kPlain,
                  "14:05:09 07/03/24  NNN                                                          ",
                  kBlank80, false},
        LinesCase{"EventFour", OnlyColumn(Event, "4"), kAfternoon, kPlain,
                  "14:05:09 07/03/24  NNN                                                          ",
                  kBlank80, false},
        LinesCase{"EventFive", OnlyColumn(Event, "5"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 P NNN                                                         ",
                  kBlank80, false},
        LinesCase{"OperatorOne", OnlyColumn(Operator, "1"), kAfternoon, kPlain,
                  "14:05:09 07/03/24   XXXX                                                        ",
                  kBlank80, false},
        LinesCase{"OperatorFive", OnlyColumn(Operator, "5"), kAfternoon, kPlain,
                  "14:05:09 07/03/24   XXXX                                                        ",
                  kBlank80, false},
        LinesCase{"OperatorSix", OnlyColumn(Operator, "6"), kAfternoon, kPlain,
                  "14:05:09 07/03/24  O XXXX                                                       ",
                  kBlank80, false}),
    [](const auto &info) { return std::string(info.param.name); });

//            12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    PreviewSeparators, PreviewLinesTest,
    testing::Values(
        LinesCase{"OffIgnoresTheBoxText", Separator(Defaults(), kClear, "|"), kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ",
                  kBlank80, false},
        LinesCase{"GrayedCountsAsOn", Separator(Defaults(), kGrayed, "|"), kAfternoon, kPlain,
                  "14:05:09|07/03/24|Peripheric Descripti|Partition  |PC->event  NNN Operat XXXX   ",
                  "        |        |                                                              ",
                  false},
        LinesCase{"OnWithEmptyBoxRunsTogether", SecondRow(Separator(Defaults(), kChecked, "")),
                  kAfternoon, kPlain,
                  "14:05:0907/03/24Peripheric DescriptiPartition  Operat XXXX                      ",
                  "                PC->event Zone                                               NNN",
                  true},
        LinesCase{"AccentedLetter", SecondRow(Separator(Defaults(), kChecked, "é")), kAfternoon,
                  kPlain,
                  "14:05:09é07/03/24éPeripheric DescriptiéPartition  éOperat XXXX                  ",
                  "        é        éPC->event Zone                                             NNN",
                  true},
        LinesCase{"EuroSign", Separator(Defaults(), kChecked, "€"), kAfternoon, kPlain,
                  "14:05:09€07/03/24€Peripheric Descripti€Partition  €PC->event  NNN Operat XXXX   ",
                  "        €        €                                                              ",
                  false},
        LinesCase{"OutsideTheBasicPlane", SecondRow(Separator(Defaults(), kChecked, "😀")),
                  kAfternoon, kPlain,
                  "14:05:09😀07/03/24😀Peripheric Descripti😀Partition  😀Operat XXXX                  ",
                  "        😀        😀PC->event Zone                                             NNN",
                  true},
        LinesCase{"HandBuiltFullStopAndHyphen", Changed([](PreviewInput &in) { in.DateChoice = 3; }),
                  kAfternoon, HandBuilt(".", "-"),
                  "14.05.09 03-07-2024 Peripheric Descripti Partition   PC->event  NNN Operat XXXX ",
                  kBlank80, false},
        LinesCase{"German", Changed([](PreviewInput &in) { in.DateChoice = 4; }), kAfternoon,
                  RegionalSettings::fromLocale(QLocale("de_DE")),
                  "14:05:09 07.03.24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ",
                  kBlank80, false},
        LinesCase{"Swedish", Changed([](PreviewInput &in) { in.DateChoice = 2; }), kAfternoon,
                  RegionalSettings::fromLocale(QLocale("sv_SE")),
                  "14:05:09 03-07-24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ",
                  kBlank80, false}),
    [](const auto &info) { return std::string(info.param.name); });

//            12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    PreviewGrayedFlags, PreviewLinesTest,
    testing::Values(
        LinesCase{"DescriptionLeftOut",
                  Changed([](PreviewInput &in) { in.FieldOn[PeripheralDescription] = kGrayed; }),
                  kAfternoon, kPlain,
                  "14:05:09 07/03/24 Partition   PC->event  NNN Operat XXXX                        ",
                  kBlank80, false},
        // Unlike a clear event box, a grayed one adds no separator before the operator.
        LinesCase{"EventOnNeitherLine", Changed([](PreviewInput &in) { in.FieldOn[Event] = kGrayed; }),
                  kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition   Operat XXXX                  ",
                  kBlank80, false},
        LinesCase{"EventOnNeitherLineWithSecondRow",
                  SecondRow(Changed([](PreviewInput &in) { in.FieldOn[Event] = kGrayed; })),
                  kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition   Operat XXXX                  ",
                  kBlank80, true},
        LinesCase{"SecondRowHidesLineTwoAndTheEvent",
                  Changed([](PreviewInput &in) { in.FieldOn[EventOnSecondRow] = kGrayed; }),
                  kAfternoon, kPlain,
                  "14:05:09 07/03/24 Peripheric Descripti Partition   Operat XXXX                  ",
                  kBlank80, false}),
    [](const auto &info) { return std::string(info.param.name); });

//            12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    PreviewRightEdge, PreviewLinesTest,
    testing::Values(
        // Line 2 holds 76 characters before the event: a width of 0, and " NNN" just fits.
        LinesCase{"EventWidthZero", SecondRow(Changed([](PreviewInput &in) {
                      in.TimeChoice = 3;
                      in.DateChoice = 4;
                  })),
                  kAfternoon, LongSystemFormats(" as the calendar on the wall says it"),
                  "14:05:09 o'clock Thursday, 7 March 2024 as the calendar on the wall says it Peri",
                  "                                                                             NNN",
                  true},
        // 78 characters: the width is negative, and " NNN " is cut at the edge.
        LinesCase{"EventWidthNegative", SecondRow(Changed([](PreviewInput &in) {
                      // The longer date text is 38 characters, so 16 + 1 + 60 + 1 = 78 blanks
                      // before the event, and 80 - 78 - 4 = -2 for its width. Only " N" is left
                      // before the edge.
                      in.TimeChoice = 3;
                      in.DateChoice = 4;
                  })),
                  kAfternoon, LongSystemFormats(" as the calendar on the wall shows it!"),
                  "14:05:09 o'clock Thursday, 7 March 2024 as the calendar on the wall shows it! Pe",
                  "                                                                               N",
                  true}),
    [](const auto &info) { return std::string(info.param.name); });

// A choice and a time with the settings to format it. An empty choice stands for no time selected.
struct TimeCase {
    const char *name;
    std::optional<int> choice;
    QTime time;
    RegionalSettings regional;
    QString expected;
};

// gtest names the case by its name instead of printing its bytes.
void PrintTo(const TimeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Parameterized fixture; the cases are in PreviewClocks below.
class PreviewTimeTextTest : public testing::TestWithParam<TimeCase> {};

TEST_P(PreviewTimeTextTest, WritesTheChosenForm)
{
    const TimeCase &c = GetParam();
    // TimeText is called directly, without the line layout, so only the form of the text is
    // checked.
    EXPECT_EQ(TimeText(c.choice, c.time, c.regional), c.expected);
}

// Choice 0 is hours, minutes and seconds, 1 drops the seconds, 2 is a padded 12-hour clock, and 3
// is the regional format. The 12-hour form writes AM and PM even for sv_SE, with midnight as 12 AM
// and noon as 12 PM. The bidirectional marks U+200E, U+200F and U+061C are dropped from both a
// system format and a hand-set separator.
INSTANTIATE_TEST_SUITE_P(
    PreviewClocks, PreviewTimeTextTest,
    testing::Values(
        TimeCase{"None", std::nullopt, kAfternoon, kPlain, ""},
        TimeCase{"SecondsMidnight", 0, QTime(0, 0, 0), kPlain, "00:00:00"},
        TimeCase{"SecondsLastOfDay", 0, QTime(23, 59, 59), kPlain, "23:59:59"},
        TimeCase{"Minutes", 1, kAfternoon, kPlain, "14:05"},
        TimeCase{"TwelveHourHalfPastMidnight", 2, QTime(0, 30), kPlain, "12:30 AM"},
        TimeCase{"TwelveHourBeforeNoon", 2, QTime(11, 59), kPlain, "11:59 AM"},
        TimeCase{"TwelveHourNoon", 2, QTime(12, 0), kPlain, "12:00 PM"},
        TimeCase{"TwelveHourHalfPastNoon", 2, QTime(12, 30), kPlain, "12:30 PM"},
        TimeCase{"TwelveHourMorningPadded", 2, QTime(9, 5), kPlain, "09:05 AM"},
        TimeCase{"TwelveHourLastMinute", 2, QTime(23, 59), kPlain, "11:59 PM"},
        TimeCase{"TwelveHourIgnoresLocaleDayPeriods", 2, kAfternoon,
                 RegionalSettings::fromLocale(QLocale("sv_SE")), "02:05 PM"},
        TimeCase{"RegionalSeparator", 0, kAfternoon, HandBuilt(".", "/"), "14.05.09"},
        TimeCase{"SystemUnitedStates", 3, kAfternoon,
                 RegionalSettings::fromLocale(QLocale("en_US")), "2:05:09 PM"},
        TimeCase{"SystemGerman", 3, QTime(9, 5, 9), RegionalSettings::fromLocale(QLocale("de_DE")),
                 "09:05:09"},
        TimeCase{"SystemC", 3, kAfternoon, RegionalSettings::fromLocale(QLocale::c()), "14:05:09"},
        TimeCase{"SystemDirectionMarksLeftOut", 3, kAfternoon,
                 SystemFormats("\u200EHH\u200F:mm\u061C:ss", ""), "14:05:09"},
        TimeCase{"FixedDirectionMarksLeftOut", 0, kAfternoon, HandBuilt("\u200F:", "/"),
                 "14:05:09"}),
    [](const auto &info) { return std::string(info.param.name); });

// A choice and a date with the settings to format it. An empty choice stands for no date selected.
struct DateCase {
    const char *name;
    std::optional<int> choice;
    QDate date;
    RegionalSettings regional;
    QString expected;
};

// gtest names the case by its name instead of printing its bytes.
void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.name;
}

// Parameterized fixture; the cases are in PreviewCalendars below.
class PreviewDateTextTest : public testing::TestWithParam<DateCase> {};

TEST_P(PreviewDateTextTest, WritesTheChosenForm)
{
    const DateCase &c = GetParam();
    // DateText is called directly, without the line layout, so only the form of the text is
    // checked.
    EXPECT_EQ(DateText(c.choice, c.date, c.regional), c.expected);
}

// Choices 0 to 3 are day/month or month/day with a two- or four-digit year, joined by the regional
// separator (de_DE's "." in GermanSeparatorInFixedForm). Choice 4 is the regional short format. A
// short year keeps the last two digits (2000 gives "00", 12345 gives "45"). A long year is padded
// to four digits ("0005") and never cut ("12345").
INSTANTIATE_TEST_SUITE_P(
    PreviewCalendars, PreviewDateTextTest,
    testing::Values(
        DateCase{"None", std::nullopt, kDate, kPlain, ""},
        DateCase{"DayFirstShortYear", 0, kDate, kPlain, "07/03/24"},
        DateCase{"DayFirstLongYear", 1, kDate, kPlain, "07/03/2024"},
        DateCase{"MonthFirstShortYear", 2, kDate, kPlain, "03/07/24"},
        DateCase{"MonthFirstLongYear", 3, kDate, kPlain, "03/07/2024"},
        DateCase{"SystemC", 4, kDate, RegionalSettings::fromLocale(QLocale::c()), "03/07/24"},
        DateCase{"SystemGerman", 4, kDate, RegionalSettings::fromLocale(QLocale("de_DE")),
                 "07.03.24"},
        DateCase{"SystemSwedish", 4, kDate, RegionalSettings::fromLocale(QLocale("sv_SE")),
                 "2024-03-07"},
        DateCase{"GermanSeparatorInFixedForm", 1, kDate,
                 RegionalSettings::fromLocale(QLocale("de_DE")), "07.03.2024"},
        DateCase{"SystemDirectionMarksLeftOut", 4, kDate,
                 SystemFormats("", "dd\u200F/MM\u200E/yy\u061C"), "07/03/24"},
        DateCase{"CenturyYear", 0, QDate(2000, 12, 31), kPlain, "31/12/00"},
        DateCase{"EarlyYearPadded", 3, QDate(5, 1, 2), kPlain, "01/02/0005"},
        DateCase{"FiveDigitYear", 1, QDate(12345, 1, 2), kPlain, "02/01/12345"},
        DateCase{"FiveDigitYearShort", 0, QDate(12345, 1, 2), kPlain, "02/01/45"}),
    [](const auto &info) { return std::string(info.param.name); });

// FitText both returns a result and changes its argument, so each case gives the result and the
// argument's text after the call.
struct FitCase {
    const char *name;
    QString text;
    qint16 width;
    QString result;
    QString textAfter;
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class FitTextTest : public testing::TestWithParam<FitCase> {};

// The text is copied from the case so that FitText can change it in place; the check below then
// compares that copy with textAfter.
TEST_P(FitTextTest, PadsAndCutsInPlace)
{
    const FitCase &c = GetParam();
    QString text = c.text;
    EXPECT_EQ(FitText(text, c.width), c.result);
    EXPECT_EQ(text, c.textAfter);
}

// A negative width returns "" and leaves the text as it was. Zero empties it, a smaller width cuts
// it, and a larger one pads with spaces. Padding stops after 80 spaces, so "abc" at 83 and at 84
// both give 83 characters. A surrogate pair counts as one character and is kept whole.
INSTANTIATE_TEST_SUITE_P(
    FitWidths, FitTextTest,
    testing::Values(
        FitCase{"NegativeLeavesTextAlone", "abc", -1, "", "abc"},
        FitCase{"MostNegative", "abc", -32768, "", "abc"},
        FitCase{"Zero", "abc", 0, "", ""}, FitCase{"Cut", "abc", 2, "ab", "ab"},
        FitCase{"Padded", "abc", 5, "abc  ", "abc  "},
        FitCase{"AllThePadding", "abc", 83, "abc" + QString(80, u' '), "abc" + QString(80, u' ')},
        FitCase{"BeyondThePadding", "abc", 84, "abc" + QString(80, u' '),
                "abc" + QString(80, u' ')},
        FitCase{"Largest", "abc", 32767, "abc" + QString(80, u' '), "abc" + QString(80, u' ')},
        FitCase{"EmptyToEighty", "", 80, QString(80, u' '), QString(80, u' ')},
        FitCase{"PairCountsOnce", QString::fromUtf8("a😀b"), 2, QString::fromUtf8("a😀"),
                QString::fromUtf8("a😀")},
        FitCase{"PairNeverSplit", QString::fromUtf8("😀😀"), 1, QString::fromUtf8("😀"),
                QString::fromUtf8("😀")},
        FitCase{"PairPadded", QString::fromUtf8("😀"), 3, QString::fromUtf8("😀  "),
                QString::fromUtf8("😀  ")}),
    [](const auto &info) { return std::string(info.param.name); });

// A character here is a code point. A surrogate pair counts once, and a lone high or low surrogate
// also counts once, so malformed text is neither dropped nor merged.
TEST(PreviewCharactersTest, CountsAndCutsCodePoints)
{
    // Built from raw UTF-16 units, because no UTF-8 literal can hold an unpaired surrogate.
    const QChar loneHigh(char16_t(0xD800));
    const QChar loneLow(char16_t(0xDC00));
    const struct {
        QString text;
        qsizetype count;
        qsizetype firstTwoUnits; // UTF-16 units kept by FirstCharacters(text, 2)
    } cases[] = {
        {"", 0, 0},
        {"abc", 3, 2},
        {QString::fromUtf8("é€"), 2, 2},
        {QString::fromUtf8("😀"), 1, 2},
        {QString::fromUtf8("😀😀x"), 3, 4},
        {QString(loneHigh) + "ab", 3, 2},
        {QString("a") + loneHigh, 2, 2},
        {QString(loneLow) + loneHigh, 2, 2},
    };
    // For "😀😀x", CharacterCount is 3 while the first two characters take four UTF-16 units, since
    // each pair is kept whole.
    for (const auto &c : cases) {
        EXPECT_EQ(CharacterCount(c.text), c.count) << testing::PrintToString(c.text);
        EXPECT_EQ(FirstCharacters(c.text, 2).size(), c.firstTwoUnits)
            << testing::PrintToString(c.text);
    }
    // A negative count keeps nothing rather than failing.
    EXPECT_TRUE(FirstCharacters(QStringLiteral("abc"), -1).isEmpty());
}

// kClear appends a space whatever the box holds. Every other value, kGrayed and -1 among them,
// appends the box text as it stands, so an empty box appends nothing and the columns run together.
TEST(PreviewSeparatorTest, AppendsTheBoxTextOnlyWhenOn)
{
    const struct {
        qint16 on;
        const char *text;
        const char *appended;
    } cases[] = {{kClear, "|", " "}, {kClear, "", " "},    {kChecked, "|", "|"},
                 {kGrayed, "|", "|"}, {-1, "|", "|"},      {kChecked, "", ""},
                 {kChecked, "😀", "😀"}};
    for (const auto &c : cases) {
        // Only the two separator fields are set, since AppendSeparator is checked here on its own,
        // with no other field set.
        PreviewInput input;
        input.SeparatorOn = c.on;
        input.SeparatorText = QString::fromUtf8(c.text);
        // The line starts as "ab", so each case checks that the separator is appended after the
        // existing text.
        QString line = "ab";
        AppendSeparator(line, input);
        EXPECT_EQ(line, "ab" + QString::fromUtf8(c.appended)) << c.on << ' ' << c.text;
    }
}

} // namespace
