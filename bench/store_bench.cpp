// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What a save costs beyond the database's own work: RegPrintFont against the
// floor of the same three UPDATE statements, each committing on its own, on
// the same kind of file, and on a PostgreSQL server of the benchmark's own
// over the same kind of connection (a Unix socket). Every save and floor
// writes values that differ from the last ones, as a user's save does. The ratios are printed
// after the runs; on the server, also what the save's check of the records
// costs the server and what the client adds.
//
// Save and loading again on tables of 4, 1 000 and 100 000 records, the
// records after the fourth belonging to other programs: what they cost must
// not grow with the table (each size is compared with 4 at the end).

#include "ratioreporter.h"

#include "pgserver.h"
#include "store/pgrecordset.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>


namespace {

// What a user's saves write: values that change from one save to the next,
// so that every save and every floor changes the records' pages.
void changeSettings(PrintSettings &settings, std::int64_t iteration)
{
    settings.FontName = iteration % 2 ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    settings.FontSize = iteration % 2 ? QStringLiteral("9") : QStringLiteral("10");
    settings.Separator = iteration % 2 ? QStringLiteral("|") : QStringLiteral(";");
}

// The floors' values for records 2 to 4, of the sizes the save writes, changing as its do.
const QByteArray kFloorValues[2][3] = {
    {"Arial", "10", "000 1\x14" "1\x0b" "1\x0e" "1\x0b" "0;"},
    {"Courier New", "9", "000 1\x14" "1\x0b" "1\x0e" "1\x0b" "0|"},
};

// A fresh store with record 1 belonging to another program, records 2 to 4,
// and other programs' records after them up to the given number.
QString makeStore(const QTemporaryDir &dir, int records = 4)
{
    const QString path = dir.filePath("cfg.mdb");
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);"
                 "INSERT INTO config (Options) VALUES ('other'), ('Courier'), ('12'), ('x');",
                 nullptr, nullptr, nullptr);
    const QByteArray more = "WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < "
        + QByteArray::number(records) + ") INSERT INTO config (Options) SELECT 'other ' || i FROM n";
    if (records > 4)
        sqlite3_exec(db, more.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void BM_RegPrintFont(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore store(SqliteRecords(makeStore(dir)));
    PrintSettings settings;
    std::int64_t iteration = 0;
    for (auto _ : state) {
        changeSettings(settings, ++iteration);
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
    std::int64_t iteration = 0;
    for (auto _ : state) {
        const QByteArray *values = kFloorValues[++iteration % 2];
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

void BM_SaveAtSize(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore store(SqliteRecords(makeStore(dir, int(state.range(0)))));
    PrintSettings settings;
    std::int64_t iteration = 0;
    for (auto _ : state) {
        changeSettings(settings, ++iteration);
        if (!store.RegPrintFont(settings).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveAtSize)->Arg(4)->Arg(1000)->Arg(100000);

void BM_LoadAtSize(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore store(SqliteRecords(makeStore(dir, int(state.range(0)))));
    PrintSettings settings;
    for (auto _ : state) {
        if (!store.LoadPrintFont(settings, QLocale::c()).ok())
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadAtSize)->Arg(4)->Arg(1000)->Arg(100000);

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

// Saves into the database as the window does, after its load at start.
void saveOnServer(benchmark::State &state, const PgDatabase &database)
{
    SettingsStore store(std::make_unique<PgRecordSet>(database.connectionString(), kLockWaitMs));
    PrintSettings settings;
    if (!store.LoadPrintFont(settings).ok()) // as the window does at start
        state.SkipWithError("load failed");
    std::int64_t iteration = 0;
    for (auto _ : state) {
        changeSettings(settings, ++iteration);
        if (!store.RegPrintFont(settings).ok())
            state.SkipWithError("save failed");
    }
}

void BM_RegPrintFontOnServer(benchmark::State &state)
{
    if (const PgDatabase *database = serverStore(state))
        saveOnServer(state, *database);
}
BENCHMARK(BM_RegPrintFontOnServer);

// A database on the server of that many records, made on first use, the
// records after the fourth belonging to other programs; or nothing when the
// server cannot be started.
const PgDatabase *grownServerStore(benchmark::State &state)
{
    static std::map<std::int64_t, std::unique_ptr<PgDatabase>> databases;
    const std::int64_t records = state.range(0);
    try {
        std::unique_ptr<PgDatabase> &database = databases[records];
        if (!database) {
            database = std::make_unique<PgDatabase>(
                TestServer(), std::vector<std::optional<QString>>{"other", "Courier", "12", "x"});
            // As autovacuum would have, for a table that grew over the years.
            database->exec(QStringLiteral("INSERT INTO config (Options) SELECT 'other ' || i "
                                          "FROM generate_series(5, %1) AS i; ANALYZE config")
                               .arg(records));
        }
        return database.get();
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
    }
    return nullptr;
}

void BM_SaveAtSizeOnServer(benchmark::State &state)
{
    if (const PgDatabase *database = grownServerStore(state))
        saveOnServer(state, *database);
}
BENCHMARK(BM_SaveAtSizeOnServer)->Arg(4)->Arg(1000)->Arg(100000);

void BM_LoadAtSizeOnServer(benchmark::State &state)
{
    const PgDatabase *database = grownServerStore(state);
    if (!database)
        return;
    SettingsStore store(std::make_unique<PgRecordSet>(database->connectionString(), kLockWaitMs));
    PrintSettings settings;
    for (auto _ : state) {
        if (!store.LoadPrintFont(settings, QLocale::c()).ok())
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadAtSizeOnServer)->Arg(4)->Arg(1000)->Arg(100000);

// The three UPDATEs in a plain libpq loop over a direct connection of its
// own, each as the save sends it: one round trip with the statement that
// sets the transaction's bounds before it. The first of them is the given
// statement, with the keys of the first four records as its third
// parameter when it takes one.
void updatesOnServer(benchmark::State &state, const char *first, int firstParameters)
{
    const PgDatabase *database = serverStore(state);
    if (!database)
        return;
    PGconn *connection = PQconnectdb(database->connectionString().toUtf8().constData());
    const char *bounds = "SELECT set_config('lock_timeout', '1000', true), "
                         "set_config('statement_timeout', '5000', true)";
    const char *update = "UPDATE config SET Options = $1 WHERE Id = $2";
    const char *const keys[] = {"2", "3", "4"};
    std::int64_t iteration = 0;
    for (auto _ : state) {
        const QByteArray *values = kFloorValues[++iteration % 2];
        for (int record = 0; record < 3; ++record) {
            const char *const parameters[] = {values[record].constData(), keys[record], "{1,2,3,4}"};
            PQenterPipelineMode(connection);
            PQsendQueryParams(connection, bounds, 0, nullptr, nullptr, nullptr, nullptr, 0);
            PQsendQueryParams(connection, record == 0 ? first : update, record == 0 ? firstParameters : 2,
                              nullptr, parameters, nullptr, nullptr, 0);
            PQpipelineSync(connection);
            bool updated = false;
            for (int statement = 0; statement < 2; ++statement) {
                while (PGresult *result = PQgetResult(connection)) {
                    updated = statement == 1 && PQresultStatus(result) == PGRES_COMMAND_OK
                        && std::strcmp(PQcmdTuples(result), "1") == 0;
                    PQclear(result);
                }
            }
            PQclear(PQgetResult(connection)); // the sync
            PQexitPipelineMode(connection);
            if (!updated)
                state.SkipWithError("update failed");
        }
    }
    PQfinish(connection);
}

void BM_ThreeUpdatesFloorOnServer(benchmark::State &state)
{
    updatesOnServer(state, "UPDATE config SET Options = $1 WHERE Id = $2", 2);
}
BENCHMARK(BM_ThreeUpdatesFloorOnServer);

// The save's own statements in the same loop: its first change checks
// where the first four records stand. Against the floor, what that check
// costs the server; the save against it, what the client adds.
void BM_SaveStatementsOnServer(benchmark::State &state)
{
    updatesOnServer(state, kPgUpdateConfirmingSql, 3);
}
BENCHMARK(BM_SaveStatementsOnServer);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_RegPrintFont", "BM_ThreeUpdatesFloor"},
                          {"BM_RegPrintFontOnServer", "BM_ThreeUpdatesFloorOnServer"},
                          {"BM_SaveStatementsOnServer", "BM_ThreeUpdatesFloorOnServer"},
                          {"BM_RegPrintFontOnServer", "BM_SaveStatementsOnServer"},
                          {"BM_SaveAtSize/1000", "BM_SaveAtSize/4"},
                          {"BM_SaveAtSize/100000", "BM_SaveAtSize/4"},
                          {"BM_LoadAtSize/1000", "BM_LoadAtSize/4"},
                          {"BM_LoadAtSize/100000", "BM_LoadAtSize/4"},
                          {"BM_SaveAtSizeOnServer/1000", "BM_SaveAtSizeOnServer/4"},
                          {"BM_SaveAtSizeOnServer/100000", "BM_SaveAtSizeOnServer/4"},
                          {"BM_LoadAtSizeOnServer/1000", "BM_LoadAtSizeOnServer/4"},
                          {"BM_LoadAtSizeOnServer/100000", "BM_LoadAtSizeOnServer/4"}});
}
