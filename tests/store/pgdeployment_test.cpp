// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The server store as installations run it: several workstations through a
// connection pooler, a streaming standby that takes over from the primary,
// a network path that breaks at the COMMIT, and a server process that stops
// answering at any one statement.

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/pgrecordset.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "pgserver.h"
#include "printers.h"
#include "samplelayout.h"
#include "storefixture.h"
#include "tcpproxy.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Options = std::vector<std::optional<QString>>;
const QString &kRecord1 = kOtherProgramsRecord;
const QString kSavedText = EncodeOptionsText(LayoutToSave());
const Options kThreeRecords = {kRecord1, "Arial", "10"};
const Options kFourRecords = {kRecord1, "Arial", "10", "old"};
const Options kSaved = {kRecord1, "Courier New", "9", kSavedText};
const QString kNoAnswer = QStringLiteral(
    "the server did not answer within 7 s, so the step was given up; whether the server still carries it "
    "out is not known");

// A store on the server, with what it loaded.
struct Store {
    explicit Store(const QString &connectionString)
        : store(std::make_unique<PgRecordSet>(connectionString, kLockWaitMs))
    {
    }
    QString load() { return Report(store.LoadPrintFont(loaded, QLocale::c())); }
    StoreResult save() { return store.RegPrintFont(LayoutToSave()); }
    SettingsStore store;
    PrintSettings loaded;
};

Options optionsOn(const QString &connectionString)
{
    Options values;
    for (const PgRow &row : PgSession(connectionString).exec(QStringLiteral("SELECT Options FROM config ORDER BY Id")))
        values.push_back(row.at(0) ? std::optional<QString>(QString::fromUtf8(*row[0])) : std::nullopt);
    return values;
}

// ---- a connection pooler --------------------------------------------------------------

// The settings of ours that must never stay on a session the pooler hands on.
const char *const kOurSettings = "SELECT current_setting('lock_timeout'), current_setting('statement_timeout'),"
                                 " current_setting('plan_cache_mode')";

// Loads and saves rounds times, each round when the other process hands
// the turn over; the failures' reports on the standard error.
int alternate(const QString &connectionString, int rounds, int turn, int handOver)
{
    Store store(connectionString);
    int failures = 0;
    char token = 0;
    for (int round = 0; round < rounds; ++round) {
        if (read(turn, &token, 1) != 1)
            return failures + 1;
        const QString loaded = store.load();
        const StoreResult saved = store.save();
        if (!loaded.isEmpty() || !saved.ok()) {
            ++failures;
            std::fprintf(stderr, "round %d: %s %s\n", round, qPrintable(loaded), qPrintable(Report(saved)));
        }
        if (write(handOver, "x", 1) != 1)
            return failures + 1;
    }
    return failures;
}

