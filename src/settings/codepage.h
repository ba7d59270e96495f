// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once



// Stored texts give meaning to character codes 0 to 255 (a column width is
// the character whose code is the width). The codes are those of
// Windows-1252, the single-byte code page of the installations that wrote
// these files. The five codes that Windows-1252 leaves undefined (129, 141,
// 143, 144, 157) map to the characters of the same number, so every code has
// a character and the mapping is a bijection on 0..255.

// The character of a code; codes outside 0..255 are clamped to that range.
char32_t CharacterOfCode(int code);

// The code of a character, or -1 when the code page has no such character.
int CodeOfCharacter(char32_t character);
