// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "pgrecordset.h"

#include <QCoreApplication>
#include <QStringList>

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace {

// Unnamed statements, every value a bound parameter. The first records
// only, through the key's index, so that what a load or a save sends and
// reads does not grow with the table.
static_assert(kRecordsHeld == 4, "the statements below read the first four records");
constexpr const char *kSelectIds = "SELECT Id FROM config ORDER BY Id LIMIT 4";
constexpr const char *kSelectValue = "SELECT Options FROM config WHERE Id = $1";
constexpr const char *kSelectValueLocking = "SELECT Options FROM config WHERE Id = $1 FOR UPDATE";
constexpr const char *kUpdate = "UPDATE config SET Options = $1 WHERE Id = $2";
constexpr const char *kSelectLastId = "SELECT max(Id)::bigint FROM config";
// The transaction's id comes back with the key, so that a COMMIT whose
// answer is lost can be looked up on the next connection.
constexpr const char *kInsert = "INSERT INTO config (Options) VALUES ($1) RETURNING Id, pg_current_xact_id()::text";
constexpr const char *kInsertBefore13 = "INSERT INTO config (Options) VALUES ($1) RETURNING Id, txid_current()::text";
constexpr const char *kCommitStatus = "SELECT pg_xact_status($1::xid8)";
constexpr const char *kCommitStatusBefore13 = "SELECT txid_status($1::bigint)";
constexpr int kVersion13 = 130000;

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

// The field of the one row a statement read.
RecordValue valueOf(const PgResult &result)
{
    if (PQgetisnull(result.get(), 0, 0))
        return std::nullopt;
    return FieldValue{QByteArray(PQgetvalue(result.get(), 0, 0), PQgetlength(result.get(), 0, 0))};
}

QString commitNotKnown()
{
    return QCoreApplication::translate("RecordSet",
                                       "the connection to the server broke while the record was being committed, "
                                       "so whether it was written is not known");
}

} // namespace

PgRecordSet::PgRecordSet(const QString &connectionString, int lockTimeoutMs)
    : m_connectionString(ParseConnectionString(connectionString)),
      m_connection(m_connectionString, PgBounds{lockTimeoutMs})
{
}

PgRecordSet::~PgRecordSet()
{
    endRead();
}

StoreLocation PgRecordSet::location() const
{
    const StoreLocation reached = m_connection.location();
    return reached.known() ? reached : m_connectionString.location;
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
        //: %1 is a field's name, Options or Id
        return fail(QCoreApplication::translate("RecordSet", "the table \"config\" has no field \"%1\"")
                        .arg(options ? QStringLiteral("Options") : QStringLiteral("Id")));
    }
    if (code == "55P03")
        //: %1 is a number of milliseconds
        return fail(QCoreApplication::translate("RecordSet", "another program held a lock for longer than %1 ms")
                        .arg(m_connection.bounds().lockTimeoutMs));
    if (code == "57014")
        //: %1 is a number of seconds
        return fail(QCoreApplication::translate("RecordSet", "the server took longer than %1 s over the step, "
                                                             "so it cancelled it")
                        .arg(m_connection.bounds().statementTimeoutMs / 1000));
    if (code == "25006")
        return fail(QCoreApplication::translate("RecordSet", "the role's sessions may only read "
                                                             "(default_transaction_read_only)"));
    return fail(m_connection.reason());
}

bool PgRecordSet::command(const char *sql)
{
    PgResult result = m_connection.exec(sql);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    return true;
}

bool PgRecordSet::open(const PgTransaction *carriedOn)
{
    if (!m_connectionString.unusable.isEmpty())
        return fail(m_connectionString.unusable);
    // What an earlier step began went with its connection: a new one would
    // run the step outside its snapshot or its lock.
    if (carriedOn && !carriedOn->alive())
        return fail(QCoreApplication::translate("RecordSet", "the connection to the server was lost"));
    return m_connection.open() || fail(m_connection.reason());
}

template <typename Step>
bool PgRecordSet::runStep(StepKind kind, Step step)
{
    m_stepKind = kind;
    if (step())
        return true;
    switch (afterFailure()) {
    case Next::Succeeded:
        return true;
    case Next::RunAgain:
        if (step())
            return true;
        break;
    case Next::Stop:
        break;
    }
    // A step that failed marks the connection to be made anew by the next load or save.
    m_renew = true;
    return false;
}

