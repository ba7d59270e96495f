// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "jettable.h"

#include "store/storelocation.h"

#include <QString>

#include <vector>

// Writes the records into the table "config" (id, options) of the server
// database that the connection string names, in one transaction, into an
// empty table only, and moves the sequence of id past the last key so that
// the utility's appends come after them. where: the server that answered, or
// the one the connection string names. False with the reason, nothing written,
// otherwise.
bool ImportIntoServer(const QString &connectionString, const std::vector<JetRecord> &records, StoreLocation &where,
                      QString &reason);
