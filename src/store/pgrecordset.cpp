// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "pgrecordset.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

void PgConnectionCloser::operator()(pg_conn *connection) const
{
    PQfinish(connection);
}

namespace {

struct ResultClearer {
    void operator()(PGresult *result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, ResultClearer>;

} // namespace

// A transaction of one connection: begun by its constructor, committed by
// commit(), rolled back by its destructor unless committed, so no exit path
// leaves a record locked or a snapshot open. One that did not begin, or whose
// connection broke, rolls nothing back.
class PgTransaction {
public:
    PgTransaction(pg_conn *connection, const char *begin, bool editing)
        : m_connection(connection), m_began(PQexec(connection, begin)), m_editing(editing)
    {
    }
    ~PgTransaction()
    {
        if (PQresultStatus(m_began.get()) == PGRES_COMMAND_OK
            && PQstatus(m_connection) == CONNECTION_OK
            && PQtransactionStatus(m_connection) != PQTRANS_IDLE)
            PQclear(PQexec(m_connection, "ROLLBACK"));
    }
    PgTransaction(const PgTransaction &) = delete;
    PgTransaction &operator=(const PgTransaction &) = delete;

    // The result of the statement that began it.
    const pg_result *began() const { return m_began.get(); }
    // Locks the record an edit read, for the edit's Update to commit in.
    bool editing() const { return m_editing; }
    PgResult commit() { return PgResult(PQexec(m_connection, "COMMIT")); }

private:
    pg_conn *m_connection;
    PgResult m_began;
    bool m_editing;
};

namespace {

// Prepared once per connection; every value travels as a bound parameter.
constexpr const char *kSelectIds = "varnel_select_ids";
constexpr const char *kSelectValue = "varnel_select_value";
constexpr const char *kSelectValueLocking = "varnel_select_value_locking";
constexpr const char *kUpdate = "varnel_update";
constexpr const char *kInsert = "varnel_insert";
constexpr const char *kUpdateConfirming = "varnel_update_confirming";
constexpr const char *kSelectLastId = "varnel_select_last_id";

struct Statement {
    const char *name;
    const char *sql;
    int parameters;
};
// The first records only, through the key's index, so that what a load or a
// save sends and reads does not grow with the table.
static_assert(kRecordsHeld == 4, "the statements below read the first four records");
const Statement kStatements[] = {
    {kSelectIds, "SELECT Id FROM config ORDER BY Id LIMIT 4", 0},
    {kSelectValue, "SELECT Options FROM config WHERE Id = $1", 1},
    {kSelectValueLocking, "SELECT Options FROM config WHERE Id = $1 FOR UPDATE", 1},
    {kUpdate, "UPDATE config SET Options = $1 WHERE Id = $2", 2},
    {kInsert, "INSERT INTO config (Options) VALUES ($1) RETURNING Id", 1},
    // Changes the record only while the table's first records are still
    // exactly $3: those of the save's positions, and with fewer than four,
    // the whole table. The key is cast outside the subquery: ORDER BY would
    // take a cast column of the same name for its key, and sort the whole
    // table instead of reading the first keys off the index.
    {kUpdateConfirming,
     "UPDATE config SET Options = $1"
     " WHERE Id = $2 AND ARRAY(SELECT Id FROM config ORDER BY Id LIMIT 4)::bigint[] = $3::bigint[]",
     3},
    {kSelectLastId, "SELECT max(Id)::bigint FROM config", 0},
};

// A key as a parameter's text; a save sends a few each, so without the
// allocations of a QByteArray.
class KeyText {
public:
    explicit KeyText(qint64 key) { *std::to_chars(m_text, m_text + sizeof m_text - 1, key).ptr = '\0'; }
    const char *text() const { return m_text; }

private:
    char m_text[24];
};

// The keys as an array literal, "{1,2,3}".
std::string keyArray(const std::vector<qint64> &keys)
{
    std::string text = "{";
    for (const qint64 key : keys) {
        if (text.size() > 1)
            text += ',';
        text += KeyText(key).text();
    }
    return text + '}';
}

void ignoreNotice(void *, const char *) {}

// How long a connection attempt may take when the connection string does not
// say: a server that is down must not hold up the window for long.
constexpr const char *kDefaultConnectTimeout = "3";

} // namespace

PgRecordSet::PgRecordSet(const QString &connectionString, int lockTimeoutMs)
    : m_connectionString(ParseConnectionString(connectionString)), m_lockTimeoutMs(lockTimeoutMs)
{
}

PgRecordSet::~PgRecordSet()
{
    EndRead();
}

QString PgRecordSet::location() const
{
    if (m_connection) {
        const QString host = QString::fromUtf8(PQhost(m_connection.get()));
        if (!host.isEmpty())
            return DescribeServer(host, QString::fromUtf8(PQport(m_connection.get())),
                                    QString::fromUtf8(PQdb(m_connection.get())), {});
    }
    return m_connectionString.location;
}

QString PgRecordSet::hideSecrets(QString text) const
{
    return HideSecrets(std::move(text), m_connectionString.secrets);
}

bool PgRecordSet::failFromResult(const pg_result *result)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const QByteArray code = state ? state : "";
    // Words for the faults an integrator can mend, instead of the server's own.
    if (code == "42P01")
        return fail(QCoreApplication::translate("RecordSet", "the database has no table \"config\""));
    if (code == "42703") {
        const bool options = primary && QByteArray(primary).contains("options");
        return fail(QCoreApplication::translate("RecordSet", "the table \"config\" has no field \"%1\"")
                        .arg(options ? QStringLiteral("Options") : QStringLiteral("Id")));
    }
    if (code == "55P03")
        return fail(QCoreApplication::translate("RecordSet", "another program held a lock for longer than %1 ms")
                        .arg(m_lockTimeoutMs));
    if (primary)
        return fail(hideSecrets(QString::fromUtf8(primary)));
    return fail(hideSecrets(OneLine(PQerrorMessage(m_connection.get()))));
}

bool PgRecordSet::command(const char *sql)
{
    PgResult result(PQexec(m_connection.get(), sql));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    return true;
}

bool PgRecordSet::connectionLost() const
{
    return m_connection && PQstatus(m_connection.get()) == CONNECTION_BAD;
}

bool PgRecordSet::connectionReady() const
{
    return m_connection && m_prepared && PQstatus(m_connection.get()) == CONNECTION_OK
        && PQtransactionStatus(m_connection.get()) == PQTRANS_IDLE;
}

bool PgRecordSet::connect()
{
    if (!m_connectionString.unusable.isEmpty())
        return fail(m_connectionString.unusable);
    if (m_connection && PQstatus(m_connection.get()) == CONNECTION_OK)
        return true;

    m_prepared = false;
    m_transaction.reset();
    if (m_connection) {
        PQreset(m_connection.get());
    } else {
        // Later values win over earlier ones, so the connection string's own
        // connect_timeout wins over ours, and our encoding over its.
        const char *const keywords[] = {"connect_timeout", "fallback_application_name", "dbname",
                                        "client_encoding", nullptr};
        const char *const values[] = {kDefaultConnectTimeout, "varnel", m_connectionString.text.constData(),
                                      "UTF8", nullptr};
        m_connection.reset(PQconnectdbParams(keywords, values, 1));
        if (!m_connection)
            return fail(QCoreApplication::translate("RecordSet", "out of memory"));
        // The program writes no log: what the server says unasked (the
        // notice that it ends the session, say) is not printed.
        PQsetNoticeProcessor(m_connection.get(), ignoreNotice, nullptr);
    }
    // A password that libpq found in ~/.pgpass or the service file must not
    // show in a message either.
    const QByteArray password = PQpass(m_connection.get());
    if (!password.isEmpty() && std::find(m_connectionString.secrets.begin(), m_connectionString.secrets.end(), password)
                                     == m_connectionString.secrets.end())
        m_connectionString.secrets.push_back(password);
    if (PQstatus(m_connection.get()) != CONNECTION_OK)
        return fail(hideSecrets(OneLine(PQerrorMessage(m_connection.get()))));
    return true;
}

bool PgRecordSet::prepareSession()
{
    if (m_prepared)
        return true;
    // A lock held by another program makes a step wait this long at most.
    // Our statements look up one key each, which the same plan serves for
    // every key, so none is planned again at each use.
    const QByteArray timeout = QByteArray::number(m_lockTimeoutMs);
    const char *const values[] = {timeout.constData()};
    PgResult settings(PQexecParams(m_connection.get(),
                                   "SELECT set_config('lock_timeout', $1, false),"
                                   " set_config('plan_cache_mode', 'force_generic_plan', false)",
                                   1, nullptr, values, nullptr, nullptr, 0));
    if (PQresultStatus(settings.get()) != PGRES_TUPLES_OK)
        return failFromResult(settings.get());
    for (const Statement &statement : kStatements) {
        PgResult result(PQprepare(m_connection.get(), statement.name, statement.sql,
                                  statement.parameters, nullptr));
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
            failFromResult(result.get());
            // Those that did get prepared go too, so the next try starts afresh.
            PQclear(PQexec(m_connection.get(), "DEALLOCATE ALL"));
            return false;
        }
    }
    m_prepared = true;
    return true;
}

