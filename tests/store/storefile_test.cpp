// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What stands at cfg.mdb before SQLite opens it, and a store that this user
// can read but not write: each named at start with the words to mend it.

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "printers.h"
#include "samplelayout.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Options = std::vector<std::optional<QString>>;

const QString &kRecord1 = kOtherProgramsRecord;

TEST(StoreFileTest, WhatIsNoDatabaseFileIsNamedAndNeverOpened)
{
    const struct {
        const char *name;
        std::function<bool(const QString &)> make;
        QString reason;
    } cases[] = {
        {"folder", [](const QString &path) { return QDir().mkdir(path); },
         "cfg.mdb is a folder, not a database file"},
        // SQLite would wait on a FIFO for another program to write into it.
        {"FIFO", [](const QString &path) { return mkfifo(QFile::encodeName(path).constData(), 0666) == 0; },
         "cfg.mdb is not a regular file"},
        {"device", [](const QString &path) { return QFile::link(QStringLiteral("/dev/null"), path); },
         "cfg.mdb is not a regular file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("cfg.mdb");
        ASSERT_TRUE(c.make(path));
        SettingsStore store(SqliteRecords(path, 100));
        PrintSettings loaded = LayoutToSave();
        const StoreResult result = store.LoadPrintFont(loaded, QLocale::c());
        EXPECT_EQ(Report(result), c.reason);
        EXPECT_EQ(result.location, FileLocation(QFileInfo(path).absoluteFilePath()));
        EXPECT_EQ(loaded, PrintSettings{});
        const StoreResult saved = store.RegPrintFont(LayoutToSave());
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.failures.front().reason, c.reason);
        // Nothing was made beside it, and it is what it was.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                  QStringList{"cfg.mdb"});
    }
    struct stat status {};
    QTemporaryDir dir;
    const QString fifo = dir.filePath("cfg.mdb");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    SettingsStore(SqliteRecords(fifo, 100)).RegPrintFont(LayoutToSave()).ok();
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(StoreFileTest, AStoreThisUserMayReadButNotWriteIsNamedAtStartAndSaveFailsWithIt)
{
    const QString noFile = QStringLiteral("the file cannot be written by this user");
    const auto noFolder = [](const StoreFile &file) {
        return QStringLiteral("the folder %1, where SQLite writes its journal, cannot be written by this user")
            .arg(QFileInfo(file.path()).absolutePath());
    };
    const struct {
        const char *name;
        mode_t fileMode, folderMode;
        bool fileProblem, folderProblem;
    } cases[] = {
        {"both writable", 0666, 0777, false, false},
        {"file", 0444, 0777, true, false},
        {"folder", 0666, 0555, false, true},
        {"both", 0444, 0555, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFile file({kRecord1, "Arial", "10", "old"});
        const std::vector<StoredRow> before = file.rows();
        QStringList problems;
        if (c.fileProblem)
            problems << noFile;
        if (c.folderProblem)
            problems << noFolder(file);
        const QString problem = problems.join("; ");
        ASSERT_EQ(chmod(QFile::encodeName(file.path()).constData(), c.fileMode), 0);
        ASSERT_EQ(chmod(QFile::encodeName(file.directory()).constData(), c.folderMode), 0);

        // Run as a user who owns neither (root may write anything): 0 when the
        // load read the settings, named the problem, and the save went as it says.
        const int outcome = runUnprivileged([&] {
            SettingsStore store(SqliteRecords(file.path(), 100));
            PrintSettings loaded;
            const StoreResult result = store.LoadPrintFont(loaded, QLocale::c());
            if (!result.ok() || loaded.FontName != "Arial")
                return 1;
            if (result.writeProblem != problem)
                return 2;
            const StoreResult saved = store.RegPrintFont(LayoutToSave());
            if (saved.ok() != problem.isEmpty())
                return 3;
            if (!saved.ok() && saved.failures.front().reason != problem)
                return 4;
            return 0;
        });
        chmod(QFile::encodeName(file.directory()).constData(), 0700);
        EXPECT_EQ(outcome, 0);
        if (!problem.isEmpty()) {
            EXPECT_EQ(file.rows(), before);
        } else {
            EXPECT_EQ(file.options(), (Options{kRecord1, "Courier New", "9", EncodeOptionsText(LayoutToSave())}));
        }
    }
}

// In WAL mode SQLite reads through a shared-memory file beside the store,
// which a user who may not write the folder cannot make: the store is read
// all the same while nothing is left in its -wal, and otherwise the report
// names that cause. The files are copied into a folder of their own while
// another program holds them, as a program that ended without its
// checkpoint leaves them.
TEST(StoreFileTest, AStoreInWalModeIsReadByAUserWhoMayOnlyReadIt)
{
    const struct {
        const char *name;
        bool otherProgramOpen; // its -shm and -wal exist
        bool changesInWal;     // a -wal with a change and no -shm
        QString reason;        // empty: the stored settings load
    } cases[] = {
        {"no program has it open", false, false, {}},
        {"another program has it open", true, false, {}},
        {"a -wal left with changes", false, true,
         "the store is in WAL mode and this user cannot create its shared-memory file in the folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFile file({kRecord1, "Arial", "10", EncodeOptionsText(CustomLayout())});
        file.exec("PRAGMA journal_mode=WAL");
        const PrintSettings stored = StoredSettings(file);
        ASSERT_EQ(stored.FontName, "Arial");
        std::optional<OtherProgram> other;
        if (c.otherProgramOpen || c.changesInWal) {
            other.emplace(file.path());
            other->exec("SELECT count(*) FROM config"); // its first read makes the -shm
        }
        QTemporaryDir copy;
        QString path = file.path();
        if (c.changesInWal) {
            other->exec("PRAGMA wal_autocheckpoint=0; UPDATE config SET Options = 'Times' WHERE Id = 2");
            path = copy.filePath("cfg.mdb");
            for (const char *suffix : {"", "-wal"})
                ASSERT_TRUE(QFile::copy(file.path() + suffix, path + suffix));
            other.reset();
        }
        const QString folder = QFileInfo(path).absolutePath();
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            ASSERT_EQ(chmod(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0644), 0);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        EXPECT_EQ(QFileInfo::exists(path + "-shm"), c.otherProgramOpen);

        // 0 when the load went as the case says, twice from one store, as
        // Retry does.
        const int outcome = runUnprivileged([&] {
            SettingsStore store(SqliteRecords(path, 100));
            for (int load = 0; load < 2; ++load) {
                PrintSettings loaded;
                const StoreResult result = store.LoadPrintFont(loaded, QLocale::c());
                if (c.reason.isEmpty() && (!result.ok() || loaded != stored))
                    return 1;
                if (!c.reason.isEmpty()
                    && (result.failures.empty() || result.failures.front().reason != c.reason))
                    return 2;
                if (!c.reason.isEmpty() && loaded != PrintSettings{})
                    return 3;
            }
            return 0;
        });
        chmod(QFile::encodeName(folder).constData(), 0700);
        EXPECT_EQ(outcome, 0);
        // Nothing was made beside the store.
        EXPECT_EQ(QFileInfo::exists(path + "-shm"), c.otherProgramOpen);
    }
}

} // namespace
