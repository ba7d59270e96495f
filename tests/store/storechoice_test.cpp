// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "store/storechoice.h"

#include "settings/printsettings.h"
#include "store/settingsstore.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "printers.h"
#include "storefixture.h"

namespace {

// Which store VARNEL_STORE chooses shows in where its records are said to
// be; nothing is opened or reached for that.
struct ChoiceCase {
    const char *name;
    QString variable;
    StoreLocation location; // not known: cfg.mdb in the working directory
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoreChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(StoreChoiceTest, NamesTheStoreTheVariableAsksFor)
{
    const ChoiceCase &c = GetParam();
    const StoreLocation expected =
        c.location.known() ? c.location : FileLocation(QDir::current().absoluteFilePath("cfg.mdb"));
    EXPECT_EQ(ChooseRecordSet(c.variable, QStringLiteral(VARNEL_TEST_MODULE_FOLDER))->location(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoreChoiceTest,
    testing::Values(
        ChoiceCase{"Empty", "", {}},
        ChoiceCase{"Blank", " \t ", {}},
        ChoiceCase{"KeyValue", "host=/run/postgresql port=5433 dbname=events",
                   ServerLocation("/run/postgresql", "5433", "events", {})},
        ChoiceCase{"Uri", "postgresql://db.example/installation",
                   ServerLocation("db.example", {}, "installation", {})},
        ChoiceCase{"UriWithPort", "postgresql://db.example:6543/installation?connect_timeout=10",
                   ServerLocation("db.example", "6543", "installation", {})},
        ChoiceCase{"Service", "service=varnel", ServerLocation({}, {}, {}, "varnel")},
        ChoiceCase{"ServiceAndDatabase", "service=varnel dbname=events",
                   ServerLocation({}, {}, "events", "varnel")},
        ChoiceCase{"PasswordLeftOut", "host=db.example dbname=events password=hunter2",
                   ServerLocation("db.example", {}, "events", {})},
        ChoiceCase{"NotAConnectionString", "cfg.mdb",
                   StoreVariableLocation()}),
    [](const auto &info) { return std::string(info.param.name); });

// Without the server's module the program still starts: the report says what
// is missing, loading leaves the defaults and a save fails with its message.
TEST(StoreChoiceTest, AMissingServerModuleIsReportedAndSavesFail)
{
    QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());
    SettingsStore store(ChooseRecordSet(QStringLiteral("service=varnel"), programFolder.path()));

    PrintSettings settings;
    const StoreResult loaded = store.LoadPrintFont(settings);
    const QString report = Report(loaded);
    EXPECT_EQ(loaded.location, StoreVariableLocation());
    EXPECT_TRUE(report.startsWith(QStringLiteral(
        "the PostgreSQL store cannot be used: its module varnel-pgstore.so is not installed in ")))
        << report.toStdString();
    EXPECT_EQ(settings, PrintSettings{});
    const StoreResult saved = store.RegPrintFont(settings);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failures.front(), loaded.failures.front()) << "the same reason";
}

// A module that another version of the utility built is not called: it is
// reported as one that cannot be used, and saves fail.
TEST(StoreChoiceTest, AModuleOfAnotherVersionIsReportedAndNeverCalled)
{
    SettingsStore store(ChooseRecordSet(QStringLiteral("service=varnel"),
                                        QStringLiteral(VARNEL_OTHER_VERSION_FOLDER)));
    PrintSettings settings;
    const StoreResult loaded = store.LoadPrintFont(settings);
    EXPECT_EQ(loaded.location, StoreVariableLocation());
    EXPECT_EQ(Report(loaded), QStringLiteral("the PostgreSQL store cannot be used: its module "
                                              "%1/varnel-pgstore.so belongs to another version of "
                                              "the utility")
                          .arg(QStringLiteral(VARNEL_OTHER_VERSION_FOLDER)));
    EXPECT_EQ(settings, PrintSettings{});
    EXPECT_FALSE(store.RegPrintFont(settings).ok());
}

} // namespace