bool PgRecordSet::readKeys(std::vector<qint64> &keys)
{
    PgResult result(PQexecPrepared(m_connection.get(), kSelectIds, 0, nullptr, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failFromResult(result.get());
    keys.clear();
    const int rows = PQntuples(result.get());
    keys.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row)
        keys.push_back(std::strtoll(PQgetvalue(result.get(), row, 0), nullptr, 10));
    return true;
}

bool PgRecordSet::readLastKey(std::optional<qint64> &key)
{
    PgResult result(PQexecPrepared(m_connection.get(), kSelectLastId, 0, nullptr, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failFromResult(result.get());
    key.reset();
    if (PQntuples(result.get()) == 1 && !PQgetisnull(result.get(), 0, 0))
        key = std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
    return true;
}

bool PgRecordSet::readRecordSet(Purpose purpose)
{
    // Loading reads the keys and then each value; in one snapshot, a record
    // that another program deletes in between is still read as it was.
    std::unique_ptr<PgTransaction> snapshot;
    if (purpose == Purpose::Reading) {
        snapshot = begin("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY", false);
        if (!snapshot)
            return false;
    }
    std::vector<qint64> keys;
    if (!readKeys(keys))
        return false;
    m_records.build(std::move(keys));
    m_transaction = std::move(snapshot);
    return true;
}

bool PgRecordSet::Refresh(Purpose purpose)
{
    const bool known = m_records.built();
    std::vector<qint64> lastKeys = m_records.keys();
    EndRead();
    forgetRecords();
    m_keysUnconfirmed = false;
    m_reconnected = false;
    m_appendsStopped = false;

    // A save goes by the records this record set knew last, and its first
    // write confirms them in the same statement, so a save costs no separate
    // read. Only with two records or more, where a save begins by changing
    // one: an append needs the records as they are.
    if (purpose == Purpose::Writing && known && lastKeys.size() >= 2 && connectionReady()) {
        m_records.build(std::move(lastKeys));
        m_keysUnconfirmed = true;
        return true;
    }

    // A connection known to be broken (the server went away) is made anew by
    // connect(); that is the one reconnection.
    m_reconnected = connectionLost();
    if (!connect())
        return false;
    if (prepareSession() && readRecordSet(purpose))
        return true;
    if (m_reconnected || !connectionLost())
        return false;
    // The server went away unnoticed since the last call: one more
    // connection, and the work again.
    m_reconnected = true;
    return connect() && prepareSession() && readRecordSet(purpose);
}

void PgRecordSet::EndRead()
{
    // No Update ended the transaction, so it wrote nothing: rolling it back
    // loses nothing and lets go of the record an edit locked.
    m_transaction.reset();
}

std::unique_ptr<PgTransaction> PgRecordSet::begin(const char *sql, bool editing)
{
    auto transaction = std::make_unique<PgTransaction>(m_connection.get(), sql, editing);
    if (PQresultStatus(transaction->began()) == PGRES_COMMAND_OK)
        return transaction;
    failFromResult(transaction->began());
    return nullptr;
}

bool PgRecordSet::commit(PgTransaction &transaction)
{
    const PgResult result = transaction.commit();
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    return true;
}

bool PgRecordSet::Update()
{
    const Pending pending = takePending();
    if (pending == Pending::None)
        return false;
    // An edit whose record was read holds its lock: the change commits in
    // that transaction. Anything else writes outside the reading snapshot,
    // committing on its own. Whichever way the Update ends, what this record
    // set began ends with it.
    std::unique_ptr<PgTransaction> transaction = std::move(m_transaction);
    if (pending != Pending::Editing || !transaction || !transaction->editing())
        transaction.reset();
    // An untouched field stays as it is on an edit and is null on a new record.
    if (pending == Pending::Editing && !m_pendingValue)
        return true;

    if (m_pendingValue && m_pendingValue->bytes.contains('\0')) {
        // A server's text cannot hold it, and cutting the text short there
        // would store something else than what was saved.
        return fail(QCoreApplication::translate(
            "RecordSet", "the text holds a character of code 0, which the server cannot store"));
    }
    // The bytes as they were given: the server checks them against the
    // database's encoding.
    const char *value = m_pendingValue ? m_pendingValue->bytes.constData() : nullptr;
    if (pending == Pending::Adding)
        return append(value);
    if (!change(value))
        return false;
    return !transaction || commit(*transaction);
}

bool PgRecordSet::change(const char *utf8)
{
    if (m_keysUnconfirmed)
        return changeConfirmingKeys(utf8);
    const KeyText id(m_records.currentKey());
    const char *const values[] = {utf8, id.text()};
    PgResult result(PQexecPrepared(m_connection.get(), kUpdate, 2, values, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    if (std::strcmp(PQcmdTuples(result.get()), "1") != 0)
        return fail(QCoreApplication::translate("RecordSet", "the record was deleted by another program"));
    return true;
}

bool PgRecordSet::changeConfirmingKeys(const char *utf8)
{
    const KeyText id(m_records.currentKey());
    const std::string keys = keyArray(m_records.keys());
    const char *const values[] = {utf8, id.text(), keys.c_str()};
    const auto run = [&] {
        return PgResult(PQexecPrepared(m_connection.get(), kUpdateConfirming, 3, values, nullptr,
                                       nullptr, 0));
    };
    PgResult result = run();
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK && connectionLost() && !m_reconnected) {
        // The server went away unnoticed before this save wrote anything:
        // one more connection, and the statement again.
        m_reconnected = true;
        if (!connect() || !prepareSession())
            return false;
        result = run();
    }
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    if (std::strcmp(PQcmdTuples(result.get()), "1") == 0) {
        m_keysUnconfirmed = false;
        return true;
    }

    // Another program added or deleted records since this record set last
    // read them: it becomes what a fresh read gives, and the value goes
    // where that read would have put it.
    if (!confirmKeys())
        return false;
    if (m_records.hasCurrent())
        return change(utf8);
    if (m_records.position() == m_records.keys().size())
        return append(utf8);
    return positionLost();
}

bool PgRecordSet::confirmKeys()
{
    std::vector<qint64> actual;
    if (!readKeys(actual))
        return false;
    m_keysUnconfirmed = false;
    m_records.build(std::move(actual), m_records.position());
    return true;
}

bool PgRecordSet::positionLost()
{
    m_appendsStopped = true;
    return fail(
        QCoreApplication::translate("RecordSet", "another program deleted records since the save began"));
}

bool PgRecordSet::append(const char *utf8)
{
    if (m_appendsStopped)
        return fail(QCoreApplication::translate(
            "RecordSet", "another program deleted records since the save began, so a "
                                   "new record would not come in its place"));
    const std::unique_ptr<PgTransaction> transaction = begin("BEGIN", false);
    if (!transaction)
        return false;

    // Every other writer waits until this append commits (or at most the
    // lock timeout for it to begin), and the new record must follow the
    // very records this record set holds: otherwise it would not come in the
    // place the save means for it.
    if (!command("LOCK TABLE config IN SHARE ROW EXCLUSIVE MODE"))
        return false;
    std::vector<qint64> keys;
    if (!readKeys(keys))
        return false;
    std::optional<qint64> last;
    if (keys == m_records.keys() && !readLastKey(last))
        return false;
    const bool endsWhereKnown = keys.empty() ? !last : last == keys.back();
    if (keys != m_records.keys() || !endsWhereKnown)
        return fail(QCoreApplication::translate(
            "RecordSet", "another program added or deleted records since the save began"));

    const char *const values[] = {utf8};
    PgResult result(PQexecPrepared(m_connection.get(), kInsert, 1, values, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failFromResult(result.get());
    if (PQntuples(result.get()) != 1)
        return fail(
            QCoreApplication::translate("RecordSet", "the server returned no key for the new record"));
    const qint64 id = std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
    if (last && id <= *last)
        return fail(QCoreApplication::translate(
            "RecordSet", "the table's Id sequence gave a new record a key below the last"));
    if (!commit(*transaction))
        return false;
    m_records.appended(id);
    return true;
}

bool PgRecordSet::beginEdit()
{
    EndRead();
    m_transaction = begin("BEGIN", true);
    if (!m_transaction)
        return false;
    if (!m_keysUnconfirmed)
        return true;
    // The record set is the one this object knew last: the record read must
    // be the one at the position a fresh read gives.
    if (!confirmKeys())
        return false;
    return m_records.hasCurrent() || positionLost();
}

bool PgRecordSet::Value(RecordValue &value)
{
    if (!m_records.hasCurrent())
        return fail(QCoreApplication::translate("RecordSet", "there is no current record"));
    // Read for an edit, the record is locked until the Update commits the
    // change in the same transaction, so what is written replaces exactly
    // what was read. A record locked by another program waits at most the
    // lock timeout.
    const bool forEdit = m_pending == Pending::Editing;
    if (forEdit && !(m_transaction && m_transaction->editing()) && !beginEdit()) {
        EndRead();
        return false;
    }
    const KeyText id(m_records.currentKey());
    const char *const values[] = {id.text()};
    PgResult result(PQexecPrepared(m_connection.get(), forEdit ? kSelectValueLocking : kSelectValue,
                                   1, values, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        failFromResult(result.get());
        if (forEdit)
            EndRead();
        return false;
    }
    if (PQntuples(result.get()) == 0) {
        if (forEdit)
            EndRead();
        return fail(QCoreApplication::translate("RecordSet", "the record was deleted by another program"));
    }
    if (PQgetisnull(result.get(), 0, 0))
        value.reset();
    else
        value = FieldValue{QByteArray(PQgetvalue(result.get(), 0, 0), PQgetlength(result.get(), 0, 0))};
    return true;
}
