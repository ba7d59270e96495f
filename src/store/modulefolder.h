// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Where the program's modules are, found from the folder of the program
// (programFolder): the install's private library folder, or beside the
// program in a build.
QString ModuleFolder(const QString &programFolder);

// The paths a module of that file name may have, in the order they are
// tried; only those that exist.
QStringList ModulePaths(const QString &programFolder, const QString &fileName);