TEST(PoolerTest, TwoProcessesLoadAndSaveInTurnThroughOneServerConnectionAndLeaveNoSettingBehind)
{
    const struct {
        const char *mode;
        int serverConnections;
    } cases[] = {{"transaction", 1}, {"session", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        PgDatabase database(TestServer(), kFourRecords);
        PgBouncer pooler(TestServer(), QString::fromLatin1(c.mode), c.serverConnections);
        const QString through = pooler.connectionString(database.name());
        const std::vector<PgRow> serverOwn = PgSession(database.connectionString()).exec(QString::fromLatin1(kOurSettings));

        int toChild[2], toParent[2];
        ASSERT_EQ(pipe(toChild), 0);
        ASSERT_EQ(pipe(toParent), 0);
        constexpr int kRounds = 50;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(std::min(alternate(through, kRounds, toChild[0], toParent[1]), 100));
        // The parent begins; each process takes its turn when the other is done.
        ASSERT_EQ(write(toParent[1], "x", 1), 1);
        const int failures = alternate(through, kRounds, toParent[0], toChild[1]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(failures, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        for (const int end : {toChild[0], toChild[1], toParent[0], toParent[1]})
            close(end);
        EXPECT_EQ(database.options(), kSaved);

        // After our save, another program gets the server's connection with
        // the server's own settings.
        Store store(through);
        EXPECT_EQ(store.load(), QString());
        EXPECT_TRUE(store.save().ok());
        EXPECT_EQ(PgSession(through).exec(QString::fromLatin1(kOurSettings)), serverOwn);
    }
}

TEST(PoolerTest, OneSessionServesEveryLoadAndSaveOnADirectConnection)
{
    // Nothing of a transaction stays behind, yet the session does: a step
    // does not connect anew.
    PgDatabase database(TestServer(), kFourRecords);
    const QString ours = QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = '%1' AND "
                                        "application_name = 'varnel'")
                             .arg(database.name());
    Store store(database.connectionString());
    EXPECT_EQ(store.load(), QString());
    const std::vector<PgRow> first = database.exec(ours);
    ASSERT_EQ(first.size(), 1u);
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(store.save().ok());
        EXPECT_EQ(store.load(), QString());
    }
    EXPECT_EQ(database.exec(ours), first);
}

// ---- a standby that takes over ----------------------------------------------------------

// Waits until the standby holds what the primary committed.
void waitForReplay(const PgServer &standby, const QString &database, const Options &options)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        try {
            if (optionsOn(standby.connectionString(database)) == options)
                return;
        } catch (const std::exception &) {
            // The database is not there yet.
        }
        QThread::msleep(50);
    }
    FAIL() << "the standby did not replay the primary within 30 s";
}

