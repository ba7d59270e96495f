// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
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

// A store whose calls are quick to give up on a lock.
struct Store {
    explicit Store(const QString &path) : store(SqliteRecords(path, 100)) {}
    SettingsStore store;
};

// What loading and saving do on every engine is in the store's table of cases
// for both; here is what only an SQLite file holds or meets.

// ---- texts ------------------------------------------------------------------

const QString kCustomText = EncodeOptionsText(CustomLayout());

PrintSettings toSave()
{
    return LayoutToSave();
}

const QString kSavedText = EncodeOptionsText(toSave());

TEST(SaveRoundTripTest, TextsKeepCharactersOfCodeZero)
{
    const QString name = QString("Mono") + QChar(0) + "Bold";
    StoreFile file({kRecord1, name, "12", kCustomText + QChar(0) + "z"});
    Store store(file.path());
    PrintSettings s;
    Report(store.store.LoadPrintFont(s, QLocale::c()));
    EXPECT_EQ(s.FontName, name);
    EXPECT_EQ(s.OptionsTail.size(), 15);
    s.FieldWidth[0] = 0; // the width itself is a character of code 0
    ASSERT_TRUE(store.store.RegPrintFont(s).ok());

    PrintSettings again;
    Report(Store(file.path()).store.LoadPrintFont(again, QLocale::c()));
    s.OptionsTail = EncodeOptionsText(s);
    EXPECT_EQ(again, s);
}

// ---- record 4's tail, byte for byte --------------------------------------------

struct TailBytesCase {
    const char *name;
    QByteArray head; // what record 4 holds up to its 13th character
    QByteArray tail; // and beyond it
    bool blob;
    bool loadFails = false; // the save reads the tail under its own lock
};

void PrintTo(const TailBytesCase &c, std::ostream *os)
{
    *os << c.name;
}

const QByteArray kStoredHead = EncodeOptionsText(PrintSettings{}).toUtf8();
// Bytes that no UTF-8 text holds: a stray continuation byte, a lead byte cut
// short, an overlong slash, a surrogate, 0xff.
const QByteArray kNotUtf8 = QByteArray::fromHex("80c3" "2f" "c0af" "eda080" "ff00" "41");

class TailBytesTest : public testing::TestWithParam<TailBytesCase> {};

TEST_P(TailBytesTest, SaveWritesTheStoredTailBackAsItWasStored)
{
    const TailBytesCase &c = GetParam();
    StoreFile file({kRecord1, "Arial", "10", "placeholder", kRecord5});
    const QByteArray stored = c.head + c.tail;
    file.exec(QStringLiteral("UPDATE config SET Options = %1 WHERE Id = 4")
                  .arg(c.blob ? QStringLiteral("X'%1'").arg(QString::fromLatin1(stored.toHex()))
                              : QStringLiteral("CAST(X'%1' AS TEXT)").arg(QString::fromLatin1(stored.toHex()))));
    const std::vector<StoredRow> before = file.rows();
    ASSERT_EQ(before.at(3).at(2).bytes, stored);

    Store store(file.path());
    PrintSettings loaded;
    {
        std::optional<OtherProgram> locked;
        if (c.loadFails) {
            locked.emplace(file.path());
            locked->exec("BEGIN EXCLUSIVE");
        }
        EXPECT_EQ(store.store.LoadPrintFont(loaded, QLocale::c()).ok(), !c.loadFails);
        if (locked)
            locked->exec("ROLLBACK");
    }
    PrintSettings s = toSave();
    s.OptionsTail = loaded.OptionsTail;
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(testing::Message() << "save " << save);
        ASSERT_TRUE(store.store.RegPrintFont(s).ok());
        const std::vector<StoredRow> after = file.rows();
        ASSERT_EQ(after.size(), before.size());
        // The thirteen characters are the new choices, in UTF-8; the rest is
        // as it was stored, and so is the kind of value.
        EXPECT_EQ(after[3][2].bytes, kSavedText.toUtf8() + c.tail);
        EXPECT_EQ(after[3][2].type, before[3][2].type);
        for (std::size_t record : {0u, 4u})
            EXPECT_EQ(after[record], before[record]) << "record " << record + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, TailBytesTest,
    testing::Values(
        TailBytesCase{"TextNotUtf8", kStoredHead, kNotUtf8, false},
        TailBytesCase{"TextCutInsideACharacter", kStoredHead, "ok\xe2\x82", false},
        TailBytesCase{"Blob", kStoredHead, kNotUtf8, true},
        TailBytesCase{"BlobOfUtf8", kStoredHead, QString("日本 €").toUtf8(), true},
        // A byte that is no character counts as one among the thirteen.
        TailBytesCase{"NotUtf8AtTheSeparator", kStoredHead.left(3) + "\xff" + kStoredHead.mid(4),
                      kNotUtf8, false},
        TailBytesCase{"TextNotUtf8AfterAFailedLoad", kStoredHead, kNotUtf8, false, true},
        TailBytesCase{"BlobAfterAFailedLoad", kStoredHead, kNotUtf8, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- faults -----------------------------------------------------------------

TEST(StoreFaultTest, AMissingFileIsReportedAndNeverCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg.mdb");
    Store store(path);
    PrintSettings s = toSave();
    const StoreResult loaded = store.store.LoadPrintFont(s, QLocale::c());
    EXPECT_EQ(Report(loaded), "the file does not exist");
    EXPECT_EQ(loaded.location, FileLocation(QFileInfo(path).absoluteFilePath()));
    EXPECT_EQ(s, PrintSettings{});

    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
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
    "the file is an Access database file, which this utility cannot read or write; to bring its "
    "records over, move it aside as cfg-access.mdb and run: varnel --import-access cfg-access.mdb");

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
        const StoreResult loaded = store.store.LoadPrintFont(s, QLocale::c());
        EXPECT_EQ(Report(loaded), c.reason);
        EXPECT_EQ(loaded.location, FileLocation(QFileInfo(file.path()).absoluteFilePath()));
        EXPECT_EQ(s, PrintSettings{});
        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());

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
        if (!Report(store.store.LoadPrintFont(s, QLocale::c())).isEmpty() || s.FontName != "Arial")
            return 1;
        if (store.store.RegPrintFont(toSave()).ok())
            return 2;
        return 0;
    });
    chmod(QFile::encodeName(file.directory()).constData(), 0700);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(file.rows(), before);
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
        Report(store.store.LoadPrintFont(loaded, QLocale::c()));
        {
            OtherProgram other(file.path());
            other.exec(lock);
            EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
            other.exec("ROLLBACK");
        }
        EXPECT_EQ(file.rows(), before);

        // Once the other program lets go, the same store saves again.
        EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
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
        SCOPED_TRACE(testing::PrintToString(records));
        PrintSettings s;
        EXPECT_EQ(Report(store.store.LoadPrintFont(s, QLocale::c())), QString());
        // Without its own wait, the other program's exclusive lock fails at
        // once while the store holds any lock on the file.
        EXPECT_NO_THROW(other.exec("BEGIN EXCLUSIVE; COMMIT")) << "after loading";
        EXPECT_TRUE(store.store.RegPrintFont(s).ok());
        EXPECT_NO_THROW(other.exec("BEGIN EXCLUSIVE; COMMIT")) << "after saving";
    }
}

} // namespace
