// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The entry of the module that the program loads for --import-access; see
// RunImportCommand. The module is built with every other symbol hidden.

#include "accessimport.h"
#include "importmodule.h"

#include <QtGlobal>

namespace {

constexpr ImportModule kModule{kImportModuleAbi, ImportAccess};

} // namespace

extern "C" Q_DECL_EXPORT const ImportModule *VarnelImportModule()
{
    return &kModule;
}