PgRecordSet::Next PgRecordSet::afterFailure()
{
    // As a transactor does: a step whose connection broke before it could
    // commit wrote nothing, so it runs again on a new connection; one whose
    // COMMIT may have landed runs again only when running it twice writes
    // nothing twice. Never a step that carries on a transaction an earlier
    // step began (the lock of an edit, the snapshot of a load), which went
    // with the connection.
    const bool carriedOn = m_stepKind == StepKind::CarriedOn;
    switch (m_connection.outcome()) {
    case PgOutcome::Done:
    case PgOutcome::Failed:
        return Next::Stop;
    case PgOutcome::Lost:
        return carriedOn ? Next::Stop : Next::RunAgain;
    case PgOutcome::InDoubt:
        if (m_stepKind == StepKind::Append)
            return appendCommitted();
        // A read, or a change by position outside any transaction: the same
        // value into the same record again.
        return carriedOn ? Next::Stop : Next::RunAgain;
    case PgOutcome::NoAnswer:
        // The server may still carry the change out, but running it again
        // on a new connection writes the same value into the same record.
        return m_stepKind == StepKind::UpdateByPosition ? Next::RunAgain : Next::Stop;
    }
    return Next::Stop;
}

PgRecordSet::Next PgRecordSet::appendCommitted()
{
    // The server knows whether the transaction committed, unless it is a
    // standby that never received it, or its id is long gone.
    if (m_appendCommitting.transaction.isEmpty())
        return Next::Stop;
    const char *const values[] = {m_appendCommitting.transaction.constData()};
    while (m_connection.open()) {
        const bool before13 = m_connection.serverVersion() < kVersion13;
        const PgResult result =
            m_connection.execParams(before13 ? kCommitStatusBefore13 : kCommitStatus, 1, values);
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) != 1
            || PQgetisnull(result.get(), 0, 0))
            break;
        const QByteArray status = PQgetvalue(result.get(), 0, 0);
        if (status == "committed") {
            m_keys.push_back(m_appendCommitting.key);
            return Next::Succeeded;
        }
        if (status == "aborted")
            return Next::RunAgain;
        // In progress: the server has not yet noticed that the session is
        // gone; it rolls back or commits within moments, and the run's
        // bound ends the waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    fail(commitNotKnown());
    return Next::Stop;
}

bool PgRecordSet::selectKeys(std::vector<qint64> &keys)
{
    PgResult result = m_connection.execParams(kSelectIds, 0, nullptr);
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
    PgResult result = m_connection.execParams(kSelectLastId, 0, nullptr);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failFromResult(result.get());
    key.reset();
    if (PQntuples(result.get()) == 1 && !PQgetisnull(result.get(), 0, 0))
        key = std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
    return true;
}

bool PgRecordSet::readKeysInSnapshot(Purpose purpose)
{
    // Loading reads the keys and then each value; in one snapshot, a record
    // that another program deletes in between is still read as it was.
    std::unique_ptr<PgTransaction> snapshot;
    if (purpose == Purpose::Reading) {
        snapshot = begin(PgBehaviour::ReadingSnapshot);
        if (!snapshot)
            return false;
    }
    if (!selectKeys(m_keys))
        return false;
    m_transaction = std::move(snapshot);
    return true;
}

bool PgRecordSet::readKeys(Purpose purpose)
{
    std::vector<qint64> lastKeys = std::exchange(m_keys, {});
    m_connection.startRun();
    endRead();
    m_keysUnconfirmed = false;
    m_appendsStopped = false;
    if (std::exchange(m_renew, false))
        m_connection.drop();

    // A save goes by the keys this record set knew last, and its first
    // change confirms them in the same statement, so a save costs no
    // separate read. Only with two records or more, where a save begins by
    // changing one: an append needs the records as they are.
    if (purpose == Purpose::Writing && lastKeys.size() >= 2 && m_connection.idle()) {
        m_keys = std::move(lastKeys);
        m_keysUnconfirmed = true;
        return true;
    }
    return runStep(StepKind::Read, [&] {
        m_keys.clear();
        return open(nullptr) && readKeysInSnapshot(purpose);
    });
}

void PgRecordSet::endRead()
{
    // No write ended the transaction, so it wrote nothing: rolling it back
    // loses nothing and lets go of the record a locked read locked.
    m_transaction.reset();
}

std::unique_ptr<PgTransaction> PgRecordSet::begin(PgBehaviour behaviour)
{
    auto transaction = std::make_unique<PgTransaction>(m_connection, behaviour);
    if (transaction->hasBegun())
        return transaction;
    failFromResult(transaction->began());
    return nullptr;
}

