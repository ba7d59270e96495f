// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "sqliteimport.h"

#include "jetfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct DatabaseCloser {
    void operator()(sqlite3 *database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Rolls back what no commit() committed when it ends.
class Transaction {
public:
    Transaction(sqlite3 *database, const char *begin)
        : m_database(database), m_begun(sqlite3_exec(database, begin, nullptr, nullptr, nullptr) == SQLITE_OK)
    {
    }
    ~Transaction()
    {
        if (m_begun)
            sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool begun() const { return m_begun; }
    bool commit()
    {
        m_begun = sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK;
        return !m_begun;
    }

private:
    sqlite3 *m_database;
    bool m_begun;
};

class SqliteImport {
public:
    explicit SqliteImport(QString &reason) : m_reason(reason) { }

    bool open(const QString &path)
    {
        sqlite3 *database = nullptr;
        const int code
            = sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READWRITE, nullptr);
        m_database.reset(database);
        if (code != SQLITE_OK)
            return fail();
        sqlite3_busy_timeout(database, 1000);
        return true;
    }

    bool exec(const char *sql)
    {
        return sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail();
    }

    // Whether the table holds no record; false with the reason otherwise.
    bool tableEmpty()
    {
        Statement statement = prepare("SELECT EXISTS (SELECT 1 FROM config)");
        if (!statement)
            return false;
        if (sqlite3_step(statement.get()) != SQLITE_ROW)
            return fail();
        if (sqlite3_column_int(statement.get(), 0) == 0)
            return true;
        m_reason = QCoreApplication::translate(
            "AccessImport",
            "the store already holds records, and the import writes into an empty store only");
        return false;
    }

    bool insert(const std::vector<JetRecord> &records)
    {
        Statement statement = prepare("INSERT INTO config (Id, Options) VALUES (?1, ?2)");
        if (!statement)
            return false;
        for (const JetRecord &record : records) {
            sqlite3_reset(statement.get());
            sqlite3_bind_int64(statement.get(), 1, record.key);
            const QByteArray text = record.text ? record.text->toUtf8() : QByteArray();
            if (record.text)
                sqlite3_bind_text64(statement.get(), 2, text.constData(), sqlite3_uint64(text.size()),
                                    SQLITE_TRANSIENT, SQLITE_UTF8);
            else
                sqlite3_bind_null(statement.get(), 2);
            if (sqlite3_step(statement.get()) != SQLITE_DONE)
                return fail();
        }
        return true;
    }

    sqlite3 *get() const { return m_database.get(); }
    bool fail()
    {
        m_reason = m_database ? QString::fromUtf8(sqlite3_errmsg(m_database.get()))
                              : QCoreApplication::translate("AccessImport", "out of memory");
        return false;
    }

    void close() { m_database.reset(); }

private:
    Statement prepare(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
            fail();
        return Statement(statement);
    }

    Database m_database;
    QString &m_reason;
};

bool isAccessFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && HasJetSignature(file.read(kJetSignatureLength));
}

bool intoExistingStore(const QString &path, const std::vector<JetRecord> &records, QString &reason)
{
    if (!KeysRise(records)) {
        reason = QCoreApplication::translate(
            "AccessImport",
            "the keys do not rise in the order of the Access table's records, and an existing "
            "store may keep its records in the order of their keys; a new cfg.mdb keeps both");
        return false;
    }
    SqliteImport store(reason);
    if (!store.open(path) || !store.tableEmpty())
        return false;
    Transaction transaction(store.get(), "BEGIN IMMEDIATE");
    if (!transaction.begun())
        return store.fail();
    // Looked at again under the write lock: another program may have written since.
    return store.tableEmpty() && store.insert(records) && (transaction.commit() || store.fail());
}

// A name of its own in the folder, made with the permissions any new file
// of the user gets: those the store will have.
QString createTemporaryFile(const QDir &folder, QString &reason)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path
            = folder.filePath(QStringLiteral(".cfg.mdb.import-%1")
                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const int file
            = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) {
            ::close(file);
            return path;
        }
        if (errno != EEXIST) {
            //: %1 is a folder, %2 the system's reason
            reason = QCoreApplication::translate("AccessImport", "no file can be created in %1: %2")
                         .arg(QDir::toNativeSeparators(folder.path()), systemError(errno));
            return {};
        }
    }
    //: %1 is a folder
    reason = QCoreApplication::translate("AccessImport", "no file can be created in %1")
                 .arg(QDir::toNativeSeparators(folder.path()));
    return {};
}

// Gives the complete file the store's name, unless a file took that name
// meanwhile, and makes the new name last.
bool publish(const QString &temporary, const QString &path, QString &reason)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    int result = renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
        // A file system without that rename: a hard link fails as well when
        // the name is taken.
        result = ::link(from.constData(), to.constData());
        if (result == 0)
            ::unlink(from.constData());
    }
    if (result != 0) {
        reason = errno == EEXIST ? QCoreApplication::translate(
                     "AccessImport", "a file of that name appeared while the records were written")
                                 : systemError(errno);
        return false;
    }
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool intoNewStore(const QString &path, const std::vector<JetRecord> &records, QString &reason)
{
    const QString temporary = createTemporaryFile(QFileInfo(path).absoluteDir(), reason);
    if (temporary.isEmpty())
        return false;
    bool written = false;
    {
        SqliteImport store(reason);
        // The file is nobody's store until it is renamed: it needs no
        // journal on disk, only to be flushed when complete.
        written = store.open(temporary) && store.exec("PRAGMA journal_mode = MEMORY")
                  && store.exec("PRAGMA synchronous = FULL");
        if (written) {
            Transaction transaction(store.get(), "BEGIN IMMEDIATE");
            // The store counts its records in rowid order: Id is the rowid
            // where the keys rise in the records' order, as in every store;
            // otherwise the rowids keep the order and Id the keys beside them.
            written = transaction.begun()
                      && store.exec(KeysRise(records)
                                        ? "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT)"
                                        : "CREATE TABLE config (Id INTEGER UNIQUE, Options TEXT)")
                      && store.insert(records) && (transaction.commit() || store.fail());
        }
    }
    if (written && publish(temporary, path, reason))
        return true;
    QFile::remove(temporary);
    return false;
}

} // namespace

bool ImportIntoSqlite(const QString &path, const std::vector<JetRecord> &records, QString &reason)
{
    struct stat status { };
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT) {
            reason = systemError(errno);
            return false;
        }
        return intoNewStore(path, records, reason);
    }
    if (!S_ISREG(status.st_mode)) {
        //: "it" is the store's file, cfg.mdb in the working directory
        reason = QCoreApplication::translate("AccessImport", "it is not a file");
        return false;
    }
    if (isAccessFile(path)) {
        //: "it" is the store's file, cfg.mdb in the working directory
        reason = QCoreApplication::translate("AccessImport",
                                             "it is an Access database file; move it aside first");
        return false;
    }
    return intoExistingStore(path, records, reason);
}
