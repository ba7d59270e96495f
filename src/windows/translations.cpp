// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Asks only for the file names of the desktop's languages, each a look at one
// name, and reads the first that exists: no folder is listed.
bool install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString TranslationsFolder(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString installed = folder.filePath(QStringLiteral(VARNEL_TRANSLATIONS_FOLDER));
    return QFileInfo(installed).isDir() ? QDir::cleanPath(installed)
                                        : folder.filePath(QStringLiteral("translations"));
}

bool InstallTranslations(const QString &folder)
{
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(QStringLiteral("varnel"), folder);
}
