// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The same rules, case by case, for the store on an SQLite file and on a
// PostgreSQL server: what loading reads, what saving writes by the number of
// records, what stays untouched, what another program's lock, refusal or
// deletion costs a save, what a save keeps after a load that failed, and two
// saves at once.

#include "settings/optionstext.h"
#include "store/pgrecordset.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/sqliterecordset.h"
#include "store/storechoice.h"
#include "pgserver.h"
#include "printers.h"
#include "samplelayout.h"
#include "storefixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

using Options = std::vector<std::optional<QString>>;
// Every column of a record but "Options", as the engine hands it out.
using OtherColumns = std::vector<std::optional<QByteArray>>;

const QString &kRecord1 = kOtherProgramsRecord;
const QString kRecord5 = QStringLiteral("record 5");

enum class Engine { Sqlite, Postgres };

std::string engineName(Engine engine)
{
    return engine == Engine::Sqlite ? "Sqlite" : "Postgres";
}

// Another program's lock, held until the object goes.
class HeldLock {
public:
    virtual ~HeldLock() = default;
    virtual void release() = 0;
};

// A test store of either engine, and another program's hand on it. Records
// are numbered from 1 in the order the store counts them, and so are their Ids.
class TestStore {
public:
    virtual ~TestStore() = default;
    virtual std::unique_ptr<RecordSet> recordSet() const = 0;
    virtual Options options() const = 0;
    virtual std::vector<OtherColumns> otherColumns() const = 0;
    // What a start-up report says is wrong when the table is missing.
    virtual QString noTableReason() const = 0;
    // Another program's trigger refuses to change the record with that Id.
    virtual void refuseChangesTo(int id) = 0;
    // Another program deletes the record with that Id.
    virtual void deleteRecord(int id) = 0;
    // Another program's trigger deletes one record as soon as another is written.
    virtual void deleteWhenWritten(int deleted, int written) = 0;
    // Another program holds a lock that keeps the record with that Id from
    // being written (on SQLite, the whole file).
    virtual std::unique_ptr<HeldLock> lock(int id) = 0;
    virtual bool lockCoversEveryRecord() const = 0;
    // Another program keeps every record from being changed or added, but
    // lets them be read.
    virtual std::unique_ptr<HeldLock> lockWrites() = 0;
    // Another program keeps the records from being read at all.
    virtual std::unique_ptr<HeldLock> lockReads() = 0;
    // The records are out of reach (the file moved away, the table renamed)
    // until the object goes.
    virtual std::unique_ptr<HeldLock> takeAway() = 0;
    // Another program's trigger refuses every new record holding that text.
    virtual void refuseAppendsOf(const QString &value) = 0;
    // Another program changes the record with that Id unless a lock keeps it
    // from doing so at once; returns whether it did.
    virtual bool tryToChange(int id, const QString &value) = 0;
};

