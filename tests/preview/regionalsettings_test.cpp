// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "preview/regionalsettings.h"

#include "preview/preview.h"

#include "printers.h"

#include <QDate>
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Formats and separators as Qt 6.4's locale data gives them.
struct LocaleCase {
    // Returned as-is by the suite's name generator, so it must be unique within the suite and use
    // only letters, digits and underscores, as gtest requires for test names.
    const char *name;
    // The only input to fromLocale, and also compared with regional.Locale, so fromLocale must
    // keep the locale it was given unchanged.
    QLocale locale;
    // The TimeFormat expected after the zone token is removed; for the C locale "HH:mm:ss t"
    // becomes "HH:mm:ss".
    QString timeFormat;
    QString shortDateFormat;
    // The text between the hour and minute fields; for fr_CA this is the quoted word "h", not a
    // punctuation mark.
    QString timeSeparator;
    // The first character between two date fields; for the Arabic locale it is "/" even though
    // ShortDateFormat still holds direction marks beside it.
    QString dateSeparator;
};

// gtest finds this overload by argument-dependent lookup when a failing test prints its parameter,
// so only the case name is shown, not the raw bytes of the QLocale and QString members.
void PrintTo(const LocaleCase &c, std::ostream *os)
{
    *os << c.name;
}

// An empty fixture whose only job is to fix LocaleCase as the parameter type for TEST_P.
class RegionalFromLocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(RegionalFromLocaleTest, ReadsFormatsAndSeparators)
{
    const LocaleCase &c = GetParam();
    // fromLocale reads nothing but the locale passed in, so these cases do not depend on the
    // environment of the machine running them.
    const RegionalSettings regional = RegionalSettings::fromLocale(c.locale);
    EXPECT_EQ(regional.Locale, c.locale);
    EXPECT_EQ(regional.TimeFormat, c.timeFormat);
    EXPECT_EQ(regional.ShortDateFormat, c.shortDateFormat);
    EXPECT_EQ(regional.TimeSeparator, c.timeSeparator);
    EXPECT_EQ(regional.DateSeparator, c.dateSeparator);
}

// C and POSIX both give numeric formats, Finnish uses "." for time and date alike, and the
// Bulgarian formats end in quoted text that must not count as a separator. In the Spanish and
// Chinese cases the zone token is removed together with its brackets or its leading place.
INSTANTIATE_TEST_SUITE_P(
    RegionalLocales, RegionalFromLocaleTest,
    testing::Values(
        // Qt's C locale has "HH:mm:ss t" and "d MMM yyyy"; numeric forms replace them.
        LocaleCase{"C", QLocale::c(), "HH:mm:ss", "MM/dd/yy", ":", "/"},
        // What LC_ALL=POSIX makes of the system locale.
        LocaleCase{"Posix", QLocale("POSIX"), "HH:mm:ss", "MM/dd/yy", ":", "/"},
        LocaleCase{"German", QLocale("de_DE"), "HH:mm:ss", "dd.MM.yy", ":", "."},
        LocaleCase{"UnitedStates", QLocale("en_US"), "h:mm:ss AP", "M/d/yy", ":", "/"},
        LocaleCase{"Swedish", QLocale("sv_SE"), "HH:mm:ss", "yyyy-MM-dd", ":", "-"},
        LocaleCase{"Finnish", QLocale("fi_FI"), "H.mm.ss", "d.M.yyyy", ".", "."},
        LocaleCase{"SpanishZoneInBrackets", QLocale("es_ES"), "H:mm:ss", "d/M/yy", ":", "/"},
        LocaleCase{"ChineseZoneFirst", QLocale("zh_CN"), "HH:mm:ss", "yyyy/M/d", ":", "/"},
        LocaleCase{"ArabicDirectionMarks", QLocale("ar_EG"), "h:mm:ss AP",
                   QString::fromUtf8("d\u200F/M\u200F/yyyy"), ":", "/"},
        LocaleCase{"CanadianFrenchQuotedText", QLocale("fr_CA"), "HH 'h' mm 'min' ss 's'",
                   "yyyy-MM-dd", "h", "-"},
        LocaleCase{"BulgarianTrailingText", QLocale("bg_BG"),
                   QString::fromUtf8("H:mm:ss '\u0447'."),
                   QString::fromUtf8("d.MM.yy '\u0433'."), ":", "."}),
    [](const auto &info) { return std::string(info.param.name); });

