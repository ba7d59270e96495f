// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "storereasons.h"

#include <QCoreApplication>

namespace {

QString inWords(StoreFault fault)
{
    switch (fault) {
    case StoreFault::None:
        break;
    case StoreFault::Busy:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "another program is using the settings store (%1)");
    case StoreFault::ReadOnly:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "the settings store can only be read (%1)");
    case StoreFault::CannotOpen:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "the settings store cannot be opened (%1)");
    case StoreFault::NotADatabase:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "the file is not a database (%1)");
    case StoreFault::Corrupt:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "the settings store is damaged (%1)");
    case StoreFault::DiskFull:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "the disk is full (%1)");
    case StoreFault::InputOutput:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "the disk could not be read or written (%1)");
    case StoreFault::Permission:
        //: %1 is the database engine's own words, in English
        return QCoreApplication::translate("StoreReasons", "access to the settings store was refused (%1)");
    }
    return QStringLiteral("%1");
}

} // namespace

QString ReasonInWords(const StepFailure &failure)
{
    return inWords(failure.fault).arg(failure.reason);
}

QString ReportInWords(const StoreResult &result)
{
    return result.ok() ? QString() : ReasonInWords(result.failures.front());
}
