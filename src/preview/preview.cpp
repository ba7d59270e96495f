// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "preview.h"

#include "settings/numbers.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Padding FitText adds before it cuts; a width beyond it leaves the text short.
constexpr qsizetype kPadding = 80;

// What an event line looks like, so the user sees where each column falls.
const QString kDescriptionSample = QStringLiteral("Peripheric Description");
const QString kPartitionSample = QStringLiteral("Partition");
const QString kEventSample = QStringLiteral("PC->event Zone");
const QString kOperatorSample = QStringLiteral("Operator");
// Stand for the event number and the operator code printed after their
// columns.
const QString kEventNumber = QStringLiteral(" NNN ");
const QString kOperatorCode = QStringLiteral(" XXXX");

// The event and operator widths include the number and the code printed after
// them; the event number's closing blank is the separator that follows it.
constexpr int kEventNumberRoom = 4;
constexpr int kOperatorCodeRoom = 5;

bool IsOn(const PreviewInput &input, PrintField field)
{
    // A grayed box is undecided, and an undecided column is not printed.
    return input.FieldOn[field] == kChecked;
}

qint16 ColumnWidth(const PreviewInput &input, PrintField field, int room = 0)
{
    // A rounded width beyond the 16-bit range is clamped into -32768..32767,
    // as the stored widths are, rather than wrapping to some other width.
    return RoundToInt16(ReadNumber(input.WidthText[field]) - room);
}

QString Fitted(const QString &sample, qint16 width)
{
    QString text = sample;
    return FitText(text, width);
}

// Locale data puts invisible direction marks into some formats (Arabic
// "d\u200F/M\u200F/yyyy"). Each would take one of the 80 columns and show
// nothing there, so the columns after it would seem to start too early.
QString WithoutDirectionMarks(QString text)
{
    text.removeIf([](QChar c) {
        return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
    });
    return text;
}

void AppendTwoDigits(QString &text, int value)
{
    value = std::abs(value) % 100;
    text += QChar(u'0' + value / 10);
    text += QChar(u'0' + value % 10);
}

void AppendYear(QString &text, int year, bool fourDigits)
{
    if (!fourDigits) {
        AppendTwoDigits(text, year % 100);
        return;
    }
    if (year < 0)
        text += u'-';
    // Widened first: the far end of QDate's range reaches the lowest int.
    text += QString::number(std::abs(qint64(year))).rightJustified(4, u'0');
}

} // namespace

qsizetype CharacterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

QStringView FirstCharacters(QStringView text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; ++i, --count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return text.first(i);
}

QString FitText(QString &text, qint16 width)
{
    if (width < 0)
        return {};
    text.resize(text.size() + kPadding, u' ');
    text.truncate(FirstCharacters(text, width).size());
    return text;
}

void AppendSeparator(QString &line, const PreviewInput &input)
{
    if (input.SeparatorOn != kClear)
        line += input.SeparatorText;
    else
        line += u' ';
}

QString TimeText(std::optional<int> choice, QTime time, const RegionalSettings &regional)
{
    if (!choice)
        return {};
    QString text;
    switch (*choice) {
    case 0:
    case 1:
        AppendTwoDigits(text, time.hour());
        text += regional.TimeSeparator;
        AppendTwoDigits(text, time.minute());
        if (*choice == 0) {
            text += regional.TimeSeparator;
            AppendTwoDigits(text, time.second());
        }
        break;
    case 2: {
        const int hour = time.hour() % 12;
        AppendTwoDigits(text, hour == 0 ? 12 : hour);
        text += regional.TimeSeparator;
        AppendTwoDigits(text, time.minute());
        // Fixed capitals, whatever the locale calls the halves of the day.
        text += time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
        break;
    }
    case 3:
        text = regional.Locale.toString(time, regional.TimeFormat);
        break;
    default:
        break;
    }
    return WithoutDirectionMarks(text);
}

QString DateText(std::optional<int> choice, QDate date, const RegionalSettings &regional)
{
    if (!choice)
        return {};
    if (*choice == 4)
        return WithoutDirectionMarks(regional.Locale.toString(date, regional.ShortDateFormat));
    if (*choice < 0 || *choice > 4)
        return {};

    const bool monthFirst = *choice >= 2;
    const bool fourDigitYear = *choice % 2 == 1;
    QString text;
    AppendTwoDigits(text, monthFirst ? date.month() : date.day());
    text += regional.DateSeparator;
    AppendTwoDigits(text, monthFirst ? date.day() : date.month());
    text += regional.DateSeparator;
    AppendYear(text, date.year(), fourDigitYear);
    return WithoutDirectionMarks(text);
}

PreviewLines RefreshPreview(const PreviewInput &input, QDate date, QTime time,
                            const RegionalSettings &regional)
{
    PreviewLines lines;
    QString &line1 = lines.Line1;
    QString &line2 = lines.Line2;

    // Line 2 runs under the time and date in blanks and repeats their
    // separators, so that an event moved there starts where line 1's
    // columns start.
    line1 = TimeText(input.TimeChoice, time, regional);
    line2 = QString(CharacterCount(line1), u' ');
    AppendSeparator(line2, input);
    AppendSeparator(line1, input);
    line1 += DateText(input.DateChoice, date, regional);
    const qsizetype shortBy = CharacterCount(line1) - CharacterCount(line2);
    if (shortBy > 0)
        line2.resize(line2.size() + shortBy, u' ');
    AppendSeparator(line2, input);
    AppendSeparator(line1, input);

    if (IsOn(input, PeripheralDescription)) {
        line1 += Fitted(kDescriptionSample, ColumnWidth(input, PeripheralDescription));
        AppendSeparator(line1, input);
    }
    if (IsOn(input, Partition)) {
        line1 += Fitted(kPartitionSample, ColumnWidth(input, Partition));
        AppendSeparator(line1, input);
    }
    // A grayed second-row box names neither row, so the event goes on neither.
    const bool eventOnFirstRow = input.FieldOn[EventOnSecondRow] == kClear;
    const bool eventOnSecondRow = input.FieldOn[EventOnSecondRow] == kChecked;
    if (IsOn(input, Event) && eventOnFirstRow) {
        line1 += Fitted(kEventSample, ColumnWidth(input, Event, kEventNumberRoom));
        line1 += kEventNumber;
    }
    if (IsOn(input, Operator)) {
        // The event's number ends in a blank that separates it from the
        // operator; only a clear event box (not a grayed one) leaves the
        // operator needing a separator of its own.
        if (input.FieldOn[Event] == kClear)
            AppendSeparator(line1, input);
        line1 += Fitted(kOperatorSample, ColumnWidth(input, Operator, kOperatorCodeRoom));
        line1 += kOperatorCode;
    }
    if (IsOn(input, Event) && eventOnSecondRow) {
        // On its own row the event takes whatever the line leaves after its
        // number. Clamped like any width, should a separator be very long.
        const qsizetype room = kLineLength - CharacterCount(line2) - kEventNumberRoom;
        const qsizetype width = std::clamp<qsizetype>(room, std::numeric_limits<qint16>::min(),
                                                      std::numeric_limits<qint16>::max());
        line2 += Fitted(kEventSample, qint16(width));
        line2 += kEventNumber;
    }
    // The second-row box alone decides, so line 2 appears as soon as it is
    // ticked, before the event box is.
    lines.ShowLine2 = eventOnSecondRow;

    FitText(line1, kLineLength);
    FitText(line2, kLineLength);
    return lines;
}
