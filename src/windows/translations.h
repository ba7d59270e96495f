// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the program's translations are: the data folder of an installation,
// found from the program's own folder so that a relocated installation finds
// it too, or else the program's folder's "translations", as in a build tree.
QString TranslationsFolder(const QString &programFolder);

// Installs the translation of the program for the desktop's language, chosen
// as Qt chooses it, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and Qt's own
// (the message box's buttons) in the same language. A language without a
// translation leaves the program in English, Qt's texts too. Each
// translation costs one file read; returns whether the program's own was found.
bool InstallTranslations(const QString &folder);
