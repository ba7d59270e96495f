// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storefixture.h"

#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Opens read-write without SQLITE_OPEN_CREATE, so a path with no file throws instead of making an
// empty database there.
sqlite3 *openExisting(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    return db;
}

void execOn(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite's message is copied into the exception text before it is freed with sqlite3_free.
        const std::string message = "SQL failed: " + sql.toStdString() + ": " + error;
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

} // namespace

StoreFile::StoreFile(const std::vector<std::optional<QString>> &options)
    : m_path(m_dir.filePath("cfg.mdb"))
{
    sqlite3 *db = nullptr;
    // sqlite3_open creates the file, because the temporary directory is new and empty.
    sqlite3_open(QFile::encodeName(m_path).constData(), &db);
    execOn(db, "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT, Owner TEXT, Data BLOB)");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO config (Options, Owner, Data) VALUES (?1, ?2, ?3)", -1,
                       &insert, nullptr);
    int record = 1;
    // Each value becomes one row; on the new table the INTEGER PRIMARY KEY gives Ids 1, 2, 3 in
    // insertion order, matching "records 1..n".
    for (const auto &value : options) {
        if (value) {
            const QByteArray utf8 = value->toUtf8();
            sqlite3_bind_text(insert, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(insert, 1);
        }
        const QByteArray owner = "owner of record " + QByteArray::number(record);
        sqlite3_bind_text(insert, 2, owner.constData(), -1, SQLITE_TRANSIENT);
        // Four bytes holding a zero byte, 0x01, the record number and 0xff, so record 2 stores 00
        // 01 02 ff and a store that rewrites other columns as text shows up in the comparison.
        const char blob[] = {'\0', '\x01', char(record), '\xff'};
        sqlite3_bind_blob(insert, 3, blob, sizeof blob, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error("cannot fill the test store");
        // Resetting lets the same prepared insert run for the next row, whose bindings replace
        // these.
        sqlite3_reset(insert);
        ++record;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

std::vector<StoredRow> StoreFile::rows() const
{
    std::vector<StoredRow> rows;
    sqlite3 *db = openExisting(m_path);
    sqlite3_stmt *select = nullptr;
    // Id is the rowid itself, whatever other columns a test adds are called.
    sqlite3_prepare_v2(db, "SELECT Id, * FROM config ORDER BY Id", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        StoredRow row;
        // Each value keeps its SQLite storage type, so a test can tell null from empty text and
        // text from a blob; sqlite3_column_blob also returns the bytes of text and numbers.
        for (int column = 0; column < sqlite3_column_count(select); ++column) {
            const int type = sqlite3_column_type(select, column);
            const auto *blob = static_cast<const char *>(sqlite3_column_blob(select, column));
            row.push_back({type, QByteArray(blob, sqlite3_column_bytes(select, column))});
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

std::vector<std::optional<QString>> StoreFile::options() const
{
    std::vector<std::optional<QString>> values;
    for (const StoredRow &row : rows()) {
        // at() throws std::out_of_range when a table a test made has no column after Id.
        const StoredValue &options = row.at(2); // rowid, Id, Options, ...
        if (options.type == SQLITE_NULL)
            values.emplace_back();
        else
            values.emplace_back(QString::fromUtf8(options.bytes));
    }
    return values;
}

void StoreFile::exec(const QString &sql) const
{
    sqlite3 *db = openExisting(m_path);
    execOn(db, sql);
    sqlite3_close(db);
}

PrintSettings StoredSettings(const StoreFile &file)
{
    PrintSettings settings;
    // Loads through SqliteRecords on the file's path, in the C locale, just as a start-up load
    // would.
    Report(SettingsStore(SqliteRecords(file.path())).LoadPrintFont(settings, QLocale::c()));
    return settings;
}

// The connection stays open until the object is destroyed, so a transaction or lock begun by one
// exec call still holds during later calls and the store's work.
OtherProgram::OtherProgram(const QString &path) : m_db(openExisting(path)) {}

OtherProgram::~OtherProgram()
{
    sqlite3_close(m_db);
}

void OtherProgram::exec(const char *sql)
{
    execOn(m_db, QString::fromUtf8(sql));
}

int runUnprivileged(const std::function<int()> &body)
{
    // Without root, file permissions already stop body, so it runs here in this process.
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group is dropped first, because after setuid the process could no longer change it;
        // failing either exits 125.
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(125);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that did not exit normally, such as one killed by a signal, reports 126; body's own
    // result passes only as an exit status, so only its low 8 bits survive.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
