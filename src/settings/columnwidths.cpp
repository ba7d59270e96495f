// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "columnwidths.h"

#include <algorithm>

int SteppedWidth(int column, int width, int steps)
{
    // From 85, two up-steps leave 85; from 78, five give 80.
    if (steps > 0 && width < kMaxColumnWidth)
        return std::min(width + steps, kMaxColumnWidth);
    if (steps < 0 && width > kMinColumnWidth[column])
        return std::max(width + steps, kMinColumnWidth[column]);
    return width;
}