// Something undone when the object goes or is released, whichever comes first.
class Undo : public HeldLock {
public:
    explicit Undo(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~Undo() override { release(); }
    void release() override
    {
        if (m_undo)
            std::exchange(m_undo, nullptr)();
    }

private:
    std::function<void()> m_undo;
};

class SqliteLock : public HeldLock {
public:
    // sql begins the transaction that holds the lock.
    SqliteLock(const QString &path, const QString &sql) : m_other(path)
    {
        m_other.exec(sql.toUtf8().constData());
    }
    ~SqliteLock() override { release(); }
    void release() override
    {
        if (!m_released)
            m_other.exec("ROLLBACK");
        m_released = true;
    }

private:
    OtherProgram m_other;
    bool m_released = false;
};

class SqliteStore : public TestStore {
public:
    explicit SqliteStore(const Options &records) : m_file(records) {}
    std::unique_ptr<RecordSet> recordSet() const override
    {
        return std::make_unique<SqliteRecordSet>(m_file.path(), kLockWaitMs);
    }
    Options options() const override { return m_file.options(); }
    std::vector<OtherColumns> otherColumns() const override
    {
        std::vector<OtherColumns> rows;
        for (const StoredRow &row : m_file.rows()) {
            OtherColumns columns;
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i == 2) // rowid, Id, Options, ...
                    continue;
                if (row[i].type == SQLITE_NULL)
                    columns.emplace_back();
                else
                    columns.emplace_back(QByteArray::number(row[i].type) + ':' + row[i].bytes);
            }
            rows.push_back(std::move(columns));
        }
        return rows;
    }
    QString noTableReason() const override { return QStringLiteral("the file has no table \"config\""); }
    void deleteRecord(int id) override { m_file.exec(QStringLiteral("DELETE FROM config WHERE Id = %1").arg(id)); }
    void refuseChangesTo(int id) override
    {
        m_file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON config WHEN old.Id = %1 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused by another program'); END")
                        .arg(id));
    }
    void deleteWhenWritten(int deleted, int written) override
    {
        m_file.exec(QStringLiteral("CREATE TRIGGER other_program AFTER UPDATE ON config "
                                   "WHEN new.Id = %1 BEGIN DELETE FROM config WHERE Id = %2; END")
                        .arg(written)
                        .arg(deleted));
    }
    std::unique_ptr<HeldLock> lock(int id) override
    {
        return std::make_unique<SqliteLock>(
            m_file.path(),
            QStringLiteral("BEGIN IMMEDIATE; UPDATE config SET Owner = 'busy' WHERE Id = %1").arg(id));
    }
    bool lockCoversEveryRecord() const override { return true; }
    std::unique_ptr<HeldLock> lockWrites() override
    {
        return std::make_unique<SqliteLock>(m_file.path(), QStringLiteral("BEGIN IMMEDIATE"));
    }
    std::unique_ptr<HeldLock> lockReads() override
    {
        return std::make_unique<SqliteLock>(m_file.path(), QStringLiteral("BEGIN EXCLUSIVE"));
    }
    std::unique_ptr<HeldLock> takeAway() override
    {
        const QString path = m_file.path();
        const QString aside = path + ".aside";
        if (!QFile::rename(path, aside))
            throw std::runtime_error("cannot move the test store aside");
        return std::make_unique<Undo>([path, aside] {
            if (!QFile::rename(aside, path))
                ADD_FAILURE() << "cannot move the test store back";
        });
    }
    void refuseAppendsOf(const QString &value) override
    {
        m_file.exec(QStringLiteral("CREATE TRIGGER refuse_append BEFORE INSERT ON config "
                                   "WHEN new.Options = '%1' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused by another program'); END")
                        .arg(value));
    }
    bool tryToChange(int id, const QString &value) override
    {
        OtherProgram other(m_file.path()); // gives up at once on a lock
        try {
            other.exec(QStringLiteral("UPDATE config SET Options = '%1' WHERE Id = %2")
                           .arg(value)
                           .arg(id)
                           .toUtf8()
                           .constData());
        } catch (const std::runtime_error &) {
            return false;
        }
        return true;
    }

    StoreFile &file() { return m_file; }

private:
    StoreFile m_file;
};

class PgLock : public HeldLock {
public:
    // sql takes the lock in the transaction it begins.
    PgLock(const QString &connectionString, const QString &sql) : m_other(connectionString)
    {
        m_other.exec(sql);
    }
    ~PgLock() override { release(); }
    void release() override
    {
        if (!m_released)
            m_other.exec(QStringLiteral("ROLLBACK"));
        m_released = true;
    }

private:
    PgSession m_other;
    bool m_released = false;
};

class PgStore : public TestStore {
public:
    explicit PgStore(const Options &records) : m_database(TestServer(), records) {}
    // A database without the table.
    PgStore() : m_database(TestServer()) {}

