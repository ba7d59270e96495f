// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "windowtesting.h"

#include "preview/preview.h"
#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "samplelayout.h"
#include "storefixture.h"
#include "windows/checkstate.h"
#include "windows/setfont.h"
#include "windows/varnel.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Options = std::vector<std::optional<QString>>;
const QString &kRecord1 = kOtherProgramsRecord;

Options recordsWith(const PrintSettings &layout, const QString &name = "Arial",
                    const QString &size = "10")
{
    return {kRecord1, name, size, EncodeOptionsText(layout)};
}

// The real window on a real store, shown as the program shows it.
struct Session : WindowSession {
    explicit Session(const Options &records) : WindowSession(records) {}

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

// The ways text reaches a box. A drop comes through the window, which hands
// it to whichever control under the pointer takes drops, as the platform's
// drop does; the other inputs go to the box itself, even where the box never
// holds the focus that keys and input methods would need.
enum class Input { Paste, Type, Drop, InputMethod, MiddleClick };

void give(QLineEdit *box, Input input, const QString &text)
{
    switch (input) {
    case Input::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Input::Type:
        // One key that yields the whole text, as a keyboard layout or a
        // compose sequence yields a character outside the basic plane.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    case Input::Drop: {
        QWidget *top = box->window();
        const QPoint at = box->mapTo(top, box->rect().center());
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &enter);
        if (!enter.isAccepted())
            break; // no control there takes drops, so there is nothing to drop
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &drop);
        break;
    }
    case Input::InputMethod: {
        // An input method commits only to a control that says it takes
        // input-method text.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(box, &query);
        if (!query.value(Qt::ImEnabled).toBool())
            break;
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    case Input::MiddleClick:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton);
        break;
    }
}

// Code points, so that a character outside the basic plane shows as itself
// in a failure and half of one shows as a lone surrogate.
QList<uint> codePoints(const QString &text)
{
    QList<uint> points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points << QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else {
            points << text[i].unicode();
        }
    }
    return points;
}

// The options text from position 4 (the separator) to 13, as stored.
QList<uint> storedFromSeparator(const StoreFile &file)
{
    return codePoints(*file.options().at(3)).mid(3, 10);
}

const QString kEmoji = QString::fromUtf8("\U0001F600");

// The default columns after the time and the date, from column 18 on.
const QString kDefaultColumns = QStringLiteral(" Peripheric Descripti Partition   PC->event  NNN Operat XXXX   ");

} // namespace

Q_DECLARE_METATYPE(PrintSettings)
Q_DECLARE_METATYPE(Input)

class VarnelTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaultsFromAnEmptyTable()
    {
        // The store's note on the empty table opens with the window.
        MessageBoxes boxes;
        Session s({});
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

        // Centred on the whole screen by its outer size, to the pixel that
        // halving in whole twips leaves.
        const QPoint off = offCentre(*s.window);
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 px off the centre").arg(off.x()).arg(off.y())));

        // Said once, after the window opened: Save will store nothing.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("holds no record"), qPrintable(boxes.texts[0]));
        QCOMPARE(boxes.buttons, QStringList{"Ok"});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(boxes.texts.size(), 1);

        // And so it does, silently.
        s.clickSave();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(s.file.rows().empty());
    }

    // Records present, even the first alone: nothing to say at start.
    void aReadableStoreWithRecordsShowsNoMessage()
    {
        MessageBoxes boxes;
        Session s({kRecord1});
        // The start-up report would be posted from the window's showing,
        // which the wait for the exposed window has long since delivered.
        QCoreApplication::sendPostedEvents();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
    }

    void showsAStoredLayoutWithGrayedBoxesAndAChoiceWithoutAButton()
    {
        PrintSettings layout = StoredLayout();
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
        PrintSettings layout = StoredLayout();
        layout.FieldWidth[column] = qint16(stored);
        Session s(recordsWith(layout));
        QCOMPARE(s.box(QString("NumCaratteri(%1)").arg(column))->text(), QString::number(stored));

        QWidget *spin = s.control(QString("SpinButton1(%1)").arg(column));
        up ? clickUpperHalf(spin) : clickLowerHalf(spin);
        QCOMPARE(s.box(QString("NumCaratteri(%1)").arg(column))->text(), shown);
    }

    void aSpinStepRebuildsThePreview()
    {
        Session s({kRecord1});
        const QString before = s.line1();
        clickUpperHalf(s.control("SpinButton1(0)"));
        // The description grows by one character and everything after moves right.
        QCOMPARE(s.line1().mid(18, 21), QString("Peripheric Descriptio"));
        QCOMPARE(s.line1().mid(39), before.mid(38, 41));
    }

    void widthBoxesHandTheFocusToTheSeparator()
    {
        Session s({kRecord1});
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

        PrintSettings noChoice = StoredLayout();
        noChoice.TimeChoice = 7;
        noChoice.DateChoice = 9;
        QTest::newRow("defaults") << PrintSettings{} << "OpzioneOra(0)";
        QTest::newRow("stored layout") << StoredLayout() << "OpzioneOra(1)";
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
        Session s(recordsWith(StoredLayout()));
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

    void typingLimitsCountCharacters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("held"); // a null text: the user emptied the box
        QTest::addColumn<bool>("overAll"); // the held text selected, or the caret after it
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("after");

        const QString sep = "CarattereSeparatore";
        const QString none;
        QTest::newRow("paste ab over an emoji") << sep << kEmoji << true << Input::Paste << "ab" << "a";
        QTest::newRow("paste ab after an emoji") << sep << kEmoji << false << Input::Paste << "ab" << kEmoji;
        QTest::newRow("paste ab over a letter") << sep << "x" << true << Input::Paste << "ab" << "a";
        QTest::newRow("paste ab after a letter") << sep << "x" << false << Input::Paste << "ab" << "x";
        QTest::newRow("paste ab into the empty box") << sep << none << false << Input::Paste << "ab" << "a";
        QTest::newRow("drop ab on an emoji") << sep << kEmoji << false << Input::Drop << "ab" << kEmoji;
        QTest::newRow("drop ab into the empty box") << sep << none << false << Input::Drop << "ab" << "a";
        QTest::newRow("compose ab over an emoji") << sep << kEmoji << true << Input::InputMethod << "ab" << "a";
        QTest::newRow("type an emoji into the empty box") << sep << none << false << Input::Type << kEmoji << kEmoji;
        QTest::newRow("type an emoji over a letter") << sep << "x" << true << Input::Type << kEmoji << kEmoji;
        QTest::newRow("type an emoji after a letter") << sep << "x" << false << Input::Type << kEmoji << "x";
        QTest::newRow("type a letter after an emoji") << sep << kEmoji << false << Input::Type << "y" << kEmoji;
        QTest::newRow("paste an emoji into the empty box") << sep << none << false << Input::Paste << kEmoji << kEmoji;
        QTest::newRow("paste an emoji over a letter") << sep << "x" << true << Input::Paste << kEmoji << kEmoji;
        QTest::newRow("paste an emoji and a letter") << sep << none << false << Input::Paste << kEmoji + "a" << kEmoji;
        QTest::newRow("paste a letter and an emoji") << sep << none << false << Input::Paste << "a" + kEmoji << "a";
        QTest::newRow("compose an emoji into the empty box") << sep << none << false << Input::InputMethod << kEmoji << kEmoji;
        QTest::newRow("drop a code-page character into the empty box") << sep << none << false << Input::Drop << QString::fromUtf8("\u20AC") << QString::fromUtf8("\u20AC");
        QTest::newRow("paste a character outside the code page") << sep << "x" << true << Input::Paste << QString::fromUtf8("\u0416") << QString::fromUtf8("\u0416");

        const QString size = "PrintFontSize";
        QTest::newRow("size: paste three emoji into the empty box") << size << none << false << Input::Paste << kEmoji + kEmoji + kEmoji << kEmoji + kEmoji;
        QTest::newRow("size: paste 9, an emoji and 7") << size << none << false << Input::Paste << "9" + kEmoji + "7" << "9" + kEmoji;
        QTest::newRow("size: type an emoji after 1") << size << "1" << false << Input::Type << kEmoji << "1" + kEmoji;
        QTest::newRow("size: type an emoji after 12") << size << "12" << false << Input::Type << kEmoji << "12";
        QTest::newRow("size: paste 345 over 12") << size << "12" << true << Input::Paste << "345" << "34";
    }

    // The limits hold whichever way the text comes, and Save writes the one
    // separator character in its place, the later fields after it.
    void typingLimitsCountCharacters()
    {
        QFETCH(QString, box);
        QFETCH(QString, held);
        QFETCH(bool, overAll);
        QFETCH(Input, input);
        QFETCH(QString, given);
        QFETCH(QString, after);
        PrintSettings layout = StoredLayout();
        const bool separatorBox = box == "CarattereSeparatore";
        if (separatorBox && !held.isNull())
            layout.Separator = held;
        Session s(recordsWith(layout, "Arial", !separatorBox && !held.isNull() ? held : "10"));
        QLineEdit *edit = s.box(box);
        if (held.isNull()) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
        }
        QCOMPARE(edit->text(), held.isNull() ? QString() : held);
        if (overAll)
            edit->selectAll();
        else
            edit->end(false);

        give(edit, input, given);
        QCOMPARE(codePoints(edit->text()), codePoints(after));
        if (!separatorBox)
            return;

        // One column in the preview, whatever the character.
        QCOMPARE(CharacterCount(s.line1()), 80);
        QCOMPARE(FirstCharacters(QStringView(s.line1()).sliced(5), 1).toString(), after);

        MessageBoxes boxes;
        s.clickSave();
        // The separator, then the stored layout's flags and widths 30, 11, 14
        // and 11, and its second-row flag.
        const QList<uint> columns = {'1', 30, '1', 11, '1', 14, '1', 11, '0'};
        QCOMPARE(storedFromSeparator(s.file), codePoints(after) + columns);
        QCOMPARE(StoredSettings(s.file).Separator, after);
        QVERIFY(boxes.texts.isEmpty());
    }

    void widthBoxesTakeNoText_data()
    {
        QTest::addColumn<Input>("input");

        QTest::newRow("middle click with a primary selection") << Input::MiddleClick;
        QTest::newRow("paste") << Input::Paste;
        QTest::newRow("keys") << Input::Type;
        QTest::newRow("drop") << Input::Drop;
        QTest::newRow("input method") << Input::InputMethod;
    }

    void widthBoxesTakeNoText()
    {
        QFETCH(Input, input);
        if (input == Input::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no primary selection; the X11 run of this test has one");
        Session s(recordsWith(StoredLayout()));
        const QString before = *s.file.options().at(3);
        const QString widths[] = {"30", "11", "14", "11"};

        for (int i = 0; i < 4; ++i) {
            QLineEdit *width = s.box(QString("NumCaratteri(%1)").arg(i));
            give(width, input, "7777");
            QCOMPARE(width->text(), widths[i]);
            QVERIFY(QApplication::focusWidget() != width);
        }

        // The spin buttons still step them.
        clickUpperHalf(s.control("SpinButton1(2)"));
        QCOMPARE(s.box("NumCaratteri(2)")->text(), QString("15"));
        clickLowerHalf(s.control("SpinButton1(2)"));

        MessageBoxes boxes;
        s.clickSave();
        QCOMPARE(storedFromSeparator(s.file), codePoints(before).mid(3, 10));
        QCOMPARE(StoredSettings(s.file).FieldWidth, StoredLayout().FieldWidth);
        QVERIFY(boxes.texts.isEmpty());
    }

    void theSecondRowBoxShowsAndHidesTheSecondRow()
    {
        Session s({kRecord1});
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
        Session s({kRecord1});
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
        Session s({kRecord1});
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

        Session s(recordsWith(StoredLayout()));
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
        if (message) {
            QCOMPARE(boxes.captions, QStringList{"Events Print Setting"});
            QCOMPARE(boxes.buttons, QStringList{"Ok"});
            // Only the size box failed: the store wrote everything.
            QCOMPARE(boxes.details, QStringList{"The font size box holds no number, so the font "
                                                "size was not taken from it."});
        }

        const PrintSettings saved = StoredSettings(s.file);
        QCOMPARE(saved.FontName, fontName);
        QCOMPARE(saved.FontSize, QString::number(fontSize.toInt()));
        QCOMPARE(*s.file.options().at(2), fontSize); // written exactly as held
        QCOMPARE(saved.Separator, separator);
        QCOMPARE(saved.TimeChoice, qint16(2));
        QCOMPARE(saved.FieldWidth, StoredLayout().FieldWidth);
        QCOMPARE(*s.file.options().at(0), kRecord1);
        if (control == "CarattereSeparatore")
            QCOMPARE(s.box(control)->text(), QString()); // the box stays empty
    }

    void quitEndsWithoutSaving()
    {
        Session s(recordsWith(StoredLayout()));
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
        Session s(recordsWith(StoredLayout()));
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
        SettingsStore store(SqliteRecords(path, 100));
        PrintSettings settings;
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.open();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith("The settings could not be read: the file does not exist.\nSettings store: "
                                           + QFileInfo(path).absoluteFilePath() + "\n"),
                 qPrintable(boxes.texts[0]));
        QCOMPARE(boxes.captions, QStringList{"Events Print Setting"});
        // Reading again is offered; taking the report in is the default.
        QCOMPARE(boxes.buttons, QStringList{"Ok* Retry"});
        QCOMPARE(window.findChild<QLineEdit *>("PrintFontName")->text(), QString("Courier"));
        QCoreApplication::sendPostedEvents(); // a second report would be posted too
        QCOMPARE(boxes.texts.size(), 1);

        // A store that still cannot be read asks nothing: Save fails as
        // always, and says why once, with the file.
        QTest::mouseClick(window.findChild<QWidget *>("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList({boxes.texts[0], kSaveFailedMessage}));
        QCOMPARE(boxes.buttons.value(1), QString("Ok"));
        QCOMPARE(boxes.details.value(1),
                 "The settings store could not be used: the file does not exist.\nSettings store: "
                     + QFileInfo(path).absoluteFilePath());
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(VarnelTest)
#include "varnel_test.moc"
