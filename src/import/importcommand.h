// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "importmodule.h"

// Imports an Access file's table into the store, through the module that
// only an import loads: whether it imported, and its report, or the one-line
// reason it did not (without the program's name).
AccessImportOutcome RunAccessImport(const AccessImportRequest &request);
