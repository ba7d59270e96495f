// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "pgimport.h"

#include "store/connectionstring.h"
#include "store/pgconnection.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <algorithm>

namespace {

// A save's bounds for each statement; an import of many records may take
// longer as a whole than a save is let.
constexpr PgBounds kImportBounds{1000, 5000, 7000, 60 * 60 * 1000};

bool succeeded(const PgResult &result)
{
    const ExecStatusType status = PQresultStatus(result.get());
    return result && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
}

} // namespace

bool ImportIntoServer(const QString &text, const std::vector<JetRecord> &records, StoreLocation &where,
                      QString &reason)
{
    ConnectionString connectionString = ParseConnectionString(text);
    where = connectionString.location;
    if (!connectionString.unusable.isEmpty()) {
        reason = connectionString.unusable;
        return false;
    }
    // A server text cannot hold a character of code 0, and libpq would cut
    // the value there.
    const auto withZero = std::find_if(records.begin(), records.end(), [](const JetRecord &record) {
        return record.text && record.text->contains(QChar(0));
    });
    if (withZero != records.end()) {
        //: %1 is a record's key
        reason = QCoreApplication::translate(
                     "AccessImport",
                     "the text of key %1 holds a character of code 0, which a server's text cannot hold")
                     .arg(withZero->key);
        return false;
    }
    if (!KeysRise(records)) {
        reason = QCoreApplication::translate(
            "AccessImport",
            "the keys do not rise in the order of the Access table's records, and the server's "
            "table keeps its records in the order of id");
        return false;
    }
    PgConnection connection(connectionString, kImportBounds);
    const bool opened = connection.open();
    if (connection.location().known())
        where = connection.location();
    if (!opened) {
        reason = connection.reason();
        return false;
    }
    PgTransaction transaction(connection, PgBehaviour::Writing);
    const auto run = [&](PgResult result) {
        if (!succeeded(result))
            reason = connection.reason();
        return result;
    };
    // The lock keeps the other writers out from the look at the table to
    // the commit, so that the table is empty as the records go in.
    if (!transaction.hasBegun()
        || !succeeded(run(connection.exec("LOCK TABLE config IN SHARE ROW EXCLUSIVE MODE")))) {
        reason = connection.reason();
        return false;
    }
    const PgResult held = run(connection.exec("SELECT EXISTS (SELECT 1 FROM config)"));
    if (!succeeded(held))
        return false;
    if (PQgetvalue(held.get(), 0, 0)[0] == 't') {
        reason = QCoreApplication::translate(
            "AccessImport",
            "the store already holds records, and the import writes into an empty store only");
        return false;
    }
    for (const JetRecord &record : records) {
        const QByteArray key = QByteArray::number(record.key);
        const QByteArray value = record.text ? record.text->toUtf8() : QByteArray();
        const char *const values[] = {key.constData(), record.text ? value.constData() : nullptr};
        if (!succeeded(
                run(connection.execParams("INSERT INTO config (id, options) VALUES ($1, $2)", 2, values))))
            return false;
    }
    // The sequence behind id, if there is one, goes on after the last key.
    if (!records.empty()) {
        const QByteArray last = QByteArray::number(records.back().key);
        const char *const values[] = {last.constData()};
        if (!succeeded(run(connection.execParams(
                "SELECT setval(sequence, $1) FROM pg_get_serial_sequence('config', 'id') AS sequence"
                " WHERE sequence IS NOT NULL",
                1, values))))
            return false;
    }
    if (!succeeded(run(transaction.commit()))) {
        if (connection.outcome() == PgOutcome::InDoubt)
            reason = QCoreApplication::translate(
                "AccessImport",
                "the connection broke while the import was committed: whether the records were "
                "written is not known");
        return false;
    }
    return true;
}
