// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "translations.h"

#include "installfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Reads one file: the translation is asked for by its full name.
bool install(QTranslator *translator)
{
    if (translator->isEmpty() || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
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
    // The desktop's languages in the user's order. English is the program's
    // own: a desktop that puts it before a translated language gets it, not
    // the translation. For each language QTranslator looks only at the file
    // names it may have ("varnel_de_DE.qm", "varnel_de.qm") and reads the
    // first that exists: no folder is listed.
    auto *own = new QTranslator(QCoreApplication::instance());
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English
            || own->load(language, QStringLiteral("varnel"), QStringLiteral("_"), folder))
            break;
    }
    const QString language = own->language();
    if (!install(own))
        return false;
    // Qt's own texts in the same language, so that a desktop whose language
    // has no translation here sees English throughout.
    // A language that Qt has no translation for leaves them in English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else
        delete qt;
    return true;
}
