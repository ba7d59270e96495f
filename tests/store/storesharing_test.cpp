// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What an SQLite file meets as the other programs of an installation share
// it: their locks, in WAL mode too, a second utility saving at the same
// moment from a process of its own, and tables that an installation or a
// conversion tool may produce. What holds on every engine is in the store's
// table of cases for both.

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "store/sqliterecordset.h"
#include "storefixture.h"
#include "printers.h"
#include "samplelayout.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Options = std::vector<std::optional<QString>>;
using namespace std::chrono_literals;

const QString &kRecord1 = kOtherProgramsRecord;
const QString kRecord5 = QStringLiteral("record 5");

PrintSettings toSave()
{
    return LayoutToSave();
}

const QString kSavedText = EncodeOptionsText(toSave());

// A store with the utility's own lock timeout.
struct Store {
    explicit Store(const QString &path, int busyTimeoutMs = 1000) : store(SqliteRecords(path, busyTimeoutMs)) {}
    explicit Store(std::unique_ptr<RecordSet> records) : store(std::move(records)) {}
    SettingsStore store;
};


// ---- another program's lock -------------------------------------------------

struct ShortLockCase {
    const char *name;
    Options before;
    bool wal;
};

void PrintTo(const ShortLockCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShortLockTest : public testing::TestWithParam<ShortLockCase> {};

TEST_P(ShortLockTest, TheSaveWaitsForItAndWritesEveryRecordInItsPlace)
{
    StoreFile file(GetParam().before);
    if (GetParam().wal)
        file.exec("PRAGMA journal_mode=WAL");
    const std::vector<StoredRow> before = file.rows();
    Store store(file.path());
    PrintSettings loaded;
    ASSERT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());

    std::promise<void> locked;
    std::atomic<bool> released = false;
    std::thread other([&] {
        OtherProgram program(file.path());
        program.exec("BEGIN IMMEDIATE");
        locked.set_value();
        std::this_thread::sleep_for(200ms);
        released = true;
        program.exec("COMMIT");
    });
    locked.get_future().wait();
    const bool saved = store.store.RegPrintFont(toSave()).ok();
    const bool waited = released; // a save that ended before did not wait
    other.join();

    EXPECT_TRUE(saved);
    EXPECT_TRUE(waited);
    Options expected = {kRecord1, "Courier New", "9", kSavedText};
    for (std::size_t i = 4; i < GetParam().before.size(); ++i)
        expected.push_back(GetParam().before[i]);
    EXPECT_EQ(file.options(), expected);
    EXPECT_EQ(file.rows().at(0), before.at(0));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ShortLockTest,
    testing::Values(ShortLockCase{"OnlyRecord1Wal", {kRecord1}, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The store's own record set, with another program taking the write lock as
// soon as a given number of records has been written.
class LockAfterUpdates final : public RecordSet {
public:
    LockAfterUpdates(const QString &path, int updates)
        : m_records(path, 1000), m_path(path), m_updates(updates)
    {
    }
    void release() { m_other.reset(); }

    bool readFirst(int count, std::vector<RecordValue> &values) override
    {
        return m_records.readFirst(count, values);
    }
    std::unique_ptr<RecordSave> beginSave() override
    {
        std::unique_ptr<RecordSave> save = m_records.beginSave();
        return save ? std::make_unique<Save>(*this, std::move(save)) : nullptr;
    }
    QString lastError() const override { return m_records.lastError(); }
    StoreLocation location() const override { return m_records.location(); }

private:
    class Save final : public RecordSave {
    public:
        Save(LockAfterUpdates &owner, std::unique_ptr<RecordSave> save)
            : m_owner(owner), m_save(std::move(save))
        {
        }
        bool write(int position, const FieldValue &value) override
        {
            const bool written = m_save->write(position, value);
            if (written && --m_owner.m_updates == 0) {
                m_owner.m_other = std::make_unique<OtherProgram>(m_owner.m_path);
                m_owner.m_other->exec("BEGIN IMMEDIATE");
            }
            return written;
        }
        bool empty() const override { return m_save->empty(); }
        std::optional<bool> holds(int position) override { return m_save->holds(position); }
        bool readLocked(int position, RecordValue &value) override
        {
            return m_save->readLocked(position, value);
        }
        QString lastError() const override { return m_save->lastError(); }

    private:
        LockAfterUpdates &m_owner;
        std::unique_ptr<RecordSave> m_save;
    };

    SqliteRecordSet m_records;
    QString m_path;
    int m_updates;
    std::unique_ptr<OtherProgram> m_other;
};

struct LongLockCase {
    const char *name;
    Options before;
    bool wal;
    int lockedAfter; // records written before the lock is taken
    Options after;
    int waits; // steps that meet the lock
};

void PrintTo(const LongLockCase &c, std::ostream *os)
{
    *os << c.name;
}

class LongLockTest : public testing::TestWithParam<LongLockCase> {};

TEST_P(LongLockTest, EachLockedStepFailsAfterAboutASecondAndNothingIsMisplaced)
{
    const LongLockCase &c = GetParam();
    StoreFile file(c.before);
    if (c.wal)
        file.exec("PRAGMA journal_mode=WAL");
    const std::vector<StoredRow> before = file.rows();

    std::unique_ptr<OtherProgram> lockedFromTheStart;
    if (c.lockedAfter == 0) {
        lockedFromTheStart = std::make_unique<OtherProgram>(file.path());
        lockedFromTheStart->exec("BEGIN IMMEDIATE");
    }
    auto records = std::make_unique<LockAfterUpdates>(file.path(), c.lockedAfter);
    LockAfterUpdates &lock = *records;
    Store store(std::move(records));

    QElapsedTimer timer;
    timer.start();
    const bool saved = store.store.RegPrintFont(toSave()).ok();
    const qint64 elapsed = timer.elapsed();
    lock.release();
    lockedFromTheStart.reset();

    EXPECT_FALSE(saved);
    EXPECT_EQ(file.options(), c.after);
    EXPECT_EQ(file.rows().at(0), before.at(0));
    // Every locked step waits out the lock timeout, and none waits longer.
    EXPECT_GE(elapsed, c.waits * 950);
    EXPECT_LE(elapsed, c.waits * 1000 + 900);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, LongLockTest,
    testing::Values(
        LongLockCase{"LockedBeforeTheSave", {kRecord1, "Arial"}, false, 0, {kRecord1, "Arial"}, 1},
        // Record 3 would otherwise take the options text's place.
        LongLockCase{"LockedAfterRecord2WasAppended", {kRecord1}, false, 1, {kRecord1, "Courier New"}, 1},
        LongLockCase{"LockedAfterRecord2WasChanged",
                     {kRecord1, "Arial", "10", "old", kRecord5},
                     false,
                     1,
                     {kRecord1, "Courier New", "10", "old", kRecord5},
                     2},
        LongLockCase{"LockedAfterRecord2WasChangedWal",
                     {kRecord1, "Arial", "10", "old", kRecord5},
                     true,
                     1,
                     {kRecord1, "Courier New", "10", "old", kRecord5},
                     2}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- two utilities saving at once -------------------------------------------

// What each of two utilities saves: different values in every record.
PrintSettings saverSettings(int saver)
{
    PrintSettings s;
    s.FontName = QStringLiteral("Saver %1").arg(saver);
    s.FontSize = QString::number(10 + saver);
    s.TimeChoice = qint16(saver);
    return s;
}

// Exit codes of a saving child.
enum SaverOutcome { Saved = 0, FailedWithTheMessage = 1, WrongOutcome = 2 };

// Starts a process that loads the store as the utility does at start, waits
// until every write end of the start pipe is closed, saves, and ends without
// returning to the tests.
pid_t startSaver(const QString &path, int saver, const int (&startPipe)[2])
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    close(startPipe[1]);
    int outcome = WrongOutcome;
    {
        Store store(path);
        PrintSettings loaded;
        if (Report(store.store.LoadPrintFont(loaded, QLocale::c())).isEmpty()) {
            char byte;
            while (read(startPipe[0], &byte, 1) > 0) {
            }
            outcome = store.store.RegPrintFont(saverSettings(saver)).ok() ? Saved : FailedWithTheMessage;
        }
    }
    _exit(outcome);
}

struct ConcurrentCase {
    const char *name;
    Options before;
    bool wal;
};

void PrintTo(const ConcurrentCase &c, std::ostream *os)
{
    *os << c.name;
}

class ConcurrentSaveTest : public testing::TestWithParam<ConcurrentCase> {};

TEST_P(ConcurrentSaveTest, NeverMoreThanFourRecordsAndEachHoldsOneSavesValue)
{
    const int rounds = 25;
    const std::vector<QString> names = {saverSettings(1).FontName, saverSettings(2).FontName};
    const std::vector<QString> sizes = {saverSettings(1).FontSize, saverSettings(2).FontSize};
    const std::vector<QString> texts = {EncodeOptionsText(saverSettings(1)),
                                        EncodeOptionsText(saverSettings(2))};
    const auto oneOf = [](const std::vector<QString> &values, const std::optional<QString> &value) {
        return value && std::find(values.begin(), values.end(), *value) != values.end();
    };

    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        StoreFile file(GetParam().before);
        if (GetParam().wal)
            file.exec("PRAGMA journal_mode=WAL");
        const std::vector<StoredRow> before = file.rows();

        int startPipe[2];
        ASSERT_EQ(pipe(startPipe), 0);
        const pid_t savers[] = {startSaver(file.path(), 1, startPipe),
                                startSaver(file.path(), 2, startPipe)};
        close(startPipe[0]);
        close(startPipe[1]); // both start
        int failures = 0;
        for (const pid_t saver : savers) {
            int status = 0;
            ASSERT_EQ(waitpid(saver, &status, 0), saver);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), WrongOutcome);
            if (WEXITSTATUS(status) == FailedWithTheMessage)
                ++failures;
        }
        EXPECT_LE(failures, 1);

        const Options options = file.options();
        ASSERT_EQ(options.size(), 4u) << testing::PrintToString(options);
        EXPECT_EQ(file.rows().at(0), before.at(0));
        EXPECT_TRUE(oneOf(names, options[1])) << testing::PrintToString(options);
        EXPECT_TRUE(oneOf(sizes, options[2])) << testing::PrintToString(options);
        EXPECT_TRUE(oneOf(texts, options[3])) << testing::PrintToString(options);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ConcurrentSaveTest,
    testing::Values(ConcurrentCase{"OnlyRecord1Wal", {kRecord1}, true}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- tables an installation may have ----------------------------------------

// Makes the table anew with the same columns, Options declared as given.
QString withOptionsDeclared(const QString &declaration)
{
    return QStringLiteral("CREATE TABLE renewed (Id INTEGER PRIMARY KEY, Options %1, Owner TEXT, "
                          "Data BLOB); INSERT INTO renewed SELECT * FROM config; "
                          "DROP TABLE config; ALTER TABLE renewed RENAME TO config")
        .arg(declaration);
}

struct TableCase {
    const char *name;
    Options before;
    QString setUp;
    Options after; // after two saves
    bool saved;
};

void PrintTo(const TableCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnusualTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(UnusualTableTest, TwoSavesWriteRecords2To4OrFailWithoutTouchingAnyOther)
{
    const TableCase &c = GetParam();
    StoreFile file(c.before);
    file.exec(c.setUp);
    const std::vector<StoredRow> before = file.rows();

    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(testing::Message() << "save " << save);
        Store store(file.path());
        PrintSettings loaded;
        EXPECT_EQ(Report(store.store.LoadPrintFont(loaded, QLocale::c())), QString());
        EXPECT_EQ(store.store.RegPrintFont(toSave()).ok(), c.saved);
    }

    EXPECT_EQ(file.options(), c.after);
    const std::vector<StoredRow> after = file.rows();
    ASSERT_EQ(after.size(), c.after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == 0 || i >= 4) {
            EXPECT_EQ(after.at(i), before[i]) << "record " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnusualTableTest,
    testing::Values(
        // The column takes the rowid's name in every statement; the values
        // send the old reading of "rowid" backwards and through shared ones.
        TableCase{"ColumnNamedRowID",
                  {kRecord1, "Arial", "10", "old", kRecord5, "record 6"},
                  "ALTER TABLE config ADD COLUMN RowID INTEGER; "
                  "UPDATE config SET RowID = (7 - Id) / 2",
                  {kRecord1, "Courier New", "9", kSavedText, kRecord5, "record 6"},
                  true},
        TableCase{"ColumnsNamedRowidAndOidAppending",
                  {kRecord1},
                  "ALTER TABLE config ADD COLUMN rowid INTEGER; "
                  "ALTER TABLE config ADD COLUMN OID INTEGER; UPDATE config SET rowid = 5, OID = 5",
                  {kRecord1, "Courier New", "9", kSavedText},
                  true},
        // No rowid is left after the last record: an append would go among
        // the others, and then the second save would change record 1.
        TableCase{"LargestRowidTaken",
                  {kRecord1},
                  "UPDATE config SET Id = 9223372036854775807",
                  {kRecord1},
                  false},
        TableCase{"LargestRowidTakenByRecord2",
                  {kRecord1, "Arial"},
                  "UPDATE config SET Id = 9223372036854775807 WHERE Id = 2",
                  {kRecord1, "Courier New"},
                  false},
        // The table's own conflict clause would delete the record that holds
        // the same value.
        TableCase{"UniqueOnConflictReplaceChanging",
                  {kRecord1, "Arial", "10", "old", "9"},
                  withOptionsDeclared("TEXT UNIQUE ON CONFLICT REPLACE"),
                  {kRecord1, "Courier New", "10", kSavedText, "9"},
                  false},
        TableCase{"UniqueOnConflictReplaceAppending",
                  {"9"},
                  withOptionsDeclared("TEXT UNIQUE ON CONFLICT REPLACE"),
                  {"9", "Courier New"},
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- a file that could not be opened for writing ---------------------------

TEST(ReadOnlyFileTest, IsWrittenOnceItsPermissionsAreMended)
{
    StoreFile file({kRecord1, "Arial", "10", "old"});
    const QByteArray path = QFile::encodeName(file.path());
    if (geteuid() == 0) { // the unprivileged user must own the file to mend it
        const uid_t nobody = 65534;
        ASSERT_EQ(chown(QFile::encodeName(file.directory()).constData(), nobody, nobody), 0);
        ASSERT_EQ(chown(path.constData(), nobody, nobody), 0);
    }

    // 0: refused while read-only, saved once writable; otherwise which check failed.
    const int outcome = runUnprivileged([&] {
        if (chmod(path.constData(), 0444) != 0)
            return 1;
        Store store(file.path(), 100);
        PrintSettings loaded;
        if (!Report(store.store.LoadPrintFont(loaded, QLocale::c())).isEmpty())
            return 2;
        if (store.store.RegPrintFont(toSave()).ok())
            return 3;
        if (chmod(path.constData(), 0644) != 0)
            return 4;
        if (!store.store.RegPrintFont(toSave()).ok())
            return 5;
        return 0;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(file.options(), (Options{kRecord1, "Courier New", "9", kSavedText}));
}

} // namespace
