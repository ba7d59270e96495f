// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "sqliterecordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

void SqliteCloser::operator()(sqlite3 *db) const
{
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

namespace {

QString noTable()
{
    return QCoreApplication::translate("RecordSet", "the file has no table \"config\"");
}

QString noField()
{
    return QCoreApplication::translate("RecordSet", "the table \"config\" has no field \"Options\"");
}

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

// Binds a value with its length, so a character of code 0 inside it is
// kept, as text or as a BLOB as it is stored; the bytes of a text go as they
// are, valid UTF-8 or not. The bytes must outlive the statement's use.
int bindValue(sqlite3_stmt *statement, int index, const FieldValue &value)
{
    if (value.binary)
        return sqlite3_bind_blob64(statement, index, value.bytes.constData(),
                                   sqlite3_uint64(value.bytes.size()), SQLITE_STATIC);
    return sqlite3_bind_text64(statement, index, value.bytes.constData(),
                               sqlite3_uint64(value.bytes.size()), SQLITE_STATIC, SQLITE_UTF8);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return QString::fromUtf8(bytes, size);
}

// An Access (Jet or ACE) database file names its engine at byte 4.
bool isAccessFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = file.read(19).mid(4);
    return signature == "Standard Jet DB" || signature == "Standard ACE DB";
}

// What a result code means to the user; its extended part only refines it.
StoreFault faultOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreFault::Busy;
    case SQLITE_READONLY:
        return StoreFault::ReadOnly;
    case SQLITE_CANTOPEN:
        return StoreFault::CannotOpen;
    case SQLITE_NOTADB:
        return StoreFault::NotADatabase;
    case SQLITE_CORRUPT:
        return StoreFault::Corrupt;
    case SQLITE_FULL:
        return StoreFault::DiskFull;
    case SQLITE_IOERR:
        return StoreFault::InputOutput;
    case SQLITE_PERM:
        return StoreFault::Permission;
    default:
        return StoreFault::None;
    }
}

// Words for the faults a user can mend, instead of the engine's own.
QString describe(const QString &fileName, int code, const char *engineMessage)
{
    const QString message = QString::fromUtf8(engineMessage);
    if ((code & 0xff) == SQLITE_CANTOPEN && !QFileInfo::exists(fileName))
        return QCoreApplication::translate("RecordSet", "the file does not exist");
    if ((code & 0xff) == SQLITE_NOTADB && isAccessFile(fileName)) {
        // An installation coming from the older platform may have copied its
        // old store in as it was.
        return QCoreApplication::translate(
            "RecordSet", "the file is an Access database file, which this utility cannot "
                         "read or write; to bring its records over, move it aside as "
                         "cfg-access.mdb and run: varnel --import-access cfg-access.mdb");
    }
    if ((code & 0xff) == SQLITE_NOTADB)
        return QCoreApplication::translate("RecordSet", "the file is not an SQLite database");
    if (message.startsWith(QLatin1String("no such table")))
        return noTable();
    if (message.startsWith(QLatin1String("no such column")))
        return noField();
    return message;
}

