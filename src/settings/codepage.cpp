// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "codepage.h"

#include <algorithm>
#include <array>

namespace {

// Characters of codes 128 to 159; the rest of 0..255 maps to itself.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

// The header's clamp happens first, so the table index below stays within 0..31: -5 becomes 0 and
// 300 becomes 255, and both lie outside 128..159 and come back unchanged.
char32_t CharacterOfCode(int code)
{
    code = std::clamp(code, 0, 255);
    if (code >= 128 && code < 160)
        return kHighControls[std::size_t(code - 128)];
    return char32_t(code);
}

int CodeOfCharacter(char32_t character)
{
    // Codes 0..127 and 160..255 are their own characters, so only the 32 table entries need a
    // search.
    if (character < 128 || (character >= 160 && character <= 255))
        return int(character);
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), character);
    // A match's position gives its code: the entry at index 3 is code 131.
    if (found != kHighControls.end())
        return 128 + int(found - kHighControls.begin());
    return -1;
}