    std::unique_ptr<RecordSet> recordSet() const override
    {
        // As the role an installation sets up, with the rights the README lists.
        return std::make_unique<PgRecordSet>(m_database.connectionString(kWriterRole), kLockWaitMs);
    }
    Options options() const override { return m_database.options(); }
    std::vector<OtherColumns> otherColumns() const override
    {
        std::vector<OtherColumns> rows;
        for (PgRow row : m_database.rows()) {
            row.erase(row.begin() + 1); // Id, Options, ...
            rows.push_back(std::move(row));
        }
        return rows;
    }
    QString noTableReason() const override
    {
        return QStringLiteral("the database has no table \"config\"");
    }
    void deleteRecord(int id) override
    {
        m_database.exec(QStringLiteral("DELETE FROM config WHERE Id = %1").arg(id));
    }
    void refuseChangesTo(int id) override
    {
        m_database.exec(QStringLiteral(
                            "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN RAISE EXCEPTION 'refused by another program'; END$$;"
                            "CREATE TRIGGER refuse BEFORE UPDATE ON config FOR EACH ROW "
                            "WHEN (OLD.Id = %1) EXECUTE FUNCTION refuse()")
                            .arg(id));
    }
    void deleteWhenWritten(int deleted, int written) override
    {
        m_database.exec(QStringLiteral(
                            "CREATE FUNCTION other_program() RETURNS trigger LANGUAGE plpgsql "
                            "SECURITY DEFINER AS "
                            "$$BEGIN DELETE FROM config WHERE Id = %1; RETURN NULL; END$$;"
                            "CREATE TRIGGER other_program AFTER UPDATE ON config FOR EACH ROW "
                            "WHEN (NEW.Id = %2) EXECUTE FUNCTION other_program()")
                            .arg(deleted)
                            .arg(written));
    }
    std::unique_ptr<HeldLock> lock(int id) override
    {
        return std::make_unique<PgLock>(
            m_database.connectionString(QStringLiteral("postgres")),
            QStringLiteral("BEGIN; SELECT * FROM config WHERE Id = %1 FOR UPDATE").arg(id));
    }
    bool lockCoversEveryRecord() const override { return false; }
    std::unique_ptr<HeldLock> lockWrites() override
    {
        return std::make_unique<PgLock>(m_database.connectionString(QStringLiteral("postgres")),
                                        QStringLiteral("BEGIN; LOCK TABLE config IN EXCLUSIVE MODE"));
    }
    std::unique_ptr<HeldLock> lockReads() override
    {
        return std::make_unique<PgLock>(
            m_database.connectionString(QStringLiteral("postgres")),
            QStringLiteral("BEGIN; LOCK TABLE config IN ACCESS EXCLUSIVE MODE"));
    }
    std::unique_ptr<HeldLock> takeAway() override
    {
        m_database.exec(QStringLiteral("ALTER TABLE config RENAME TO config_aside"));
        return std::make_unique<Undo>(
            [this] { m_database.exec(QStringLiteral("ALTER TABLE config_aside RENAME TO config")); });
    }
    void refuseAppendsOf(const QString &value) override
    {
        m_database.exec(QStringLiteral(
                            "CREATE FUNCTION refuse_append() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN RAISE EXCEPTION 'refused by another program'; END$$;"
                            "CREATE TRIGGER refuse_append BEFORE INSERT ON config FOR EACH ROW "
                            "WHEN (NEW.Options = '%1') EXECUTE FUNCTION refuse_append()")
                            .arg(value));
    }
    bool tryToChange(int id, const QString &value) override
    {
        PgSession other(m_database.connectionString(QStringLiteral("postgres")));
        other.exec(QStringLiteral("SET lock_timeout = 100"));
        try {
            other.exec(QStringLiteral("UPDATE config SET Options = $1 WHERE Id = %1").arg(id), {value});
        } catch (const std::runtime_error &) {
            return false;
        }
        return true;
    }

private:
    PgDatabase m_database;
};

std::unique_ptr<TestStore> makeStore(Engine engine, const Options &records)
{
    if (engine == Engine::Sqlite)
        return std::make_unique<SqliteStore>(records);
    return std::make_unique<PgStore>(records);
}

struct Store {
    explicit Store(const TestStore &test) : store(test.recordSet()) {}
    SettingsStore store;
};

PrintSettings with(const std::function<void(PrintSettings &)> &change)
{
    PrintSettings s;
    change(s);
    return s;
}

PrintSettings toSave()
{
    return LayoutToSave(QStringLiteral("09")); // "09" is written exactly as typed
}

const QString kCustomText = EncodeOptionsText(CustomLayout());
const QString kSavedText = EncodeOptionsText(toSave());
// An options text with a tail that only the store holds.
const QString kStoredText = EncodeOptionsText(PrintSettings{}) + "xyz";

