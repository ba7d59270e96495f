// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "sqliterecordset.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

void SqliteCloser::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

namespace {

// Leaves a statement ready for its next use whichever way a step ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt *statement) : m_statement(statement) {}
    ~StatementUse()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

private:
    sqlite3_stmt *m_statement;
};

// Binds a text with its length, so a character of code 0 inside it is kept.
// The bytes must outlive the statement's use.
int bindText(sqlite3_stmt *statement, int index, const QByteArray &utf8)
{
    return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                               SQLITE_STATIC, SQLITE_UTF8);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return QString::fromUtf8(bytes, size);
}

// Words for the faults a user can mend, instead of the engine's own.
QString describe(const QString &fileName, int code, const char *engineMessage)
{
    const QString message = QString::fromUtf8(engineMessage);
    if ((code & 0xff) == SQLITE_CANTOPEN && !QFileInfo::exists(fileName))
        return QStringLiteral("the file does not exist");
    if ((code & 0xff) == SQLITE_NOTADB)
        return QStringLiteral("the file is not an SQLite database");
    if (message.startsWith(QLatin1String("no such table")))
        return QStringLiteral("the file has no table \"config\"");
    if (message.startsWith(QLatin1String("no such column")))
        return QStringLiteral("the table \"config\" has no field \"Options\"");
    return message;
}

} // namespace

SqliteRecordSet::SqliteRecordSet(QString fileName, int busyTimeoutMs)
    : m_fileName(std::move(fileName)), m_busyTimeoutMs(busyTimeoutMs)
{
}

SqliteRecordSet::~SqliteRecordSet()
{
    EndRead();
}

QString SqliteRecordSet::location() const
{
    return QFileInfo(m_fileName).absoluteFilePath();
}

bool SqliteRecordSet::fail(const QString &reason)
{
    m_lastError = reason;
    return false;
}

bool SqliteRecordSet::failFromDatabase(int code)
{
    return fail(describe(m_fileName, code, m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(code)));
}

bool SqliteRecordSet::open()
{
    if (m_db)
        return true;
    sqlite3 *raw = nullptr;
    // Never SQLITE_OPEN_CREATE: a missing store is a fault, not a new file.
    const int code = sqlite3_open_v2(QFile::encodeName(m_fileName).constData(), &raw,
                                     SQLITE_OPEN_READWRITE, nullptr);
    SqliteDatabase db(raw);
    if (code != SQLITE_OK) {
        return fail(describe(m_fileName, code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), m_busyTimeoutMs);
    m_db = std::move(db);
    return true;
}

bool SqliteRecordSet::prepare(SqliteStatement &statement, const char *sql)
{
    if (statement)
        return true;
    sqlite3_stmt *raw = nullptr;
    const int code = sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK)
        return failFromDatabase(code);
    return true;
}

bool SqliteRecordSet::Refresh(Purpose)
{
    EndRead();
    m_valid = false;
    m_rowids.clear();
    m_position = 0;
    m_pending = Pending::None;
    m_pendingValue.reset();

    // Preparing every statement up front checks the table and the field, so a
    // store without them fails here rather than half-way through a save.
    if (!open() || !prepare(m_selectRowids, "SELECT rowid FROM config ORDER BY rowid")
        || !prepare(m_selectValue, "SELECT Options FROM config WHERE rowid = ?1")
        || !prepare(m_update, "UPDATE config SET Options = ?1 WHERE rowid = ?2")
        || !prepare(m_insert, "INSERT INTO config (Options) VALUES (?1)")
        || !prepare(m_begin, "BEGIN") || !prepare(m_commit, "COMMIT")
        || !prepare(m_rollback, "ROLLBACK")) {
        return false;
    }

    // The record set is read in a transaction that the first Update goes on
    // with and commits, so a save reads and writes record 2 at one go instead
    // of paying for a separate read of the file. Nothing committed is ever in
    // it: the reading is over by the time the first value is written.
    int code = runOnce(m_begin.get());
    if (code != SQLITE_DONE)
        return failFromDatabase(code);
    m_reading = true;

    StatementUse use(m_selectRowids.get());
    while ((code = sqlite3_step(m_selectRowids.get())) == SQLITE_ROW)
        m_rowids.push_back(sqlite3_column_int64(m_selectRowids.get(), 0));
    if (code != SQLITE_DONE) {
        m_rowids.clear();
        failFromDatabase(code);
        EndRead();
        return false;
    }
    m_valid = true;
    return true;
}

int SqliteRecordSet::runOnce(sqlite3_stmt *statement)
{
    StatementUse use(statement);
    return sqlite3_step(statement);
}

