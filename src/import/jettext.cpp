// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "jettext.h"

#include "settings/codepage.h"

namespace {

void appendUcs2(QString &text, const char *bytes, qsizetype size)
{
    // Stepping while i + 1 < size drops a lone last byte, so an odd size yields size / 2
    // characters.
    for (qsizetype i = 0; i + 1 < size; i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8)));
}

} // namespace

QString DecodeJetText(const QByteArray &bytes, bool singleByte)
{
    QString text;
    if (singleByte) {
        text.reserve(bytes.size());
        for (const char byte : bytes) {
            const char32_t character = CharacterOfCode(quint8(byte));
            text.append(QChar(char16_t(character)));
        }
        return text;
    }
    // Without the FF FE mark the whole value is plain UCS-2.
    if (!bytes.startsWith("\xff\xfe")) {
        appendUcs2(text, bytes.constData(), bytes.size());
        return text;
    }
    bool compressed = true;
    qsizetype run = 2;
    // Going to i == size closes the last run at the end; FF FE 41 42 gives the one-byte run 2..3,
    // "AB".
    for (qsizetype i = 2; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes.at(i) != '\0')
            continue;
        if (compressed) {
            for (qsizetype j = run; j < i; ++j)
                text.append(QChar(char16_t(quint8(bytes.at(j)))));
        } else {
            appendUcs2(text, bytes.constData() + run, i - run);
        }
        compressed = !compressed;
        // The 00 byte only switches modes, so the next run starts after it.
        run = i + 1;
    }
    return text;
}
