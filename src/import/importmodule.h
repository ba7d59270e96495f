// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// The contract between the program and the module that imports an Access
// (Jet) file's table into the store. The Jet reader (MDB Tools' libmdb) is
// in the module alone, so that only an import loads it. As with the server
// store's module, one C entry is exported and its ABI number checked first.

#include <QString>

struct AccessImportRequest {
    QString source; // the Jet file
    QString table; // its table, and the fields of key and text
    QString keyField;
    QString textField;
    QString storeVariable; // VARNEL_STORE: blank for cfg.mdb in the working folder
};

// What the import did: the report for the user (what was imported and where,
// or the one-line reason it was not) and whether it succeeded.
struct AccessImportOutcome {
    bool imported = false;
    QString report;
};

// Raise it whenever AccessImportRequest, AccessImportOutcome or ImportModule
// changes.
inline constexpr int kImportModuleAbi = 1;

struct ImportModule {
    int abi; // first, so that any module's can be read
    AccessImportOutcome (*importAccess)(const AccessImportRequest &request);
};

inline constexpr char kImportModuleEntry[] = "VarnelImportModule";
inline constexpr char kImportModuleName[] = "varnel-accessimport.so";
using ImportModuleEntry = const ImportModule *(*)();
