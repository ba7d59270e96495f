// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// varnel --import-access run as an administrator runs it, on real Access
// files, into a new cfg.mdb and into a table on the tests' own server. What
// it imports is held against what Debian's mdb-export prints for the same
// table.

#include "pgserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Each test runs the program as a child process in a fresh temporary folder, through import() with
// the environment from environment(), and judges the exit status, the output and the files it
// leaves. The expected records come from exported(), which parses mdb-export's output into Record
// values. The imported records are read back with sqliteRecords() or serverRecords() and compared
// as whole vectors, in order. contents() and folderContents() check that sources stay byte for
// byte the same and that no stray file is left. ImportTable and ImportIntoServer run once for each
// TableCase in kTables; the other tests build their own stores and damaged files.
const QString kFixtures = QStringLiteral(VARNEL_TEST_ACCESS_FIXTURES);
const QString kProgram = QStringLiteral(VARNEL_TEST_PROGRAM);

// One imported row. An unset text stands for a null field and is kept apart from an empty string;
// the defaulted == lets EXPECT_EQ compare whole vectors of records.
struct Record {
    qint64 key = 0;
    std::optional<QString> text;
    bool operator==(const Record &) const = default;
};

// gtest calls this to print records in failure messages: a null prints as NULL and a text in
// quotes, so an empty string shows as "" and cannot be taken for a null.
void PrintTo(const Record &record, std::ostream *out)
{
    *out << record.key << ": "
         << (record.text ? '"' + record.text->toStdString() + '"' : std::string("NULL"));
}

// crashed is kept apart from status because the exit code of a process that crashed or was killed
// says nothing; status stays -1 until a run fills it.
struct Outcome {
    int status = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// Starts from the runner's environment but drops any store setting, so the program uses its
// default store unless `store` names one. It also drops both display variables, so the program
// runs without a display. The locale is fixed and LANGUAGE removed, so the messages compared
// below, including the system's "No such file or directory", do not depend on the runner's
// language.
QProcessEnvironment environment(const QString &store)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("VARNEL_STORE"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    // An empty `store` leaves the variable unset rather than set to an empty value.
    if (!store.isEmpty())
        environment.insert(QStringLiteral("VARNEL_STORE"), store);
    return environment;
}

// The program, without a display, in the folder.
Outcome import(const QString &folder, const QStringList &arguments, const QString &store = {})
{
    // Started in `folder`, so a default store would be made there; the wait is up to two minutes.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment(store));
    process.start(kProgram, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Builds the full command line for one import: the Access file, then the table, the key field and
// the text field.
QStringList importArguments(const QString &file, const QString &table, const QString &key,
                            const QString &text)
{
    return {QStringLiteral("--import-access"), file, QStringLiteral("--table"), table,
            QStringLiteral("--key"),           key,  QStringLiteral("--text"),  text};
}

// mdb-export's CSV with control characters for its separators: a field in
// quotes is text (a quote inside doubled), an empty one without is null.
std::vector<Record> exported(const QString &file, const QString &table, const QString &key,
                             const QString &text)
{
    // The field separator \x1f and the row separator \x1e cannot occur in the fixtures' texts.
    // Because of that, only quotes need unescaping and a comma or line break inside a text needs
    // nothing special.
    QProcess process;
    process.start(QStringLiteral("mdb-export"),
                  {QStringLiteral("-d"), QStringLiteral("\x1f"), QStringLiteral("-R"), QStringLiteral("\x1e"),
                   QStringLiteral("-b"), QStringLiteral("strip"), file, table});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString csv = QString::fromUtf8(process.readAllStandardOutput());
    // A small state machine: `quoted` tells whether a quoted field is open, and `field` stays
    // unset until a character arrives. For 1\x1f"a""b"\x1e2\x1f\x1e the rows come out as [1, a"b]
    // and [2, null]. The doubled quote becomes one quote, and the empty unquoted field before the
    // last \x1e stays null. rows starts with one empty row to take the first fields.
    std::vector<std::vector<std::optional<QString>>> rows(1);
    std::optional<QString> field;
    bool quoted = false;
    std::vector<std::optional<QString>> row;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < csv.size() && csv.at(i + 1) == u'"') {
                field->append(c);
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field->append(c);
            }
        } else if (c == u'"') {
            quoted = true;
            // value_or turns an unset field into an empty string as a quote opens, so "" yields an
            // empty text, not a null.
            field = field.value_or(QString());
        } else if (c == u'\x1f' || c == u'\x1e') {
            // Either separator ends the current field, and reset() makes the next field null until
            // something is read. A row separator then opens a new row.
            rows.back().push_back(field);
            field.reset();
            if (c == u'\x1e')
                rows.emplace_back();
        } else {
            // Characters outside quotes, such as the numeric keys, build the field too.
            field = field.value_or(QString()) + c;
        }
    }
    // The output ends with a row separator, which opens one empty row past the last record.
    rows.pop_back(); // after the last row's separator
    // The first row holds the column names; the column positions are looked up by name, so the
    // field order mdb-export prints does not matter.
    const std::vector<std::optional<QString>> header = rows.front();
    const auto column = [&](const QString &name) {
        const auto found = std::find(header.begin(), header.end(), std::optional(name));
        EXPECT_NE(found, header.end()) << name.toStdString();
        return std::size_t(found - header.begin());
    };
    const std::size_t keyColumn = column(key);
    const std::size_t textColumn = column(text);
    std::vector<Record> records;
    // Rows after the header become records; the key text is parsed as an integer, and the text
    // column's value is copied unchanged, null included.
    for (std::size_t i = 1; i < rows.size(); ++i)
        records.push_back({rows[i].at(keyColumn)->toLongLong(), rows[i].at(textColumn)});
    return records;
}

