// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

// The columns of the print line, and the flag that moves the event to a row
// of its own. The numbers index FieldOn and FieldWidth, the window's control
// groups and the preview alike.
enum PrintField : int {
    PeripheralDescription = 0,
    Partition = 1,
    Event = 2,
    Operator = 3,
    EventOnSecondRow = 4,
};

inline constexpr int kColumnCount = 4;
inline constexpr int kFlagCount = 5;

// Check-box states as stored: 0 clear, 1 checked, 2 grayed.
inline constexpr qint16 kClear = 0;
inline constexpr qint16 kChecked = 1;
inline constexpr qint16 kGrayed = 2;

// Every choice that decides how an event line is laid out and in which
// printer font it is printed. The defaults are those of a fresh installation.
struct PrintSettings {
    qint16 TimeChoice = 0; // 0 hh:mm:ss, 1 hh:mm, 2 hh:mm AM/PM, 3 system
    qint16 DateChoice = 0; // 0 dd/mm/yy, 1 dd/mm/yyyy, 2 mm/dd/yy, 3 mm/dd/yyyy, 4 system
    qint16 SeparatorOn = kClear;
    QString Separator = QStringLiteral(" "); // always exactly one character
    std::array<qint16, kFlagCount> FieldOn = {kChecked, kChecked, kChecked, kChecked, kClear};
    std::array<qint16, kColumnCount> FieldWidth = {20, 11, 14, 11};
    // The options text as last read from the store; only its characters from
    // the fourteenth on are used, and only when the options text is written.
    QString OptionsTail;
    QString FontName = QStringLiteral("Courier");
    QString FontSize = QStringLiteral("12");

    bool operator==(const PrintSettings &) const = default;
};

// Puts every field but OptionsTail back to its default.
void ResetToDefaults(PrintSettings &settings);
