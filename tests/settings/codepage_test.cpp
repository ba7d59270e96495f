// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settings/codepage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Covers the whole byte range: no two codes may share a character, and CodeOfCharacter must return
// the code it came from, so the two functions undo each other.
TEST(CodePageTest, EveryCodeHasOneCharacterAndBack)
{
    std::set<char32_t> seen;
    for (int code = 0; code <= 255; ++code) {
        const char32_t character = CharacterOfCode(code);
        EXPECT_TRUE(seen.insert(character).second) << "two codes share one character, code " << code;
        EXPECT_EQ(CodeOfCharacter(character), code);
    }
}

// The five codes that Windows-1252 leaves undefined map to the code point of the same number,
// which keeps the mapping one-to-one.
TEST(CodePageTest, FollowsWindows1252)
{
    EXPECT_EQ(CharacterOfCode(80), U'P');
    EXPECT_EQ(CharacterOfCode(128), U'\u20AC');
    EXPECT_EQ(CharacterOfCode(150), U'\u2013');
    EXPECT_EQ(CharacterOfCode(233), U'\u00E9');
    EXPECT_EQ(CharacterOfCode(255), U'\u00FF');
    for (int undefined : {129, 141, 143, 144, 157})
        EXPECT_EQ(CharacterOfCode(undefined), char32_t(undefined));
}

// -1 means no code gives this character; U+0080 is outside because code 128 gives the euro sign
// instead.
TEST(CodePageTest, CharactersOutsideTheCodePageHaveNoCode)
{
    for (char32_t outside : {U'\u0080', U'\u0100', U'\u2192', U'\U0001F600'})
        EXPECT_EQ(CodeOfCharacter(outside), -1);
}

} // namespace
