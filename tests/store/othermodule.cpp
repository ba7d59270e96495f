// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// A server-store module as another version of the utility would have built
// it: the same entry, another ABI number, and a record set that must never
// be made.

#include "store/storemodule.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

RecordSet *neverCalled(const QString &, int)
{
    std::abort();
}

constexpr StoreModule kModule{kStoreModuleAbi + 1, neverCalled};

} // namespace

extern "C" Q_DECL_EXPORT const StoreModule *VarnelStoreModule()
{
    return &kModule;
}
