// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// The characters of a text or memo value as a Jet file stores it. Jet 3
// stores one byte a character in the database's code page (Windows-1252,
// through the code page that the options text uses too). Jet 4 and ACE store
// UCS-2, little-endian, or "compressed" when the value starts with FF FE:
// then a byte 00 switches between runs of one byte a character (the
// character's code, below 256) and runs of two, starting with one.
QString DecodeJetText(const QByteArray &bytes, bool singleByte);
