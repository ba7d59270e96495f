// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "preview/regionalsettings.h"

#include "printers.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// Formats and separators as Qt 6.4's locale data gives them.
struct LocaleCase {
    const char *name;
    QLocale locale;
    QString timeFormat;
    QString shortDateFormat;
    QString timeSeparator;
    QString dateSeparator;
};

void PrintTo(const LocaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class RegionalFromLocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(RegionalFromLocaleTest, ReadsFormatsAndSeparators)
{
    const LocaleCase &c = GetParam();
    const RegionalSettings regional = RegionalSettings::fromLocale(c.locale);
    EXPECT_EQ(regional.Locale, c.locale);
    EXPECT_EQ(regional.TimeFormat, c.timeFormat);
    EXPECT_EQ(regional.ShortDateFormat, c.shortDateFormat);
    EXPECT_EQ(regional.TimeSeparator, c.timeSeparator);
    EXPECT_EQ(regional.DateSeparator, c.dateSeparator);
}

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

TEST_P(TimeFormatWithoutZoneTest, DropsTheZoneAndItsBlanks)
{
    EXPECT_EQ(TimeFormatWithoutZone(GetParam().format), GetParam().expected);
}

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

class TimeSeparatorOfTest : public testing::TestWithParam<FormatCase> {};

TEST_P(TimeSeparatorOfTest, TakesTheCharacterBetweenHoursAndMinutes)
{
    EXPECT_EQ(TimeSeparatorOf(GetParam().format), GetParam().expected);
}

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

TEST_P(DateSeparatorOfTest, TakesTheFirstCharacterBetweenFields)
{
    EXPECT_EQ(DateSeparatorOf(GetParam().format), GetParam().expected);
}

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

} // namespace
