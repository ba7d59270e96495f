// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storechoice.h"

#include "modulefolder.h"
#include "sqliterecordset.h"
#include "storemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

constexpr char kModuleName[] = "varnel-pgstore.so";

// The server's record set when its module is missing or broken: the start-up
// report and every save say why, as for any store that cannot be used.
class UnavailableRecordSet final : public RecordSet {
public:
    explicit UnavailableRecordSet(QString reason) : m_reason(std::move(reason)) {}

    bool readFirst(int, std::vector<RecordValue> &) override { return false; }
    std::unique_ptr<RecordSave> beginSave() override { return nullptr; }
    QString lastError() const override { return m_reason; }
    StoreLocation location() const override { return StoreVariableLocation(); }

private:
    QString m_reason;
};

} // namespace

std::unique_ptr<RecordSet> SqliteRecords(const QString &fileName, int lockWaitMs)
{
    return std::make_unique<SqliteRecordSet>(fileName, lockWaitMs);
}

std::unique_ptr<RecordSet> ChooseRecordSet(const QString &storeVariable, const QString &programFolder)
{
    const QString connectionString = storeVariable.trimmed();
    if (connectionString.isEmpty())
        return SqliteRecords(QStringLiteral("cfg.mdb"));

    QStringList problems;
    for (const QString &path : ModulePaths(programFolder, QLatin1String(kModuleName))) {
        // The module stays loaded for the life of the program: the record
        // set's code is in it.
        QLibrary module(path);
        const auto entry = reinterpret_cast<StoreModuleEntry>(module.resolve(kStoreModuleEntry));
        if (!entry) {
            problems << module.errorString();
            continue;
        }
        const StoreModule *contract = entry();
        if (contract && contract->abi == kStoreModuleAbi)
            return std::unique_ptr<RecordSet>(contract->createRecordSet(connectionString, kLockWaitMs));
        // Built for another version of the program: its record set may not
        // be what this one calls, so it is not used at all.
        //: Of the PostgreSQL store: %1 is the module's full path
        problems << QCoreApplication::translate("RecordSet", "its module %1 belongs to another version of the utility")
                        .arg(QDir::cleanPath(path));
        module.unload();
    }
    if (problems.isEmpty())
        //: Of the PostgreSQL store: %1 is the module's file name, %2 a folder
        problems << QCoreApplication::translate("RecordSet", "its module %1 is not installed in %2")
                        .arg(QLatin1String(kModuleName), ModuleFolder(programFolder));
    return std::make_unique<UnavailableRecordSet>(
        //: %1 says why, one or more reasons in these words, separated by semicolons
        QCoreApplication::translate("RecordSet", "the PostgreSQL store cannot be used: %1")
            .arg(problems.join(QStringLiteral("; "))));
}