template <typename Case>
std::string caseName(const testing::TestParamInfo<std::tuple<Engine, Case>> &info)
{
    return engineName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

// ---- loading ----------------------------------------------------------------

struct LoadCase {
    const char *name;
    Options records;
    PrintSettings expected;
};

class LoadTest : public testing::TestWithParam<std::tuple<Engine, LoadCase>> {};

TEST_P(LoadTest, ReadsWhatTheRecordsHoldAndKeepsDefaultsForTheRest)
{
    const auto &[engine, c] = GetParam();
    const auto test = makeStore(engine, c.records);
    Store store(*test);
    PrintSettings loaded;
    loaded.FontName = "stale";
    EXPECT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());
    EXPECT_EQ(loaded, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LoadTest,
    testing::Combine(
        testing::Values(Engine::Sqlite, Engine::Postgres),
        testing::Values(
            LoadCase{"EmptyTable", {}, PrintSettings{}},
            LoadCase{"OnlyRecord1", {kRecord1}, PrintSettings{}},
            LoadCase{"FontNameOnly", {kRecord1, "Arial"},
                     with([](PrintSettings &s) { s.FontName = "Arial"; })},
            LoadCase{"NullFontName", {kRecord1, std::nullopt, "9", kCustomText}, PrintSettings{}},
            LoadCase{"NullSizeStopsBeforeAValidLayout",
                     {kRecord1, "Arial", std::nullopt, kCustomText},
                     with([](PrintSettings &s) { s.FontName = "Arial"; })},
            LoadCase{"ShortOptionsText", {kRecord1, "Arial", "10", kCustomText.left(12)},
                     with([](PrintSettings &s) {
                         s.FontName = "Arial";
                         s.FontSize = "10";
                         s.OptionsTail = kCustomText.left(12);
                     })},
            LoadCase{"SizeNormalisedAndEmptyName", {kRecord1, "", "012pt"},
                     with([](PrintSettings &s) { s.FontName = ""; })},
            LoadCase{"SizeWithALeadingZero", {kRecord1, "", "012"},
                     with([](PrintSettings &s) { s.FontName = ""; })},
            LoadCase{"EmptySizeIsZero", {kRecord1, "Arial", ""},
                     with([](PrintSettings &s) {
                         s.FontName = "Arial";
                         s.FontSize = "0";
                     })},
            LoadCase{"SizeWithAUnit", {kRecord1, "Lucida", "9.5pt"},
                     with([](PrintSettings &s) {
                         s.FontName = "Lucida";
                         s.FontSize = "9.5";
                     })},
            LoadCase{"EverythingWithMoreRecords",
                     {kRecord1, "Lucida", "9.5", kCustomText + "xyz", kRecord5},
                     with([](PrintSettings &s) {
                         s = CustomLayout();
                         s.FontName = "Lucida";
                         s.FontSize = "9.5";
                         s.OptionsTail = kCustomText + "xyz";
                     })},
            LoadCase{"TextsBeyondLatin1", {kRecord1, "Schrift €✓", "10", kCustomText + "日本"},
                     with([](PrintSettings &s) {
                         s = CustomLayout();
                         s.FontName = "Schrift €✓";
                         s.FontSize = "10";
                         s.OptionsTail = kCustomText + "日本";
                     })})),
    caseName<LoadCase>);

// ---- saving by record count ---------------------------------------------------

struct SaveCase {
    const char *name;
    Options before;
    Options after;
};

class SaveTest : public testing::TestWithParam<std::tuple<Engine, SaveCase>> {
protected:
    void saveTwice(bool loadFirst);
};

TEST_P(SaveTest, ChangesOrAppendsRecords2To4AndNothingElse)
{
    saveTwice(true);
}

TEST_P(SaveTest, DoesTheSameWithoutALoadFirst)
{
    saveTwice(false);
}

void SaveTest::saveTwice(bool loadFirst)
{
    const auto &[engine, c] = GetParam();
    const auto test = makeStore(engine, c.before);
    const std::vector<OtherColumns> columnsBefore = test->otherColumns();
    Store store(*test);
    if (loadFirst) {
        PrintSettings loaded;
        EXPECT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());
    }

    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(test->options(), c.after);
    // Every record keeps its other fields, and record 1 and the records after
    // the fourth their "Options" too (the expected texts say so).
    const std::vector<OtherColumns> columnsAfter = test->otherColumns();
    ASSERT_GE(columnsAfter.size(), columnsBefore.size());
    for (std::size_t i = 0; i < columnsBefore.size(); ++i)
        EXPECT_EQ(columnsAfter[i], columnsBefore[i]) << "record " << i + 1;

    // A second save changes the same records in place.
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(test->options(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    RecordCounts, SaveTest,
    testing::Combine(
        testing::Values(Engine::Sqlite, Engine::Postgres),
        testing::Values(
            SaveCase{"None", {}, {}},
            SaveCase{"One", {kRecord1}, {kRecord1, "Courier New", "09", kSavedText}},
            SaveCase{"Two", {kRecord1, "Arial"}, {kRecord1, "Courier New", "09", kSavedText}},
            SaveCase{"Three", {kRecord1, "Arial", "10"}, {kRecord1, "Courier New", "09", kSavedText}},
            SaveCase{"FourWithNulls", {kRecord1, std::nullopt, std::nullopt, std::nullopt},
                     {kRecord1, "Courier New", "09", kSavedText}},
            SaveCase{"Six", {kRecord1, "Arial", "10", "old", kRecord5, std::nullopt},
                     {kRecord1, "Courier New", "09", kSavedText, kRecord5, std::nullopt}})),
    caseName<SaveCase>);

// ---- round trips ----------------------------------------------------------------

class StoreTest : public testing::TestWithParam<Engine> {};

TEST_P(StoreTest, LoadSaveCyclesChangeInPlaceAndCarryTheTail)
{
    const QString stored = EncodeOptionsText(PrintSettings{}) + "abc";
    const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10", stored, kRecord5, "record 6"});
    const std::vector<OtherColumns> before = test->otherColumns();

    for (int round = 0; round < 3; ++round) {
        Store store(*test);
        PrintSettings s;
        Report(store.store.LoadPrintFont(s, QLocale::c()));
        EXPECT_EQ(s.OptionsTail.mid(13), "abc");
        s.TimeChoice = qint16(round);
        s.FontSize = " 9";
        EXPECT_TRUE(store.store.RegPrintFont(s).ok());
        EXPECT_TRUE(store.store.RegPrintFont(s).ok()) << "a second save in a row";
    }
    PrintSettings expected;
    expected.TimeChoice = 2;
    EXPECT_EQ(test->options(),
              (Options{kRecord1, "Arial", " 9", EncodeOptionsText(expected) + "abc", kRecord5,
                       "record 6"}));
    EXPECT_EQ(test->otherColumns(), before);
}

// A failed gathering of the values is the window's to report (its tests hold
// it to the one message); the store writes what it is given all the same.
TEST_P(StoreTest, AppendsRecords2To4AfterRecord1AndSavesAgainInPlace)
{
    const auto test = makeStore(GetParam(), {kRecord1});
    Store store(*test);
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New", "09", kSavedText}));

    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok()) << "a second save in a row";
    EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New", "09", kSavedText}));
}

// ---- other programs --------------------------------------------------------------

TEST_P(StoreTest, ARefusedChangeLeavesTheOtherRecordsWrittenAndCommitted)
{
    const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10", "old", kRecord5});
    test->refuseChangesTo(3);
    Store store(*test);
    PrintSettings loaded;
    Report(store.store.LoadPrintFont(loaded, QLocale::c()));

    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    // Read while the store is still open: what committed is there for others.
    EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New", "10", kSavedText, kRecord5}));
}

TEST_P(StoreTest, ARecordDeletedWhileTheSaveRunsFailsItsStep)
{
    for (const bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst ? "after a load" : "without a load");
        const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10", "old", kRecord5});
        const std::vector<OtherColumns> before = test->otherColumns();
        test->deleteWhenWritten(3, 2);
        Store store(*test);
        if (loadFirst) {
            PrintSettings loaded;
            EXPECT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());
        }

        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
        // The steps after the failure still ran: the record that followed the
        // deleted one holds the options text. Nothing is added and no record
        // of another program's is touched.
        EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New", kSavedText, kRecord5}));
        const std::vector<OtherColumns> columns = test->otherColumns();
        ASSERT_EQ(columns.size(), 4u);
        EXPECT_EQ(columns[0], before[0]);
        EXPECT_EQ(columns[3], before[4]);
    }
}

