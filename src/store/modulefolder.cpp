// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "modulefolder.h"

#include "installfolders.h"

#include <QDir>
#include <QFileInfo>

QString ModuleFolder(const QString &programFolder)
{
    // cleanPath folds any . or .. in the joined path; an absolute folder name is kept as given by
    // filePath.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(VARNEL_MODULE_FOLDER)));
}

QStringList ModulePaths(const QString &programFolder, const QString &fileName)
{
    QStringList paths;
    // The module folder is tried before the program folder; a file present in both yields two
    // paths.
    for (const QString &path :
         {QDir(ModuleFolder(programFolder)).filePath(fileName), QDir(programFolder).filePath(fileName)}) {
        if (QFileInfo::exists(path))
            paths << path;
    }
    return paths;
}
