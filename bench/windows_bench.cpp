// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The windows' own work, offscreen: one spin step of a column width (handler,
// preview rebuild, label update), and loading the font picker with every
// installed family against the font database listing the same families,
// fresh and cached; and installing the translations at start.
// The ratios are printed after the runs.

#include "ratioreporter.h"

#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "windows/setfont.h"
#include "windows/spinbutton.h"
#include "windows/translations.h"
#include "windows/varnel.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// A store holding a fresh installation's settings after a record of another
// program's, so the window loads without a message.
QString makeStore(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("cfg.mdb");
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO config (Options) VALUES (?1)", -1, &insert, nullptr);
    const QByteArray values[] = {"other", "Courier", "12",
                                 EncodeOptionsText(PrintSettings{}).toUtf8()};
    for (const QByteArray &value : values) {
        sqlite3_bind_text(insert, 1, value.constData(), int(value.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return path;
}

void BM_SpinStep(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore store(SqliteRecords(makeStore(dir)));
    PrintSettings settings;
    Varnel window(settings, store, RegionalSettings{});
    window.open();
    QCoreApplication::processEvents();
    auto *spin = window.findChild<SpinButton *>(QStringLiteral("SpinButton1(0)"));
    const auto *width = window.findChild<QLineEdit *>(QStringLiteral("NumCaratteri(0)"));
    if (!spin || !width || width->text() != QLatin1String("20")) {
        state.SkipWithError("no description width of 20");
        return;
    }
    bool up = true;
    for (auto _ : state) {
        // 20 -> 21 -> 20: every step is allowed and changes the text. A
        // step as a click makes it, the announcement of the new width
        // included.
        if (up)
            spin->stepUp();
        else
            spin->stepDown();
        up = !up;
    }
    if (width->text() != (up ? QLatin1String("20") : QLatin1String("21")))
        state.SkipWithError("the width did not step");
}
BENCHMARK(BM_SpinStep)->Unit(benchmark::kMicrosecond);

// The main window as far as the picker sees it: its pointer and the box.
struct PickerOwner {
    QWidget mainWindow;
    QLineEdit fontName{&mainWindow};
};

// The name in the box is one from the middle of the list, so the look-up
// walks half of it.
QString middleFamily()
{
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.at(families.size() / 2);
}

// Makes Qt's font database forget what it listed, as it is in a program that
// has not asked for fonts yet: adding and removing an application font
// invalidates it, so the next listing asks the system's font configuration
// again. Returns false where no font file is at hand for that.
bool forgetListedFonts()
{
    static const QString font =
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf");
    const int id = QFontDatabase::addApplicationFont(font);
    return id >= 0 && QFontDatabase::removeApplicationFont(id);
}

// Each picker benchmark runs twice: "fresh", with the database made to list
// the installed fonts afresh before every run (outside the timing), as it
// does the first time a program asks; and "cached", where Qt hands out the
// list it made before. Against the database's own listing in the same state.
enum class Listing { Cached, Fresh };

bool prepareListing(benchmark::State &state, Listing listing)
{
    if (listing == Listing::Cached)
        return true;
    state.PauseTiming();
    const bool forgotten = forgetListedFonts();
    state.ResumeTiming();
    if (!forgotten)
        state.SkipWithError("no font file to reset the font database with");
    return forgotten;
}

// The whole first opening: the window built and shown, centred, filled,
// sorted and preselected.
void BM_LoadPicker(benchmark::State &state, Listing listing)
{
    PickerOwner owner;
    owner.fontName.setText(middleFamily());
    int count = 0;
    for (auto _ : state) {
        if (!prepareListing(state, listing))
            break;
        auto picker = std::make_unique<SetFont>(owner.mainWindow, owner.fontName);
        picker->show();
        picker->hide();
        state.PauseTiming();
        count = picker->findChild<QListWidget *>()->count();
        picker.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["families"] = count;
}
BENCHMARK_CAPTURE(BM_LoadPicker, fresh, Listing::Fresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadPicker, cached, Listing::Cached)->Unit(benchmark::kMicrosecond);

// Just what loading adds to the listing: fill, sort and preselect, on a
// picker that exists.
void BM_FillAndSelect(benchmark::State &state, Listing listing)
{
    PickerOwner owner;
    owner.fontName.setText(middleFamily());
    SetFont picker(owner.mainWindow, owner.fontName);
    for (auto _ : state) {
        if (!prepareListing(state, listing))
            break;
        picker.FillFontList();
        picker.SelectBoxFont();
    }
    state.counters["families"] = picker.findChild<QListWidget *>()->count();
}
BENCHMARK_CAPTURE(BM_FillAndSelect, fresh, Listing::Fresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FillAndSelect, cached, Listing::Cached)->Unit(benchmark::kMicrosecond);

void BM_FontDatabaseFamilies(benchmark::State &state, Listing listing)
{
    qsizetype count = 0;
    for (auto _ : state) {
        if (!prepareListing(state, listing))
            break;
        const QStringList families = QFontDatabase::families();
        count = families.size();
        benchmark::DoNotOptimize(families.constData());
    }
    state.counters["families"] = double(count);
}
BENCHMARK_CAPTURE(BM_FontDatabaseFamilies, fresh, Listing::Fresh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FontDatabaseFamilies, cached, Listing::Cached)->Unit(benchmark::kMicrosecond);

// What the translations add to every start: finding and installing the
// program's and Qt's translation for the session's language (LANG), and
// taking them away again for the next run. Under C only the look-ups remain.
void BM_InstallTranslations(benchmark::State &state)
{
    for (auto _ : state) {
        InstallTranslations(QStringLiteral(VARNEL_BENCH_TRANSLATIONS_FOLDER));
        state.PauseTiming();
        qDeleteAll(qApp->findChildren<QTranslator *>());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallTranslations)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The database fills itself on its first use; both sides find it filled.
    QFontDatabase::families();

    return RunWithRatios(argc, argv,
                         {{"BM_FillAndSelect/fresh", "BM_FontDatabaseFamilies/fresh"},
                          {"BM_LoadPicker/fresh", "BM_FontDatabaseFamilies/fresh"},
                          {"BM_FillAndSelect/cached", "BM_FontDatabaseFamilies/cached"},
                          {"BM_LoadPicker/cached", "BM_FontDatabaseFamilies/cached"}});
}