// Opens the store read-only and returns its config rows in rowid order, which is the order of
// insertion, so the comparison also checks the order of the records. A store that cannot be opened
// yields no records.
std::vector<Record> sqliteRecords(const QString &path)
{
    sqlite3 *database = nullptr;
    std::vector<Record> records;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT Id, Options FROM config ORDER BY rowid", -1, &statement,
                           nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            Record record{sqlite3_column_int64(statement, 0), std::nullopt};
            // A NULL column stays an unset text; any other value is built from its byte count
            // rather than from a terminator.
            if (sqlite3_column_type(statement, 1) != SQLITE_NULL)
                record.text
                    = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)),
                                        sqlite3_column_bytes(statement, 1));
            records.push_back(record);
        }
        // Finalizing a null statement and closing a null handle are no-ops in SQLite, so these run
        // whether or not the open and prepare succeeded.
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return records;
}

// Reads the server's config table ordered by Id. A field that tests false is taken as a null, and
// any other field is decoded as UTF-8.
std::vector<Record> serverRecords(const PgDatabase &database)
{
    std::vector<Record> records;
    for (const PgRow &row : database.exec(QStringLiteral("SELECT Id, Options FROM config ORDER BY Id")))
        records.push_back(
            {row.at(0)->toLongLong(), row.at(1) ? std::optional(QString::fromUtf8(*row[1])) : std::nullopt});
    return records;
}

