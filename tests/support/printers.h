// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// Readable failure output for the types the tests compare.

#include "settings/printsettings.h"
#include "store/storeresult.h"

#include <QString>

#include <optional>
#include <ostream>

// Wraps the text in double quotes and writes each control character (below 32, or 127) as \x and
// its hex code, so a tab prints as \x9 and a newline as \xa; std::dec afterwards keeps later
// numbers on the same stream in decimal.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"';
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            *os << "\\x" << std::hex << int(c.unicode()) << std::dec;
        else
            *os << QString(c).toStdString();
    }
    *os << '"';
}

inline void PrintTo(const PrintSettings &s, std::ostream *os)
{
    *os << "{time " << s.TimeChoice << ", date " << s.DateChoice << ", separator on "
        << s.SeparatorOn << " ";
    PrintTo(s.Separator, os);
    *os << ", on";
    // FieldOn and FieldWidth print as values separated by spaces, in their index order, so two
    // layouts differing in one field show where they part.
    for (auto f : s.FieldOn)
        *os << ' ' << f;
    *os << ", widths";
    for (auto w : s.FieldWidth)
        *os << ' ' << w;
    *os << ", tail ";
    PrintTo(s.OptionsTail, os);
    *os << ", font ";
    PrintTo(s.FontName, os);
    *os << " size ";
    PrintTo(s.FontSize, os);
    *os << '}';
}

inline void PrintTo(const StoreLocation &where, std::ostream *os)
{
    *os << "{kind " << int(where.kind) << " path ";
    PrintTo(where.path, os);
    *os << " host ";
    PrintTo(where.host, os);
    *os << " port ";
    PrintTo(where.port, os);
    *os << " service ";
    PrintTo(where.service, os);
    *os << " database ";
    PrintTo(where.database, os);
    *os << '}';
}

// The record a step reads or writes, counted from 1; 0 for the records as a whole.
inline int RecordOf(StoreStep step)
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
    // Reached only for a step value outside the listed cases, which is then shown as record 0.
    return 0;
}

inline void PrintTo(const StepFailure &f, std::ostream *os)
{
    *os << "{record " << RecordOf(f.step) << ": ";
    PrintTo(f.reason, os);
    *os << '}';
}
