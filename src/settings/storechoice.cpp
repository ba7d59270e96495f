// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storechoice.h"

#include "pgrecordset.h"
#include "sqliterecordset.h"

std::unique_ptr<RecordSet> ChooseRecordSet(const QString &storeVariable)
{
    // A value of only white space counts as unset and picks the file cfg.mdb; any other text goes,
    // trimmed, to PgRecordSet as its connection string.
    const QString connectionString = storeVariable.trimmed();
    if (connectionString.isEmpty())
        return std::make_unique<SqliteRecordSet>(QStringLiteral("cfg.mdb"), kLockWaitMs);
    return std::make_unique<PgRecordSet>(connectionString, kLockWaitMs);
}