// An unreadable or missing file reads as empty, which the tests compare against the bytes taken
// before a run.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot is
// still seen. The list is sorted by name, so it can be compared with a fixed list.
QStringList folderContents(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// One table to import. name becomes the test's name; version is the text the summary line must
// give for the file; mustHold guards against both readers agreeing on a text they decode the same
// wrong way.
struct TableCase {
    const char *name;
    const char *file;
    const char *table;
    const char *key;
    const char *text;
    const char *version;
    const char *mustHold; // a text that some record holds, as both readers decode it
};

void PrintTo(const TableCase &table, std::ostream *out)
{
    *out << table.name;
}

// The names are used as gtest test names, which accept only letters, digits and underscores; hence
// "UmsaetzeAddress" for the table "Umsätze".
const TableCase kTables[] = {
    {"DateTestMemo", "DateTestDatabase.mdb", "DateTest", "IDCol", "LongTextCol", "Jet 4", "New line"},
    {"DateTestText", "DateTestDatabase.mdb", "DateTest", "IDCol", "ShortTextCol", "Jet 4", "Year 1999"},
    {"Categories", "nwind.mdb", "Categories", "CategoryID", "Description", "Jet 3", "Cheeses"},
    {"Employees", "nwind.mdb", "Employees", "EmployeeID", "Notes", "Jet 3", "fluent in French and Italian"},
    // A table named outside ASCII, accents, and keys that do not rise in
    // the table's own order; ShipRegion holds nulls.
    {"UmsaetzeAddress", "nwind.mdb", "Umsätze", "OrderID", "ShipAddress", "Jet 3",
     "Carrera 52 con Ave. Bolívar #65-98 Llano Largo"},
    {"UmsaetzeRegion", "nwind.mdb", "Umsätze", "OrderID", "ShipRegion", "Jet 3", "Québec"},
};

class ImportTable : public testing::TestWithParam<TableCase> { };

// Reads the expected records first and requires some, then saves the source's bytes. With no store
// given, the import writes cfg.mdb into the temporary folder. The summary line must report the
// record count, table, file, version and store path; the records must match in order; and the
// folder must end up holding only cfg.mdb.
TEST_P(ImportTable, EveryRecordInANewFileAsMdbExportPrintsIt)
{
    const TableCase &table = GetParam();
    const QString file = QDir(kFixtures).filePath(QString::fromUtf8(table.file));
    const std::vector<Record> expected = exported(
        file, QString::fromUtf8(table.table), QString::fromUtf8(table.key), QString::fromUtf8(table.text));
    ASSERT_FALSE(expected.empty());
    const QByteArray source = contents(file);

    QTemporaryDir folder;
    const Outcome run
        = import(folder.path(), importArguments(file, QString::fromUtf8(table.table),
                                                QString::fromUtf8(table.key), QString::fromUtf8(table.text)));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("%1 records imported from table %2 of %3 (%4). Settings store: %5")
                             .arg(expected.size())
                             .arg(QString::fromUtf8(table.table), file, QString::fromUtf8(table.version),
                                  QDir(folder.path()).filePath(QStringLiteral("cfg.mdb")))))
        << run.out.toStdString();
    const std::vector<Record> imported
        = sqliteRecords(QDir(folder.path()).filePath(QStringLiteral("cfg.mdb")));
    EXPECT_EQ(imported, expected);
    // Equal vectors alone would pass if both readers dropped accents or line breaks alike; a known
    // text must be found whole.
    EXPECT_TRUE(std::any_of(imported.begin(), imported.end(), [&](const Record &record) {
        return record.text && record.text->contains(QString::fromUtf8(table.mustHold));
    }));
    EXPECT_EQ(folderContents(folder.path()),
              QStringList{QStringLiteral("cfg.mdb")}); // no temporary file left
    // The import must only read its source file.
    EXPECT_EQ(contents(file), source);
}

// The fourth argument names each instance after its case instead of a running number.
INSTANTIATE_TEST_SUITE_P(RealAccessFiles, ImportTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase> &info) { return info.param.name; });

// NULL is NULL: the nulls of a column are nulls in the store, and only those.
TEST(ImportNulls, StayNull)
{
    // Umsätze.ShipRegion holds many nulls. More than 100 nulls and not one empty text show that
    // nulls are not turned into empty strings, nor the other way round.
    QTemporaryDir folder;
    const QString file = QDir(kFixtures).filePath(QStringLiteral("nwind.mdb"));
    ASSERT_EQ(import(folder.path(), importArguments(file, QStringLiteral("Umsätze"),
                                                    QStringLiteral("OrderID"), QStringLiteral("ShipRegion")))
                  .status,
              0);
    const std::vector<Record> imported
        = sqliteRecords(QDir(folder.path()).filePath(QStringLiteral("cfg.mdb")));
    const auto nulls
        = std::count_if(imported.begin(), imported.end(), [](const Record &r) { return !r.text; });
    const auto empty = std::count_if(imported.begin(), imported.end(),
                                     [](const Record &r) { return r.text && r.text->isEmpty(); });
    EXPECT_GT(nulls, 100);
    EXPECT_EQ(empty, 0);
}

class ImportIntoServer : public testing::TestWithParam<TableCase> { };

