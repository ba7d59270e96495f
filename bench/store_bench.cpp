// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What a save costs beyond the database's own work: RegPrintFont against the
// floor of the same three UPDATE statements, each committing on its own, on
// the same kind of file. The ratio is printed after the runs.

#include "ratioreporter.h"

#include "settings/printsettings.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>


namespace {

// A fresh store with record 1 belonging to another program and records 2 to 4.
QString makeStore(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("cfg.mdb");
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);"
                 "INSERT INTO config (Options) VALUES ('other'), ('Courier'), ('12'), ('x');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void BM_RegPrintFont(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore store(makeStore(dir));
    PrintSettings settings;
    for (auto _ : state) {
        if (!store.RegPrintFont(settings, false))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_RegPrintFont);

void BM_ThreeUpdatesFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = makeStore(dir);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE config SET Options = ?1 WHERE rowid = ?2", -1, &update, nullptr);
    const QByteArray values[] = {"Courier", "12", "000 1\x14" "1\x0b" "1\x0e" "1\x0b" "0"};
    for (auto _ : state) {
        for (int record = 0; record < 3; ++record) {
            sqlite3_bind_text(update, 1, values[record].constData(), int(values[record].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int64(update, 2, record + 2);
            if (sqlite3_step(update) != SQLITE_DONE)
                state.SkipWithError("update failed");
            sqlite3_reset(update);
        }
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}
BENCHMARK(BM_ThreeUpdatesFloor);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv, {{"BM_RegPrintFont", "BM_ThreeUpdatesFloor"}});
}