// What stands at the path when it is no database file SQLite should open: a
// folder, or a FIFO or a device, which opening would block on or write into.
// Empty for a regular file, or nothing at all (SQLite says that).
QString notAFile(const QString &fileName)
{
    struct stat status {};
    if (stat(QFile::encodeName(fileName).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    const QString name = QFileInfo(fileName).fileName();
    if (S_ISDIR(status.st_mode))
        //: %1 is the store's file name, cfg.mdb
        return QCoreApplication::translate("RecordSet", "%1 is a folder, not a database file").arg(name);
    //: %1 is the store's file name, cfg.mdb; what stands there is a FIFO or a device
    return QCoreApplication::translate("RecordSet", "%1 is not a regular file").arg(name);
}

bool writable(const QString &path)
{
    return access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// The file's header says WAL mode: its write and read versions are 2.
bool inWalMode(const QString &fileName)
{
    QFile file(fileName);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

// A URI that opens the file for reading as one that nothing changes.
QByteArray immutableUri(const QString &fileName)
{
    return QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toEncoded() + "?immutable=1";
}

int runOnce(sqlite3_stmt *statement)
{
    StatementUse use(statement);
    return sqlite3_step(statement);
}

} // namespace

SqliteTransaction::SqliteTransaction(const SqliteConnection &database, SqliteBehaviour behaviour)
    : m_database(database), m_behaviour(behaviour),
      m_beginCode(runOnce(behaviour == SqliteBehaviour::Immediate ? database.beginImmediate.get()
                                                                  : database.begin.get())),
      m_open(m_beginCode == SQLITE_DONE)
{
}

SqliteTransaction::~SqliteTransaction()
{
    // After some errors SQLite has already rolled back by itself.
    if (m_open && !sqlite3_get_autocommit(m_database.db.get()))
        runOnce(m_database.rollback.get());
}

int SqliteTransaction::commit()
{
    const int code = runOnce(m_database.commit.get());
    if (code == SQLITE_DONE)
        m_open = false;
    return code;
}

SqliteRecordSet::SqliteRecordSet(QString fileName, int busyTimeoutMs)
    : m_fileName(std::move(fileName)), m_busyTimeoutMs(busyTimeoutMs)
{
}

SqliteRecordSet::~SqliteRecordSet()
{
    endRead();
}

StoreLocation SqliteRecordSet::location() const
{
    return FileLocation(QFileInfo(m_fileName).absoluteFilePath());
}

bool SqliteRecordSet::failFromDatabase(int code)
{
    return failWith(code, m_connection.db ? sqlite3_errmsg(m_connection.db.get()) : sqlite3_errstr(code));
}

bool SqliteRecordSet::failWith(int code, const char *engineMessage)
{
    const QString reason = describe(m_fileName, code, engineMessage);
    // The fault goes with the engine's own words only, for the window to put
    // in the user's language; words of our own are translated already.
    return fail(reason, reason == QString::fromUtf8(engineMessage) ? faultOf(code) : StoreFault::None);
}

bool SqliteRecordSet::open(bool immutable)
{
    if (m_connection.db)
        return true;
    // Before SQLite opens it: a FIFO would hold the window until another
    // program writes into it.
    if (const QString problem = notAFile(m_fileName); !problem.isEmpty())
        return fail(problem);
    sqlite3 *raw = nullptr;
    // Never SQLITE_OPEN_CREATE: a missing store is a fault, not a new file.
    const int code = immutable ? sqlite3_open_v2(immutableUri(m_fileName).constData(), &raw,
                                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                               : sqlite3_open_v2(QFile::encodeName(m_fileName).constData(), &raw,
                                                 SQLITE_OPEN_READWRITE, nullptr);
    m_immutable = immutable;
    SqliteDatabase db(raw);
    if (code != SQLITE_OK) {
        return failWith(code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), m_busyTimeoutMs);
    m_connection.db = std::move(db);
    return true;
}

void SqliteRecordSet::close()
{
    endRead();
    for (SqliteStatement *statement :
         {&m_selectRowids, &m_selectValue, &m_selectLastRowid, &m_update, &m_insert, &m_connection.begin,
          &m_connection.beginImmediate, &m_connection.commit, &m_connection.rollback}) {
        statement->reset();
    }
    m_connection.db.reset();
    m_immutable = false;
    m_rowid.clear();
}

bool SqliteRecordSet::prepare(SqliteStatement &statement, const QByteArray &sql)
{
    if (statement)
        return true;
    sqlite3_stmt *raw = nullptr;
    const int code = sqlite3_prepare_v3(m_connection.db.get(), sql.constData(), int(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK)
        return failFromDatabase(code);
    return true;
}

bool SqliteRecordSet::checkTable()
{
    if (!m_rowid.isEmpty())
        return true;

    SqliteStatement kind;
    if (!prepare(kind, "SELECT type, wr FROM pragma_table_list('config') WHERE schema = 'main'"))
        return false;
    int code = sqlite3_step(kind.get());
    if (code == SQLITE_DONE)
        return fail(noTable());
    if (code != SQLITE_ROW)
        return failFromDatabase(code);
    if (columnText(kind.get(), 0) == QLatin1String("view"))
        return fail(QCoreApplication::translate("RecordSet", "\"config\" is a view, not a table"));
    // Its records are in the order of their key, not in the order they were
    // added, so an appended record need not come last.
    if (sqlite3_column_int(kind.get(), 1) != 0) {
        return fail(QCoreApplication::translate(
            "RecordSet", "the table \"config\" is a WITHOUT ROWID table: its records are "
                         "kept in the order of their key, not in the order they were added"));
    }

    SqliteStatement columns;
    if (!prepare(columns, "SELECT name FROM pragma_table_xinfo('config')"))
        return false;
    QStringList names;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW)
        names.append(columnText(columns.get(), 0));
    if (code != SQLITE_DONE)
        return failFromDatabase(code);
    if (!names.contains(QLatin1String("Options"), Qt::CaseInsensitive))
        return fail(noField());
    // A column of the same name takes the rowid's place in every statement,
    // whatever it holds: the first of SQLite's three names that no column
    // takes is the rowid itself.
    for (const char *name : {"rowid", "_rowid_", "oid"}) {
        if (!names.contains(QLatin1String(name), Qt::CaseInsensitive)) {
            m_rowid = name;
            return true;
        }
    }
    return fail(QCoreApplication::translate(
        "RecordSet", "the table \"config\" has columns named rowid, _rowid_ and oid, "
                     "which hide the order of its records"));
}

bool SqliteRecordSet::prepareStatements()
{
    if (m_connection.rollback) // prepared last, so every statement is ready
        return true;
    if (!checkTable())
        return false;
    const QByteArray &rowid = m_rowid;
    // The first records only, through the rowid's own order: what a load or
    // a save costs does not grow with the table.
    return prepare(m_selectRowids, "SELECT " + rowid + " FROM config ORDER BY " + rowid + " LIMIT "
                                       + QByteArray::number(kRecordsHeld))
        && prepare(m_selectValue, "SELECT Options FROM config WHERE " + rowid + " = ?1")
        && prepare(m_selectLastRowid, "SELECT max(" + rowid + ") FROM config")
        // OR ABORT: the table's own conflict clause may be REPLACE, which would
        // delete another program's record holding the same value.
        && prepare(m_update, "UPDATE OR ABORT config SET Options = ?1 WHERE " + rowid + " = ?2")
        && prepare(m_insert, "INSERT OR ABORT INTO config (Options) VALUES (?1)")
        && prepare(m_connection.begin, "BEGIN") && prepare(m_connection.beginImmediate, "BEGIN IMMEDIATE")
        && prepare(m_connection.commit, "COMMIT") && prepare(m_connection.rollback, "ROLLBACK");
}

bool SqliteRecordSet::readKeys(Purpose purpose)
{
    endRead();
    m_keys.clear();

    const bool writing = purpose == Purpose::Writing;
    // SQLite opens a file it may not write for reading only, and the
    // connection stays so: a save opens it again, so that a file whose
    // permissions were mended since is written without a restart.
    // An immutable connection sees no change after it opened, so it serves
    // one read only.
    if (m_immutable || (writing && m_connection.db && sqlite3_db_readonly(m_connection.db.get(), "main") == 1))
        close();

    // Checking the table and preparing every statement up front finds a store
    // that cannot be used here rather than half-way through a save.
    if (!open(false) || !prepareStatements()) {
        if (writing || !openWalForReading())
            return false;
    }
    if (writing) {
        if (const QString problem = writeProblem(); !problem.isEmpty())
            return fail(problem);
    }

    // A save reads the keys under the write lock that its first write
    // commits, so no other program (another save among them) moves a record
    // in between, and the save pays for no separate read of the file.
    // BEGIN IMMEDIATE waits for that lock; the first write of a deferred
    // transaction would not, as SQLite refuses that upgrade at once.
    std::unique_ptr<SqliteTransaction> transaction =
        begin(writing ? SqliteBehaviour::Immediate : SqliteBehaviour::Deferred);
    if (!transaction)
        return false;

    StatementUse use(m_selectRowids.get());
    std::vector<qint64> rowids;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(m_selectRowids.get())) == SQLITE_ROW)
        rowids.push_back(sqlite3_column_int64(m_selectRowids.get(), 0));
    if (code != SQLITE_DONE)
        return failFromDatabase(code);
    m_keys = std::move(rowids);
    m_transaction = std::move(transaction);
    return true;
}

// A store in WAL mode is read through its shared-memory file (-shm) beside
// it, which the first program to open the store creates; SQLite reads a store
// that this user may not write only when that file exists or can be made, and
// else says "attempt to write a readonly database". When no program has the
// store open, there is no -shm and no -wal with content, so every committed
// change is in the file itself: it is then read as SQLite's "immutable" URI
// parameter reads, with neither locks nor the -shm. What a program that opens
// the store after this check writes goes to the -wal, which leaves the file
// as it is until a checkpoint copies it back, so the read can only go wrong if
// another program opens, writes and checkpoints in the milliseconds it takes;
// and the connection serves this one read only. A -wal with content but no
// -shm (a program ended without its checkpoint) holds changes the file lacks:
// then the store is not read, and the report names the cause.
bool SqliteRecordSet::openWalForReading()
{
    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (writable(folder) || QFileInfo::exists(m_fileName + QLatin1String("-shm")) || !inWalMode(m_fileName))
        return false;
    close();
    if (QFileInfo(m_fileName + QLatin1String("-wal")).size() > 0) {
        return fail(QCoreApplication::translate(
            "RecordSet", "the store is in WAL mode and this user cannot create its shared-memory file in the folder"));
    }
    return open(true) && prepareStatements();
}

std::unique_ptr<SqliteTransaction> SqliteRecordSet::begin(SqliteBehaviour behaviour)
{
    auto transaction = std::make_unique<SqliteTransaction>(m_connection, behaviour);
    if (transaction->beginCode() == SQLITE_DONE)
        return transaction;
    failFromDatabase(transaction->beginCode());
    return nullptr;
}

std::unique_ptr<SqliteTransaction> SqliteRecordSet::takeWriting()
{
    std::unique_ptr<SqliteTransaction> transaction = std::move(m_transaction);
    if (transaction && transaction->writing())
        return transaction;
    transaction.reset();
    return begin(SqliteBehaviour::Immediate);
}

void SqliteRecordSet::endRead()
{
    // Nothing is written in a transaction that no write ended: rolling it
    // back loses nothing and lets go of the file for the others.
    m_transaction.reset();
}

bool SqliteRecordSet::change(qint64 key, const FieldValue &value)
{
    // Inside the write transaction a save began with, or else as a write of
    // its own, which waits for the lock as BEGIN IMMEDIATE does; a read
    // transaction ends first. Whichever way the change ends, so does the
    // transaction: what did not commit is rolled back.
    std::unique_ptr<SqliteTransaction> transaction = std::move(m_transaction);
    if (transaction && !transaction->writing())
        transaction.reset();
    int code = SQLITE_OK;
    {
        StatementUse use(m_update.get());
        code = bindValue(m_update.get(), 1, value);
        if (code == SQLITE_OK)
            code = sqlite3_bind_int64(m_update.get(), 2, key);
        if (code == SQLITE_OK)
            code = sqlite3_step(m_update.get());
    }
    if (code != SQLITE_DONE)
        return failFromDatabase(code);
    if (sqlite3_changes(m_connection.db.get()) != 1)
        return fail(QCoreApplication::translate("RecordSet", "the record was deleted by another program"));
    if (transaction && (code = transaction->commit()) != SQLITE_DONE)
        return failFromDatabase(code);
    return true;
}

bool SqliteRecordSet::append(const FieldValue &value)
{
    // The end of the table is checked in the same write transaction as the
    // insert, so no other program can append in between.
    const std::unique_ptr<SqliteTransaction> transaction = takeWriting();
    if (!transaction)
        return false;

    // Positions count from the start of the table: after records that another
    // program added or removed since the reading, a new record would not take
    // the position the caller means.
    std::optional<qint64> last;
    int code = SQLITE_OK;
    {
        StatementUse use(m_selectLastRowid.get());
        code = sqlite3_step(m_selectLastRowid.get());
        if (code == SQLITE_ROW && sqlite3_column_type(m_selectLastRowid.get(), 0) != SQLITE_NULL)
            last = sqlite3_column_int64(m_selectLastRowid.get(), 0);
    }
    if (code != SQLITE_ROW)
        return failFromDatabase(code);
    const std::optional<qint64> known = m_keys.empty() ? std::nullopt : std::optional<qint64>(m_keys.back());
    if (last != known)
        return fail(QCoreApplication::translate("RecordSet", "another program added or removed records since they were read"));

    {
        StatementUse use(m_insert.get());
        code = bindValue(m_insert.get(), 1, value);
        if (code == SQLITE_OK)
            code = sqlite3_step(m_insert.get());
    }
    if (code != SQLITE_DONE)
        return failFromDatabase(code);
    const qint64 rowid = sqlite3_last_insert_rowid(m_connection.db.get());
    // Once the largest rowid is taken, SQLite picks a random free one, which
    // would put the record among the others.
    if (last && rowid <= *last) {
        return fail(QCoreApplication::translate("RecordSet", "the table has no rowid left after its last record, so a new "
                                   "record cannot come last"));
    }
    if ((code = transaction->commit()) != SQLITE_DONE)
        return failFromDatabase(code);
    m_keys.push_back(rowid);
    return true;
}

bool SqliteRecordSet::readValue(qint64 key, RecordValue &value)
{
    return selectValue(key, value);
}

bool SqliteRecordSet::readLocked(qint64 key, RecordValue &value)
{
    // The record is read under the write lock that its change commits in,
    // so what is written replaces exactly what was read.
    m_transaction = takeWriting();
    return m_transaction && selectValue(key, value);
}

bool SqliteRecordSet::selectValue(qint64 key, RecordValue &value)
{
    sqlite3_stmt *statement = m_selectValue.get();
    StatementUse use(statement);
    int code = sqlite3_bind_int64(statement, 1, key);
    if (code != SQLITE_OK)
        return failFromDatabase(code);
    code = sqlite3_step(statement);
    if (code == SQLITE_DONE)
        return fail(QCoreApplication::translate("RecordSet", "the record was deleted by another program"));
    if (code != SQLITE_ROW)
        return failFromDatabase(code);
    // The bytes as stored: a text's in UTF-8 (SQLite hands them over so from
    // a file in any of its encodings), valid or not; a BLOB's as they are.
    const int type = sqlite3_column_type(statement, 0);
    if (type == SQLITE_NULL) {
        value.reset();
        return true;
    }
    const bool binary = type == SQLITE_BLOB;
    const void *bytes = binary ? sqlite3_column_blob(statement, 0) : sqlite3_column_text(statement, 0);
    value = FieldValue{QByteArray(static_cast<const char *>(bytes), sqlite3_column_bytes(statement, 0)),
                        binary};
    return true;
}

QString SqliteRecordSet::writeProblem()
{
    QStringList problems;
    if ((m_connection.db && !m_immutable && sqlite3_db_readonly(m_connection.db.get(), "main") == 1) || !writable(m_fileName))
        problems << QCoreApplication::translate("RecordSet", "the file cannot be written by this user");
    // A save makes its journal beside the file; in WAL mode, journal files
    // that exist and may be written serve without the folder.
    // Every save asks, so the journal files are looked at only when the
    // folder cannot be written.
    const QString folder = QFileInfo(m_fileName).absolutePath();
    const auto walReady = [&] {
        return writable(m_fileName + QLatin1String("-wal")) && writable(m_fileName + QLatin1String("-shm"));
    };
    if (!writable(folder) && !walReady()) {
        //: %1 is a folder
        problems << QCoreApplication::translate(
                        "RecordSet", "the folder %1, where SQLite writes its journal, cannot be written by this user")
                        .arg(QDir::toNativeSeparators(folder));
    }
    return problems.join(QStringLiteral("; "));
}
