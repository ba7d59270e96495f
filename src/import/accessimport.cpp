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

    StoreLocation where;
    bool written = false;
    if (request.storeVariable.trimmed().isEmpty()) {
        const QString file = QDir::toNativeSeparators(QDir::current().absoluteFilePath(QLatin1String(kStoreFile)));
        where = FileLocation(file);
        written = ImportIntoSqlite(file, table.records, reason);
    } else {
        written = ImportIntoServer(request.storeVariable.trimmed(), table.records, where, reason);
    }
    if (!written)
        //: %1 says why nothing was written; %2 is a sentence of its own that says where the store
        //: is, such as "Settings store: /var/lib/varnel/cfg.mdb"
        return {false, QCoreApplication::translate("AccessImport", "nothing was imported: %1 (%2)")
                           .arg(reason, LocationSentence(where))};
    //: %1 is a number of records, %2 a table's name, %3 the Access file, %4 its engine
    //: ("Jet 3", "Jet 4"); %5 is a sentence of its own that says where the store is, such as
    //: "Settings store: /var/lib/varnel/cfg.mdb"
    return {true, QCoreApplication::translate("AccessImport",
                                              "%1 records imported from table %2 of %3 (%4). %5")
                      .arg(QString::number(table.records.size()), table.name, request.source,
                           JetVersionName(table.version), LocationSentence(where))};
}
