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

#include <csignal>
#include <functional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Options = std::vector<std::optional<QString>>;
// Record 1 is the one every test expects a save to leave as it was; this is a reference, so it
// holds whatever text the fixture gives that record.
const QString &kRecord1 = kOtherProgramsRecord;
// A fifth record beyond the four a save touches, which the stopped-process test expects to survive
// every save unchanged.
const QString kRecord5 = QStringLiteral("record 5");
// The exact reason a step failure carries when its text holds a code-0 character; tests compare it
// whole, so any change to the store's wording must be made here too.
const QString kNoCodeZero =
    QStringLiteral("the text holds a character of code 0, which the server cannot store");

// A store on the server, with what it loaded.
struct Store {
    // Each Store builds its own SettingsStore over a new PgRecordSet, with kLockWaitMs as the wait
    // the lock test times against.
    explicit Store(const QString &connectionString)
        : store(std::make_unique<PgRecordSet>(connectionString, kLockWaitMs))
    {
    }
    // What went wrong; where, in `location`.
    QString load()
    {
        // Loads with the C locale and keeps the location even when the load fails, so tests can
        // check that a failure names the server and database it met.
        const StoreResult result = store.LoadPrintFont(loaded, QLocale::c());
        // The Report text is empty when nothing went wrong, which is why tests compare it with an
        // empty QString.
        location = result.location;
        return Report(result);
    }
    SettingsStore store;
    // Filled by load; after a failed load it keeps the defaults of a fresh PrintSettings.
    PrintSettings loaded;
    StoreLocation location;
};

// The sample layout every save in this file writes, unless a test changes one of its fields.
PrintSettings toSave()
{
    return LayoutToSave();
}

// The options text the sample layout encodes to, which is what record 4 holds after a save.
const QString kSavedText = EncodeOptionsText(toSave());
// Records 1 to 4 before a save; a save writes the font name into record 2, the size into record 3
// and the layout text into record 4, as kFourRecordsSaved shows.
const Options kFourRecords = {kRecord1, "Arial", "10", "old"};
const Options kFourRecordsSaved = {kRecord1, "Courier New", "9", kSavedText};

// The location a store on the test server reports: its socket directory, its port as text, the
// database, and an empty last part.
StoreLocation locationOf(const PgServer &server, const QString &database)
{
    return ServerLocation(server.socketDirectory(), QString::number(server.port()), database, {});
}

