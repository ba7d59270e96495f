// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the program's translations are: the data folder of an installation,
// found from the program's own folder so that a relocated installation finds
// it too, or else the program's folder's "translations", as in a build tree.
QString TranslationsFolder(const QString &programFolder);

// Installs the translation of the program for the desktop's language, chosen
// as Qt chooses it, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: the first of
// the user's languages that has a translation, unless English comes first.
// Qt's own (the message box's buttons) follow in the same language. A
// desktop without a translated language leaves the program in English, Qt's
// texts too. Each translation costs one file read; returns whether the
// program's own was found.
bool InstallTranslations(const QString &folder);
