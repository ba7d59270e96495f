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
#include "storefixture.h"
#include "windows/varnel.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <stdexcept>

namespace {

const QString &kRecord1 = kOtherProgramsRecord;

PrintSettings storedLayout()
{
    PrintSettings s;
    s.TimeChoice = 1;
    s.DateChoice = 3;
    s.FieldWidth = {30, 11, 14, 11};
    return s;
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
        PgDatabase database(TestServer(), {kRecord1, "Arial", "10", EncodeOptionsText(storedLayout()) + "tail"});
        PrintSettings settings;
        SettingsStore store(ChooseRecordSet(database.connectionString(), QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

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

        PrintSettings expected = storedLayout();
        expected.TimeChoice = 2;
        const std::vector<PgRow> rows = database.exec("SELECT Options, Owner FROM config ORDER BY Id");
        QCOMPARE(rows.size(), std::size_t(4));
        QCOMPARE(*rows[0][0], kRecord1.toUtf8());
        QCOMPARE(*rows[1][0], QByteArray("Lucida Console"));
        QCOMPARE(*rows[2][0], QByteArray("09"));
        QCOMPARE(QString::fromUtf8(*rows[3][0]), EncodeOptionsText(expected) + "tail");
        for (int record = 0; record < 4; ++record)
            QCOMPARE(*rows[record][1], QByteArray("owner of record ") + QByteArray::number(record + 1));
    }

    void aServerThatIsDownIsReportedAndSaveShowsTheMessage()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10"});
        server.stop();
        PrintSettings settings;
        SettingsStore store(ChooseRecordSet(database.connectionString(), QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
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
        QCOMPARE(database.options(), (std::vector<std::optional<QString>>{kRecord1, "Arial", "10"}));
    }

    // A server that comes up after the start: Retry shows what it holds,
    // and a Save then writes without asking.
    void retryReadsAServerThatCameUp()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10", EncodeOptionsText(storedLayout()) + "tail"});
        server.stop();
        PrintSettings settings;
        SettingsStore store(ChooseRecordSet(database.connectionString(), QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        MessageBoxes boxes({"Retry"});
        boxes.onShow = [&](QMessageBox &) { server.start(); };
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QTRY_VERIFY(window.findChild<QLineEdit *>("PrintFontName")->text() == QString("Arial"));
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.buttons, QStringList{"Ok* Retry"});
        QVERIFY(window.findChild<QRadioButton *>("OpzioneData(3)")->isChecked());

        QTest::mouseClick(window.findChild<QRadioButton *>("OpzioneOra(2)"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts.size(), 1);
        PrintSettings expected = storedLayout();
        expected.TimeChoice = 2;
        QCOMPARE(database.options(), (std::vector<std::optional<QString>>{
                                         kRecord1, "Arial", "10", EncodeOptionsText(expected) + "tail"}));
    }

    // The server restarted at once while the window is open, its connection
    // lost without a word: Save connects again and writes all three records,
    // with no message.
    void aServerRestartedAtOnceIsReachedAgainBySave()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10", EncodeOptionsText(storedLayout()) + "tail"});
        PrintSettings settings;
        SettingsStore store(ChooseRecordSet(database.connectionString(), QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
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
        PrintSettings expected = storedLayout();
        expected.TimeChoice = 2;
        QCOMPARE(database.options(), (std::vector<std::optional<QString>>{
                                         kRecord1, "Liberation Mono", "9", EncodeOptionsText(expected) + "tail"}));
    }

    // A role that may read but not write: the window opens with the stored
    // settings and says at once why Save will fail, and Save then says the
    // same, writing nothing.
    void aRoleThatMayOnlyReadIsNamedAtStart()
    {
        PgServer &server = TestServer();
        PgDatabase database(server, {kRecord1, "Arial", "10"});
        PrintSettings settings;
        SettingsStore store(ChooseRecordSet(database.connectionString(kReaderRole),
                                            QStringLiteral(VARNEL_TEST_MODULE_FOLDER)));
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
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
        QCOMPARE(database.options(), (std::vector<std::optional<QString>>{kRecord1, "Arial", "10"}));
    }
};

QTEST_MAIN(VarnelPgTest)
#include "varnel_pg_test.moc"