void SqliteRecordSet::EndRead()
{
    if (!m_reading)
        return;
    m_reading = false;
    // A read-only transaction has nothing to lose; should its commit fail,
    // rolling back still lets go of the file for the other programs.
    if (runOnce(m_commit.get()) != SQLITE_DONE)
        runOnce(m_rollback.get());
}

std::optional<bool> SqliteRecordSet::Eof() const
{
    if (!m_valid)
        return std::nullopt;
    return m_position >= m_rowids.size();
}

std::optional<bool> SqliteRecordSet::Bof() const
{
    if (!m_valid)
        return std::nullopt;
    // The position never moves before the first record; only an empty record
    // set is at its beginning and its end at once.
    return m_rowids.empty();
}

bool SqliteRecordSet::hasCurrentRecord() const
{
    return m_valid && m_position < m_rowids.size();
}

bool SqliteRecordSet::MoveFirst()
{
    if (!m_valid)
        return fail(QStringLiteral("the record set is not available"));
    if (m_rowids.empty())
        return fail(QStringLiteral("the table is empty"));
    m_pending = Pending::None;
    m_position = 0;
    return true;
}

bool SqliteRecordSet::MoveNext()
{
    if (!hasCurrentRecord())
        return fail(QStringLiteral("there is no current record"));
    m_pending = Pending::None;
    ++m_position;
    return true;
}

bool SqliteRecordSet::AddNew()
{
    if (!m_valid)
        return fail(QStringLiteral("the record set is not available"));
    m_pending = Pending::Adding;
    m_pendingValue.reset();
    return true;
}

bool SqliteRecordSet::Edit()
{
    if (!hasCurrentRecord())
        return fail(QStringLiteral("there is no current record"));
    m_pending = Pending::Editing;
    m_pendingValue.reset();
    return true;
}

bool SqliteRecordSet::SetValue(const QString &value)
{
    if (m_pending == Pending::None)
        return fail(QStringLiteral("no record is being added or changed"));
    m_pendingValue = value;
    return true;
}

bool SqliteRecordSet::Update()
{
    const Pending pending = m_pending;
    m_pending = Pending::None;
    if (pending == Pending::None)
        return fail(QStringLiteral("no record is being added or changed"));

    // An untouched field stays as it is on an edit and is null on a new record.
    if (pending == Pending::Editing && !m_pendingValue)
        return true;

    sqlite3_stmt *statement = pending == Pending::Adding ? m_insert.get() : m_update.get();
    const QByteArray utf8 = m_pendingValue ? m_pendingValue->toUtf8() : QByteArray();
    StatementUse use(statement);
    int code = m_pendingValue ? bindText(statement, 1, utf8) : sqlite3_bind_null(statement, 1);
    if (code == SQLITE_OK && pending == Pending::Editing)
        code = sqlite3_bind_int64(statement, 2, m_rowids[m_position]);
    if (code != SQLITE_OK)
        return failFromDatabase(code);
    code = sqlite3_step(statement);
    if (code == SQLITE_DONE && m_reading) {
        m_reading = false;
        code = runOnce(m_commit.get());
    }
    if (code != SQLITE_DONE) {
        failFromDatabase(code);
        if (m_reading || !sqlite3_get_autocommit(m_db.get())) {
            m_reading = false;
            runOnce(m_rollback.get()); // lets go of the file; nothing of ours is lost
        }
        return false;
    }

    if (pending == Pending::Editing) {
        if (sqlite3_changes(m_db.get()) != 1)
            return fail(QStringLiteral("the record was deleted by another program"));
        return true;
    }
    // A new record goes after the last one; the position stays where it was,
    // so after an append at the end the record set is still at its end.
    const bool atEnd = m_position >= m_rowids.size();
    m_rowids.push_back(sqlite3_last_insert_rowid(m_db.get()));
    if (atEnd)
        m_position = m_rowids.size();
    return true;
}

bool SqliteRecordSet::Value(std::optional<QString> &value)
{
    if (!hasCurrentRecord())
        return fail(QStringLiteral("there is no current record"));
    sqlite3_stmt *statement = m_selectValue.get();
    StatementUse use(statement);
    int code = sqlite3_bind_int64(statement, 1, m_rowids[m_position]);
    if (code != SQLITE_OK)
        return failFromDatabase(code);
    code = sqlite3_step(statement);
    if (code == SQLITE_DONE)
        return fail(QStringLiteral("the record was deleted by another program"));
    if (code != SQLITE_ROW)
        return failFromDatabase(code);
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL)
        value.reset();
    else
        value = columnText(statement, 0);
    return true;
}
