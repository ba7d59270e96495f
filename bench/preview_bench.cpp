// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// One preview as the window makes it on every keystroke: the fresh
// installation's choices, and the same with the system formats and the event
// on its own row, which take the slower paths.

#include "preview/preview.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <benchmark/benchmark.h>

namespace {

PreviewInput Defaults()
{
    PreviewInput input;
    input.TimeChoice = 0;
    input.DateChoice = 0;
    input.SeparatorText = QStringLiteral(" ");
    input.FieldOn = {kChecked, kChecked, kChecked, kChecked, kClear};
    input.WidthText = {QStringLiteral("20"), QStringLiteral("11"), QStringLiteral("14"),
                       QStringLiteral("11")};
    return input;
}

void BM_RefreshPreviewDefaults(benchmark::State &state)
{
    const PreviewInput input = Defaults();
    const RegionalSettings regional = RegionalSettings::fromLocale(QLocale::c());
    const QDate date(2024, 3, 7);
    const QTime time(14, 5, 9);
    for (auto _ : state) {
        PreviewLines lines = RefreshPreview(input, date, time, regional);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_RefreshPreviewDefaults);

void BM_RefreshPreviewSystemFormats(benchmark::State &state)
{
    PreviewInput input = Defaults();
    input.TimeChoice = 3;
    input.DateChoice = 4;
    input.FieldOn[EventOnSecondRow] = kChecked;
    const RegionalSettings regional = RegionalSettings::fromLocale(QLocale("en_US"));
    const QDate date(2024, 3, 7);
    const QTime time(14, 5, 9);
    for (auto _ : state) {
        PreviewLines lines = RefreshPreview(input, date, time, regional);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_RefreshPreviewSystemFormats);

} // namespace
