// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "recordset.h"

#include <QString>

#include <memory>

// How long a step waits for a record that another program holds locked.
inline constexpr int kLockWaitMs = 1000;

// The store an installation asked for through VARNEL_STORE, whose value is
// given: unset, empty or blank, the SQLite file cfg.mdb in the working
// directory; otherwise a libpq connection string (a URI such as
// postgresql://host/installation, or key=value pairs such as service=varnel)
// naming the PostgreSQL database that holds the table "config". Nothing is
// opened or reached until the first load or save.
//
// The server's record set lives in a module, found from the folder of the
// program (programFolder): in the install's library folder, or beside the
// program in a build. When it cannot be loaded,
// every operation of the record set fails with the reason.
std::unique_ptr<RecordSet> ChooseRecordSet(const QString &storeVariable,
                                           const QString &programFolder);

// The record set over the SQLite file of that name, whose locked steps wait
// at most lockWaitMs.
std::unique_ptr<RecordSet> SqliteRecords(const QString &fileName, int lockWaitMs = kLockWaitMs);
