// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "settings/printsettings.h"

// A layout that differs from the defaults in every kind of field: time 2,
// date 1, separator "|" on, a description width of 40, the event on the
// second row.
inline PrintSettings CustomLayout()
{
    PrintSettings s;
    s.TimeChoice = 2;
    s.DateChoice = 1;
    s.SeparatorOn = kChecked;
    s.Separator = "|";
    s.FieldWidth = {40, 11, 14, 11};
    s.FieldOn[EventOnSecondRow] = kChecked;
    return s;
}

// A layout as the store holds it for the window tests: time hh:mm (1),
// date mm/dd/yyyy (3), separator "|" on, a description width of 30.
inline PrintSettings StoredLayout()
{
    PrintSettings s;
    s.TimeChoice = 1;
    s.DateChoice = 3;
    s.SeparatorOn = kChecked;
    s.Separator = "|";
    s.FieldWidth = {30, 11, 14, 11};
    return s;
}

// What the store tests save: the custom layout with a printer font, whose
// size the store must write exactly as it is held.
inline PrintSettings LayoutToSave(const QString &fontSize = QStringLiteral("9"))
{
    PrintSettings s = CustomLayout();
    s.FontName = QStringLiteral("Courier New");
    s.FontSize = fontSize;
    return s;
}
