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
        return kFontNameRecord;
    case StoreStep::FontSize:
        return kFontSizeRecord;
    case StoreStep::Layout:
        return kLayoutRecord;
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
    return failures.empty() ? QString() : failures.front().reason;
}