// The import goes to a fresh server database through the connection string passed as the store.
// The output must name that database, and nothing may be written into the working folder.
TEST_P(ImportIntoServer, EveryRecordInOneTransactionAndTheSequenceAfterThem)
{
    const TableCase &table = GetParam();
    const QString file = QDir(kFixtures).filePath(QString::fromUtf8(table.file));
    const std::vector<Record> expected = exported(
        file, QString::fromUtf8(table.table), QString::fromUtf8(table.key), QString::fromUtf8(table.text));
    PgDatabase database(TestServer(), {});
    QTemporaryDir folder;
    const Outcome run = import(folder.path(),
                               importArguments(file, QString::fromUtf8(table.table),
                                               QString::fromUtf8(table.key), QString::fromUtf8(table.text)),
                               database.connectionString(QStringLiteral("postgres")));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("). Settings store: database %1 on server ").arg(database.name()))
                && run.out.contains(database.name()))
        << run.out.toStdString();
    EXPECT_EQ(serverRecords(database), expected);
    EXPECT_TRUE(folderContents(folder.path()).isEmpty());
    // The utility's next append comes after the imported records.
    PgSession writer(database.connectionString(kWriterRole));
    const std::vector<PgRow> appended
        = writer.exec(QStringLiteral("INSERT INTO config (Options) VALUES ('new') RETURNING Id"));
    EXPECT_GT(appended.at(0).at(0)->toLongLong(), expected.back().key);
}

// Only three cases run here. The two Umsätze cases have keys that do not rise in table order, and
// the test above takes expected.back() as the highest key.
INSTANTIATE_TEST_SUITE_P(RealAccessFiles, ImportIntoServer,
                         testing::Values(kTables[0], kTables[2], kTables[3]),
                         [](const testing::TestParamInfo<TableCase> &info) { return info.param.name; });

// The store that the utility already uses is never written into once it
// holds a record: nothing changes, byte for byte.
TEST(ImportRefused, StoreWithRecords)
{
    // A store with one record is built directly with SQLite, and its bytes are saved before the
    // import runs.
    QTemporaryDir folder;
    const QString store = QDir(folder.path()).filePath(QStringLiteral("cfg.mdb"));
    sqlite3 *database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &database), SQLITE_OK);
    sqlite3_exec(database,
                 "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT);"
                 "INSERT INTO config (Options) VALUES ('belongs to the printing program');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    const QByteArray before = contents(store);
    const QString file = QDir(kFixtures).filePath(QStringLiteral("nwind.mdb"));
    const QStringList arguments = importArguments(
        file, QStringLiteral("Categories"), QStringLiteral("CategoryID"), QStringLiteral("Description"));
    const Outcome run = import(folder.path(), arguments);
    EXPECT_EQ(run.status, 1);
    // The whole message is compared, including the store's path and the one line break at its end.
    EXPECT_EQ(run.err,
              QStringLiteral("varnel: nothing was imported: the store already holds records, and "
                             "the import writes into an empty store only (Settings store: %1)\n")
                  .arg(store));
    EXPECT_EQ(contents(store), before);
    EXPECT_EQ(folderContents(folder.path()), QStringList{QStringLiteral("cfg.mdb")});

    // The same refusal on the server: a database seeded with one row must hold exactly the same
    // rows after the run.
    PgDatabase server(TestServer(), {QStringLiteral("belongs to the printing program"), std::nullopt});
    const std::vector<PgRow> rows = server.rows();
    const Outcome onServer
        = import(folder.path(), arguments, server.connectionString(QStringLiteral("postgres")));
    EXPECT_EQ(onServer.status, 1);
    EXPECT_TRUE(onServer.err.contains(QStringLiteral("the store already holds records")))
        << onServer.err.toStdString();
    EXPECT_EQ(server.rows(), rows);
}

// An empty store takes the records, in one transaction; one the user may
// not write into, or one whose order cannot be the table's, takes none.
TEST(ImportIntoExistingStore, EmptyOnlyAndWritableOnly)
{
    // A store with an empty config table is built first. The Umsätze import with ShipCity is
    // refused because its keys do not rise in table order, and the store is left with no records.
    QTemporaryDir folder;
    const QString store = QDir(folder.path()).filePath(QStringLiteral("cfg.mdb"));
    sqlite3 *database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &database), SQLITE_OK);
    sqlite3_exec(database, "CREATE TABLE config (Id INTEGER PRIMARY KEY, Options TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(database);
    const QString file = QDir(kFixtures).filePath(QStringLiteral("nwind.mdb"));
    const Outcome unordered
        = import(folder.path(), importArguments(file, QStringLiteral("Umsätze"), QStringLiteral("OrderID"),
                                                QStringLiteral("ShipCity")));
    EXPECT_EQ(unordered.status, 1);
    EXPECT_TRUE(unordered.err.contains(QStringLiteral("the keys do not rise")))
        << unordered.err.toStdString();
    EXPECT_TRUE(sqliteRecords(store).empty());

    // The same empty store then takes the Categories records, exactly as mdb-export prints them.
    const Outcome run
        = import(folder.path(), importArguments(file, QStringLiteral("Categories"),
                                                QStringLiteral("CategoryID"), QStringLiteral("Description")));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(sqliteRecords(store), exported(file, QStringLiteral("Categories"), QStringLiteral("CategoryID"),
                                             QStringLiteral("Description")));

    // With the reader role the server refuses the writes; the error must say so and the database
    // stay empty.
    PgDatabase server(TestServer(), {});
    const Outcome reader
        = import(folder.path(),
                 importArguments(file, QStringLiteral("Categories"), QStringLiteral("CategoryID"),
                                 QStringLiteral("Description")),
                 server.connectionString(kReaderRole));
    EXPECT_EQ(reader.status, 1);
    EXPECT_TRUE(reader.err.contains(QStringLiteral("permission denied"))) << reader.err.toStdString();
    EXPECT_TRUE(server.rows().empty());
}