// Shared by three suites: TimeFormatWithoutZone, the one-argument TimeSeparatorOf and
// DateSeparatorOf, each comparing its single string result with expected.
struct FormatCase {
    const char *name;
    QString format;
    QString expected;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class TimeFormatWithoutZoneTest : public testing::TestWithParam<FormatCase> {};

// Both the format and the expected result come from the same parameter, so each case is a single
// input and output pair.
TEST_P(TimeFormatWithoutZoneTest, DropsTheZoneAndItsBlanks)
{
    EXPECT_EQ(TimeFormatWithoutZone(GetParam().format), GetParam().expected);
}

// A zone is a run of any number of "t" letters, and it is removed together with its brackets and
// the blanks beside it, but a zone between two fields leaves one blank behind ("HH:mm t ss" gives
// "HH:mm ss"). No-break blanks count as blanks: in the NoBreakSpace case the blank before "t" goes
// while the one between "ss" and "AP" stays. A "t" inside quotes is text, and a doubled quote
// inside quotes does not close them, so "o''clock t" stays whole. A format that is nothing but a
// zone becomes empty.
INSTANTIATE_TEST_SUITE_P(
    RegionalTimeFormats, TimeFormatWithoutZoneTest,
    testing::Values(FormatCase{"ZoneLast", "HH:mm:ss t", "HH:mm:ss"},
                    FormatCase{"ZoneFirst", "t HH:mm:ss", "HH:mm:ss"},
                    FormatCase{"LongZoneToken", "HH:mm:ss tttt", "HH:mm:ss"},
                    FormatCase{"ZoneInBrackets", "H:mm:ss (t)", "H:mm:ss"},
                    FormatCase{"ZoneBetweenFieldsKeepsOneBlank", "HH:mm t ss", "HH:mm ss"},
                    FormatCase{"NoBreakSpaceIsABlank", QString::fromUtf8("h:mm:ss\u202FAP\u00A0t"),
                               QString::fromUtf8("h:mm:ss\u202FAP")},
                    FormatCase{"QuotedTIsText", "HH:mm 'at the station' t", "HH:mm 'at the station'"},
                    FormatCase{"DoubledQuoteInsideQuotes", "HH 'o''clock t' mm t",
                               "HH 'o''clock t' mm"},
                    FormatCase{"NoZone", "h:mm:ss AP", "h:mm:ss AP"},
                    FormatCase{"OnlyZone", "t", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Inputs for the two-argument TimeSeparatorOf: a short and a long time format of one locale, and
// the separator expected from the pair.
struct ShortAndLongCase {
    const char *name;
    QString shortFormat;
    QString longFormat;
    QString expected;
};

void PrintTo(const ShortAndLongCase &c, std::ostream *os)
{
    *os << c.name;
}

class TimeSeparatorOfShortAndLongTest : public testing::TestWithParam<ShortAndLongCase> {};

// The short format is asked first; only when it gives no separator is the long one used, and when
// neither gives one the result is ":".
TEST_P(TimeSeparatorOfShortAndLongTest, PrefersTheShortFormat)
{
    const ShortAndLongCase &c = GetParam();
    EXPECT_EQ(TimeSeparatorOf(c.shortFormat, c.longFormat), c.expected);
}

// Japanese and Belgian French show the short ":" winning over a word in the long format. "HHmm"
// has nothing between its fields and "mm:ss" has no hours, so both fall back to the long ".". A
// direction mark alone between the fields counts as nothing, and "NeitherHasOne" gives the default
// ":".
INSTANTIATE_TEST_SUITE_P(
    RegionalTimeFormats, TimeSeparatorOfShortAndLongTest,
    testing::Values(
        ShortAndLongCase{"JapaneseWordInTheLong", "H:mm", QString::fromUtf8("H\u6642mm\u5206ss\u79D2"),
                         ":"},
        ShortAndLongCase{"BelgianFrenchWordInTheLong", "HH:mm", "H 'h' mm 'min' ss 's'", ":"},
        ShortAndLongCase{"ShortHasNoneLongHasOne", "HHmm", "H.mm.ss", "."},
        ShortAndLongCase{"ShortWithoutHoursAndMinutes", "mm:ss", "H.mm.ss", "."},
        ShortAndLongCase{"ShortOnlyMarksBetween", QString::fromUtf8("HH\u200Emm"), "HH.mm.ss",
                         "."},
        ShortAndLongCase{"CanadianFrenchWordInBoth", "HH 'h' mm", "HH 'h' mm 'min' ss 's'", "h"},
        ShortAndLongCase{"NeitherHasOne", "HHmm", "HHmmss", ":"}),
    [](const auto &info) { return std::string(info.param.name); });

class TimeSeparatorOfTest : public testing::TestWithParam<FormatCase> {};

// The separator is taken only from the gap between an hour field and a minute field that comes
// right after it.
TEST_P(TimeSeparatorOfTest, TakesTheCharacterBetweenHoursAndMinutes)
{
    EXPECT_EQ(TimeSeparatorOf(GetParam().format), GetParam().expected);
}

// Quotes are removed and blanks around a quoted word are skipped, so "HH 'h' mm" gives "h", while
// a quoted blank that stands alone gives " ". A doubled quote outside quotes is a literal "'". A
// character beyond the Basic Multilingual Plane comes back whole, as two UTF-16 units. A day
// period before the hours does not matter. ":" is returned when the gap is empty, when the hours
// are followed by seconds instead of minutes, when there are no hours, or when the format is
// empty.
INSTANTIATE_TEST_SUITE_P(
    RegionalTimeFormats, TimeSeparatorOfTest,
    testing::Values(FormatCase{"Colon", "HH:mm:ss", ":"}, FormatCase{"FullStop", "H.mm.ss", "."},
                    FormatCase{"AfterDayPeriod", "AP h:mm:ss", ":"},
                    FormatCase{"QuotedTextFirstVisibleCharacter", "HH 'h' mm", "h"},
                    FormatCase{"UnquotedLetter", QString::fromUtf8("H\u6642mm\u5206ss"),
                               QString::fromUtf8("\u6642")},
                    FormatCase{"QuotedBlankOnly", "HH' 'mm", " "},
                    FormatCase{"DoubledQuoteIsAQuote", "HH''mm", "'"},
                    FormatCase{"OutsideTheBasicPlane", QString::fromUtf8("HH\U0001F552mm"),
                               QString::fromUtf8("\U0001F552")},
                    FormatCase{"NothingBetween", "HHmmss", ":"},
                    FormatCase{"HoursNotFollowedByMinutes", "HH.ss", ":"},
                    FormatCase{"NoHours", "mm.ss", ":"}, FormatCase{"Empty", "", ":"}),
    [](const auto &info) { return std::string(info.param.name); });

class DateSeparatorOfTest : public testing::TestWithParam<FormatCase> {};

// Unlike the time separator, any two neighbouring date fields count, and the first gap that holds
// a visible character wins.
TEST_P(DateSeparatorOfTest, TakesTheFirstCharacterBetweenFields)
{
    EXPECT_EQ(DateSeparatorOf(GetParam().format), GetParam().expected);
}

// Direction marks are skipped, and in "yy. M. d." the full stop comes before the blank and is
// taken. A blank is taken when nothing else is in the gap. Text before the first field or after
// the last one is not between fields, an empty first gap moves on to the next one, quoted
// separators lose their quotes, and "/" is returned when no gap holds anything.
INSTANTIATE_TEST_SUITE_P(
    RegionalDateFormats, DateSeparatorOfTest,
    testing::Values(FormatCase{"FullStop", "dd.MM.yy", "."}, FormatCase{"Hyphen", "yyyy-MM-dd", "-"},
                    FormatCase{"DirectionMarksSkipped", QString::fromUtf8("d\u200F/M\u200F/yyyy"), "/"},
                    FormatCase{"FullStopThenBlank", "yy. M. d.", "."},
                    FormatCase{"BlankAlone", "d MMM yyyy", " "},
                    FormatCase{"LeadingTextIsNotBetween", "'on 'dd/MM/yy", "/"},
                    FormatCase{"FirstGapEmpty", "ddMM-yy", "-"},
                    FormatCase{"QuotedSeparator", "dd'-'MM'-'yy", "-"},
                    FormatCase{"TrailingTextIsNotBetween", "yyyyMMdd' r.'", "/"},
                    FormatCase{"Empty", "", "/"}),
    [](const auto &info) { return std::string(info.param.name); });

// localeName is written in the C library's form, as set in LANG or LC_*, and qtName is the
// QLocale::name() expected for it.
struct NameCase {
    const char *name;
    QString localeName;
    QString qtName;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

class LocaleFromNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(LocaleFromNameTest, ReadsTheCLibrarysNames)
{
    // Compares names, not QLocale objects, so the test checks which locale was picked and ignores
    // how it was built.
    EXPECT_EQ(LocaleFromName(GetParam().localeName).name(), GetParam().qtName);
}

// The codeset after "." and the modifier after "@" are dropped, and a language alone gets Qt's
// default territory ("ja" gives "ja_JP"). C, C.UTF-8, POSIX, the empty name and an unknown name
// all give "C".
INSTANTIATE_TEST_SUITE_P(
    RegionalLocaleNames, LocaleFromNameTest,
    testing::Values(NameCase{"Codeset", "de_DE.UTF-8", "de_DE"},
                    NameCase{"CodesetAsLocaleListsIt", "ar_EG.utf8", "ar_EG"},
                    NameCase{"Modifier", "de_DE@euro", "de_DE"},
                    NameCase{"CodesetAndModifier", "de_DE.ISO-8859-15@euro", "de_DE"},
                    NameCase{"LanguageOnly", "ja", "ja_JP"}, NameCase{"C", "C", "C"},
                    NameCase{"CWithCodeset", "C.UTF-8", "C"}, NameCase{"Posix", "POSIX", "C"},
                    NameCase{"Empty", "", "C"}, NameCase{"Unknown", "xx_YY.UTF-8", "C"}),
    [](const auto &info) { return std::string(info.param.name); });

// What the preview shows under an environment's locale settings, at 13:05:09
// on 7 March 2024.
struct EnvironmentCase {
    const char *name;
    // Pairs inserted into an empty QProcessEnvironment, so only these variables, and none of the
    // real process's, decide the outcome.
    std::vector<std::pair<QString, QString>> environment;
    QString timeSeparator;
    QString dateSeparator;
    QString fixedTime; // time choice 0, "hh:mm:ss"
    QString fixedDate; // date choice 0, "dd/mm/yy"
    // Every expected line is exactly kLineLength characters long, so a longer System time or date
    // pushes the columns right and cuts the tail: the Japan line ends at "XXXX" and the Thailand
    // line is cut after "N".
    QString systemLine; // line 1 with the System time and date, the rest as installed
};

void PrintTo(const EnvironmentCase &c, std::ostream *os)
{
    *os << c.name;
}

class RegionalFromEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

// LC_ALL comes before LC_TIME and LC_TIME before LANG, an empty variable counts as unset, and with
// nothing set the C locale is used. LC_TIME decides the time and date even when LANG names another
// locale.
TEST_P(RegionalFromEnvironmentTest, TakesEverythingFromTheTimeLocale)
{
    const EnvironmentCase &c = GetParam();
    // A default-constructed QProcessEnvironment is empty, unlike
    // QProcessEnvironment::systemEnvironment().
    QProcessEnvironment environment;
    for (const auto &[variable, value] : c.environment)
        environment.insert(variable, value);
    const RegionalSettings regional = RegionalSettings::fromEnvironment(environment);

    // Day 7 and month 3 differ, so the order of day and month shows in the output (C gives
    // "03/07/24", German "07.03.24"). Hour 13 separates 24-hour clocks from 12-hour ones (the
    // United States gives "1:05:09 PM").
    const QDate date(2024, 3, 7);
    const QTime time(13, 5, 9);
    EXPECT_EQ(regional.TimeSeparator, c.timeSeparator);
    EXPECT_EQ(regional.DateSeparator, c.dateSeparator);
    // Choice 0 keeps its fixed field order and takes only the separators from the locale: Swedish
    // dates are "yyyy-MM-dd", yet the fixed date is "07-03-24".
    EXPECT_EQ(TimeText(0, time, regional), c.fixedTime);
    EXPECT_EQ(DateText(0, date, regional), c.fixedDate);

    // TimeChoice 3 and DateChoice 4 are the System choices that systemLine describes, so the first
    // columns show the locale's own time and date formats.
    PreviewInput input;
    input.TimeChoice = 3;
    input.DateChoice = 4;
    input.FieldOn = {kChecked, kChecked, kChecked, kChecked, kClear};
    // Widths are given as text, as a user would type them, and the expected lines hold "Peripheric
    // Descripti", which is twenty characters.
    input.WidthText = {"20", "11", "14", "11"};
    // Date, time and settings are all passed in, so the line does not depend on the clock or the
    // locale of the machine running the test.
    const QString line = RefreshPreview(input, date, time, regional).Line1;
    EXPECT_EQ(line, c.systemLine);
    // Whatever the locale, the line must fill exactly kLineLength columns as CharacterCount counts
    // them. Each Thai vowel sign is a column of its own, while no direction mark takes a column.
    EXPECT_EQ(CharacterCount(line), kLineLength);
    // The Arabic date format holds direction marks (see the ArabicDirectionMarks locale case), but
    // none of the three marks may reach the line. A failure names the mark in hex.
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u061C'})
        EXPECT_FALSE(line.contains(QChar(mark))) << "direction mark U+" << std::hex << int(mark);
}

using Environment = std::vector<std::pair<QString, QString>>;

// The Arabic clock: Arabic-Indic digits and the letter for "afternoon".
const QString kArabicTime = QString::fromUtf8("\u0661:\u0660\u0665:\u0660\u0669 \u0645");
// Joined to kArabicTime with a single blank, this forms the opening of the Egypt case's expected
// line.
const QString kArabicDate = QString::fromUtf8("\u0667/\u0663/\u0662\u0660\u0662\u0664");

//                                  12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    RegionalEnvironments, RegionalFromEnvironmentTest,
    testing::Values(
        // English messages and German dates.
        EnvironmentCase{"GermanTimeBesideCMessages",
                        Environment{{"LANG", "C.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}}, ":", ".",
                        "13:05:09", "07.03.24",
                        "13:05:09 07.03.24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"CTimeBesideGermanMessages",
                        Environment{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "C.UTF-8"}}, ":", "/",
                        "13:05:09", "07/03/24",
                        "13:05:09 03/07/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"AllOverridesTimeAndLang",
                        Environment{{"LANG", "C.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"},
                                    {"LC_ALL", "sv_SE.UTF-8"}},
                        ":", "-", "13:05:09", "07-03-24",
                        "13:05:09 2024-03-07 Peripheric Descripti Partition   PC->event  NNN Operat XXXX "},
        EnvironmentCase{"AllCOverridesGermanTime",
                        Environment{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"},
                                    {"LC_ALL", "C"}},
                        ":", "/", "13:05:09", "07/03/24",
                        "13:05:09 03/07/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"EmptyCountsAsUnset",
                        Environment{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", ""}, {"LC_ALL", ""}}, ":",
                        ".", "13:05:09", "07.03.24",
                        "13:05:09 07.03.24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"NothingSet", Environment{}, ":", "/", "13:05:09", "07/03/24",
                        "13:05:09 03/07/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"Posix", Environment{{"LANG", "POSIX"}}, ":", "/", "13:05:09", "07/03/24",
                        "13:05:09 03/07/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"UnitedStates", Environment{{"LANG", "en_US.UTF-8"}}, ":", "/", "13:05:09",
                        "07/03/24",
                        "1:05:09 PM 3/7/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        EnvironmentCase{"Britain", Environment{{"LANG", "en_GB.UTF-8"}}, ":", "/", "13:05:09",
                        "07/03/24",
                        "13:05:09 07/03/2024 Peripheric Descripti Partition   PC->event  NNN Operat XXXX "},
        EnvironmentCase{"Italy", Environment{{"LANG", "it_IT.UTF-8"}}, ":", "/", "13:05:09",
                        "07/03/24",
                        "13:05:09 07/03/24 Peripheric Descripti Partition   PC->event  NNN Operat XXXX   "},
        // The long time formats of these four name the hour in words; their
        // short formats have the ":". Thai vowel signs are characters of
        // their own, and so columns of their own.
        EnvironmentCase{"Japan", Environment{{"LANG", "ja_JP.UTF-8"}}, ":", "/", "13:05:09",
                        "07/03/24",
                        QString::fromUtf8("13時05分09秒 2024/03/07 Peripheric Descripti Partition   PC->event  NNN Operat XXXX")},
        EnvironmentCase{"Korea", Environment{{"LANG", "ko_KR.UTF-8"}}, ":", ".", "13:05:09",
                        "07.03.24",
                        QString::fromUtf8("오후 1시 5분 9초 24. 3. 7. Peripheric Descripti Partition   PC->event  NNN Operat XXX")},
        EnvironmentCase{"Thailand", Environment{{"LANG", "th_TH.UTF-8"}}, ":", "/", "13:05:09",
                        "07/03/24",
                        QString::fromUtf8("13 นาฬิกา 05 นาที 09 วินาที 7/3/24 Peripheric Descripti Partition   PC->event  N")},
        EnvironmentCase{"BelgianFrench", Environment{{"LANG", "fr_BE.UTF-8"}}, ":", "/",
                        "13:05:09", "07/03/24",
                        "13 h 05 min 09 s 7/03/24 Peripheric Descripti Partition   PC->event  NNN Operat "},
        // Right-to-left text and direction marks in the date format: every
        // character keeps its column, and no mark takes one.
        EnvironmentCase{"Egypt", Environment{{"LANG", "ar_EG.UTF-8"}}, ":", "/", "13:05:09",
                        "07/03/24",
                        kArabicTime + " " + kArabicDate
                            + " Peripheric Descripti Partition   PC->event  NNN Operat XXXX  "}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
