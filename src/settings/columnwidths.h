// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "printsettings.h"

#include <array>

// The widths a column may be stepped to, in characters: a minimum for each
// column, and the printer's 80 columns for all. A width stored by another
// program may lie beyond them; they bound only the steps that change it.
inline constexpr int kMaxColumnWidth = 80;
inline constexpr std::array<int, kColumnCount> kMinColumnWidth = {1, 1, 4, 5};

// The width of `column` after `steps` arrow steps from `width` (up when
// positive). Each step is an arrow's: up only below the maximum, down only
// above the minimum, so a width beyond a limit moves only toward it; several
// steps at once stop at the limit.
int SteppedWidth(int column, int width, int steps);