TEST_P(StoreTest, ARecordDeletedAfterTheSaveBeganFailsItsWrite)
{
    for (const bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst ? "after a load" : "without a load");
        const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10"});
        const std::unique_ptr<RecordSet> records = test->recordSet();
        std::vector<RecordValue> loaded;
        if (loadFirst) {
            ASSERT_TRUE(records->readFirst(kRecordsHeld, loaded));
        }
        const std::unique_ptr<RecordSave> save = records->beginSave();
        ASSERT_TRUE(save) << records->lastError().toStdString();
        ASSERT_TRUE(save->write(2, FieldValue::text("Courier"))); // commits, and lets go of the store

        test->deleteRecord(3);
        EXPECT_FALSE(save->write(3, FieldValue::text("9")));
        EXPECT_EQ(save->lastError(), "the record was deleted by another program");
        // The end moved: appending now would put the next record in the wrong place.
        EXPECT_FALSE(save->write(4, FieldValue::text("options")));
        EXPECT_EQ(test->options(), (Options{kRecord1, "Courier"}));
    }
}

TEST_P(StoreTest, ALockedRecordWaitsThenFailsItsStepOnly)
{
    const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10", "old", kRecord5});
    Store store(*test);
    PrintSettings loaded;
    Report(store.store.LoadPrintFont(loaded, QLocale::c()));
    {
        const auto held = test->lock(3);
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
        // It waited for the lock rather than giving up at once, and not
        // without end: a second at most for each step.
        EXPECT_GE(took.elapsed(), 900);
        EXPECT_LT(took.elapsed(), 10000);
        if (test->lockCoversEveryRecord()) {
            EXPECT_EQ(test->options(), (Options{kRecord1, "Arial", "10", "old", kRecord5}));
        } else {
            EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New", "10", kSavedText, kRecord5}));
        }
    }
    // Once the other program lets go, the same store saves again.
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New", "09", kSavedText, kRecord5}));
}