// Files that are not whole Jet databases: no crash, one line that says
// why, and nothing made in the folder.
TEST(ImportRefused, FilesThatAreNotWholeJetDatabases)
{
    // Each case writes a damaged copy into its own folder and imports from it into another empty
    // folder. The random bytes come from a fixed seed, so every run tests the same file.
    QTemporaryDir sources;
    const QByteArray whole = contents(QDir(kFixtures).filePath(QStringLiteral("nwind.mdb")));
    const QByteArray jet4 = contents(QDir(kFixtures).filePath(QStringLiteral("DateTestDatabase.mdb")));
    QByteArray random(64 * 1024, '\0');
    QRandomGenerator generator(31);
    // fillRange counts 32-bit words, so the 64 KiB buffer takes a quarter of its size in words.
    generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    const struct {
        const char *name;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"half.mdb", whole.left(whole.size() / 2 + 1000), "the file is truncated"},
        {"pages.mdb", whole.left(whole.size() / 2), "the file is damaged"},
        {"jet4-quarter.mdb", jet4.left(jet4.size() / 4), "the file is truncated"},
        // Cut at a page boundary, so that only what is missing tells.
        {"catalogue.mdb", whole.left(100 * 2048), "its catalogue lists 106 objects, 67 could be read"},
        {"jet4-catalogue.mdb", jet4.left(16 * 4096), "its catalogue lists 25 objects, 0 could be read"},
        {"head.mdb", whole.left(100), "the file is truncated"},
        {"random.mdb", random, "it is not an Access (Jet) database file"},
        {"empty.mdb", QByteArray(), "it is not an Access (Jet) database file"},
    };
    // Every case must end with status 1, no crash, exactly one stderr line naming the file and the
    // case's reason, and an empty folder.
    for (const auto &source : cases) {
        const QString path = QDir(sources.path()).filePath(QString::fromUtf8(source.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source.bytes);
        file.close();
        QTemporaryDir folder;
        const Outcome run = import(folder.path(),
                                   importArguments(path, QStringLiteral("Umsätze"), QStringLiteral("OrderID"),
                                                   QStringLiteral("ShipAddress")));
        SCOPED_TRACE(source.name);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("varnel: %1 cannot be imported: ").arg(path)))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(source.reason))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(folderContents(folder.path()).isEmpty());
    }
}

// Each case must end with status 1, a message that gives its reason, and no file made in the
// folder.
TEST(ImportRefused, MissingTablesAndFieldsAndFieldsOfAnotherKind)
{
    const QString file = QDir(kFixtures).filePath(QStringLiteral("nwind.mdb"));
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{QStringLiteral("--import-access"), file}, QStringLiteral("it has no table config")},
        {importArguments(file, QStringLiteral("Kategorien"), QStringLiteral("CategoryID"),
                         QStringLiteral("Description")),
         QStringLiteral("it has no table Kategorien")},
        {importArguments(file, QStringLiteral("Categories"), QStringLiteral("Id"),
                         QStringLiteral("Description")),
         QStringLiteral("its table Categories has no field Id")},
        {importArguments(file, QStringLiteral("Categories"), QStringLiteral("CategoryID"),
                         QStringLiteral("Options")),
         QStringLiteral("its table Categories has no field Options")},
        {importArguments(file, QStringLiteral("Customers"), QStringLiteral("CustomerID"),
                         QStringLiteral("Address")),
         QStringLiteral("the key field CustomerID of table Customers is not an integer field")},
        {importArguments(file, QStringLiteral("Orders"), QStringLiteral("OrderID"),
                         QStringLiteral("Freight")),
         QStringLiteral("the field Freight of table Orders is not a text or memo field")},
        {importArguments(QDir(kFixtures).filePath(QStringLiteral("missing.mdb")),
                         QStringLiteral("Categories"), QStringLiteral("CategoryID"),
                         QStringLiteral("Description")),
         QStringLiteral("No such file or directory")},
    };
    // A new folder for each case, so a file left by one case cannot hide behind another.
    for (const auto &refused : cases) {
        QTemporaryDir folder;
        const Outcome run = import(folder.path(), refused.arguments);
        SCOPED_TRACE(refused.reason.toStdString());
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("varnel: ")) && run.err.contains(refused.reason))
            << run.err.toStdString();
        EXPECT_TRUE(folderContents(folder.path()).isEmpty());
    }
}

