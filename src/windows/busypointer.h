// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// The busy pointer over every window of the program for as long as it
// lives, the pointer before it back when it goes, whichever way the work
// ends. Nested ones stack, each giving back what it took.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};
