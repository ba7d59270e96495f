// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storeresult.h"

#include <algorithm>

bool StoreResult::failed(StoreStep step) const
{
    return std::any_of(failures.begin(), failures.end(),
                       [step](const StepFailure &failure) { return failure.step == step; });
}
