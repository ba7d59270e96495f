// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storeresult.h"

#include <algorithm>

int RecordOf(StoreStep step)
{
    switch (step) {
    case StoreStep::Records:
        return 0;
    case StoreStep::FontName:
        return 2;
    case StoreStep::FontSize:
        return 3;
    case StoreStep::Layout:
        return 4;
    }
    return 0;
}

bool StoreResult::failed(StoreStep step) const
{
    return std::any_of(failures.begin(), failures.end(),
                       [step](const StepFailure &failure) { return failure.step == step; });
}

QString StoreResult::report() const
{
    if (failures.empty())
        return {};
    return location + QStringLiteral(": ") + failures.front().reason;
}
