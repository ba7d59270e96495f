// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "settings/sqliterecordset.h"
#include "settings/settingsstore.h"
#include "storefixture.h"
#include "printers.h"
#include "samplelayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Options = std::vector<std::optional<QString>>;

const QString &kRecord1 = kOtherProgramsRecord;
const QString kRecord5 = QStringLiteral("record 5");

// A store whose calls are quick to give up on a lock, with its messages kept.
struct Store {
    explicit Store(const QString &path) : store(path, 100)
    {
        store.setMessageSink([this](const QString &m) { messages.push_back(m); });
    }
    SettingsStore store;
    std::vector<QString> messages;
};


// ---- loading ----------------------------------------------------------------

struct LoadCase {
    const char *name;
    Options records;
    PrintSettings expected;
};

PrintSettings with(const std::function<void(PrintSettings &)> &change)
{
    PrintSettings s;
    change(s);
    return s;
}

void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, ReadsWhatTheRecordsHoldAndKeepsDefaultsForTheRest)
{
    StoreFile file(GetParam().records);
    Store store(file.path());
    PrintSettings loaded;
    loaded.FontName = "stale";
    EXPECT_EQ(store.store.LoadPrintFont(loaded, QLocale::c()), QString());
    EXPECT_EQ(loaded, GetParam().expected);
    EXPECT_TRUE(store.messages.empty());
}

const QString kCustomText = EncodeOptionsText(CustomLayout());

