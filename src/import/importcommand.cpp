// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "importcommand.h"

#include "importmodule.h"
#include "store/modulefolder.h"
#include "windows/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
}

bool asksForCommand(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0
            || std::strncmp(argument, "--import-access", 15) == 0)
            return true;
    }
    return false;
}

// The module's import, or the reason it cannot be had.
const ImportModule *loadModule(QString &reason)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList problems;
    for (const QString &path : ModulePaths(programFolder, QLatin1String(kImportModuleName))) {
        // Stays loaded until the program ends: the import runs in it.
        QLibrary module(path);
        const auto entry = reinterpret_cast<ImportModuleEntry>(module.resolve(kImportModuleEntry));
        const ImportModule *contract = entry ? entry() : nullptr;
        if (contract && contract->abi == kImportModuleAbi)
            return contract;
        //: %1 is the module's file
        problems << (entry ? QCoreApplication::translate(
                                 "AccessImport", "its module %1 belongs to another version of the utility")
                                 .arg(path)
                           : module.errorString());
        module.unload();
    }
    if (problems.isEmpty())
        //: %1 is the module's file name, %2 a folder
        problems << QCoreApplication::translate("AccessImport", "its module %1 is not installed in %2")
                        .arg(QLatin1String(kImportModuleName), ModuleFolder(programFolder));
    reason = problems.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace

std::optional<int> RunImportCommand(int argc, char *argv[])
{
    if (!asksForCommand(argc, argv))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnel"));
    InstallTranslations(TranslationsFolder(QCoreApplication::applicationDirPath()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "AccessImport", "Sets how the event-printing program prints each event."));
    parser.addHelpOption();
    const QCommandLineOption importOption(
        QStringLiteral("import-access"),
        QCoreApplication::translate(
            "AccessImport",
            "Imports the table config of the Access (Jet) file into the store, which must be empty."),
        QCoreApplication::translate("AccessImport", "file"));
    const QCommandLineOption tableOption(
        QStringLiteral("table"), QCoreApplication::translate("AccessImport", "The Access table to import."),
        QCoreApplication::translate("AccessImport", "name"), QStringLiteral("config"));
    const QCommandLineOption keyOption(
        QStringLiteral("key"), QCoreApplication::translate("AccessImport", "Its integer key field."),
        QCoreApplication::translate("AccessImport", "field"), QStringLiteral("Id"));
    const QCommandLineOption textOption(
        QStringLiteral("text"), QCoreApplication::translate("AccessImport", "Its text field."),
        QCoreApplication::translate("AccessImport", "field"), QStringLiteral("Options"));
    parser.addOptions({importOption, tableOption, keyOption, textOption});
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QStringLiteral("varnel: ") + parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText().trimmed());
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: %1 is what the command line holds besides the options
        print(stderr, QStringLiteral("varnel: ")
                          + QCoreApplication::translate("AccessImport", "unexpected argument %1")
                                .arg(parser.positionalArguments().first()));
        return 2;
    }

    QString reason;
    const ImportModule *module = loadModule(reason);
    if (!module) {
        //: %1 says why the import's module cannot be used
        print(stderr,
              QStringLiteral("varnel: ")
                  + QCoreApplication::translate("AccessImport", "the import cannot run: %1").arg(reason));
        return 1;
    }
    const AccessImportOutcome outcome = module->importAccess(
        {parser.value(importOption), parser.value(tableOption), parser.value(keyOption),
         parser.value(textOption), qEnvironmentVariable("VARNEL_STORE")});
    print(outcome.imported ? stdout : stderr,
          outcome.imported ? outcome.report : QStringLiteral("varnel: ") + outcome.report);
    return outcome.imported ? 0 : 1;
}
