// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "accessimport.h"

#include "jetfile.h"
#include "jettable.h"
#include "pgimport.h"
#include "sqliteimport.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr char kStoreFile[] = "cfg.mdb";

} // namespace

AccessImportOutcome ImportAccess(const AccessImportRequest &request)
{
    JetTable table;
    QString reason;
    if (!ReadJetTable(request.source, request.table, request.keyField, request.textField, table, reason))
        //: %1 is the Access file, %2 why it cannot be imported
        return {false, QCoreApplication::translate("AccessImport", "%1 cannot be imported: %2")
                           .arg(request.source, reason)};

    QString where;
    bool written = false;
    if (request.storeVariable.trimmed().isEmpty()) {
        where = QDir::toNativeSeparators(QDir::current().absoluteFilePath(QLatin1String(kStoreFile)));
        written = ImportIntoSqlite(where, table.records, reason);
    } else {
        written = ImportIntoServer(request.storeVariable.trimmed(), table.records, where, reason);
        //: %1 is the server and database, such as "server db.example port 5432, database events"
        where = QCoreApplication::translate("AccessImport", "table config, %1").arg(where);
    }
    if (!written)
        //: %1 is the store (a file, or a table on a server), %2 why nothing was written
        return {false, QCoreApplication::translate("AccessImport", "nothing was imported into %1: %2")
                           .arg(where, reason)};
    //: %1 is a number of records, %2 a table's name, %3 the Access file, %4 its engine
    //: ("Jet 3", "Jet 4"), %5 the store
    return {true, QCoreApplication::translate("AccessImport",
                                              "%1 records imported from table %2 of %3 (%4) into %5")
                      .arg(QString::number(table.records.size()), table.name, request.source,
                           JetVersionName(table.version), where)};
}
