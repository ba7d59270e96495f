// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "preview/regionalsettings.h"
#include "settings/printsettings.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class QDate;
class QTime;

// The print line as it will come out of the printer: two lines of
// kLineLength characters composed from what the window's controls show.

inline constexpr int kLineLength = 80;

// The window's controls as read at the moment of the preview. The defaults
// are the controls before any record is shown.
struct PreviewInput {
    std::optional<int> TimeChoice; // none, or 0..3 as in PrintSettings
    std::optional<int> DateChoice; // none, or 0..4 as in PrintSettings
    qint16 SeparatorOn = kClear;   // any state but clear counts as on
    QString SeparatorText;         // empty or one character
    std::array<qint16, kFlagCount> FieldOn = {kClear, kClear, kClear, kClear, kClear};
    std::array<QString, kColumnCount> WidthText = {
        QStringLiteral("Text1"), QStringLiteral("Text1"), QStringLiteral("Text1"),
        QStringLiteral("Text1")};
};

struct PreviewLines {
    QString Line1;
    QString Line2;
    bool ShowLine2 = false;

    bool operator==(const PreviewLines &) const = default;
};

// Characters as the user sees them on the printed line: a character outside
// the Basic Multilingual Plane is one column although QString stores it as a
// surrogate pair, and a cut never separates the two halves.
qsizetype CharacterCount(QStringView text);
QStringView FirstCharacters(QStringView text, qsizetype count);

// Pads `text` with blanks and cuts it to `width` characters, in place, and
// returns the result. A negative width leaves `text` alone and returns empty
// text. The padding is 80 blanks, so a width beyond the text's length + 80
// gives fewer than `width` characters.
QString FitText(QString &text, qint16 width);

// The separator between two fields: the separator box's text when the
// separator is on (nothing when the box is empty), otherwise one blank.
void AppendSeparator(QString &line, const PreviewInput &input);

// The clock reading as the chosen option prints it; empty for no choice. The
// direction marks U+200E, U+200F and U+061C are left out.
QString TimeText(std::optional<int> choice, QTime time, const RegionalSettings &regional);
QString DateText(std::optional<int> choice, QDate date, const RegionalSettings &regional);

// Composes both print lines from the controls, one clock reading and the
// regional settings; nothing else is consulted, so the same arguments always
// give the same lines.
PreviewLines RefreshPreview(const PreviewInput &input, QDate date, QTime time,
                            const RegionalSettings &regional);