// The command line without a display: --help documents the import, and a
// command line the import does not understand ends with status 2.
TEST(ImportCommandLine, HelpAndMistakes)
{
    // --help must exit with 0 and list all four options with their arguments.
    QTemporaryDir folder;
    const Outcome help = import(folder.path(), {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char *option : {"--import-access <file>", "--table <name>", "--key <field>", "--text <field>"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << help.out.toStdString();
    const QString file = QDir(kFixtures).filePath(QStringLiteral("nwind.mdb"));
    // A missing file argument, a second file and a misspelt option are usage errors: status 2 and
    // a message starting "varnel: ".
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--import-access")},
          QStringList{QStringLiteral("--import-access"), file, file},
          QStringList{QStringLiteral("--import-access"), file, QStringLiteral("--tabel"),
                      QStringLiteral("Categories")}}) {
        const Outcome run = import(folder.path(), arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("varnel: "))) << run.err.toStdString();
    }
    EXPECT_TRUE(folderContents(folder.path()).isEmpty());
}

// An import stopped at any moment leaves no cfg.mdb or a whole one, never
// part of one. The stops sweep the import's run until some fall while the
// records are written, which the temporary file they leave shows, and one
// run completes.
TEST(ImportStopped, LeavesNoStoreOrAWholeOne)
{
    // Each run kills the import after delayMs × 500 µs, so delayMs 4 stops it after 2000 µs. A
    // killed run raises the delay by one step. A run that ends normally, because it finished
    // before the kill, counts as completed and resets the delay to 0. The loop stops after 3000
    // runs, or once there is a completed run and three stops during writing.
    const QString file = QDir(kFixtures).filePath(QStringLiteral("nwind.mdb"));
    const QStringList arguments = importArguments(file, QStringLiteral("Umsätze"), QStringLiteral("OrderID"),
                                                  QStringLiteral("ShipAddress"));
    const std::vector<Record> expected
        = exported(file, QStringLiteral("Umsätze"), QStringLiteral("OrderID"), QStringLiteral("ShipAddress"));
    int stoppedWhileWriting = 0;
    int completed = 0;
    for (int run = 0, delayMs = 0; run < 3000 && (completed == 0 || stoppedWhileWriting < 3); ++run) {
        QTemporaryDir folder;
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.setProcessEnvironment(environment({}));
        process.start(kProgram, arguments);
        ASSERT_TRUE(process.waitForStarted());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMs * 500));
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        const QString store = QDir(folder.path()).filePath(QStringLiteral("cfg.mdb"));
        // Any cfg.mdb that exists, even after a kill, must hold every expected record.
        if (QFile::exists(store)) {
            ASSERT_EQ(sqliteRecords(store), expected) << "stopped after " << delayMs * 500 << " us";
        }
        if (process.exitStatus() == QProcess::NormalExit) {
            ++completed;
            delayMs = 0;
            continue;
        }
        // A killed run may leave at most one entry; a file named like .cfg.mdb.import- shows the
        // kill fell while the records were being written.
        const QStringList left = folderContents(folder.path());
        ASSERT_LE(left.size(), 1);
        if (!left.isEmpty() && left.front().startsWith(QLatin1String(".cfg.mdb.import-")))
            ++stoppedWhileWriting;
        ++delayMs;
    }
    // Fails if 3000 runs never completed an import or never stopped one during writing.
    EXPECT_GT(completed, 0);
    EXPECT_GE(stoppedWhileWriting, 3);
}

} // namespace
