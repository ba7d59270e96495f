// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "windowtesting.h"

#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "settings/settingsstore.h"
#include "storefixture.h"
#include "windows/checkstate.h"
#include "windows/setfont.h"
#include "windows/twips.h"
#include "windows/varnel.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Options = std::vector<std::optional<QString>>;
const QString &kRecord1 = kOtherProgramsRecord;

// A stored layout that differs from the defaults everywhere it can.
PrintSettings storedLayout()
{
    PrintSettings s;
    s.TimeChoice = 1;
    s.DateChoice = 3;
    s.SeparatorOn = kChecked;
    s.Separator = "|";
    s.FieldOn = {kChecked, kChecked, kChecked, kChecked, kClear};
    s.FieldWidth = {30, 11, 14, 11};
    return s;
}

Options recordsWith(const PrintSettings &layout, const QString &name = "Arial",
                    const QString &size = "10")
{
    return {kRecord1, name, size, EncodeOptionsText(layout)};
}

// The real window on a real store, shown as the program shows it.
struct Session {
    explicit Session(const Options &records) : file(records), store(file.path(), 100)
    {
        window = std::make_unique<Varnel>(settings, store, RegionalSettings{});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *box(const QString &name) const { return control<QLineEdit>(name); }
    StateCheckBox *check(const QString &name) const { return control<StateCheckBox>(name); }
    QRadioButton *option(const QString &name) const { return control<QRadioButton>(name); }
    QString line1() const { return control<QLabel>("Riga1")->text(); }
    QString line2() const { return control<QLabel>("Riga2")->text(); }
    bool line2Shown() const { return control<QLabel>("Riga2")->isVisibleTo(window.get()); }
    void clickSave() { QTest::mouseClick(control("Registra"), Qt::LeftButton); }
    void activate()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    StoreFile file;
    SettingsStore store;
    PrintSettings settings;
    std::unique_ptr<Varnel> window;
};

// Presses Tab (or Shift+Tab) until the focus is back where it started, and
// names where each press left it; a focus that does not move ends the walk.
QStringList walkRound(Qt::Key key)
{
    QWidget *const first = QApplication::focusWidget();
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QStringList reached;
    for (int press = 0; press < 100; ++press) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, key, modifiers);
        QWidget *to = QApplication::focusWidget();
        reached << (to ? to->objectName() : QStringLiteral("<no focus>"));
        if (!to || to == first || to == from)
            break;
    }
    return reached;
}

// The stops of a walk, an option button standing for its group.
QStringList stops(QStringList names)
{
    for (QString &name : names) {
        if (name.startsWith(QLatin1String("OpzioneOra(")) || name.startsWith(QLatin1String("OpzioneData(")))
            name.truncate(name.indexOf(u'('));
    }
    return names;
}

// The default columns after the time and the date, from column 18 on.
const QString kDefaultColumns = QStringLiteral(" Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ");

} // namespace

Q_DECLARE_METATYPE(PrintSettings)

class VarnelTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaultsFromAnEmptyTable()
    {
        Session s({});
        MessageBoxes boxes;
        QCOMPARE(s.option("OpzioneOra(0)")->isChecked(), true);
        QCOMPARE(s.option("OpzioneData(0)")->isChecked(), true);
        QCOMPARE(s.check("SiCarattere")->checkState(), Qt::Unchecked);
        QCOMPARE(s.box("CarattereSeparatore")->text(), QString(" "));
        const QString widths[] = {"20", "11", "14", "11"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.check(QString("SiCampo(%1)").arg(i))->checkState(), Qt::Checked);
            QCOMPARE(s.box(QString("NumCaratteri(%1)").arg(i))->text(), widths[i]);
        }
        QCOMPARE(s.check("SiCampo(4)")->checkState(), Qt::Unchecked);
        QCOMPARE(s.box("PrintFontSize")->text(), QString("12"));
        QLineEdit *name = s.box("PrintFontName");
        QCOMPARE(name->text(), QString("Courier"));
        QCOMPARE(name->font().pointSizeF(), 12.0);
        QCOMPARE(name->font().family(), s.window->font().family());
        QVERIFY(!s.line2Shown());
        QCOMPARE(s.line1().size(), 80);
        QCOMPARE(s.line1().mid(17), kDefaultColumns);
        QCOMPARE(s.line2(), QString(80, u' '));

        // Centred on the whole screen by its outer size.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double dpi = screen->logicalDotsPerInch();
        const QPoint twips = CentredTopLeft(
            PixelsToTwips(screen->geometry().width(), dpi), PixelsToTwips(screen->geometry().height(), dpi),
            PixelsToTwips(s.window->frameGeometry().width(), dpi),
            PixelsToTwips(s.window->frameGeometry().height(), dpi));
        QCOMPARE(s.window->frameGeometry().topLeft(),
                 QPoint(TwipsToPixels(twips.x(), dpi), TwipsToPixels(twips.y(), dpi)));

        QTest::qWait(50);
        QVERIFY2(boxes.texts.isEmpty(), "a readable store shows no message");
    }

    void showsAStoredLayoutWithGrayedBoxesAndAChoiceWithoutAButton()
    {
        PrintSettings layout = storedLayout();
        layout.TimeChoice = 7; // no option button has it
        layout.Separator = "<";
        // Flags of 2 come only from another program's hand: we write 0 or 1.
        QString text = EncodeOptionsText(layout);
        text[2] = u'2';
        text[6] = u'2';
        Session s({kRecord1, "Arial", "10", text});

        for (int i = 0; i < 4; ++i)
            QVERIFY(!s.option(QString("OpzioneOra(%1)").arg(i))->isChecked());
        QVERIFY(s.option("OpzioneData(3)")->isChecked());
        QCOMPARE(s.check("SiCarattere")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(s.check("SiCampo(1)")->checkState(), Qt::PartiallyChecked);
        QCOMPARE(s.box("NumCaratteri(0)")->text(), QString("30"));
        QCOMPARE(s.box("PrintFontName")->text(), QString("Arial"));
        QCOMPARE(s.box("PrintFontSize")->text(), QString("10"));

        // No time, the grayed separator counts as on, the grayed partition is
        // left out; "<" shows as itself.
        const QString line1 = s.line1();
        QCOMPARE(line1.left(1), QString("<"));
        QCOMPARE(line1.mid(11, 2), QString("<P"));
        QCOMPARE(line1.mid(13, 31), QString("eripheric Description        <P"));

        // A click never grays a box: from grayed it goes to checked.
        QTest::mouseClick(s.check("SiCarattere"), Qt::LeftButton);
        QCOMPARE(s.check("SiCarattere")->checkState(), Qt::Checked);
        QTest::mouseClick(s.check("SiCarattere"), Qt::LeftButton);
        QCOMPARE(s.check("SiCarattere")->checkState(), Qt::Unchecked);

        // Save keeps the stored time choice and writes the grayed partition as on.
        MessageBoxes boxes;
        s.clickSave();
        const PrintSettings saved = StoredSettings(s.file);
        QCOMPARE(saved.TimeChoice, qint16(7));
        QCOMPARE(saved.SeparatorOn, kClear);
        QCOMPARE(saved.FieldOn[Partition], kChecked);
        QCOMPARE(saved.Separator, QString("<"));
        QVERIFY(boxes.texts.isEmpty());
    }

    void spinButtonsStepWithinTheLimits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shown");

        QTest::newRow("up at 80") << 0 << 80 << true << "80";
        QTest::newRow("up at 79") << 1 << 79 << true << "80";
        QTest::newRow("down at 1, description") << 0 << 1 << false << "1";
        QTest::newRow("down at 1, partition") << 1 << 1 << false << "1";
        QTest::newRow("down at 4, event") << 2 << 4 << false << "4";
        QTest::newRow("down at 5, operator") << 3 << 5 << false << "5";
        QTest::newRow("down at 6, operator") << 3 << 6 << false << "5";
        QTest::newRow("up from a stored 100") << 0 << 100 << true << "100";
        QTest::newRow("down from a stored 100") << 0 << 100 << false << "99";
        QTest::newRow("down from a stored event 2") << 2 << 2 << false << "2";
        QTest::newRow("up from a stored event 2") << 2 << 2 << true << "3";
    }

    void spinButtonsStepWithinTheLimits()
    {
        QFETCH(int, column);
        QFETCH(int, stored);
        QFETCH(bool, up);
        QFETCH(QString, shown);
        PrintSettings layout = storedLayout();
        layout.FieldWidth[column] = qint16(stored);
        Session s(recordsWith(layout));
        QCOMPARE(s.box(QString("NumCaratteri(%1)").arg(column))->text(), QString::number(stored));

        QWidget *spin = s.control(QString("SpinButton1(%1)").arg(column));
        up ? clickUpperHalf(spin) : clickLowerHalf(spin);
        QCOMPARE(s.box(QString("NumCaratteri(%1)").arg(column))->text(), shown);
    }

    void aSpinStepRebuildsThePreview()
    {
        Session s({});
        const QString before = s.line1();
        clickUpperHalf(s.control("SpinButton1(0)"));
        // The description grows by one character and everything after moves right.
        QCOMPARE(s.line1().mid(18, 21), QString("Peripheric Descriptio"));
        QCOMPARE(s.line1().mid(39), before.mid(38, 41));
    }

    void widthBoxesHandTheFocusToTheSeparator()
    {
        Session s({});
        s.activate();
        QLineEdit *separator = s.box("CarattereSeparatore");

        QTest::mouseClick(s.box("NumCaratteri(2)"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), separator);

        // Any other way into a width box ends there too.
        s.check("SiCampo(3)")->setFocus();
        s.box("NumCaratteri(3)")->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), separator);

        // The keyboard passes over the width boxes, both ways.
        QTest::keyClick(separator, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.control("SiCampo(0)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), separator);
        QTest::keyClick(separator, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), s.control("SiCarattere"));

        // Typing goes to the separator box and rebuilds the preview.
        separator->setFocus();
        separator->selectAll();
        QTest::keyClicks(separator, "#");
        QCOMPARE(separator->text(), QString("#"));
        QTest::mouseClick(s.check("SiCarattere"), Qt::LeftButton);
        QCOMPARE(s.line1().mid(8, 1), QString("#"));
        QCOMPARE(s.box("NumCaratteri(2)")->text(), QString("14"));
    }

    void tabVisitsEveryControlButTheWidthBoxes_data()
    {
        QTest::addColumn<PrintSettings>("layout");
        QTest::addColumn<QString>("first");

        PrintSettings noChoice = storedLayout();
        noChoice.TimeChoice = 7;
        noChoice.DateChoice = 9;
        QTest::newRow("defaults") << PrintSettings{} << "OpzioneOra(0)";
        QTest::newRow("stored layout") << storedLayout() << "OpzioneOra(1)";
        QTest::newRow("no option button set") << noChoice << "OpzioneOra(0)";
    }

    // From the first control round the window and back to it, with Tab and
    // then with Shift+Tab.
    void tabVisitsEveryControlButTheWidthBoxes()
    {
        QFETCH(PrintSettings, layout);
        QFETCH(QString, first);
        Session s(recordsWith(layout));
        s.activate();

        // The window's tab order, less the width boxes that follow
        // CarattereSeparatore, SiCampo(1), Termina and SpinButton1(2). Each
        // group of option buttons is one stop, at whichever member Qt's
        // exclusive buttons make it.
        const QStringList order = {"OpzioneOra", "OpzioneData", "SiCarattere", "CarattereSeparatore",
                                   "SiCampo(0)", "SpinButton1(0)", "SiCampo(1)", "SpinButton1(1)",
                                   "Termina", "SiCampo(2)", "SpinButton1(2)", "SiCampo(3)",
                                   "SpinButton1(3)", "Registra", "PrintFontSize", "PrintFontName",
                                   "SiCampo(4)"};
        const QWidget *start = QApplication::focusWidget();
        QVERIFY(start);
        QCOMPARE(start->objectName(), first);

        const QStringList forward = walkRound(Qt::Key_Tab);
        QCOMPARE(stops(forward), order.mid(1) + order.first(1));
        const QStringList backward = walkRound(Qt::Key_Backtab);
        QCOMPARE(stops(backward), QStringList(order.rbegin(), order.rend()));

        // Every control that Tab may reach was reached.
        QStringList reachable;
        for (QWidget *widget : s.window->findChildren<QWidget *>()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(s.window.get())
                && widget->isEnabled())
                reachable << widget->objectName();
        }
        reachable.sort();
        QStringList visited = forward;
        visited.sort();
        QCOMPARE(reachable, visited);
    }

    void keysOpenTheFontPickerWithTheFocusInItsList_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("opens");

        QTest::newRow("Alt+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("F4") << Qt::Key_F4 << Qt::KeyboardModifiers() << true;
        QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << false;
        QTest::newRow("Alt+F4") << Qt::Key_F4 << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("Alt+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }

    void keysOpenTheFontPickerWithTheFocusInItsList()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, opens);
        Session s(recordsWith(storedLayout()));
        s.activate();
        QLineEdit *name = s.box("PrintFontName");
        name->setFocus();

        QTest::keyClick(name, key, modifiers);
        QCOMPARE(name->text(), QString("Arial"));
        if (!opens) {
            QVERIFY(!s.window->fontPicker());
            return;
        }
        SetFont *picker = s.window->fontPicker();
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        auto *list = picker->findChild<QListWidget *>("ListaFonts");
        QTRY_COMPARE(QApplication::focusWidget(), list);

        // Closed from the keyboard, with the focus on Close, and opened again:
        // the focus is back in the list.
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *close = picker->findChild<QPushButton *>("CloseButton");
        QCOMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Space);
        QVERIFY(!picker->isVisible());
        s.activate();
        name->setFocus();
        QTest::keyClick(name, key, modifiers);
        QVERIFY(picker->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QCOMPARE(name->text(), QString("Arial"));
    }

    void theSecondRowBoxShowsAndHidesTheSecondRow()
    {
        Session s({});
        StateCheckBox *secondRow = s.check("SiCampo(4)");
        QTest::mouseClick(secondRow, Qt::LeftButton);
        QVERIFY(s.line2Shown());
        QCOMPARE(s.line2().mid(18, 14), QString("PC->event Zone"));
        QCOMPARE(s.line2().right(3), QString("NNN"));
        QCOMPARE(s.line1().mid(51, 11), QString("Operat XXXX"));
        QTest::mouseClick(secondRow, Qt::LeftButton);
        QVERIFY(!s.line2Shown());
        QCOMPARE(s.line1().mid(17), kDefaultColumns);
    }

    void fontSizeSetsTheNameBoxSize()
    {
        Session s({});
        QLineEdit *size = s.box("PrintFontSize");
        QLineEdit *name = s.box("PrintFontName");
        size->clear();
        QTest::keyClicks(size, "9");
        QCOMPARE(name->font().pointSizeF(), 9.0);
        QTest::keyClicks(size, "45"); // the box takes two characters
        QCOMPARE(size->text(), QString("94"));
        QCOMPARE(name->font().pointSizeF(), 94.0);
        size->clear(); // no number: the name keeps its size
        QCOMPARE(name->font().pointSizeF(), 94.0);
        QTest::keyClicks(size, "0");
        QCOMPARE(name->font().pointSizeF(), 94.0);
        QTest::keyClicks(name, "X");
        QCOMPARE(name->font().family(), s.window->font().family());
    }

    void fontBoxesDoNotRebuildThePreview()
    {
        Session s({});
        auto *line1 = s.control<QLabel>("Riga1");
        line1->setText("untouched"); // any rebuild would overwrite it
        QTest::keyClicks(s.box("PrintFontName"), "Mono");
        s.box("PrintFontSize")->clear();
        QTest::keyClicks(s.box("PrintFontSize"), "9");
        QCOMPARE(line1->text(), QString("untouched"));
        clickUpperHalf(s.control("SpinButton1(3)"));
        QCOMPARE(line1->text().size(), 80);
    }

    void savesByTheRulesOfTakingValuesBack_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("message");

        QTest::newRow("everything as shown") << "" << "" << "Arial" << "10" << "|" << false;
        QTest::newRow("empty separator") << "CarattereSeparatore" << "" << "Arial" << "10" << " " << false;
        QTest::newRow("empty font name") << "PrintFontName" << "" << "Arial" << "10" << "|" << false;
        QTest::newRow("new font name") << "PrintFontName" << "Mono" << "Mono" << "10" << "|" << false;
        QTest::newRow("size 0") << "PrintFontSize" << "0" << "Arial" << "10" << "|" << false;
        QTest::newRow("new size") << "PrintFontSize" << "14" << "Arial" << "14" << "|" << false;
        QTest::newRow("size kept as typed") << "PrintFontSize" << "09" << "Arial" << "09" << "|" << false;
        QTest::newRow("empty size") << "PrintFontSize" << "" << "Arial" << "10" << "|" << true;
        QTest::newRow("size not a number") << "PrintFontSize" << "-" << "Arial" << "10" << "|" << true;
    }

    void savesByTheRulesOfTakingValuesBack()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, fontName);
        QFETCH(QString, fontSize);
        QFETCH(QString, separator);
        QFETCH(bool, message);

        Session s(recordsWith(storedLayout()));
        if (!control.isEmpty()) {
            QLineEdit *box = s.box(control);
            box->clear();
            QTest::keyClicks(box, text);
        }
        // Something every save must write whatever the rule at hand does.
        QTest::mouseClick(s.option("OpzioneOra(2)"), Qt::LeftButton);

        MessageBoxes boxes;
        s.clickSave();
        QCOMPARE(boxes.texts, message ? QStringList{kSaveFailedMessage} : QStringList{});
        if (message)
            QCOMPARE(boxes.captions, QStringList{"Events Print Setting"});

        const PrintSettings saved = StoredSettings(s.file);
        QCOMPARE(saved.FontName, fontName);
        QCOMPARE(saved.FontSize, QString::number(fontSize.toInt()));
        QCOMPARE(*s.file.options().at(2), fontSize); // written exactly as held
        QCOMPARE(saved.Separator, separator);
        QCOMPARE(saved.TimeChoice, qint16(2));
        QCOMPARE(saved.FieldWidth, storedLayout().FieldWidth);
        QCOMPARE(*s.file.options().at(0), kRecord1);
        if (control == "CarattereSeparatore")
            QCOMPARE(s.box(control)->text(), QString()); // the box stays empty
    }

    void quitEndsWithoutSaving()
    {
        Session s(recordsWith(storedLayout()));
        const auto before = s.file.rows();
        QSignalSpy ends(s.window.get(), &Varnel::programEnds);
        QTest::mouseClick(s.check("SiCampo(0)"), Qt::LeftButton);
        clickUpperHalf(s.control("SpinButton1(1)"));
        QTest::mouseClick(s.control("Termina"), Qt::LeftButton);
        QCOMPARE(ends.count(), 1);
        QVERIFY(s.file.rows() == before);

        s.window->close(); // the frame's close button does the same
        QCOMPARE(ends.count(), 2);
        QVERIFY(s.file.rows() == before);
    }

    void accessKeysPressTheButtonsAndEnterAndEscapeDoNot()
    {
        Session s(recordsWith(storedLayout()));
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QSignalSpy ends(s.window.get(), &Varnel::programEnds);
        QLineEdit *separator = s.box("CarattereSeparatore");
        separator->setFocus();
        QTest::mouseClick(s.option("OpzioneOra(3)"), Qt::LeftButton);
        const auto before = s.file.rows();

        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(separator, key);
        QCOMPARE(ends.count(), 0);
        QVERIFY(s.file.rows() == before);

        // An access key presses its button as a click would, after the
        // button has shown itself pressed for a moment.
        QTest::keyClick(separator, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(StoredSettings(s.file).TimeChoice, qint16(3));
        QCOMPARE(ends.count(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
        QTRY_COMPARE(ends.count(), 1);
    }

    void anUnusableStoreIsReportedOnceAfterTheWindowOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cfg.mdb");
        SettingsStore store(path, 100);
        PrintSettings settings;
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QFileInfo(path).absoluteFilePath() + ": the file does not exist"),
                 qPrintable(boxes.texts[0]));
        QCOMPARE(boxes.captions, QStringList{"Events Print Setting"});
        QCOMPARE(window.findChild<QLineEdit *>("PrintFontName")->text(), QString("Courier"));
        QTest::qWait(50);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(VarnelTest)
#include "varnel_test.moc"
