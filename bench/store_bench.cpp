// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What a save costs beyond the database's own work: RegPrintFont against the
// floor of the same three UPDATE statements, each committing on its own, on
// the same kind of file, and on a PostgreSQL server of the benchmark's own
// over the same kind of connection (a Unix socket). The ratios are printed
// after the runs.

#include "ratioreporter.h"

#include "pgserver.h"
#include "store/pgrecordset.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>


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
        if (!store.RegPrintFont(settings).ok())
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

// The database on the server that both sides work on, with record 1
// belonging to another program and records 2 to 4, made on first use; or
// nothing when the server cannot be started.
const PgDatabase *serverStore(benchmark::State &state)
{
    static std::unique_ptr<PgDatabase> database;
    try {
        if (!database)
            database = std::make_unique<PgDatabase>(
                TestServer(), std::vector<std::optional<QString>>{"other", "Courier", "12", "x"});
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
    }
    return database.get();
}

void BM_RegPrintFontOnServer(benchmark::State &state)
{
    const PgDatabase *database = serverStore(state);
    if (!database)
        return;
    SettingsStore store(std::make_unique<PgRecordSet>(database->connectionString()));
    PrintSettings settings;
    if (!store.LoadPrintFont(settings).report().isEmpty()) // as the window does at start
        state.SkipWithError("load failed");
    for (auto _ : state) {
        if (!store.RegPrintFont(settings).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_RegPrintFontOnServer);

void BM_ThreeUpdatesFloorOnServer(benchmark::State &state)
{
    const PgDatabase *database = serverStore(state);
    if (!database)
        return;
    PGconn *connection = PQconnectdb(database->connectionString().toUtf8().constData());
    PQclear(PQprepare(connection, "update", "UPDATE config SET Options = $1 WHERE Id = $2", 2, nullptr));
    const char *const values[][2] = {
        {"Courier", "2"}, {"12", "3"}, {"000 1\x14" "1\x0b" "1\x0e" "1\x0b" "0", "4"}};
    for (auto _ : state) {
        for (const auto &value : values) {
            PGresult *result = PQexecPrepared(connection, "update", 2, value, nullptr, nullptr, 0);
            if (PQresultStatus(result) != PGRES_COMMAND_OK)
                state.SkipWithError("update failed");
            PQclear(result);
        }
    }
    PQfinish(connection);
}
BENCHMARK(BM_ThreeUpdatesFloorOnServer);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_RegPrintFont", "BM_ThreeUpdatesFloor"},
                          {"BM_RegPrintFontOnServer", "BM_ThreeUpdatesFloorOnServer"}});
}