TEST_P(StoreTest, AStoreWithoutTheTableIsReportedAndSavesNothing)
{
    std::unique_ptr<TestStore> test;
    if (GetParam() == Engine::Sqlite) {
        auto file = std::make_unique<SqliteStore>(Options{kRecord1});
        file->file().exec("DROP TABLE config; CREATE TABLE other (Options TEXT)");
        test = std::move(file);
    } else {
        test = std::make_unique<PgStore>();
    }
    const std::unique_ptr<RecordSet> probe = test->recordSet();
    Store store(*test);
    PrintSettings s = toSave();
    const StoreResult loaded = store.store.LoadPrintFont(s, QLocale::c());
    EXPECT_EQ(Report(loaded), test->noTableReason());
    EXPECT_EQ(loaded.location, probe->location());
    EXPECT_EQ(s, PrintSettings{});
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
}


TEST_P(StoreTest, ARecordReadLockedIsHeldUntilItsWriteOrTheSavesEnd)
{
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written ? "ended by its write" : "ended with the save");
        const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10", kStoredText});
        const std::unique_ptr<RecordSet> records = test->recordSet();
        {
            const std::unique_ptr<RecordSave> save = records->beginSave();
            ASSERT_TRUE(save) << records->lastError().toStdString();
            RecordValue value;
            ASSERT_TRUE(save->readLocked(4, value)) << save->lastError().toStdString();
            EXPECT_EQ(value, FieldValue::text(kStoredText));
            // What is written next replaces exactly what was read.
            EXPECT_FALSE(test->tryToChange(4, "changed by another program"));
            if (written) {
                EXPECT_TRUE(save->write(4, FieldValue::text("saved"))) << save->lastError().toStdString();
                EXPECT_EQ(test->options().at(3), QString("saved"));
                // Committed, the record is free for the others at once, with
                // the save still there.
                EXPECT_TRUE(test->tryToChange(4, "changed by another program"));
            }
        }
        if (!written) {
            EXPECT_EQ(test->options().at(3), kStoredText);
        }
        // Committed or rolled back, the record is free for the others.
        EXPECT_TRUE(test->tryToChange(4, "changed by another program"));
        EXPECT_EQ(test->options().at(3), "changed by another program");
    }
}

