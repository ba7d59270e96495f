// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The entry of the module that the program loads when VARNEL_STORE names a
// PostgreSQL server; see ChooseRecordSet. The module is built with every
// other symbol hidden.

#include "pgrecordset.h"
#include "storemodule.h"

#include <QtGlobal>

namespace {

RecordSet *createPgRecordSet(const QString &connectionString, int lockTimeoutMs)
{
    return new PgRecordSet(connectionString, lockTimeoutMs);
}

constexpr StoreModule kModule{kStoreModuleAbi, createPgRecordSet};

} // namespace

extern "C" Q_DECL_EXPORT const StoreModule *VarnelStoreModule()
{
    return &kModule;
}
