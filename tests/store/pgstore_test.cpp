// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// What a store on a PostgreSQL server meets that a file does not: a server
// that is down or restarts, missing databases, tables and rights, passwords,
// and texts the server cannot hold.

#include "settings/optionstext.h"
#include "store/pgrecordset.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "pgserver.h"
#include "printers.h"
#include "samplelayout.h"
#include "storefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Options = std::vector<std::optional<QString>>;
const QString &kRecord1 = kOtherProgramsRecord;
const QString kRecord5 = QStringLiteral("record 5");
const QString kNoCodeZero =
    QStringLiteral("the text holds a character of code 0, which the server cannot store");

// A store on the server, with what it loaded.
struct Store {
    explicit Store(const QString &connectionString)
        : store(std::make_unique<PgRecordSet>(connectionString, kLockWaitMs))
    {
    }
    QString load()
    {
        return store.LoadPrintFont(loaded, QLocale::c()).report();
    }
    SettingsStore store;
    PrintSettings loaded;
};

PrintSettings toSave()
{
    return LayoutToSave();
}

const QString kSavedText = EncodeOptionsText(toSave());
const Options kFourRecords = {kRecord1, "Arial", "10", "old"};
const Options kFourRecordsSaved = {kRecord1, "Courier New", "9", kSavedText};

QString locationOf(const PgServer &server, const QString &database)
{
    return QStringLiteral("server %1 port %2, database %3")
        .arg(server.socketDirectory())
        .arg(server.port())
        .arg(database);
}