INSTANTIATE_TEST_SUITE_P(
    Records, LoadTest,
    testing::Values(
        LoadCase{"EmptyTable", {}, PrintSettings{}},
        LoadCase{"OnlyRecord1", {kRecord1}, PrintSettings{}},
        LoadCase{"FontNameOnly", {kRecord1, "Arial"},
                 with([](PrintSettings &s) { s.FontName = "Arial"; })},
        LoadCase{"NullFontName", {kRecord1, std::nullopt, "9", kCustomText}, PrintSettings{}},
        LoadCase{"NullSizeStopsBeforeAValidLayout", {kRecord1, "Arial", std::nullopt, kCustomText},
                 with([](PrintSettings &s) { s.FontName = "Arial"; })},
        LoadCase{"ShortOptionsText", {kRecord1, "Arial", "10", kCustomText.left(12)},
                 with([](PrintSettings &s) {
                     s.FontName = "Arial";
                     s.FontSize = "10";
                     s.OptionsTail = kCustomText.left(12);
                 })},
        LoadCase{"SizeNormalised", {kRecord1, "", "012"},
                 with([](PrintSettings &s) { s.FontName = ""; })},
        LoadCase{"EmptySizeIsZero", {kRecord1, "Arial", ""},
                 with([](PrintSettings &s) {
                     s.FontName = "Arial";
                     s.FontSize = "0";
                 })},
        LoadCase{"EverythingWithMoreRecords",
                 {kRecord1, "Lucida", "9.5pt", kCustomText + "xyz", kRecord5},
                 with([](PrintSettings &s) {
                     s = CustomLayout();
                     s.FontName = "Lucida";
                     s.FontSize = "9.5";
                     s.OptionsTail = kCustomText + "xyz";
                 })}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- saving -----------------------------------------------------------------

PrintSettings toSave()
{
    PrintSettings s = CustomLayout();
    s.FontName = "Courier New";
    s.FontSize = "9"; // written exactly as held
    return s;
}

struct SaveCase {
    const char *name;
    Options before;
    Options after;
};

void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveTest : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveTest, ChangesOrAppendsRecords2To4AndNothingElse)
{
    StoreFile file(GetParam().before);
    const std::vector<StoredRow> rowsBefore = file.rows();
    Store store(file.path());
    EXPECT_TRUE(store.store.RegPrintFont(toSave(), false));
    EXPECT_TRUE(store.messages.empty());
    EXPECT_EQ(file.options(), GetParam().after);

    // Record 1 and the records after the fourth keep every column byte for byte.
    const std::vector<StoredRow> rowsAfter = file.rows();
    for (std::size_t i = 0; i < rowsBefore.size(); ++i) {
        if (i == 0 || i >= 4)
            EXPECT_EQ(rowsAfter.at(i), rowsBefore[i]) << "record " << i + 1;
        else // a changed record keeps its other columns
            EXPECT_EQ(StoredRow(rowsAfter.at(i).begin() + 3, rowsAfter.at(i).end()),
                      StoredRow(rowsBefore[i].begin() + 3, rowsBefore[i].end()));
    }
}

const QString kSavedText = EncodeOptionsText(toSave());

INSTANTIATE_TEST_SUITE_P(
    RecordCounts, SaveTest,
    testing::Values(
        SaveCase{"None", {}, {}},
        SaveCase{"One", {kRecord1}, {kRecord1, "Courier New", "9", kSavedText}},
        SaveCase{"Two", {kRecord1, "Arial"}, {kRecord1, "Courier New", "9", kSavedText}},
        SaveCase{"Three", {kRecord1, "Arial", "10"}, {kRecord1, "Courier New", "9", kSavedText}},
        SaveCase{"NullsAreChanged", {kRecord1, std::nullopt, std::nullopt, std::nullopt},
                 {kRecord1, "Courier New", "9", kSavedText}},
        SaveCase{"Six", {kRecord1, "Arial", "10", "old", kRecord5, std::nullopt},
                 {kRecord1, "Courier New", "9", kSavedText, kRecord5, std::nullopt}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SaveRoundTripTest, LoadSaveCyclesChangeInPlaceAndCarryTheTail)
{
    const QString stored = EncodeOptionsText(PrintSettings{}) + "abc"; // 16 characters
    StoreFile file({kRecord1, "Arial", "10", stored, kRecord5, "record 6"});
    const std::vector<StoredRow> before = file.rows();

    for (int round = 0; round < 3; ++round) {
        Store store(file.path());
        PrintSettings s;
        store.store.LoadPrintFont(s, QLocale::c());
        EXPECT_EQ(s.OptionsTail.mid(13), "abc");
        s.TimeChoice = 1;
        EXPECT_TRUE(store.store.RegPrintFont(s, false));
        EXPECT_TRUE(store.store.RegPrintFont(s, false)) << "a second save in a row";
    }

    PrintSettings expected;
    expected.TimeChoice = 1;
    const Options options = file.options();
    ASSERT_EQ(options.size(), 6u) << "nothing appended";
    EXPECT_EQ(*options[3], EncodeOptionsText(expected) + "abc");
    const std::vector<StoredRow> after = file.rows();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[4], before[4]);
    EXPECT_EQ(after[5], before[5]);
}

TEST(SaveRoundTripTest, TextsKeepCharactersOfCodeZero)
{
    const QString name = QString("Mono") + QChar(0) + "Bold";
    StoreFile file({kRecord1, name, "12", kCustomText + QChar(0) + "z"});
    Store store(file.path());
    PrintSettings s;
    store.store.LoadPrintFont(s, QLocale::c());
    EXPECT_EQ(s.FontName, name);
    EXPECT_EQ(s.OptionsTail.size(), 15);
    s.FieldWidth[0] = 0; // the width itself is a character of code 0
    ASSERT_TRUE(store.store.RegPrintFont(s, false));

    PrintSettings again;
    Store(file.path()).store.LoadPrintFont(again, QLocale::c());
    s.OptionsTail = EncodeOptionsText(s);
    EXPECT_EQ(again, s);
}

TEST(SaveRoundTripTest, AFailedGatheringStillWritesAndShowsTheMessageOnce)
{
    StoreFile file({kRecord1});
    Store store(file.path());
    EXPECT_FALSE(store.store.RegPrintFont(toSave(), true));
    EXPECT_EQ(store.messages, std::vector<QString>{kSaveFailedMessage});
    EXPECT_EQ(file.options(), (Options{kRecord1, "Courier New", "9", kSavedText}));

    store.messages.clear();
    EXPECT_TRUE(store.store.RegPrintFont(toSave(), false)) << "nothing carries over";
    EXPECT_TRUE(store.messages.empty());
}

// ---- faults -----------------------------------------------------------------

TEST(StoreFaultTest, AMissingFileIsReportedAndNeverCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg.mdb");
    Store store(path);
    PrintSettings s = toSave();
    const QString problem = store.store.LoadPrintFont(s, QLocale::c());
    EXPECT_EQ(problem, QFileInfo(path).absoluteFilePath() + ": the file does not exist");
    EXPECT_EQ(s, PrintSettings{});

    EXPECT_FALSE(store.store.RegPrintFont(toSave(), false));
    EXPECT_EQ(store.messages, std::vector<QString>{kSaveFailedMessage});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "the store created a file";
}

// The first bytes of an Access database file: its signature at byte 4,
// then zeros to the end of the first page.
QByteArray accessHeader(const char *signature, int pageSize)
{
    QByteArray header("\x00\x01\x00\x00", 4);
    header.append(signature);
    header.append('\0');
    header.resize(pageSize, '\0');
    return header;
}

const QString kAccessReason = QStringLiteral(
    "the file is an Access database file, which this utility cannot read or write; the "
    "installation's store has to be converted to an SQLite file with a table config (Id INTEGER "
    "PRIMARY KEY, Options TEXT), its records in their old order");

TEST(StoreFaultTest, UnusableFilesAreReportedWithTheirReason)
{
    const struct {
        const char *name;
        QString setUp; // SQL run on a valid store, or empty to write garbage
        QString reason;
        QByteArray contents = {}; // when not empty, the whole file instead
    } cases[] = {
        {"not a database", "", "the file is not an SQLite database"},
        {"no table", "DROP TABLE config; CREATE TABLE other (Options TEXT)",
         "the file has no table \"config\""},
        {"no field", "DROP TABLE config; CREATE TABLE config (Id INTEGER PRIMARY KEY, Value TEXT)",
         "the table \"config\" has no field \"Options\""},
        {"without rowid",
         "DROP TABLE config; CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT) WITHOUT ROWID",
         "the table \"config\" is a WITHOUT ROWID table: its records are kept in the order of "
         "their key, not in the order they were added"},
        {"view", "ALTER TABLE config RENAME TO settings; CREATE VIEW config AS SELECT * FROM settings",
         "\"config\" is a view, not a table"},
        {"every rowid name taken",
         "ALTER TABLE config ADD COLUMN RowID; ALTER TABLE config ADD COLUMN _ROWID_; "
         "ALTER TABLE config ADD COLUMN oid",
         "the table \"config\" has columns named rowid, _rowid_ and oid, which hide the order of "
         "its records"},
        {"Access (Jet)", "", kAccessReason, accessHeader("Standard Jet DB", 2048)},
        {"Access (ACE)", "", kAccessReason, accessHeader("Standard ACE DB", 4096)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFile file({kRecord1, "Arial"});
        if (c.setUp.isEmpty()) {
            QFile garbage(file.path());
            ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
            garbage.write(c.contents.isEmpty() ? QByteArray(4096, 'x') : c.contents);
        } else {
            file.exec(c.setUp);
        }
        const QByteArray bytesBefore = [&] {
            QFile f(file.path());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();

        Store store(file.path());
        PrintSettings s;
        EXPECT_EQ(store.store.LoadPrintFont(s, QLocale::c()),
                  QFileInfo(file.path()).absoluteFilePath() + ": " + c.reason);
        EXPECT_EQ(s, PrintSettings{});
        EXPECT_FALSE(store.store.RegPrintFont(toSave(), false));
        EXPECT_EQ(store.messages, std::vector<QString>{kSaveFailedMessage});

        QFile after(file.path());
        after.open(QIODevice::ReadOnly);
        EXPECT_EQ(after.readAll(), bytesBefore);
    }
}

TEST(StoreFaultTest, AReadOnlyFileLoadsButDoesNotSave)
{
    StoreFile file({kRecord1, "Arial", "10", kCustomText});
    const std::vector<StoredRow> before = file.rows();
    ASSERT_EQ(chmod(QFile::encodeName(file.path()).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(file.directory()).constData(), 0555), 0);

    // 0: loaded and refused the save with its message; otherwise which check failed.
    const int outcome = runUnprivileged([&] {
        Store store(file.path());
        PrintSettings s;
        if (!store.store.LoadPrintFont(s, QLocale::c()).isEmpty() || s.FontName != "Arial")
            return 1;
        if (store.store.RegPrintFont(toSave(), false))
            return 2;
        return store.messages == std::vector<QString>{kSaveFailedMessage} ? 0 : 3;
    });
    chmod(QFile::encodeName(file.directory()).constData(), 0700);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(file.rows(), before);
}

TEST(StoreFaultTest, ARecordDeletedAfterRefreshFailsItsUpdate)
{
    // Another program deletes record 3 while the save is under way: the
    // trigger fires when record 2 is written, after the record set was built.
    StoreFile file({kRecord1, "Arial", "10", "old", kRecord5});
    file.exec("CREATE TRIGGER other_program AFTER UPDATE ON config WHEN new.Id = 2 "
              "BEGIN DELETE FROM config WHERE Id = 3; END");
    Store store(file.path());
    EXPECT_FALSE(store.store.RegPrintFont(toSave(), false));
    EXPECT_EQ(store.messages, std::vector<QString>{kSaveFailedMessage});
    EXPECT_EQ(file.options(), (Options{kRecord1, "Courier New", kSavedText, kRecord5}))
        << "the steps after the failure still ran; record 5 was not touched";
}

TEST(StoreFaultTest, ARecordSetUpdateThatChangesNoRowFails)
{
    StoreFile file({kRecord1, "Arial", "10"});
    SqliteRecordSet records(file.path(), 100);
    ASSERT_TRUE(records.Refresh());
    ASSERT_TRUE(records.MoveNext());
    ASSERT_TRUE(records.Edit());
    ASSERT_TRUE(records.SetValue("Courier"));
    ASSERT_TRUE(records.Update()); // commits, and lets go of the file

    file.exec("DELETE FROM config WHERE Id = 3"); // another program
    ASSERT_TRUE(records.MoveNext());
    ASSERT_TRUE(records.Edit());
    ASSERT_TRUE(records.SetValue("9"));
    EXPECT_FALSE(records.Update());
    EXPECT_EQ(records.lastError(), "the record was deleted by another program");
    EXPECT_EQ(file.options(), (Options{kRecord1, "Courier"}));
}

TEST(StoreFaultTest, AnotherProgramsWriteLockFailsTheSave)
{
    for (const char *lock : {"BEGIN IMMEDIATE; UPDATE config SET Owner = 'busy' WHERE Id = 1",
                             "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        StoreFile file({kRecord1, "Arial", "10", "old", kRecord5});
        const std::vector<StoredRow> before = file.rows();
        Store store(file.path());
        PrintSettings loaded;
        store.store.LoadPrintFont(loaded, QLocale::c());
        {
            OtherProgram other(file.path());
            other.exec(lock);
            EXPECT_FALSE(store.store.RegPrintFont(toSave(), false));
            EXPECT_EQ(store.messages, std::vector<QString>{kSaveFailedMessage});
            other.exec("ROLLBACK");
        }
        EXPECT_EQ(file.rows(), before);

        // Once the other program lets go, the same store saves again.
        store.messages.clear();
        EXPECT_TRUE(store.store.RegPrintFont(toSave(), false));
        EXPECT_EQ(file.options(), (Options{kRecord1, "Courier New", "9", kSavedText, kRecord5}));
    }
}

} // namespace

namespace {

TEST(StoreFaultTest, LoadingAndSavingLetGoOfTheFile)
{
    // The other programs must be able to write as soon as a call returns,
    // whichever way it ended.
    for (const Options &records : {Options{}, Options{kRecord1}, Options{kRecord1, "A", "1", "x"}}) {
        StoreFile file(records);
        Store store(file.path());
        OtherProgram other(file.path());
        PrintSettings s;
        store.store.LoadPrintFont(s, QLocale::c());
        other.exec("BEGIN EXCLUSIVE; COMMIT");
        store.store.RegPrintFont(s, false);
        other.exec("BEGIN EXCLUSIVE; COMMIT");
    }
}

} // namespace
