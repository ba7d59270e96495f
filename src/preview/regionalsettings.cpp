// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "regionalsettings.h"

#include <QList>
#include <QProcessEnvironment>
#include <QStringView>

namespace {

constexpr QChar kQuote = u'\'';

// A run of one pattern letter, or the literal text between two runs with its
// quoting already taken off.
struct Piece {
    QChar field; // null for literal text
    QString literal;
};

// Cuts a Qt date or time format into fields and literal text the way
// QLocale reads it: text in single quotes is literal, and a doubled quote,
// inside or outside quotes, stands for one quote.
QList<Piece> SplitFormat(QStringView format, QStringView fieldLetters)
{
    QList<Piece> pieces;
    QString literal;
    const auto flushLiteral = [&] {
        if (!literal.isEmpty())
            pieces.append({QChar(), literal});
        literal.clear();
    };

    qsizetype i = 0;
    const qsizetype n = format.size();
    while (i < n) {
        const QChar c = format[i];
        if (c == kQuote) {
            if (i + 1 < n && format[i + 1] == kQuote) {
                literal += kQuote;
                i += 2;
                continue;
            }
            for (++i; i < n; ++i) {
                if (format[i] != kQuote) {
                    literal += format[i];
                } else if (i + 1 < n && format[i + 1] == kQuote) {
                    literal += kQuote;
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (fieldLetters.contains(c)) {
            flushLiteral();
            while (i < n && format[i] == c)
                ++i;
            pieces.append({c, {}});
            continue;
        }
        literal += c;
        ++i;
    }
    flushLiteral();
    return pieces;
}

// Locale data wraps some separators in invisible direction marks (Arabic
// "d\u200F/M"); those would print as nothing or as garbage, so the first
// visible character is the separator, and a blank only when nothing else
// stands there. Empty when the text has neither.
QString SeparatorFrom(const QString &literal)
{
    const QList<uint> characters = literal.toUcs4();
    char32_t blank = 0;
    for (const uint c : characters) {
        if (QChar::category(char32_t(c)) == QChar::Other_Format)
            continue;
        if (!QChar::isSpace(char32_t(c))) {
            const char32_t visible = c;
            return QString::fromUcs4(&visible, 1);
        }
        if (blank == 0)
            blank = c;
    }
    return blank != 0 ? QString::fromUcs4(&blank, 1) : QString();
}

bool IsBlank(QChar c)
{
    return c.isSpace();
}

// Drops blanks from the end of `text` and says whether there were any.
bool ChopBlanks(QString &text)
{
    const qsizetype before = text.size();
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text.size() != before;
}

// The first separator between an hour field and the minute field that
// follows it; empty when there is none.
QString HourMinuteSeparator(QStringView format)
{
    const QList<Piece> pieces = SplitFormat(format, u"hHmszaApPt");
    for (qsizetype k = 0; k + 2 < pieces.size(); ++k) {
        const bool hours = pieces[k].field == u'h' || pieces[k].field == u'H';
        if (hours && pieces[k + 1].field.isNull() && pieces[k + 2].field == u'm')
            return SeparatorFrom(pieces[k + 1].literal);
    }
    return {};
}

} // namespace

QString TimeFormatWithoutZone(QStringView format)
{
    QString out;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype n = format.size();
    while (i < n) {
        const QChar c = format[i];
        if (c == kQuote) {
            quoted = !quoted; // a doubled quote toggles twice and so changes nothing
            out += c;
            ++i;
            continue;
        }
        if (quoted || c != u't') {
            out += c;
            ++i;
            continue;
        }

        bool blanksBefore = ChopBlanks(out);
        while (i < n && format[i] == u't')
            ++i;
        qsizetype after = i;
        while (after < n && IsBlank(format[after]))
            ++after;
        bool blanksAfter = after != i;
        // "H:mm:ss (t)": brackets around the zone alone would print as "()".
        if (out.endsWith(u'(') && after < n && format[after] == u')') {
            out.chop(1);
            blanksBefore = ChopBlanks(out);
            i = ++after;
            while (after < n && IsBlank(format[after]))
                ++after;
            blanksAfter = after != i;
        }
        i = after;
        // A zone between two fields leaves one blank, so they do not run together.
        if (blanksBefore && blanksAfter && !out.isEmpty() && i < n)
            out += u' ';
    }
    return out;
}

QString TimeSeparatorOf(QStringView shortFormat, QStringView longFormat)
{
    for (const QStringView format : {shortFormat, longFormat}) {
        const QString separator = HourMinuteSeparator(format);
        if (!separator.isEmpty())
            return separator;
    }
    return QStringLiteral(":");
}

QString DateSeparatorOf(QStringView format)
{
    const QList<Piece> pieces = SplitFormat(format, u"dMy");
    // Only text between two fields separates; a leading or trailing literal
    // (Bulgarian "d.MM.yy 'г'.") does not.
    for (qsizetype k = 1; k + 1 < pieces.size(); ++k) {
        if (!pieces[k].field.isNull())
            continue;
        const QString separator = SeparatorFrom(pieces[k].literal);
        if (!separator.isEmpty())
            return separator;
    }
    return QStringLiteral("/");
}

QString TimeLocaleName(const QProcessEnvironment &environment)
{
    for (const QString &variable : {QStringLiteral("LC_ALL"), QStringLiteral("LC_TIME"),
                                    QStringLiteral("LANG")}) {
        const QString name = environment.value(variable);
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("C");
}

QLocale LocaleFromName(QStringView name)
{
    // language[_territory][.codeset][@modifier]
    QStringView base = name;
    for (const QChar end : {u'.', u'@'}) {
        const qsizetype at = base.indexOf(end);
        if (at >= 0)
            base = base.first(at);
    }
    if (base.isEmpty() || base == u"C" || base == u"POSIX")
        return QLocale::c();
    return QLocale(base);
}

RegionalSettings RegionalSettings::fromEnvironment(const QProcessEnvironment &environment)
{
    return fromLocale(LocaleFromName(TimeLocaleName(environment)));
}

RegionalSettings RegionalSettings::fromLocale(const QLocale &locale)
{
    RegionalSettings settings;
    settings.Locale = locale;
    // Qt's C locale writes its short date with a month name ("7 Mar 2024"),
    // and C, POSIX and names Qt does not know all give that locale; the
    // defaults hold the C library's numeric forms instead.
    if (locale.language() == QLocale::C)
        return settings;
    settings.TimeFormat = TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
    settings.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    settings.TimeSeparator =
        TimeSeparatorOf(locale.timeFormat(QLocale::ShortFormat), settings.TimeFormat);
    settings.DateSeparator = DateSeparatorOf(settings.ShortDateFormat);
    return settings;
}