// Sets an environment variable for the life of the object.
class Environment {
public:
    Environment(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~Environment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// ---- the connection string ------------------------------------------------------

TEST(ConnectionStringTest, EveryFormReachesTheSameStore)
{
    PgServer &server = TestServer();
    PgDatabase database(server, {kRecord1, "Arial", "10"});
    QTemporaryDir dir;
    const QString serviceFile = dir.filePath("pg_service.conf");
    QFile file(serviceFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[varnel]\nhost=%1\nport=%2\ndbname=%3\nuser=%4\n")
                   .arg(server.socketDirectory())
                   .arg(server.port())
                   .arg(database.name(), kWriterRole)
                   .toUtf8());
    file.close();
    const Environment services("PGSERVICEFILE", QFile::encodeName(serviceFile));

    for (const QString &connection : {database.connectionString(),
                                      server.uri(database.name(), kWriterRole),
                                      QStringLiteral("service=varnel"),
                                      QStringLiteral("  service=varnel connect_timeout=10  ")}) {
        SCOPED_TRACE(connection.toStdString());
        const std::unique_ptr<RecordSet> records = ChooseRecordSet(connection, QStringLiteral(VARNEL_TEST_MODULE_FOLDER));
        SettingsStore store(ChooseRecordSet(connection, QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        PrintSettings loaded;
        EXPECT_EQ(store.LoadPrintFont(loaded, QLocale::c()).report(), QString());
        EXPECT_EQ(loaded.FontName, "Arial");
        EXPECT_EQ(loaded.FontSize, "10");
        std::vector<RecordValue> values;
        ASSERT_TRUE(records->readFirst(kRecordsHeld, values));
        EXPECT_EQ(records->location(), locationOf(server, database.name()));
    }
}

TEST(ConnectionStringTest, APasswordInTheStringIsNeverUsedNorShown)
{
    PgServer &server = TestServer();
    PgDatabase database(server, {kRecord1, "Arial"});
    const QString secret = QStringLiteral("s3cr%33t"); // "s3cr3t" in a URI
    for (const QString &connection :
         {database.connectionString() + " password=" + secret,
          database.connectionString() + " password='" + secret + " x'",
          QStringLiteral("postgresql://%1:%2@/%3?host=%4&port=%5")
              .arg(kWriterRole, secret, database.name(), server.socketDirectory())
              .arg(server.port()),
          // Not even in the words of a string that does not parse.
          QStringLiteral("postgresql://%1:%2@[::1/%3").arg(kWriterRole, secret, database.name()),
          QStringLiteral("host=x password=%1 'unterminated").arg(secret)}) {
        SCOPED_TRACE(connection.toStdString());
        Store store(connection);
        const QString report = store.load();
        EXPECT_FALSE(report.isEmpty());
        EXPECT_FALSE(report.contains("s3cr")) << report.toStdString();
        EXPECT_EQ(store.loaded.FontName, "Courier") << "read nothing";
        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    }
    EXPECT_EQ(database.options(), (Options{kRecord1, "Arial"}));
}

TEST(ConnectionStringTest, APasswordComesFromThePasswordFileAndNeverShows)
{
    PgServer &server = TestServer();
    PgDatabase database(server, {kRecord1, "Arial"});
    database.exec(QStringLiteral("GRANT SELECT ON config TO %1").arg(kPasswordRole));
    QTemporaryDir dir;
    const QString passwords = dir.filePath("pgpass");
    const auto writePasswords = [&](const QString &password) {
        QFile file(passwords);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("*:*:*:%1:%2\n").arg(kPasswordRole, password).toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    };
    const Environment file("PGPASSFILE", QFile::encodeName(passwords));
    const QString connection = database.connectionString(kPasswordRole);

    writePasswords(kPasswordOfPasswordRole);
    Store right(connection);
    EXPECT_EQ(right.load(), QString());
    EXPECT_EQ(right.loaded.FontName, "Arial");

    const QString wrong = QStringLiteral("wrong-Pa55word");
    writePasswords(wrong);
    Store refused(connection);
    const QString report = refused.load();
    EXPECT_TRUE(report.startsWith(locationOf(server, database.name()) + ": ")) << report.toStdString();
    EXPECT_TRUE(report.contains("password authentication failed")) << report.toStdString();
    EXPECT_FALSE(report.contains(wrong));
    EXPECT_FALSE(report.contains(kPasswordOfPasswordRole));
}

TEST(ConnectionStringTest, AServerThatNeverAnswersIsGivenUpAfterAFewSeconds)
{
    // A port on this machine that takes connections and never answers.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    const int port = ntohs(address.sin_port);

    Store store(QStringLiteral("host=127.0.0.1 port=%1 dbname=events user=nobody").arg(port));
    QElapsedTimer took;
    took.start();
    const QString report = store.load();
    EXPECT_LT(took.elapsed(), 10000);
    EXPECT_TRUE(report.startsWith(QStringLiteral("server 127.0.0.1 port %1, database events: ").arg(port)))
        << report.toStdString();
    EXPECT_TRUE(report.contains("timeout")) << report.toStdString();
    close(listener);
}

// ---- a store that cannot be used ---------------------------------------------------

struct UnusableCase {
    const char *name;
    QString role;
    QString setUp; // SQL on a database whose table holds records 1 and 2
    QString database; // another database than the test's, if set
    QString reason;   // what the report says after the location
};

void PrintTo(const UnusableCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnusableTest : public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableTest, IsReportedWithServerDatabaseAndReasonAndSavesNothing)
{
    const UnusableCase &c = GetParam();
    PgServer &server = TestServer();
    PgDatabase database(server, {kRecord1, "Arial"});
    if (!c.setUp.isEmpty())
        database.exec(c.setUp);
    const QString name = c.database.isEmpty() ? database.name() : c.database;

    Store store(server.connectionString(name, c.role));
    const QString report = store.load();
    EXPECT_TRUE(report.startsWith(locationOf(server, name) + ": ")) << report.toStdString();
    EXPECT_TRUE(report.contains(c.reason)) << report.toStdString();
    EXPECT_EQ(store.loaded, PrintSettings{});
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    if (c.setUp.isEmpty()) {
        EXPECT_EQ(database.options(), (Options{kRecord1, "Arial"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnusableTest,
    testing::Values(
        UnusableCase{"NoDatabase", kWriterRole, {}, "nosuchdatabase",
                     "database \"nosuchdatabase\" does not exist"},
        UnusableCase{"NoRole", "nosuchrole", {}, {}, "role \"nosuchrole\" does not exist"},
        UnusableCase{"NoTable", kWriterRole, "DROP TABLE config", {},
                     "the database has no table \"config\""},
        UnusableCase{"NoOptionsField", kWriterRole,
                     "ALTER TABLE config RENAME COLUMN Options TO Value", {},
                     "the table \"config\" has no field \"Options\""},
        UnusableCase{"NoIdField", kWriterRole, "ALTER TABLE config RENAME COLUMN Id TO Key", {},
                     "the table \"config\" has no field \"Id\""},
        UnusableCase{"NoRightToRead", kNoRightsRole, {}, {}, "permission denied for table config"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RightsTest, ARoleThatMayOnlyReadLoadsButDoesNotSave)
{
    PgDatabase database(TestServer(), kFourRecords);
    Store store(database.connectionString(kReaderRole));
    EXPECT_EQ(store.load(), QString());
    EXPECT_EQ(store.loaded.FontName, "Arial");
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecords);
}

TEST(RightsTest, TheRightsTheReadmeListsAreEnoughToAppend)
{
    // The writer role has exactly SELECT, INSERT, UPDATE on "config" and
    // USAGE on its sequence.
    PgDatabase database(TestServer(), {kRecord1});
    Store store(database.connectionString(kWriterRole));
    EXPECT_EQ(store.load(), QString());
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

// ---- the server going away -----------------------------------------------------------

// Each of these stops the shared server for a while, and starts it again
// whatever happens.
class ServerDownTest : public testing::Test {
protected:
    void TearDown() override { TestServer().start(); }
};

TEST_F(ServerDownTest, DownAtStartTheDefaultsShowAndSaveFailsUntilItIsBack)
{
    PgServer &server = TestServer();
    PgDatabase database(server, kFourRecords);
    server.stop();
    Store store(database.connectionString());
    const QString report = store.load();
    EXPECT_TRUE(report.startsWith(locationOf(server, database.name()) + ": ")) << report.toStdString();
    EXPECT_TRUE(report.contains("No such file or directory")) << report.toStdString();
    EXPECT_EQ(store.loaded, PrintSettings{});
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());

    server.start();
    EXPECT_EQ(database.options(), kFourRecords);
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

TEST_F(ServerDownTest, RestartedBetweenLoadAndSaveTheSaveReconnects)
{
    PgServer &server = TestServer();
    for (const Options &records : {Options{kRecord1}, kFourRecords}) {
        PgDatabase database(server, records);
        Store store(database.connectionString());
        EXPECT_EQ(store.load(), QString());
        server.stop();
        server.start();
        EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
        EXPECT_EQ(database.options(), kFourRecordsSaved);
        // And again, after a save rather than a load.
        server.stop();
        server.start();
        EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    }
}

TEST_F(ServerDownTest, StoppedBetweenLoadAndSaveTheSaveFailsAndTheNextOneWorks)
{
    PgServer &server = TestServer();
    PgDatabase database(server, kFourRecords);
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    server.stop();
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    server.start();
    EXPECT_EQ(database.options(), kFourRecords);
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

// ---- locks and other programs' changes -------------------------------------------------

TEST(OtherProgramTest, ALockedTableMakesTheFirstStepWaitThenFail)
{
    PgDatabase database(TestServer(), kFourRecords);
    PgSession other(database.connectionString(QStringLiteral("postgres")));
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "after a load" : "without a load");
        Store store(database.connectionString());
        if (loadedBefore) {
            EXPECT_EQ(store.load(), QString());
        }
        other.exec(QStringLiteral("BEGIN; LOCK TABLE config IN ACCESS EXCLUSIVE MODE"));
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
        EXPECT_GE(took.elapsed(), 900);
        EXPECT_LT(took.elapsed(), 10000);
        if (!loadedBefore) {
            const QString report = store.load();
            EXPECT_TRUE(report.endsWith("another program held a lock for longer than 1000 ms"))
                << report.toStdString();
        }
        other.exec(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(database.options(), kFourRecords);
    }
}

TEST(OtherProgramTest, RecordsDeletedBetweenLoadAndSaveAreCountedAsTheyAreNow)
{
    // Records are known by their place: once record 3 is gone, the old record
    // 4 is the third, and the save appends a fourth.
    PgDatabase database(TestServer(), kFourRecords);
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    database.exec("DELETE FROM config WHERE Id = 3");
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
    EXPECT_EQ(database.exec("SELECT Id FROM config ORDER BY Id"),
              (std::vector<PgRow>{{"1"}, {"2"}, {"4"}, {"5"}}));
}

TEST(OtherProgramTest, RecordsAddedBetweenLoadAndSaveAreChangedInsteadOfAppendedTo)
{
    PgDatabase database(TestServer(), {kRecord1, "Arial"});
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    database.exec("INSERT INTO config (Options) VALUES ('12'), ('x')");
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

TEST(OtherProgramTest, AnAppendWhoseKeyWouldNotComeLastIsUndone)
{
    // Another program put record 2 at a key the sequence has not reached.
    PgDatabase database(TestServer(), {kRecord1});
    database.exec("INSERT INTO config (Id, Options) VALUES (100, 'Arial')");
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    EXPECT_EQ(store.loaded.FontName, "Arial");
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), (Options{kRecord1, "Courier New"}));
}

// ---- texts the server cannot hold --------------------------------------------------

TEST(TextTest, ACharacterOfCodeZeroFailsItsStepAndIsNeverCutShort)
{
    PgDatabase database(TestServer(), kFourRecords);
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    PrintSettings s = toSave();
    s.FontName = QStringLiteral("Mono") + QChar(0) + "Bold";
    const StepFailure noZero{StoreStep::FontName, kNoCodeZero};
    EXPECT_EQ(store.store.RegPrintFont(s).failures, std::vector<StepFailure>{noZero});
    EXPECT_EQ(database.options(), (Options{kRecord1, "Arial", "9", kSavedText}));

    // A width of 0 is a character of code 0 in the options text.
    s = toSave();
    s.FieldWidth[0] = 0;
    EXPECT_EQ(store.store.RegPrintFont(s).failures,
              std::vector<StepFailure>({{StoreStep::Layout, kNoCodeZero}}));
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

TEST(TextTest, ARecordThatCannotBeAppendedStopsTheAppends)
{
    PgDatabase database(TestServer(), {kRecord1});
    Store store(database.connectionString());
    PrintSettings s = toSave();
    s.FontName = QStringLiteral("Mono") + QChar(0);
    const StoreResult saved = store.store.RegPrintFont(s);
    ASSERT_EQ(saved.failures.size(), 3u);
    EXPECT_EQ(saved.failures[0], (StepFailure{StoreStep::FontName, kNoCodeZero}));
    EXPECT_EQ(saved.failures[1].step, StoreStep::FontSize);
    EXPECT_EQ(saved.failures[2].step, StoreStep::Layout);
    EXPECT_EQ(database.options(), (Options{kRecord1}));
}

} // namespace