TEST(FailoverTest, WithThePrimaryKilledOrFrozenAndTheStandbyPromotedTheSaveLandsWhole)
{
    const struct {
        const char *name;
        void (*fault)(PgServer &primary);
        qint64 atMostMs;
    } cases[] = {
        {"killed", [](PgServer &primary) { primary.stopImmediately(); }, 3000},
        // The step on the frozen primary is given up after the answer's
        // bound, then runs again on the new primary within the run's.
        {"frozen", [](PgServer &primary) { primary.freeze(); }, 10000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PgServer primary;
        PgDatabase database(primary, kFourRecords);
        const std::unique_ptr<PgServer> standby = PgServer::standbyOf(primary);
        waitForReplay(*standby, database.name(), kFourRecords);
        const QString both = QStringLiteral("host=%1,%2 port=%3,%4 dbname=%5 user=%6 target_session_attrs=read-write")
                                 .arg(primary.socketDirectory(), standby->socketDirectory())
                                 .arg(primary.port())
                                 .arg(standby->port())
                                 .arg(database.name(), kWriterRole);
        Store store(both);
        EXPECT_EQ(store.load(), QString());

        c.fault(primary);
        // Before the promotion no host takes writes: the location names
        // every host tried, not the last one.
        {
            PgRecordSet none(both, kLockWaitMs);
            std::vector<RecordValue> values;
            EXPECT_FALSE(none.readFirst(4, values));
            EXPECT_EQ(none.location(),
                      ServerLocation(primary.socketDirectory() + u',' + standby->socketDirectory(),
                                     QStringLiteral("%1,%2").arg(primary.port()).arg(standby->port()),
                                     database.name(), {}));
        }
        standby->promote();
        QElapsedTimer took;
        took.start();
        const StoreResult saved = store.save();
        RecordProperty(std::string("save_ms_") + c.name, std::to_string(took.elapsed()));
        EXPECT_LE(took.elapsed(), c.atMostMs);
        EXPECT_TRUE(saved.ok()) << Report(saved).toStdString();
        EXPECT_EQ(optionsOn(standby->connectionString(database.name())), kSaved);

        // The location names the server that answered.
        PgRecordSet records(both, kLockWaitMs);
        std::vector<RecordValue> values;
        EXPECT_TRUE(records.readFirst(4, values));
        EXPECT_EQ(records.location(), ServerLocation(standby->socketDirectory(),
                                                     QString::number(standby->port()), database.name(), {}));
        primary.thaw();
    }
}

// ---- a path that breaks at the COMMIT ----------------------------------------------------

TEST(BrokenPathTest, AnAppendWhoseCommitOrItsAnswerIsLostIsWrittenOnceAndTheSaveSucceeds)
{
    const TcpProxy::Fault faults[] = {TcpProxy::Fault::DropCommitAnswer, TcpProxy::Fault::DropCommit};
    for (const TcpProxy::Fault fault : faults) {
        SCOPED_TRACE(int(fault));
        PgDatabase database(TestServer(), kThreeRecords);
        TcpProxy proxy(TestServer().socketDirectory(), TestServer().port());
        Store store(proxy.connectionString(database.name(), kWriterRole));
        EXPECT_EQ(store.load(), QString());
        proxy.arm(fault, "COMMIT");
        const StoreResult saved = store.save();
        EXPECT_TRUE(proxy.struck());
        EXPECT_TRUE(saved.ok()) << Report(saved).toStdString();
        EXPECT_EQ(database.options(), kSaved);
        // And the next save goes on as usual.
        EXPECT_TRUE(store.save().ok());
        EXPECT_EQ(database.options(), kSaved);
    }
}

// ---- a server process that stops answering at any statement --------------------------------

TEST(BoundsTest, AServerProcessStoppedAtEachStatementOfALoadOrASaveIsGivenUpWithinTheBound)
{
    enum class Run { Load, Save, Append };
    const struct {
        const char *statement;
        int skip;
        Run run;
        bool lands; // a change by position runs again on a new session
    } cases[] = {
        {"BEGIN ISOLATION LEVEL REPEATABLE READ", 0, Run::Load, false},
        {"set_config('lock_timeout'", 0, Run::Load, false},
        {"SELECT Id FROM config ORDER BY Id LIMIT 4", 0, Run::Load, false},
        {"SELECT Options FROM config WHERE Id", 0, Run::Load, false},
        {"ROLLBACK", 0, Run::Load, true},
        {"default_transaction_read_only", 0, Run::Load, true},
        {"set_config('lock_timeout'", 0, Run::Save, true},
        {"ARRAY(SELECT Id FROM config", 0, Run::Save, true},
        {"UPDATE config SET Options = $1 WHERE Id = $2", 1, Run::Save, true},
        {"BEGIN", 0, Run::Append, false},
        {"LOCK TABLE config", 0, Run::Append, false},
        // The first is the check inside the save's first change.
        {"SELECT Id FROM config ORDER BY Id LIMIT 4", 1, Run::Append, false},
        {"SELECT max(Id)", 0, Run::Append, false},
        {"INSERT INTO config", 0, Run::Append, false},
        {"COMMIT", 0, Run::Append, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement + std::string(c.run == Run::Load ? " (load)" : " (save)"));
        PgDatabase database(TestServer(), c.run == Run::Append ? kThreeRecords : kFourRecords);
        TcpProxy proxy(TestServer().socketDirectory(), TestServer().port());
        Store store(proxy.connectionString(database.name(), kWriterRole));
        if (c.run != Run::Load) {
            EXPECT_EQ(store.load(), QString());
        }
        proxy.arm(TcpProxy::Fault::StopServer, c.statement, c.skip);

        QElapsedTimer took;
        took.start();
        QString report;
        if (c.run == Run::Load)
            report = store.load();
        else
            report = Report(store.save());
        const qint64 elapsed = took.elapsed();
        if (proxy.stoppedProcess() > 0)
            kill(proxy.stoppedProcess(), SIGCONT);
        EXPECT_TRUE(proxy.struck());
        EXPECT_GE(elapsed, 6500);
        EXPECT_LE(elapsed, 10500);
        if (c.lands)
            EXPECT_EQ(report, QString());
        else
            EXPECT_TRUE(report.contains(kNoAnswer)) << report.toStdString();
    }
}

} // namespace