bool PgRecordSet::commit(PgTransaction &transaction)
{
    const PgResult result = transaction.commit();
    if (PQresultStatus(result.get()) == PGRES_COMMAND_OK)
        return true;
    if (m_connection.outcome() == PgOutcome::InDoubt)
        return fail(commitNotKnown());
    return failFromResult(result.get());
}

std::size_t PgRecordSet::indexOf(qint64 key) const
{
    return std::size_t(std::find(m_keys.begin(), m_keys.end(), key) - m_keys.begin());
}

bool PgRecordSet::storable(const FieldValue &value)
{
    // A server's text cannot hold a character of code 0, and cutting the
    // text short there would store something else than what was saved.
    return !value.bytes.contains('\0')
        || fail(QCoreApplication::translate(
            "RecordSet", "the text holds a character of code 0, which the server cannot store"));
}

bool PgRecordSet::change(qint64 key, const FieldValue &value)
{
    // A record read locked holds its lock: the change commits in that
    // transaction. Anything else writes outside the reading snapshot,
    // committing on its own. Whichever way the change ends, what this
    // record set began ends with it.
    std::unique_ptr<PgTransaction> transaction = std::move(m_transaction);
    if (transaction && !transaction->editing())
        transaction.reset();
    // By its index: should the keys prove to have changed, the value goes
    // where a fresh read puts the position.
    const std::size_t index = indexOf(key);
    // The bytes as they were given: the server checks them against the
    // database's encoding.
    const char *utf8 = value.bytes.constData();
    return runStep(transaction ? StepKind::CarriedOn : StepKind::UpdateByPosition, [&] {
        if (!storable(value) || !open(transaction.get()) || !update(index, utf8))
            return false;
        return !transaction || commit(*transaction);
    });
}

bool PgRecordSet::append(const FieldValue &value)
{
    endRead();
    return runStep(StepKind::Append,
                   [&] { return storable(value) && open(nullptr) && insert(value.bytes.constData()); });
}

bool PgRecordSet::update(std::size_t index, const char *utf8)
{
    if (m_keysUnconfirmed)
        return updateConfirmingKeys(index, utf8);
    const KeyText id(m_keys.at(index));
    const char *const values[] = {utf8, id.text()};
    PgResult result = m_connection.execParams(kUpdate, 2, values);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    if (std::strcmp(PQcmdTuples(result.get()), "1") != 0)
        return fail(QCoreApplication::translate("RecordSet", "the record was deleted by another program"));
    return true;
}

bool PgRecordSet::updateConfirmingKeys(std::size_t index, const char *utf8)
{
    const KeyText id(m_keys.at(index));
    const std::string keys = keyArray(m_keys);
    const char *const values[] = {utf8, id.text(), keys.c_str()};
    PgResult result = m_connection.execParams(kPgUpdateConfirmingSql, 3, values);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        return failFromResult(result.get());
    if (std::strcmp(PQcmdTuples(result.get()), "1") == 0) {
        m_keysUnconfirmed = false;
        return true;
    }

    // Another program added or deleted records since this record set last
    // read them: the keys become what a fresh read gives, and the value goes
    // where that read would have put it.
    if (!confirmKeys())
        return false;
    if (index < m_keys.size())
        return update(index, utf8);
    if (index == m_keys.size())
        return insert(utf8);
    return positionLost();
}

bool PgRecordSet::confirmKeys()
{
    std::vector<qint64> actual;
    if (!selectKeys(actual))
        return false;
    m_keysUnconfirmed = false;
    m_keys = std::move(actual);
    return true;
}

bool PgRecordSet::positionLost()
{
    m_appendsStopped = true;
    return fail(
        QCoreApplication::translate("RecordSet", "another program deleted records since the save began"));
}

