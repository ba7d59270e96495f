// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

class QStringView;

// What the preview needs to know about the user's regional settings. The
// window reads it once at start-up, so the lines it shows do not change
// meaning while it is open; the tests build their own. The defaults are those
// used for Qt's C locale.
struct RegionalSettings {
    // Formats the two "system" choices; the formats below are in its terms.
    QLocale Locale = QLocale::c();
    // Qt format string for hours, minutes and seconds, without a time zone.
    QString TimeFormat = QStringLiteral("HH:mm:ss");
    QString ShortDateFormat = QStringLiteral("MM/dd/yy");
    // One character each; they replace ":" and "/" in the fixed choices.
    QString TimeSeparator = QStringLiteral(":");
    QString DateSeparator = QStringLiteral("/");

    static RegionalSettings fromLocale(const QLocale &locale);
};

// The time format with every time-zone token ("t" and its longer forms)
// removed, together with the blanks around it and brackets that held only the
// zone, because the printed line shows the clock of the printing station.
QString TimeFormatWithoutZone(QStringView format);

// The character a time format puts between hours and minutes; ":" when it
// puts none there.
QString TimeSeparatorOf(QStringView format);

// The first character a date format puts between two of its fields; "/" when
// it puts none there.
QString DateSeparatorOf(QStringView format);
