// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// The command line's import of an Access file (--import-access, with
// --table, --key and --text), or its --help, run without a display: the
// program's exit status. nullopt when the command line asks for neither, and
// the window is to start.
std::optional<int> RunImportCommand(int argc, char *argv[]);