TEST_P(StoreTest, ARecordReadLockedIsTheRecordAtItsPositionNow)
{
    const auto test = makeStore(GetParam(), {kRecord1, "Arial", "10", kStoredText});
    const std::unique_ptr<RecordSet> records = test->recordSet();
    std::vector<RecordValue> loaded;
    ASSERT_TRUE(records->readFirst(kRecordsHeld, loaded));
    test->deleteRecord(2); // since the records were last read
    const std::unique_ptr<RecordSave> save = records->beginSave();
    ASSERT_TRUE(save) << records->lastError().toStdString();
    RecordValue value;
    ASSERT_TRUE(save->readLocked(3, value)) << save->lastError().toStdString();
    EXPECT_EQ(value, FieldValue::text(kStoredText)) << "the third record now";
    EXPECT_TRUE(save->write(3, FieldValue::text("saved"))) << save->lastError().toStdString();
    EXPECT_EQ(test->options(), (Options{kRecord1, "10", "saved"}));
}

TEST_P(StoreTest, AFailedAppendStopsTheAppendsAfterIt)
{
    const auto test = makeStore(GetParam(), {kRecord1, "Arial"});
    test->refuseAppendsOf(toSave().FontSize);
    Store store(*test);
    PrintSettings loaded;
    EXPECT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    // The options text must not take the font size's place.
    EXPECT_EQ(test->options(), (Options{kRecord1, "Courier New"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreTest, testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return engineName(info.param); });

// ---- another program's lock let go within the wait --------------------------------

struct LockWaitCase {
    const char *name;
    Options before;
    int lockedRecord; // 0: another program keeps every record from being written
};

class LockWaitTest : public testing::TestWithParam<std::tuple<Engine, LockWaitCase>> {};

TEST_P(LockWaitTest, ALockLetGoWithinTheWaitCostsNothing)
{
    const auto &[engine, c] = GetParam();
    const auto test = makeStore(engine, c.before);
    const std::vector<OtherColumns> before = test->otherColumns();
    Store store(*test);
    PrintSettings loaded;
    EXPECT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());
    const auto held = c.lockedRecord == 0 ? test->lockWrites() : test->lock(c.lockedRecord);
    std::atomic<bool> released = false;
    std::thread otherProgram([&] {
        QThread::msleep(300);
        released = true;
        held->release();
    });
    const bool saved = store.store.RegPrintFont(toSave()).ok();
    // A save that ended before the lock was let go did not wait for it.
    const bool waited = released;
    otherProgram.join();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(waited);
    Options expected = {kRecord1, "Courier New", "09", kSavedText};
    expected.insert(expected.end(), c.before.begin() + std::min<std::size_t>(4, c.before.size()),
                    c.before.end());
    EXPECT_EQ(test->options(), expected);
    // Every record keeps its other fields.
    const std::vector<OtherColumns> after = test->otherColumns();
    ASSERT_GE(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "record " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockWaitTest,
    testing::Combine(
        testing::Values(Engine::Sqlite, Engine::Postgres),
        testing::Values(LockWaitCase{"Record2", {kRecord1, "Arial", "10", "old"}, 2},
                        LockWaitCase{"EveryRecordOfFive", {kRecord1, "Arial", "10", "old", kRecord5}, 0},
                        // Appends wait as well.
                        LockWaitCase{"EveryRecordOfOnlyRecord1", {kRecord1}, 0})),
    caseName<LockWaitCase>);

// ---- what a failed load could not read ----------------------------------------------

enum class LoadFault { Locked, Missing, None };

struct TailCase {
    const char *name;
    Options before;
    LoadFault fault;
    QString savedText;
    // Another program writes record 4 between the load and the save.
    QString changedAfterLoad = {};
};

class TailTest : public testing::TestWithParam<std::tuple<Engine, TailCase>> {};

TEST_P(TailTest, SavesAfterAFailedLoadKeepTheTailTheStoreHolds)
{
    const auto &[engine, c] = GetParam();
    const auto test = makeStore(engine, c.before);
    Store store(*test);
    PrintSettings loaded;
    {
        std::unique_ptr<HeldLock> fault;
        if (c.fault == LoadFault::Locked)
            fault = test->lockReads();
        else if (c.fault == LoadFault::Missing)
            fault = test->takeAway();
        const QString problem = Report(store.store.LoadPrintFont(loaded, QLocale::c()));
        EXPECT_EQ(problem.isEmpty(), c.fault == LoadFault::None) << problem.toStdString();
    }
    if (!c.changedAfterLoad.isEmpty()) {
        ASSERT_TRUE(test->tryToChange(4, c.changedAfterLoad));
    }

    PrintSettings s = toSave();
    s.OptionsTail = loaded.OptionsTail;
    for (int save = 1; save <= 2; ++save) {
        EXPECT_TRUE(store.store.RegPrintFont(s).ok()) << "save " << save;
        EXPECT_EQ(test->options().at(3), c.savedText) << "save " << save;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, TailTest,
    testing::Combine(
        testing::Values(Engine::Sqlite, Engine::Postgres),
        testing::Values(
            TailCase{"LockedAtStart", {kRecord1, "Arial", "10", kStoredText}, LoadFault::Locked,
                     kSavedText + "xyz"},
            TailCase{"MissingAtStart", {kRecord1, "Arial", "10", kStoredText, kRecord5},
                     LoadFault::Missing, kSavedText + "xyz"},
            // The tail is read at the save, not before.
            TailCase{"LockedAtStartChangedBeforeTheSave", {kRecord1, "Arial", "10", kStoredText},
                     LoadFault::Locked, kSavedText + "uvw",
                     EncodeOptionsText(PrintSettings{}) + "uvw"},
            TailCase{"LockedAtStartNullRecord4", {kRecord1, "Arial", "10", std::nullopt},
                     LoadFault::Locked, kSavedText},
            // A load that ends early by the rules did not fail: what it read is
            // what is saved, as for any other store.
            TailCase{"NullRecord3EndsTheLoad", {kRecord1, "Arial", std::nullopt, kStoredText},
                     LoadFault::None, kSavedText})),
    caseName<TailCase>);

// ---- two utilities saving at once ------------------------------------------------------

// What each of two utilities saves: different values in every record.
PrintSettings saverSettings(int saver)
{
    PrintSettings s = CustomLayout();
    s.FontName = QStringLiteral("Saver %1").arg(saver);
    s.FontSize = QString::number(10 + saver);
    s.TimeChoice = qint16(saver);
    return s;
}

struct TwoSaversCase {
    const char *name;
    Options before;
};

class TwoSaversTest : public testing::TestWithParam<std::tuple<Engine, TwoSaversCase>> {};

TEST_P(TwoSaversTest, NeverMoreThanFourRecordsAndEachHoldsOneSavesValue)
{
    const auto &[engine, c] = GetParam();
    const PrintSettings settings[2] = {saverSettings(1), saverSettings(2)};
    const auto eitherSaver = [&](int record, const std::optional<QString> &value) {
        const auto text = [&](const PrintSettings &s) {
            return record == 1 ? s.FontName : record == 2 ? s.FontSize : EncodeOptionsText(s);
        };
        return value == text(settings[0]) || value == text(settings[1]);
    };

    for (int round = 0; round < 25 && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const auto test = makeStore(engine, c.before);
        const std::vector<OtherColumns> before = test->otherColumns();
        Store savers[2] = {Store(*test), Store(*test)};
        PrintSettings loaded;
        EXPECT_EQ(Report(savers[0].store.LoadPrintFont(loaded, QLocale::c())), QString());
        EXPECT_EQ(Report(savers[1].store.LoadPrintFont(loaded, QLocale::c())), QString());

        std::latch ready(2);
        bool saved[2] = {};
        std::thread other([&] {
            ready.arrive_and_wait();
            saved[1] = savers[1].store.RegPrintFont(settings[1]).ok();
        });
        ready.arrive_and_wait();
        saved[0] = savers[0].store.RegPrintFont(settings[0]).ok();
        other.join();

        EXPECT_TRUE(saved[0] || saved[1]) << "at most one of them fails";
        const Options after = test->options();
        ASSERT_EQ(after.size(), 4u) << testing::PrintToString(after);
        EXPECT_EQ(after[0], kRecord1);
        EXPECT_EQ(test->otherColumns().at(0), before.at(0));
        for (int record = 1; record < 4; ++record) {
            EXPECT_TRUE(eitherSaver(record, after[record]))
                << "record " << record + 1 << " holds " << testing::PrintToString(after[record]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, TwoSaversTest,
    testing::Combine(testing::Values(Engine::Sqlite, Engine::Postgres),
                     testing::Values(TwoSaversCase{"OnlyRecord1", {kRecord1}},
                                     TwoSaversCase{"FourRecords", {kRecord1, "Arial", "10", "old"}})),
    caseName<TwoSaversCase>);

} // namespace
