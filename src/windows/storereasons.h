// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "store/storeresult.h"

#include <QString>

// Why a step failed, in the user's language: an engine's common fault in
// words of ours, the engine's own words after them in parentheses, since
// they name the detail that ours leave out; any other reason as the store
// gave it (a server's message stays as the server wrote it).
QString ReasonInWords(const StepFailure &failure);

// The first failure's reason in words, what a start-up report says is
// wrong; empty when nothing failed.
QString ReportInWords(const StoreResult &result);
