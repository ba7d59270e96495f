// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// Arbitrary stored texts through the options-text decoder and the number
// reader: nothing may crash, and what the code writes must read back the same.

#include "settings/numbers.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    PrintSettings decoded;
    DecodeOptionsText(text, decoded);
    decoded.OptionsTail = text;
    const QString encoded = EncodeOptionsText(decoded);
    PrintSettings again = decoded;
    DecodeOptionsText(encoded, again);
    // Flags are stored as "0" or "1" whatever state they held.
    PrintSettings expected = decoded;
    expected.SeparatorOn = expected.SeparatorOn != 0;
    for (qint16 &flag : expected.FieldOn)
        flag = flag != 0;
    if (!(again == expected))
        std::abort(); // an encoded text must decode to the values it came from
    if (text.toUcs4().size() >= kOptionsLength && encoded.toUcs4().size() != text.toUcs4().size())
        std::abort(); // the stored characters beyond the thirteenth are carried whole

    const ReadResult number = ReadNumberDetailed(text);
    if (!std::isfinite(number.value))
        std::abort();
    RoundToInt16(number.value);
    const QString fontSize = NormaliseFontSize(text, QLocale::c());
    if (ReadNumber(fontSize) != number.value)
        std::abort(); // the normalised size reads as the same number
    return 0;
}
