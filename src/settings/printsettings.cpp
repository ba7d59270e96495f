// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "printsettings.h"

void ResetToDefaults(PrintSettings &settings)
{
    QString tail = std::move(settings.OptionsTail);
    settings = PrintSettings{};
    settings.OptionsTail = std::move(tail);
}
