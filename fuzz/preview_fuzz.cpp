// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// Arbitrary controls, clock readings and regional formats through the
// preview: nothing may crash, both lines must be exactly 80 characters, and
// separators read from a format are one character.

#include "preview/preview.h"
#include "preview/regionalsettings.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

QString Text(FuzzedDataProvider &data, std::size_t maxLength)
{
    const std::string bytes = data.ConsumeRandomLengthString(maxLength);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Counted independently of the code under test: every UTF-16 unit that is
// not half of a pair is a character of its own.
qsizetype Characters(const QString &text)
{
    return text.toUcs4().size();
}

const std::array<RegionalSettings, 5> &Regions()
{
    static const std::array<RegionalSettings, 5> regions = {
        RegionalSettings::fromLocale(QLocale::c()),
        RegionalSettings::fromLocale(QLocale("de_DE")),
        RegionalSettings::fromLocale(QLocale("en_US")),
        RegionalSettings::fromLocale(QLocale("ar_EG")),
        RegionalSettings::fromLocale(QLocale("ja_JP")),
    };
    return regions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);

    PreviewInput input;
    if (data.ConsumeBool())
        input.TimeChoice = data.ConsumeIntegralInRange(0, 3);
    if (data.ConsumeBool())
        input.DateChoice = data.ConsumeIntegralInRange(0, 4);
    input.SeparatorOn = data.ConsumeIntegral<qint16>();
    for (qint16 &flag : input.FieldOn) {
        // Mostly the three states a box can have, sometimes any stored value.
        flag = data.ConsumeBool() ? data.ConsumeIntegralInRange<qint16>(0, 2)
                                  : data.ConsumeIntegral<qint16>();
    }
    const QTime time = QTime::fromMSecsSinceStartOfDay(data.ConsumeIntegralInRange(0, 86399999));
    // QDate's whole range, about two thousand million years either way.
    const QDate date = QDate::fromJulianDay(
        data.ConsumeIntegralInRange<qint64>(-784350574879, 784354017364));

    RegionalSettings regional = Regions()[data.ConsumeIntegralInRange<std::size_t>(0, 4)];
    if (data.ConsumeBool()) {
        regional.TimeFormat = TimeFormatWithoutZone(Text(data, 40));
        regional.ShortDateFormat = Text(data, 40);
        regional.TimeSeparator = TimeSeparatorOf(regional.TimeFormat);
        regional.DateSeparator = DateSeparatorOf(regional.ShortDateFormat);
        if (Characters(regional.TimeSeparator) != 1 || Characters(regional.DateSeparator) != 1)
            std::abort();
    }

    input.SeparatorText = Text(data, 8);
    for (QString &width : input.WidthText)
        width = Text(data, 30);

    const PreviewLines lines = RefreshPreview(input, date, time, regional);
    if (Characters(lines.Line1) != kLineLength || Characters(lines.Line2) != kLineLength)
        std::abort();
    if (lines.ShowLine2 != (input.FieldOn[EventOnSecondRow] == kChecked))
        std::abort();
    return 0;
}
