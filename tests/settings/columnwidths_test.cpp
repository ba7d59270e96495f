// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settings/columnwidths.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// column names a column, width is the current width, steps is the signed number of arrow presses,
// and stepped is the width expected afterwards.
struct StepCase {
    const char *name;
    int column;
    int width;
    int steps;
    int stepped;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class SteppedWidthTest : public testing::TestWithParam<StepCase> {};

TEST_P(SteppedWidthTest, StepsAsTheArrowsDo)
{
    const StepCase &c = GetParam();
    EXPECT_EQ(SteppedWidth(c.column, c.width, c.steps), c.stepped);
}

// The result is clamped between the column's own minimum (5 for Operator, 4 for Event, 1 for
// Partition) and 80. A width already outside that range moves only toward it: Event at 95 stays 95
// on +1 and drops to 94 on -1. Operator at 2 stays 2 on -1 and rises to 3 on +1. Partition at 200
// with -500 stops at 1.
INSTANTIATE_TEST_SUITE_P(
    Widths, SteppedWidthTest,
    testing::Values(
        StepCase{"one_up", Event, 14, 1, 15},
        StepCase{"one_down", Event, 14, -1, 13},
        StepCase{"ten_up_stop_at_the_maximum", PeripheralDescription, 75, 10, 80},
        StepCase{"ten_down_stop_at_the_column_minimum", Operator, 8, -10, 5},
        StepCase{"each_column_has_its_own_minimum", Event, 5, -3, 4},
        StepCase{"no_step_up_at_the_maximum", Partition, 80, 1, 80},
        StepCase{"no_step_down_at_the_minimum", Operator, 5, -1, 5},
        StepCase{"beyond_the_maximum_moves_down_only", Event, 95, 1, 95},
        StepCase{"beyond_the_maximum_steps_down_by_one", Event, 95, -1, 94},
        StepCase{"below_the_minimum_moves_up_only", Operator, 2, -1, 2},
        StepCase{"below_the_minimum_steps_up_by_one", Operator, 2, 1, 3},
        StepCase{"a_large_step_down_from_beyond_stops_at_the_minimum", Partition, 200, -500, 1},
        StepCase{"no_steps", Event, 14, 0, 14}),
    [](const testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

} // namespace
