// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "importcommand.h"

#include "importmodule.h"
#include "store/modulefolder.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>


namespace {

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

AccessImportOutcome RunAccessImport(const AccessImportRequest &request)
{
    QString reason;
    const ImportModule *module = loadModule(reason);
    if (!module)
        //: %1 says why the import's module cannot be used
        return {false, QCoreApplication::translate("AccessImport", "the import cannot run: %1").arg(reason)};
    return module->importAccess(request);
}
