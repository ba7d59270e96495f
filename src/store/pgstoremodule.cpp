// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The entry of the module that the program loads when VARNEL_STORE names a
// PostgreSQL server; see ChooseRecordSet.

#include "pgrecordset.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT RecordSet *VarnelCreatePgRecordSet(const QString &connectionString,
                                                            int lockTimeoutMs)
{
    return new PgRecordSet(connectionString, lockTimeoutMs);
}
