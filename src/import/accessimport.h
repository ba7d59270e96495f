// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "importmodule.h"

// Reads the request's table from the Jet file and writes its records into
// the store: cfg.mdb in the working folder, or the server that the store
// variable names. The source is only read.
AccessImportOutcome ImportAccess(const AccessImportRequest &request);