// Sets an environment variable for the life of the object.
class Environment {
public:
    // Reads whether the variable was set, and its old value, before overwriting it, so the
    // destructor can put things back.
    Environment(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~Environment()
    {
        // A variable that was set before gets its old value back; one that was not set is removed,
        // rather than being left set to an empty value.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// ---- the connection string ------------------------------------------------------

TEST(ConnectionStringTest, EveryFormReachesTheSameStore)
{
    PgServer &server = TestServer();
    // The database starts with records 1 to 3, and the load must find "Arial" and "10" in records
    // 2 and 3.
    PgDatabase database(server, {kRecord1, "Arial", "10"});
    QTemporaryDir dir;
    const QString serviceFile = dir.filePath("pg_service.conf");
    QFile file(serviceFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The service entry names the same socket directory, port, database and role as the other
    // forms, so "service=varnel" reaches the same store.
    file.write(QStringLiteral("[varnel]\nhost=%1\nport=%2\ndbname=%3\nuser=%4\n")
                   .arg(server.socketDirectory())
                   .arg(server.port())
                   .arg(database.name(), kWriterRole)
                   .toUtf8());
    // Closing flushes the entry to disk before libpq reads the file.
    file.close();
    // PGSERVICEFILE points libpq at this file only while `services` lives, that is, for the rest
    // of the test.
    const Environment services("PGSERVICEFILE", QFile::encodeName(serviceFile));

    // The same store in four forms: key-value pairs, a URI, a service name, and a service name
    // padded with spaces and followed by another keyword.
    for (const QString &connection : {database.connectionString(),
                                      server.uri(database.name(), kWriterRole),
                                      QStringLiteral("service=varnel"),
                                      QStringLiteral("  service=varnel connect_timeout=10  ")}) {
        SCOPED_TRACE(connection.toStdString());
        // A second record set for the same string, used to check reading and location directly
        // rather than only through the store.
        const std::unique_ptr<RecordSet> records = ChooseRecordSet(connection, QStringLiteral(VARNEL_TEST_MODULE_FOLDER));
        SettingsStore store(ChooseRecordSet(connection, QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        PrintSettings loaded;
        EXPECT_EQ(Report(store.LoadPrintFont(loaded, QLocale::c())), QString());
        EXPECT_EQ(loaded.FontName, "Arial");
        EXPECT_EQ(loaded.FontSize, "10");
        std::vector<RecordValue> values;
        ASSERT_TRUE(records->readFirst(kRecordsHeld, values));
        // Every form must report the same location, so a report names the server in the same way
        // however it was reached.
        EXPECT_EQ(records->location(), locationOf(server, database.name()));
    }
}

TEST(ConnectionStringTest, APasswordInTheStringIsNeverUsedNorShown)
{
    PgServer &server = TestServer();
    PgDatabase database(server, {kRecord1, "Arial"});
    const QString secret = QStringLiteral("s3cr%33t"); // "s3cr3t" in a URI
    // Five strings carry the password: as a keyword, quoted with a space, inside a URI, and inside
    // two strings that do not parse; every one must fail rather than use it.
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
        // The prefix "s3cr" catches the secret both as written and as decoded from the URI, since
        // both forms begin with it.
        EXPECT_FALSE(report.contains("s3cr")) << report.toStdString();
        // "Courier" is the default font name of a PrintSettings, so seeing it means the load read
        // no record.
        EXPECT_EQ(store.loaded.FontName, "Courier") << "read nothing";
        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    }
    // After all five attempts the database still holds only its first two records.
    EXPECT_EQ(database.options(), (Options{kRecord1, "Arial"}));
}

TEST(ConnectionStringTest, APasswordComesFromThePasswordFileAndNeverShows)
{
    PgServer &server = TestServer();
    PgDatabase database(server, {kRecord1, "Arial"});
    // The password role needs SELECT on config before a load with its password can succeed.
    database.exec(QStringLiteral("GRANT SELECT ON config TO %1").arg(kPasswordRole));
    QTemporaryDir dir;
    const QString passwords = dir.filePath("pgpass");
    // Each call replaces the whole file with one line matching any host, port and database for the
    // password role, then sets mode 0600; an ASSERT failing here returns only from the lambda.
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

    // A file that others may read is ignored by libpq, which says why only on
    // the standard error: the report says it.
    writePasswords(kPasswordOfPasswordRole);
    // Rewritten first at 0600, then widened so group and others may read it, which libpq treats as
    // a reason to skip the file.
    QFile(passwords).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    Store exposed(connection);
    const QString ignored = exposed.load();
    EXPECT_TRUE(ignored.contains(QStringLiteral("the password file %1 was not read, as others may read it: its "
                                                "permissions should be u=rw (0600) or less")
                                     .arg(passwords)))
        << ignored.toStdString();
    // The report about the skipped file must not show the password the file holds.
    EXPECT_FALSE(ignored.contains(kPasswordOfPasswordRole));

    const QString wrong = QStringLiteral("wrong-Pa55word");
    writePasswords(wrong);
    Store refused(connection);
    const QString report = refused.load();
    // An authentication failure still reports which server and database refused the role.
    EXPECT_EQ(refused.location, locationOf(server, database.name()));
    EXPECT_TRUE(report.contains("password authentication failed")) << report.toStdString();
    EXPECT_FALSE(report.contains("the password file")) << "a file of mode 0600 is read";
    EXPECT_FALSE(report.contains(wrong));
    EXPECT_FALSE(report.contains(kPasswordOfPasswordRole));
}

// A listening socket that never accepts: the kernel completes the handshake from its backlog of 4,
// so libpq connects and then waits for a server reply that never comes.
TEST(ConnectionStringTest, AServerThatNeverAnswersIsGivenUpAfterAFewSeconds)
{
    // A port on this machine that takes connections and never answers.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Port 0 in the zeroed address lets the kernel choose a free port, which getsockname then
    // reads back.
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
    // The load must give up in under 10 s and say "timeout", and it still reports the host, port
    // and database it tried.
    EXPECT_LT(took.elapsed(), 10000);
    EXPECT_EQ(store.location, ServerLocation("127.0.0.1", QString::number(port), "events", {}));
    EXPECT_TRUE(report.contains("timeout")) << report.toStdString();
    close(listener);
}

// ---- a store that cannot be used ---------------------------------------------------

struct UnusableCase {
    // Printed by PrintTo and used as the test's name by the generator at the end of
    // INSTANTIATE_TEST_SUITE_P.
    const char *name;
    QString role;
    QString setUp; // SQL on a database whose table holds records 1 and 2
    QString database; // another database than the test's, if set
    QString reason;   // what the report says is wrong
};

// Lets gtest print a case by its name rather than by its bytes.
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
    // Most cases use the test's own database; NoDatabase names one that does not exist.
    const QString name = c.database.isEmpty() ? database.name() : c.database;

    Store store(server.connectionString(name, c.role));
    const QString report = store.load();
    // Even a database that does not exist is named in the location.
    EXPECT_EQ(store.location, locationOf(server, name));
    EXPECT_TRUE(report.contains(c.reason)) << report.toStdString();
    EXPECT_EQ(store.loaded, PrintSettings{});
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    // options() reads the config table, which the set-up SQL may have dropped or renamed, so the
    // records are checked only when no set-up ran.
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

// The reader role loads all four records, its save fails, and the records stay as they were.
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
    // Starting from record 1 alone, the save appends records 2, 3 and 4.
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

// ---- the server going away -----------------------------------------------------------

// Each of these stops the shared server for a while, and starts it again
// whatever happens.
class ServerDownTest : public testing::Test {
protected:
    // Runs even after a failed expectation, so later tests find the shared server running.
    void TearDown() override { TestServer().start(); }
};

TEST_F(ServerDownTest, DownAtStartTheDefaultsShowAndSaveFailsUntilItIsBack)
{
    PgServer &server = TestServer();
    PgDatabase database(server, kFourRecords);
    // Stopped before the Store exists, so its first connection attempt meets no server.
    server.stop();
    Store store(database.connectionString());
    const QString report = store.load();
    EXPECT_EQ(store.location, locationOf(server, database.name()));
    // libpq's two lines stay two, each trimmed.
    EXPECT_TRUE(report.contains("No such file or directory\nIs the server running locally"))
        << report.toStdString();
    EXPECT_EQ(store.loaded, PrintSettings{});
    // While the server is down, the save fails as the load did.
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());

    server.start();
    EXPECT_EQ(database.options(), kFourRecords);
    // The same Store saves once the server is back, with no new Store, and the earlier failed save
    // left the records as they were.
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

TEST_F(ServerDownTest, RestartedBetweenLoadAndSaveTheSaveReconnects)
{
    PgServer &server = TestServer();
    // With record 1 alone the save appends, and with four records it updates in place; both must
    // get through a restart.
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

TEST_F(ServerDownTest, ASessionCutBetweenSavesNeverFailsOne)
{
    // An immediate stop cuts every session without a word, and an
    // administrator may end one: the utility finds out only when its next
    // statement meets the dead connection.
    PgServer &server = TestServer();
    // Two ways a session dies under the store: every session cut by an immediate stop and then a
    // start, or only the store's own ended by the server.
    const struct {
        const char *name;
        std::function<void(const PgDatabase &)> cut;
    } cuts[] = {
        {"immediate restart", [&](const PgDatabase &) { server.stopImmediately(); server.start(); }},
        {"session ended",
         [](const PgDatabase &database) {
             // Ends only the sessions in this database whose application_name is 'varnel', which
             // are the ones the store opens.
             database.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                          "WHERE datname = '%1' AND application_name = 'varnel'")
                               .arg(database.name()));
         }},
    };
    for (const auto &cut : cuts) {
        for (const Options &records : {Options{kRecord1}, kFourRecords}) {
            SCOPED_TRACE(cut.name + (" " + testing::PrintToString(records)));
            PgDatabase database(server, records);
            Store store(database.connectionString());
            EXPECT_EQ(store.load(), QString());
            cut.cut(database);
            const StoreResult first = store.store.RegPrintFont(toSave());
            // Comparing the failures with an empty vector prints the failed steps and reasons when
            // the check fails, which ok() would not.
            EXPECT_EQ(first.failures, std::vector<StepFailure>{});
            EXPECT_EQ(database.options(), kFourRecordsSaved);

            cut.cut(database);
            // A size of "11" makes the second save change record 3, so the expectation shows that
            // this save was really written.
            const StoreResult second = store.store.RegPrintFont(LayoutToSave("11"));
            EXPECT_EQ(second.failures, std::vector<StepFailure>{});
            EXPECT_EQ(database.options(), (Options{kRecord1, "Courier New", "11", kSavedText}));
        }
    }
}

TEST_F(ServerDownTest, StoppedBetweenLoadAndSaveTheSaveFailsAndTheNextOneWorks)
{
    PgServer &server = TestServer();
    PgDatabase database(server, kFourRecords);
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    server.stop();
    // The save fails while the server is down, and the records show afterwards that it changed
    // nothing.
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
    // The other session connects as the postgres role, so it may lock a table that is not its own.
    PgSession other(database.connectionString(QStringLiteral("postgres")));
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "after a load" : "without a load");
        Store store(database.connectionString());
        if (loadedBefore) {
            EXPECT_EQ(store.load(), QString());
        }
        // BEGIN and the lock go in one call, so the open transaction holds the lock until the
        // ROLLBACK below.
        other.exec(QStringLiteral("BEGIN; LOCK TABLE config IN ACCESS EXCLUSIVE MODE"));
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
        // The save must wait for about the lock wait before failing, and it must not hang.
        EXPECT_GE(took.elapsed(), 900);
        EXPECT_LT(took.elapsed(), 10000);
        // With the table still locked, a load now waits too, and its report ends with the lock
        // reason.
        if (!loadedBefore) {
            const QString report = store.load();
            EXPECT_TRUE(report.endsWith("another program held a lock for longer than 1000 ms"))
                << report.toStdString();
        }
        other.exec(QStringLiteral("ROLLBACK"));
        // Once the lock is released, the records show that the failed save wrote nothing.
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
    // Deletes by key, so the ids left are 1, 2 and 4, and the save then appends id 5.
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
    // The two new rows become records 3 and 4, so the save updates them rather than appending, and
    // four records remain.
    database.exec("INSERT INTO config (Options) VALUES ('12'), ('x')");
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

TEST(OtherProgramTest, AnAppendWhoseKeyWouldNotComeLastIsUndone)
{
    // Another program put record 2 at a key the sequence has not reached.
    PgDatabase database(TestServer(), {kRecord1});
    // An explicit key of 100 leaves the sequence behind it, so an append would take a smaller key
    // and would not come last.
    database.exec("INSERT INTO config (Id, Options) VALUES (100, 'Arial')");
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    // Records are known by order, so the record with key 100 counts as record 2.
    EXPECT_EQ(store.loaded.FontName, "Arial");
    EXPECT_FALSE(store.store.RegPrintFont(toSave()).ok());
    // The update of record 2 stays, while the appends of records 3 and 4 are undone.
    EXPECT_EQ(database.options(), (Options{kRecord1, "Courier New"}));
}

// ---- bounds in time ------------------------------------------------------------------

const QString kTooLong = QStringLiteral("the server took longer than 5 s over the step, so it cancelled it");

TEST(BoundsTest, AStatementLongerThanTheBoundFailsWithinItAndChangesNothing)
{
    const struct {
        const char *name;
        QString when; // which records the other program's trigger sleeps on
        std::vector<StoreStep> failed;
        Options after;
        qint64 atLeastMs, atMostMs;
    } cases[] = {
        // The statement bound ends each step, the run's bound the last one.
        {"every record", "OLD.Id IN (2, 3, 4)",
         {StoreStep::FontName, StoreStep::FontSize, StoreStep::Layout}, kFourRecords, 9500, 11500},
        {"record 2", "OLD.Id = 2", {StoreStep::FontName}, {kRecord1, "Arial", "9", kSavedText}, 4500, 6500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PgDatabase database(TestServer(), kFourRecords);
        database.exec(QStringLiteral(
                          "CREATE FUNCTION slow() RETURNS trigger LANGUAGE plpgsql AS "
                          "$$BEGIN PERFORM pg_sleep(8); RETURN NEW; END$$;"
                          "CREATE TRIGGER slow BEFORE UPDATE ON config FOR EACH ROW WHEN (%1) "
                          "EXECUTE FUNCTION slow()")
                          .arg(c.when));
        Store store(database.connectionString());
        EXPECT_EQ(store.load(), QString());
        QElapsedTimer took;
        took.start();
        const StoreResult saved = store.store.RegPrintFont(toSave());
        const qint64 elapsed = took.elapsed();
        // Writes the measured time into the test's XML output for each case.
        RecordProperty(std::string("save_ms_") + (c.failed.size() > 1 ? "every_record" : "record_2"),
                       std::to_string(elapsed));
        EXPECT_GE(elapsed, c.atLeastMs);
        EXPECT_LE(elapsed, c.atMostMs);
        std::vector<StoreStep> failed;
        for (const StepFailure &failure : saved.failures)
            failed.push_back(failure.step);
        EXPECT_EQ(failed, c.failed);
        // Asserted before front(), which must not be called on an empty vector.
        ASSERT_FALSE(saved.failures.empty());
        EXPECT_EQ(saved.failures.front().reason, kTooLong);
        EXPECT_EQ(database.options(), c.after);

        // Once the other program's trigger is gone, the next save works.
        database.exec(QStringLiteral("DROP TRIGGER slow ON config"));
        EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
        EXPECT_EQ(database.options(), kFourRecordsSaved);
    }
}

// Resumes a stopped process whichever way the test ends.
class StoppedProcess {
public:
    // Sends SIGSTOP at once; resume sends SIGCONT only once, because exchange sets the pid to -1,
    // so the destructor does not resume again.
    explicit StoppedProcess(pid_t pid) : m_pid(pid) { kill(m_pid, SIGSTOP); }
    ~StoppedProcess() { resume(); }
    void resume()
    {
        if (m_pid > 0)
            kill(std::exchange(m_pid, -1), SIGCONT);
    }

private:
    pid_t m_pid;
};

TEST(BoundsTest, AChangeWhoseServerProcessStopsAnsweringRunsAgainOnANewSession)
{
    // Five records, so the save updates records 2 to 4 and must leave records 1 and 5 alone.
    PgDatabase database(TestServer(), {kRecord1, "Arial", "10", "old", kRecord5});
    // The whole rows, keys included, are kept for comparison after the stopped process is resumed.
    const std::vector<PgRow> before = database.rows();
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    // Finds the single server process serving the store's session; exactly one is required so that
    // the right process is stopped.
    const std::vector<PgRow> backends = database.exec(
        QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = '%1' AND application_name = 'varnel'")
            .arg(database.name()));
    ASSERT_EQ(backends.size(), 1u);
    StoppedProcess stopped(pid_t(backends[0].at(0)->toInt()));

    // The first change is given up after the answer's bound and runs again
    // on a new session: it writes the same value into the same record.
    QElapsedTimer took;
    took.start();
    const StoreResult saved = store.store.RegPrintFont(toSave());
    const qint64 elapsed = took.elapsed();
    RecordProperty("save_ms", std::to_string(elapsed));
    // The save must wait out the bound on the answer, then run again on a new session, all within
    // 6.5 to 9 s.
    EXPECT_GE(elapsed, 6500);
    EXPECT_LE(elapsed, 9000);
    EXPECT_TRUE(saved.ok()) << Report(saved).toStdString();
    EXPECT_EQ(database.options(), (Options{kRecord1, "Courier New", "9", kSavedText, kRecord5}));

    // Once resumed, the old process may still carry out the change it was sent.
    stopped.resume();
    // Whatever the resumed process does with the change it was sent, the
    // other programs' records stay as they were.
    EXPECT_TRUE(store.store.RegPrintFont(toSave()).ok());
    // The same number of rows shows that nothing was appended twice, and the first and last rows
    // must be unchanged.
    const std::vector<PgRow> after = database.rows();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front(), before.front());
    EXPECT_EQ(after.back(), before.back());
    EXPECT_EQ(database.options(), (Options{kRecord1, "Courier New", "9", kSavedText, kRecord5}));
}

// ---- rights ------------------------------------------------------------------------

// A role of this database's own, with the rights given, for the life of the object.
class TestRole {
public:
    // The name joins the database's name and a suffix; the grants text gets the name for every %1,
    // and an empty text leaves a login with no rights.
    TestRole(PgDatabase &database, const QString &suffix, const QString &grants)
        : m_database(database), m_name(database.name() + "_" + suffix)
    {
        database.exec(QStringLiteral("CREATE ROLE %1 LOGIN").arg(m_name));
        if (!grants.isEmpty())
            database.exec(grants.arg(m_name));
    }
    ~TestRole()
    {
        try {
            // DROP OWNED removes the role's grants first, since DROP ROLE alone fails while the
            // role still holds rights.
            m_database.exec(QStringLiteral("DROP OWNED BY %1; DROP ROLE %1").arg(m_name));
        } catch (const std::exception &) {
            // The server may be restarting; the role goes with the cluster.
        }
    }
    QString name() const { return m_name; }

private:
    // A reference, so the role must not outlive the PgDatabase it was made in.
    PgDatabase &m_database;
    QString m_name;
};

TEST(RightsTest, AStoreThatCanBeReadButNotWrittenIsNamedAtStart)
{
    // When several rights are missing, the write problem lists them joined by "; ", in the order
    // insert, update, sequence.
    const QString noInsert = QStringLiteral("the role may not insert into the table \"config\"");
    const QString noUpdate = QStringLiteral("the role may not update the table \"config\"");
    const QString noSequence = QStringLiteral("the role may not use the sequence public.config_id_seq");
    const struct {
        const char *name;
        QString grants; // %1 is the role
        QString problem;
    } cases[] = {
        {"every right", "GRANT SELECT, INSERT, UPDATE ON config TO %1; GRANT USAGE ON SEQUENCE config_id_seq TO %1",
         {}},
        {"select only", "GRANT SELECT ON config TO %1", noInsert + "; " + noUpdate + "; " + noSequence},
        {"no sequence", "GRANT SELECT, INSERT, UPDATE ON config TO %1", noSequence},
        {"no insert", "GRANT SELECT, UPDATE ON config TO %1; GRANT USAGE ON SEQUENCE config_id_seq TO %1",
         noInsert},
        // An append locks the table, which rights on the field alone do not allow.
        {"the field's rights", "GRANT SELECT, INSERT (Options), UPDATE (Options) ON config TO %1;"
                               "GRANT USAGE ON SEQUENCE config_id_seq TO %1", noInsert + "; " + noUpdate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A save changes record 2 and appends records 3 and 4, so it needs every right.
        const Options records = {kRecord1, "Arial"};
        PgDatabase database(TestServer(), records);
        const TestRole role(database, QStringLiteral("role"), c.grants);
        Store store(database.connectionString(role.name()));
        PrintSettings loaded;
        // The load itself succeeds, and the missing rights come back in writeProblem instead of as
        // a failure.
        const StoreResult result = store.store.LoadPrintFont(loaded, QLocale::c());
        EXPECT_TRUE(result.ok()) << Report(result).toStdString();
        EXPECT_EQ(loaded.FontName, "Arial");
        EXPECT_EQ(result.writeProblem, c.problem);
        // The save succeeds exactly when the load reported no write problem.
        EXPECT_EQ(store.store.RegPrintFont(toSave()).ok(), c.problem.isEmpty());
        if (c.problem.isEmpty()) {
            EXPECT_EQ(database.options(), kFourRecordsSaved);
        } else {
            // Where a right is missing, some steps may still run, so only two things are checked:
            // the save is incomplete, and record 1 is untouched.
            EXPECT_NE(database.options(), kFourRecordsSaved);
            EXPECT_EQ(database.options().front(), kRecord1);
        }
    }
}

TEST(RightsTest, ARoleMadeReadOnlyThenMendedSavesAgainWithoutARestart)
{
    PgDatabase database(TestServer(), kFourRecords);
    const TestRole role(database, QStringLiteral("readonly"),
                        "GRANT SELECT, INSERT, UPDATE ON config TO %1; GRANT USAGE ON SEQUENCE config_id_seq TO %1");
    const QString readOnly = QStringLiteral("the role's sessions may only read (default_transaction_read_only)");
    // The setting applies to sessions the role opens after this point, including the store's.
    database.exec(QStringLiteral("ALTER ROLE %1 SET default_transaction_read_only = on").arg(role.name()));
    Store store(database.connectionString(role.name()));
    PrintSettings loaded;
    EXPECT_EQ(store.store.LoadPrintFont(loaded, QLocale::c()).writeProblem, readOnly);
    const StoreResult refused = store.store.RegPrintFont(toSave());
    ASSERT_FALSE(refused.ok());
    // The save fails with the same text the load gave as the write problem, and it changes
    // nothing.
    EXPECT_EQ(refused.failures.front().reason, readOnly);
    EXPECT_EQ(database.options(), kFourRecords);

    // After the reset, the same Store saves in full with no new Store.
    database.exec(QStringLiteral("ALTER ROLE %1 RESET default_transaction_read_only").arg(role.name()));
    const StoreResult saved = store.store.RegPrintFont(toSave());
    EXPECT_EQ(saved.failures, std::vector<StepFailure>{});
    EXPECT_EQ(database.options(), kFourRecordsSaved);
}

// ---- texts the server cannot hold --------------------------------------------------

TEST(TextTest, ACharacterOfCodeZeroFailsItsStepAndIsNeverCutShort)
{
    PgDatabase database(TestServer(), kFourRecords);
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    PrintSettings s = toSave();
    // A font name with a code-0 character in its middle.
    s.FontName = QStringLiteral("Mono") + QChar(0) + "Bold";
    const StepFailure noZero{StoreStep::FontName, kNoCodeZero};
    // Only the font name step fails: record 2 keeps "Arial" rather than "Mono", which would be the
    // name cut at the zero, while the size and layout steps still run.
    EXPECT_EQ(store.store.RegPrintFont(s).failures, std::vector<StepFailure>{noZero});
    EXPECT_EQ(database.options(), (Options{kRecord1, "Arial", "9", kSavedText}));

    // A width of 0 is a character of code 0 in the options text.
    s = toSave();
    // This time only the layout step fails; record 4 already holds kSavedText from the previous
    // save, so the records match kFourRecordsSaved.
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
    // With only record 1 present, every step must append; the first append fails on the zero, and
    // the two after it are counted as failed too.
    const StoreResult saved = store.store.RegPrintFont(s);
    ASSERT_EQ(saved.failures.size(), 3u);
    EXPECT_EQ(saved.failures[0], (StepFailure{StoreStep::FontName, kNoCodeZero}));
    EXPECT_EQ(saved.failures[1].step, StoreStep::FontSize);
    EXPECT_EQ(saved.failures[2].step, StoreStep::Layout);
    // Nothing was appended, so record 1 is still the only record.
    EXPECT_EQ(database.options(), (Options{kRecord1}));
}

} // namespace