bool PgRecordSet::insert(const char *utf8)
{
    // Whatever step found the table's end, what runs again after a lost
    // COMMIT is decided as for an append.
    m_stepKind = StepKind::Append;
    m_appendCommitting = {};
    if (m_appendsStopped)
        return fail(QCoreApplication::translate(
            "RecordSet", "another program deleted records since the save began, so a "
                                   "new record would not come in its place"));
    const std::unique_ptr<PgTransaction> transaction = begin(PgBehaviour::Writing);
    if (!transaction)
        return false;

    // Every other writer waits until this append commits (or at most the
    // lock timeout for it to begin), and the new record must follow the
    // very records this record set holds: otherwise it would not come in the
    // place the save means for it.
    if (!command("LOCK TABLE config IN SHARE ROW EXCLUSIVE MODE"))
        return false;
    std::vector<qint64> keys;
    if (!selectKeys(keys))
        return false;
    std::optional<qint64> last;
    if (keys == m_keys && !readLastKey(last))
        return false;
    const bool endsWhereKnown = keys.empty() ? !last : last == keys.back();
    if (keys != m_keys || !endsWhereKnown)
        return fail(QCoreApplication::translate(
            "RecordSet", "another program added or deleted records since the save began"));

    const char *const values[] = {utf8};
    const bool before13 = m_connection.serverVersion() < kVersion13;
    PgResult result = m_connection.execParams(before13 ? kInsertBefore13 : kInsert, 1, values);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failFromResult(result.get());
    if (PQntuples(result.get()) != 1)
        return fail(
            QCoreApplication::translate("RecordSet", "the server returned no key for the new record"));
    const qint64 id = std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
    if (last && id <= *last)
        return fail(QCoreApplication::translate(
            "RecordSet", "the table's Id sequence gave a new record a key below the last"));
    m_appendCommitting = {id, PQgetvalue(result.get(), 0, 1)};
    if (!commit(*transaction))
        return false;
    m_appendCommitting = {};
    m_keys.push_back(id);
    return true;
}

bool PgRecordSet::beginEdit(std::size_t index)
{
    endRead();
    m_transaction = begin(PgBehaviour::Editing);
    if (!m_transaction)
        return false;
    if (!m_keysUnconfirmed)
        return true;
    // The keys are those this object knew last: the record read must be
    // the one at the position a fresh read gives.
    if (!confirmKeys())
        return false;
    return index < m_keys.size() || positionLost();
}

bool PgRecordSet::selectValue(const char *sql, std::size_t index, PgResult &result)
{
    const KeyText id(m_keys.at(index));
    const char *const values[] = {id.text()};
    result = m_connection.execParams(sql, 1, values);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failFromResult(result.get());
    if (PQntuples(result.get()) == 0)
        return fail(QCoreApplication::translate("RecordSet", "the record was deleted by another program"));
    return true;
}

bool PgRecordSet::readValue(qint64 key, RecordValue &value)
{
    const std::size_t index = indexOf(key);
    PgResult result;
    if (!runStep(m_transaction ? StepKind::CarriedOn : StepKind::Read,
                 [&] { return open(m_transaction.get()) && selectValue(kSelectValue, index, result); }))
        return false;
    value = valueOf(result);
    return true;
}

bool PgRecordSet::readLocked(qint64 key, RecordValue &value)
{
    // The record is locked until the change commits in the same
    // transaction, so what is written replaces exactly what was read. A
    // record locked by another program waits at most the lock timeout.
    const std::size_t index = indexOf(key);
    PgResult result;
    const bool read = runStep(m_transaction ? StepKind::CarriedOn : StepKind::Read, [&] {
        if (!open(m_transaction.get()))
            return false;
        const bool locked = m_transaction && m_transaction->editing();
        if ((locked || beginEdit(index)) && selectValue(kSelectValueLocking, index, result))
            return true;
        endRead();
        return false;
    });
    if (!read)
        return false;
    value = valueOf(result);
    return true;
}

QString PgRecordSet::writeProblem()
{
    // What a save needs: to change records, to add one, and to draw the new
    // record's Id from the sequence behind its default. Rights on the field
    // alone are not enough: an append locks the table against the other
    // writers, which takes the table's UPDATE. A role whose sessions may only
    // read fails every write though it holds them all.
    if (!open(nullptr))
        return {};
    const PgResult result = m_connection.exec(
        "SELECT current_setting('default_transaction_read_only')::boolean,"
        " has_table_privilege('config', 'INSERT'),"
        " has_table_privilege('config', 'UPDATE'),"
        " sequence, sequence IS NULL OR has_sequence_privilege(sequence, 'USAGE')"
        " FROM pg_get_serial_sequence('config', 'id') AS sequence");
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) != 1)
        return {};
    const auto yes = [&](int column) { return std::strcmp(PQgetvalue(result.get(), 0, column), "t") == 0; };
    QStringList problems;
    if (yes(0))
        problems << QCoreApplication::translate("RecordSet", "the role's sessions may only read "
                                                             "(default_transaction_read_only)");
    if (!yes(1))
        problems << QCoreApplication::translate("RecordSet", "the role may not insert into the table \"config\"");
    if (!yes(2))
        problems << QCoreApplication::translate("RecordSet", "the role may not update the table \"config\"");
    if (!yes(4))
        //: %1 is a sequence's name
        problems << QCoreApplication::translate("RecordSet", "the role may not use the sequence %1")
                        .arg(QString::fromUtf8(PQgetvalue(result.get(), 0, 3)));
    return problems.join(QStringLiteral("; "));
}
