// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// The contract between the program and the module that holds the server's
// record set. The module exports one C function, kStoreModuleEntry, and
// nothing else; the program checks the ABI number it hands back before it
// touches anything more, so that a module left from another build is refused
// rather than called.

class QString;
class RecordSet;

// Raise it whenever RecordSet, StoreModule or the way a record set is made
// changes in a way a module built before would not follow.
inline constexpr int kStoreModuleAbi = 2;

struct StoreModule {
    int abi; // first, so that any module's can be read
    // A record set over the database the connection string names; the
    // caller owns it.
    RecordSet *(*createRecordSet)(const QString &connectionString, int lockTimeoutMs);
};

inline constexpr char kStoreModuleEntry[] = "VarnelStoreModule";
using StoreModuleEntry = const StoreModule *(*)();
