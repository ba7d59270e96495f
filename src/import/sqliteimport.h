// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "jettable.h"

#include <QString>

#include <vector>

// Writes the records into the SQLite store at path, as the table "config"
// (Id, Options) in their order, into an empty store only. A new store's Id
// is its rowid when the keys rise in the records' order; otherwise the
// rowids keep the order and Id, a column of its own, the keys. Where there is no
// file, a new one is written under a temporary name in the same folder and
// takes the store's name only when complete, and never over a file that
// appeared meanwhile; into an existing store, in one transaction. False with
// the reason, nothing written, otherwise.
bool ImportIntoSqlite(const QString &path, const std::vector<JetRecord> &records, QString &reason);
