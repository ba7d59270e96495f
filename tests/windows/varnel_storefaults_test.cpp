// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The main window against a store that another program locks, at start or
// at Save, on real SQLite files: what it says, what it offers, and that no
// stored setting is written over without the user's word.

#include "windowtesting.h"

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/sqliterecordset.h"
#include "samplelayout.h"
#include "storefixture.h"
#include "windows/checkstate.h"
#include "windows/varnel.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// SQLite's words for another program's lock, after ours.
const QString kLocked = QStringLiteral("another program is using the settings store (database is locked)");

using Options = std::vector<std::optional<QString>>;
const QString kRecord5 = QStringLiteral("also another program's");
const QString kTail = QStringLiteral("tail kept by others");

// The stored layout with the second row printed, so the preview shows a
// line the defaults hide.
PrintSettings storedLayout()
{
    PrintSettings s = StoredLayout();
    s.FieldOn[EventOnSecondRow] = kChecked;
    return s;
}

Options storedRecords()
{
    return {kOtherProgramsRecord, "Liberation Mono", "10", EncodeOptionsText(storedLayout()) + kTail,
            kRecord5};
}

// The real SQLite record set, noting each time the store is read or
// written whether the pointer showed busy.
class PointerWatch final : public RecordSet {
public:
    PointerWatch(const QString &path, QList<bool> &busy) : m_records(path, 100), m_busy(busy) {}

    bool readFirst(int count, std::vector<RecordValue> &values) override
    {
        noteThePointer();
        return m_records.readFirst(count, values);
    }
    std::unique_ptr<RecordSave> beginSave() override
    {
        noteThePointer();
        return m_records.beginSave();
    }
    QString lastError() const override { return m_records.lastError(); }
    StoreFault lastFault() const override { return m_records.lastFault(); }
    StoreLocation location() const override { return m_records.location(); }
    QString writeProblem() override { return m_records.writeProblem(); }

private:
    void noteThePointer()
    {
        const QCursor *pointer = QGuiApplication::overrideCursor();
        m_busy << (pointer && pointer->shape() == Qt::WaitCursor);
    }

    SqliteRecordSet m_records;
    QList<bool> &m_busy;
};

// The window on the stored records, and another program on the same file.
// The window shows when the test says, so that the other program can take
// its lock first, and the message boxes can be answered from the start.
struct Fixture : ShownWindow {
    Fixture()
        : file(storedRecords()), store(std::make_unique<PointerWatch>(file.path(), busyInStore)),
          other(file.path())
    {
    }
    // The window goes before the store it reads.
    ~Fixture() { window.reset(); }

    void show() { open(store); }
    QLineEdit *box(const QString &name) const { return control<QLineEdit>(name); }
    void clickSave() { QTest::mouseClick(control("Registra"), Qt::LeftButton); }
    bool line2Shown() const { return control<QLabel>("Riga2")->isVisibleTo(window.get()); }
    QString location() const { return QFileInfo(file.path()).absoluteFilePath(); }
    // What the start-up report says while the other program holds its lock.
    QString lockedAtStart() const
    {
        return "The settings could not be read: " + kLocked + ".\nSettings store: " + location() + "\n";
    }

    // Whether the store showed the stored layout in the controls, the
    // preview's second row included.
    bool showsTheStoredSettings() const
    {
        return box("PrintFontName")->text() == "Liberation Mono" && box("PrintFontSize")->text() == "10"
            && control<QRadioButton>("OpzioneOra(1)")->isChecked()
            && control<QRadioButton>("OpzioneData(3)")->isChecked()
            && box("NumCaratteri(0)")->text() == "30" && line2Shown();
    }

    // A change the user makes in the window, which a save then writes.
    void edit()
    {
        QLineEdit *name = box("PrintFontName");
        name->clear();
        QTest::keyClicks(name, "Typed Font");
        QLineEdit *size = box("PrintFontSize");
        size->clear();
        QTest::keyClicks(size, "14");
        QTest::mouseClick(control("OpzioneOra(2)"), Qt::LeftButton);
    }

    StoreFile file;
    QList<bool> busyInStore;
    SettingsStore store;
    OtherProgram other;
};

// The records after a save of the window's settings, after edit() on the
// settings shown: the size record holds `size`.
Options savedOver(const PrintSettings &shown, const QString &size)
{
    PrintSettings layout = shown;
    layout.TimeChoice = 2;
    return {kOtherProgramsRecord, "Typed Font", size, EncodeOptionsText(layout) + kTail, kRecord5};
}

} // namespace

class VarnelStoreFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedSaveSaysWhichSettingAndWhy_data()
    {
        QTest::addColumn<QString>("lock");    // what the other program holds during Save
        QTest::addColumn<QString>("trigger"); // or what the table refuses
        QTest::addColumn<QString>("details"); // %1: the store's file

        const QString locked = "The settings store could not be used: " + kLocked + ".\n"
                               "Settings store: %1";
        QTest::newRow("a write lock") << "BEGIN IMMEDIATE; UPDATE config SET Owner = 'busy' WHERE Id = 1"
                                      << "" << locked;
        QTest::newRow("an exclusive lock") << "BEGIN EXCLUSIVE" << "" << locked;
        QTest::newRow("the font size refused")
            << ""
            << "CREATE TRIGGER frozen BEFORE UPDATE OF Options ON config WHEN old.Id = 3 "
               "BEGIN SELECT RAISE(ABORT, 'the font size is frozen here'); END"
            << "The font size was not saved: the font size is frozen here.\nSettings store: %1";
    }

    // One box, the fixed words, and in its detail each setting that was not
    // written and why; nothing of the other programs' changes.
    void aFailedSaveSaysWhichSettingAndWhy()
    {
        QFETCH(QString, lock);
        QFETCH(QString, trigger);
        QFETCH(QString, details);
        Fixture f;
        if (!trigger.isEmpty())
            f.file.exec(trigger);
        f.show();
        f.edit();
        const auto before = f.file.rows();
        if (!lock.isEmpty())
            f.other.exec(lock.toUtf8().constData());

        MessageBoxes boxes;
        f.clickSave();
        QCOMPARE(boxes.texts, QStringList{kSaveFailedMessage});
        QCOMPARE(boxes.details, QStringList{details.arg(f.location())});
        QCOMPARE(boxes.buttons, QStringList{"Ok"});
        // Alerts read as the box's words, the fixed ones first.
        QCOMPARE(boxes.readable, QStringList{kSaveFailedMessage + "\n" + boxes.details[0]});
        QCOMPARE(boxes.busy, QList<bool>{false});
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(f.busyInStore.size() == 2 && f.busyInStore.back()); // the load, the save

        if (!lock.isEmpty()) {
            f.other.exec("ROLLBACK");
            QVERIFY(f.file.rows() == before);
        } else {
            // Only the size kept its stored value.
            QCOMPARE(f.file.options(), savedOver(storedLayout(), "10"));
        }
    }

    void aFailedLoadAsksBeforeSaveWritesOverTheStoredSettings_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("load the stored settings") << "LoadStoredButton";
        QTest::newRow("save the window's settings") << "SaveAnywayButton";
        QTest::newRow("cancel") << "Cancel";
    }

    // Locked at start, free at Save: nothing is written until the user
    // chooses, and each choice does what it says.
    void aFailedLoadAsksBeforeSaveWritesOverTheStoredSettings()
    {
        QFETCH(QString, choice);
        Fixture f;
        const Options stored = f.file.options();
        const auto before = f.file.rows();
        f.other.exec("BEGIN EXCLUSIVE");
        MessageBoxes boxes({"Ok", choice, choice});
        QList<bool> unchangedWhenAsked;
        boxes.onShow = [&](QMessageBox &) {
            if (boxes.texts.size() > 1) // the start-up report waits under the lock
                unchangedWhenAsked << (f.file.rows() == before);
        };
        f.show();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith(f.lockedAtStart()), qPrintable(boxes.texts[0]));
        f.other.exec("ROLLBACK");
        QCOMPARE(f.box("PrintFontName")->text(), QString("Courier"));
        QVERIFY(!f.line2Shown());
        f.edit();

        f.clickSave();
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts[1].contains("can be read now"), qPrintable(boxes.texts[1]));
        // Loading is the default: Enter loses nothing.
        QCOMPARE(boxes.buttons[1], QString("icon Cancel LoadStoredButton* SaveAnywayButton"));
        QCOMPARE(unchangedWhenAsked, QList<bool>{true});
        QCOMPARE(boxes.busy, QList<bool>({false, false}));
        QVERIFY(!QGuiApplication::overrideCursor());

        if (choice == "LoadStoredButton") {
            QVERIFY(f.file.rows() == before);
            QVERIFY(f.showsTheStoredSettings());
            // The window now starts from the store: Save asks no more.
            f.edit();
            f.clickSave();
            QCOMPARE(boxes.texts.size(), 2);
            QCOMPARE(f.file.options(), savedOver(storedLayout(), "14"));
        } else if (choice == "SaveAnywayButton") {
            // The window's settings, over the stored ones; the others' text
            // beyond the layout and their records stay.
            QCOMPARE(f.file.options(), savedOver(PrintSettings{}, "14"));
            f.clickSave();
            QCOMPARE(boxes.texts.size(), 2);
        } else {
            QVERIFY(f.file.rows() == before);
            QCOMPARE(f.box("PrintFontName")->text(), QString("Typed Font"));
            // Asked again at the next Save.
            f.clickSave();
            QCOMPARE(boxes.texts.size(), 3);
            QVERIFY(f.file.rows() == before);
        }
        QCOMPARE(f.file.options().front(), stored.front());
        QCOMPARE(f.file.options().back(), stored.back());
    }

    // Retry while the lock holds reports again with the reason; once the
    // lock is gone it shows the stored settings as the start would have.
    void retryReadsTheStoreAgain()
    {
        Fixture f;
        f.other.exec("BEGIN EXCLUSIVE");
        MessageBoxes boxes({"Retry", "Retry"});
        boxes.onShow = [&](QMessageBox &) {
            if (boxes.texts.size() == 2)
                f.other.exec("ROLLBACK");
        };
        f.show();
        QTRY_COMPARE(boxes.texts.size(), 2);
        for (const QString &text : boxes.texts)
            QVERIFY2(text.startsWith(f.lockedAtStart()), qPrintable(text));
        QCOMPARE(boxes.buttons, QStringList({"Ok* Retry", "Ok* Retry"}));
        QTRY_VERIFY(f.showsTheStoredSettings());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(boxes.texts.size(), 2);
        // Busy while reading, never while a report waits.
        QCOMPARE(f.busyInStore, QList<bool>({true, true, true}));
        QCOMPARE(boxes.busy, QList<bool>({false, false}));
        QVERIFY(!QGuiApplication::overrideCursor());

        // Save now writes at once, over what it read.
        f.edit();
        f.clickSave();
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(f.file.options(), savedOver(storedLayout(), "14"));
    }
};

QTEST_MAIN(VarnelStoreFaultsTest)
#include "varnel_storefaults_test.moc"
