// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

class QProcessEnvironment;
class QStringView;

// What the preview needs to know about the user's regional settings. The
// window reads it once at start-up, so the lines it shows do not change
// meaning while it is open; the tests build their own. The defaults are those
// used for Qt's C locale. All of it comes from one locale, the one that
// formats times and dates: QLocale::system() mixes in the numeric locale.
struct RegionalSettings {
    // Formats the two "system" choices; the formats below are in its terms.
    QLocale Locale = QLocale::c();
    // Qt format string for hours, minutes and seconds, without a time zone.
    QString TimeFormat = QStringLiteral("HH:mm:ss");
    QString ShortDateFormat = QStringLiteral("MM/dd/yy");
    // One character each; they replace ":" and "/" in the fixed choices.
    QString TimeSeparator = QStringLiteral(":");
    QString DateSeparator = QStringLiteral("/");

    // The settings of the time locale that `environment` names.
    static RegionalSettings fromEnvironment(const QProcessEnvironment &environment);
    static RegionalSettings fromLocale(const QLocale &locale);
};

// The locale that formats times and dates, chosen as the C library chooses
// it: LC_ALL, then LC_TIME, then LANG, the first that is set and not empty;
// "C" when none is.
QString TimeLocaleName(const QProcessEnvironment &environment);

// Qt's locale for a C library locale name such as "de_DE.UTF-8": the codeset
// and the modifier are dropped. "C" and "POSIX", with or without a codeset,
// give Qt's C locale, and so does a name that Qt does not know.
QLocale LocaleFromName(QStringView name);

// The time format with every time-zone token ("t" and its longer forms)
// removed, together with the blanks around it and brackets that held only the
// zone, because the printed line shows the clock of the printing station.
QString TimeFormatWithoutZone(QStringView format);

// The character the short time format puts between hours and minutes. The
// long format is asked only when the short one puts none there: several
// locales spell the long time out in words ("13 h 05 min 09 s" in Belgian
// French, a word for "hour" in Japanese, Korean and Thai) where their short
// format has the ":" that their users expect between the digits. ":" when
// neither format has a separator there.
QString TimeSeparatorOf(QStringView shortFormat, QStringView longFormat = {});

// The first character a date format puts between two of its fields; "/" when
// it puts none there.
QString DateSeparatorOf(QStringView format);
