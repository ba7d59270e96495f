// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storelocation.h"

#include <QString>

#include <vector>

// The steps of a load or a save, each a record but the first: reaching the
// records at all.
enum class StoreStep {
    Records,  // the store could not be reached or read as a whole
    FontName, // record 2
    FontSize, // record 3
    Layout,   // record 4, the options text
};

inline constexpr int kFontNameRecord = 2;
inline constexpr int kFontSizeRecord = 3;
inline constexpr int kLayoutRecord = 4;

// The common faults of the engine behind a reason in its own words, which
// the window says in the user's language before those words.
enum class StoreFault {
    None,         // not the engine's words, or a fault without words of ours
    Busy,         // another program holds a lock
    ReadOnly,     // the store can only be read
    CannotOpen,   // the file cannot be opened
    NotADatabase, // the file is no database
    Corrupt,      // the database is damaged
    DiskFull,     // no room left on the disk
    InputOutput,  // the disk could not be read or written
    Permission,   // access refused
};

struct StepFailure {
    StoreStep step;
    // The engine's reason, never with a password.
    QString reason;
    // What the engine's own words in the reason mean; None for any other
    // reason (our own words, a server's message, which stay as they are).
    StoreFault fault = StoreFault::None;

    bool operator==(const StepFailure &) const = default;
};

// What a load or a save did not do, step by step, in the order the steps
// ran; at most one failure a step. The store shows nothing itself: the
// window chooses the words.
struct [[nodiscard]] StoreResult {
    // Where the store is, when anything failed or the store cannot be
    // written: the file, or the server and database.
    StoreLocation location;
    std::vector<StepFailure> failures;
    // After a load that succeeded: why the store cannot be written here, in
    // the words of a start-up report; empty when it can.
    QString writeProblem;
    // After a load that succeeded: the table holds no record at all, so a
    // save has no place to write to until the other programs' first record
    // exists.
    bool empty = false;

    bool ok() const { return failures.empty(); }
    bool failed(StoreStep step) const;
};
