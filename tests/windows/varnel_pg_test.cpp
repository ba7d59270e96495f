// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The real window on a store on a PostgreSQL server, chosen as the program
// chooses it from VARNEL_STORE.

#include "windowtesting.h"

#include "pgserver.h"
#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "samplelayout.h"
#include "storefixture.h"
#include "windows/varnel.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <stdexcept>

namespace {

const QString &kRecord1 = kOtherProgramsRecord;
using Options = std::vector<std::optional<QString>>;

// The records after a Save that changed the stored layout's time to
// hh:mm AM/PM and saved the font as given.
Options savedWithTime2(const QString &name, const QString &size)
{
    PrintSettings layout = StoredLayout();
    layout.TimeChoice = 2;
    return {kRecord1, name, size, EncodeOptionsText(layout) + "tail"};
}

// The store the program chooses for a database on the tests' server.
std::unique_ptr<RecordSet> serverRecords(const QString &connection)
{
    return ChooseRecordSet(connection, QStringLiteral(VARNEL_TEST_MODULE_FOLDER));
}


} // namespace

class VarnelPgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        try {
            TestServer();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
    }

    // A test that stopped the server and failed leaves it running for the next.
    void cleanup() { TestServer().start(); }

    void savesToTheServerAndTheRowsHoldIt()
    {
        PgDatabase database(TestServer(), {kRecord1, "Arial", "10", EncodeOptionsText(StoredLayout()) + "tail"});
        SettingsStore store(serverRecords(database.connectionString()));
        MessageBoxes boxes;
        ShownWindow shown;
        QVERIFY(shown.open(store));
        Varnel &window = *shown.window;

        auto *name = window.findChild<QLineEdit *>("PrintFontName");
        auto *size = window.findChild<QLineEdit *>("PrintFontSize");
        QVERIFY(name && size);
        QCOMPARE(name->text(), QString("Arial"));
        QCOMPARE(size->text(), QString("10"));
        QVERIFY(window.findChild<QRadioButton *>("OpzioneData(3)")->isChecked());

        name->clear();
        QTest::keyClicks(name, "Lucida Console");
        size->clear();
        QTest::keyClicks(size, "09");
        QTest::mouseClick(window.findChild<QRadioButton *>("OpzioneOra(2)"), Qt::LeftButton);
        // Save shows its message, if any, before the click returns.
        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{});

        const Options saved = savedWithTime2("Lucida Console", "09");
        const std::vector<PgRow> rows = database.exec("SELECT Options, Owner FROM config ORDER BY Id");
        QCOMPARE(rows.size(), saved.size());
        for (std::size_t record = 0; record < saved.size(); ++record)
            QCOMPARE(QString::fromUtf8(*rows[record][0]), *saved[record]);
        for (int record = 0; record < 4; ++record)
            QCOMPARE(*rows[record][1], QByteArray("owner of record ") + QByteArray::number(record + 1));
    }

    void aServerThatIsDownIsReportedAndSaveShowsTheMessage()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10"});
        server.stop();
        SettingsStore store(serverRecords(database.connectionString()));
        MessageBoxes boxes;
        ShownWindow shown;
        shown.open(store);
        Varnel &window = *shown.window;
        QTRY_COMPARE(boxes.texts.size(), 1);
        const QString where = QStringLiteral("\nSettings store: database %3 on server %1, port %2\n")
                                  .arg(server.socketDirectory())
                                  .arg(server.port())
                                  .arg(database.name());
        QVERIFY2(boxes.texts[0].startsWith("The settings could not be read: "), qPrintable(boxes.texts[0]));
        QVERIFY2(boxes.texts[0].contains(where), qPrintable(boxes.texts[0]));
        // libpq's words end in a question ("…on that socket?"), kept on lines
        // of their own, with no full stop of the report's added after it.
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("?\n")), qPrintable(boxes.texts[0]));
        QVERIFY2(!boxes.texts[0].contains(QStringLiteral("?.")), qPrintable(boxes.texts[0]));
        QCOMPARE(window.findChild<QLineEdit *>("PrintFontName")->text(), QString("Courier"));

        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1], kSaveFailedMessage);
        server.start();
        QCOMPARE(database.options(), (Options{kRecord1, "Arial", "10"}));
    }

    // A server that comes up after the start: Retry shows what it holds,
    // and a Save then writes without asking.
    void retryReadsAServerThatCameUp()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10", EncodeOptionsText(StoredLayout()) + "tail"});
        server.stop();
        SettingsStore store(serverRecords(database.connectionString()));
        MessageBoxes boxes({"Retry"});
        boxes.onShow = [&](QMessageBox &) { server.start(); };
        ShownWindow shown;
        shown.open(store);
        Varnel &window = *shown.window;
        QTRY_VERIFY(window.findChild<QLineEdit *>("PrintFontName")->text() == QString("Arial"));
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.buttons, QStringList{"Ok* Retry"});
        QVERIFY(window.findChild<QRadioButton *>("OpzioneData(3)")->isChecked());

        QTest::mouseClick(window.findChild<QRadioButton *>("OpzioneOra(2)"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(database.options(), savedWithTime2("Arial", "10"));
    }

    // The server restarted at once while the window is open, its connection
    // lost without a word: Save connects again and writes all three records,
    // with no message.
    void aServerRestartedAtOnceIsReachedAgainBySave()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10", EncodeOptionsText(StoredLayout()) + "tail"});
        SettingsStore store(serverRecords(database.connectionString()));
        MessageBoxes boxes;
        ShownWindow shown;
        QVERIFY(shown.open(store));
        Varnel &window = *shown.window;
        QCOMPARE(window.findChild<QLineEdit *>("PrintFontName")->text(), QString("Arial"));

        server.stopImmediately();
        server.start();
        QLineEdit *name = window.findChild<QLineEdit *>("PrintFontName");
        name->setText(QStringLiteral("Liberation Mono"));
        QLineEdit *size = window.findChild<QLineEdit *>("PrintFontSize");
        size->setText(QStringLiteral("9"));
        QTest::mouseClick(window.findChild<QRadioButton *>("OpzioneOra(2)"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{});
        QCOMPARE(database.options(), savedWithTime2("Liberation Mono", "9"));
    }

    // A role that may read but not write: the window opens with the stored
    // settings and says at once why Save will fail, and Save then says the
    // same, writing nothing.
    void aRoleThatMayOnlyReadIsNamedAtStart()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10"});
        SettingsStore store(serverRecords(database.connectionString(kReaderRole)));
        MessageBoxes boxes;
        ShownWindow shown;
        shown.open(store);
        Varnel &window = *shown.window;
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(window.findChild<QLineEdit *>("PrintFontName")->text(), QString("Arial"));
        const QString where = QStringLiteral(".\nSettings store: database %3 on server %1, port %2")
                                  .arg(server.socketDirectory())
                                  .arg(server.port())
                                  .arg(database.name());
        QVERIFY2(boxes.texts[0].startsWith("The settings were read, but Save cannot write them: "),
                 qPrintable(boxes.texts[0]));
        QVERIFY2(boxes.texts[0].endsWith(where), qPrintable(boxes.texts[0]));
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("the role may not insert into the table \"config\"")),
                 qPrintable(boxes.texts[0]));

        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1], kSaveFailedMessage);
        QCOMPARE(database.options(), (Options{kRecord1, "Arial", "10"}));
    }
};

QTEST_MAIN(VarnelPgTest)
#include "varnel_pg_test.moc"
