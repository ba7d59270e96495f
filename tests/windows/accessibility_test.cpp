// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The windows as a screen reader meets them: through Qt's accessibility
// interfaces and the events it hands to the platform's bridge.

#include "windowtesting.h"

#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "storefixture.h"
#include "windows/setfont.h"
#include "windows/varnel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <memory>

namespace {

// One event as the platform's bridge would receive it.
struct Heard {
    // The kind of event, matched against the one a test looks for.
    QAccessible::Event type;
    // The object the event is about, compared by pointer only; nothing here dereferences it.
    QObject *object;
    // Filled only for ValueChanged events; empty for every other type.
    QVariant value;
    // Of a state change: the states it says changed.
    QAccessible::State changed{};
    // The child the event names; -1 when it is about the object itself, as for the focus of a list
    // entry against the list.
    int child = -1;
};

// Every event heard since the last clear. init() clears it before each test function, and tests
// clear it again after building their windows, so that only the step under test is counted.
QList<Heard> g_heard;

// Records each event as the bridge would get it, so tests can later ask what was heard. The casts
// are made only for the two event types whose classes carry a value or a set of changed states;
// other events keep an empty value and no changed states.
void hear(QAccessibleEvent *event)
{
    QVariant value;
    QAccessible::State changed;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    g_heard << Heard{event->type(), event->object(), value, changed, event->child()};
}

// Qt hands events on only while a client listens, as a screen reader on the
// bus makes the bridge do; the offscreen platform has no bus, so the test
// says it listens.
void listenAsAScreenReader()
{
    // May be null, in which case no event could ever be heard, so the whole run stops at once
    // rather than every check failing.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        qFatal("the platform has no accessibility");
    // Makes QAccessible report itself active, without which widgets send no accessibility updates
    // at all.
    platform->setActive(true);
    // From here on each accessibility update goes to hear(), for the rest of the run.
    QAccessible::installUpdateHandler(hear);
}

// The values of ValueChanged events from one object, in the order they arrived, so comparisons
// check both the count and the order of steps.
QList<QVariant> valuesHeardFrom(const QObject *object)
{
    QList<QVariant> values;
    for (const Heard &heard : g_heard) {
        if (heard.object == object && heard.type == QAccessible::ValueChanged)
            values << heard.value;
    }
    return values;
}

// True if at least one NameChanged event was heard from the object since the last clear.
bool nameChangeHeardFrom(const QObject *object)
{
    return std::any_of(g_heard.begin(), g_heard.end(), [object](const Heard &heard) {
        return heard.object == object && heard.type == QAccessible::NameChanged;
    });
}

// qFatal ends the whole run, not just the current test function, since nothing below can go on
// without an interface.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return found;
}

// The name a screen reader would speak for the object.
QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Every accessible object under a window, the window included.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &all)
{
    // Depth-first, each node before its children, so the window itself is always the first entry;
    // onlyTheWindowsAreWindows relies on that to skip it.
    all << node;
    for (int i = 0; i < node->childCount(); ++i) {
        // A child interface can be null; it and anything under it are left out.
        if (QAccessibleInterface *child = node->child(i))
            collect(child, all);
    }
}

// The separator on and every column printed: each layout control changes
// the line.
PrintSettings separatedLayout()
{
    // Every column stays at its default, so it is printed.
    PrintSettings s;
    // With the separator on, a change to any layout control changes the preview line.
    s.SeparatorOn = kChecked;
    // The preview test of the separator box later checks that this character is gone once the box
    // holds "<".
    s.Separator = "|";
    return s;
}

// The real main window on a real store.
struct Session : WindowSession {
    // Without an argument, the window opens on the layout with the separator, encoded as the
    // stored options text.
    explicit Session(const PrintSettings &layout = separatedLayout())
        : Session(EncodeOptionsText(layout))
    {
    }

    // The stored record holds the font name, the size and the options text after the record key;
    // enterPressesTheFocusedButton reads the size back at index 2.
    explicit Session(const QString &optionsText)
        : WindowSession({kOtherProgramsRecord, "Courier", "12", optionsText})
    {
    }

    QString width(int column) const
    {
        // The width box of a column is named with the column index in parentheses, as the spin
        // buttons are.
        return control<QLineEdit>(QString("NumCaratteri(%1)").arg(column))->text();
    }
};

// A session with one column's width as stored, its spin button at hand,
// the preview's first line marked so that any rebuild shows, and nothing
// heard yet.
struct SpinSession : Session {
    // spin and line1 are initialised after the base session, so the window they come from already
    // exists.
    SpinSession(int column, int stored)
        : Session(withWidth(column, stored)), spin(control(QString("SpinButton1(%1)").arg(column))),
          line1(control<QLabel>("Riga1"))
    {
        line1->setText("untouched"); // any rebuild overwrites it
        // The events of building the window are dropped, so a test hears only what its own step
        // causes.
        g_heard.clear();
    }

    // Static so that a test can build the layout it expects after a step and compare the preview
    // line that layout gives.
    static PrintSettings withWidth(int column, int stored)
    {
        PrintSettings layout = separatedLayout();
        // Narrowed to qint16; every width the tests store fits.
        layout.FieldWidth[column] = qint16(stored);
        return layout;
    }

    // Looked up as a plain QWidget; tests reach it through its accessible interface or send it
    // keys and clicks.
    QWidget *const spin;
    QLabel *const line1;
};

// Neither sorted nor of one case, with an accented initial. The tests expect the list to stand
// with beta followed by Éclair and zeta last.
const QStringList kFamilies = {"zeta", "Alpha", "beta", "Éclair"};

// A picker on a known list of families, opened for a name box holding "beta".
struct Picker {
    // mainWindow and nameBox are declared before picker, so both exist when it is built and
    // outlive it when the Picker is destroyed.
    Picker() : picker(mainWindow, nameBox, [] { return kFamilies; })
    {
        // Set before the picker is shown; theSampleIsNamedByTheFontItShows expects the picker to
        // stand on beta once it is open.
        nameBox.setText("beta");
        picker.show();
        // Only warns; any check that needs the picker on screen fails later on its own.
        if (!QTest::qWaitForWindowExposed(&picker))
            qWarning("the picker was not exposed");
    }

    // findChild returns null if no child has that name.
    QListWidget *list() { return picker.findChild<QListWidget *>("ListaFonts"); }
    QLabel *sample() { return picker.findChild<QLabel *>("Label1"); }

    QWidget mainWindow;
    QLineEdit nameBox;
    SetFont picker;
};

// The three ways a spin step is made in everyStepIsHeard: the accessibility action, a mouse click
// and an arrow key.
enum class Cause { Click, Key, Action };

// The ruler and the two preview lines, each checked for its name and description.
const QStringList kPreviewLabels = {"Label1", "Riga1", "Riga2"};

} // namespace

// Needed so that a Cause can be a column of test data and be fetched with QFETCH.
Q_DECLARE_METATYPE(Cause)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the default locale for every window built in the run, so that number formatting
        // does not follow the machine.
        QLocale::setDefault(QLocale::c());
        // Done once, before any window exists, so that no window is built while events are off.
        listenAsAScreenReader();
    }

    // Runs before each test function and before each data row, so no test sees another's events.
    void init() { g_heard.clear(); }

    void everyControlIsNamedAndNoneIsAFiller()
    {
        Session s;
        Picker p;
        // Counts the spin buttons found across both windows; one per column is expected.
        int spinBoxes = 0;
        // The main window and the picker are walked in turn, each from its top.
        for (QWidget *top : {static_cast<QWidget *>(s.window.get()), static_cast<QWidget *>(&p.picker)}) {
            QList<QAccessibleInterface *> all;
            collect(accessible(top), all);
            for (QAccessibleInterface *node : all) {
                auto *widget = qobject_cast<QWidget *>(node->object());
                // Skips interfaces without a widget, such as list entries, widgets the keyboard
                // cannot reach, and the window itself.
                if (!widget || widget->focusPolicy() == Qt::NoFocus || widget == top)
                    continue;
                const QString what = widget->objectName();
                QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what + " has no name"));
                // Client is the role of a widget that gives itself no other role.
                QVERIFY2(node->role() != QAccessible::Client, qPrintable(what + " is a filler"));
                // A list is operated through its entries.
                QAccessibleInterface *operated = node->role() == QAccessible::List ? node->child(0) : node;
                QVERIFY2(operated && operated->actionInterface()
                             && !operated->actionInterface()->actionNames().isEmpty(),
                         qPrintable(what + " has no action"));
                if (node->role() == QAccessible::SpinBox)
                    ++spinBoxes;
            }
        }
        // Four spin boxes, one for each width of columns 0 to 3.
        QCOMPARE(spinBoxes, 4);
    }

    void onlyTheWindowsAreWindows()
    {
        // The picker as the main window opens it, from the keyboard.
        Session s;
        // The picker is opened from the name box, as a keyboard user would open it.
        auto *fontName = s.control<QLineEdit>("PrintFontName");
        fontName->setFocus();
        // Alt+Down in the font name box opens the picker.
        QTest::keyClick(fontName, Qt::Key_Down, Qt::AltModifier);
        // Null if the picker did not open.
        SetFont *picker = s.window->fontPicker();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowActive(picker));

        const QList<std::tuple<QWidget *, QAccessible::Role, QString>> windows = {
            {s.window.get(), QAccessible::Window, "Events Print Setting"},
            {picker, QAccessible::Dialog, "Set Font"}};
        for (const auto &[window, role, title] : windows) {
            QAccessibleInterface *top = accessible(window);
            QCOMPARE(top->role(), role);
            QCOMPARE(top->text(QAccessible::Name), title);
            // Only the picker is active, since it has just taken the focus.
            QCOMPARE(bool(top->state().active), window == picker);
            QList<QAccessibleInterface *> all;
            collect(top, all);
            // The first entry is the window itself, which collect always puts first.
            for (QAccessibleInterface *node : all.mid(1)) {
                // An entry without an object, such as a list item, is named by its text instead.
                const QString what = node->object() ? node->object()->objectName() : node->text(QAccessible::Name);
                // A frame is a window's role on the desktop's accessibility bus.
                QVERIFY2(node->role() != QAccessible::Window && node->role() != QAccessible::Dialog
                             && node->role() != QAccessible::Border,
                         qPrintable(what + " claims a window's role"));
            }
        }
        // The font panel inside the picker is a plain pane, not a frame.
        QCOMPARE(accessible(picker->findChild<QWidget *>("PanelFont"))->role(), QAccessible::Pane);

        // The focus back in the main window makes it the active one.
        s.window->activateWindow();
        // Waited for because activation arrives through the event loop.
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QVERIFY(accessible(s.window.get())->state().active);
        QVERIFY(!accessible(picker)->state().active);
    }

    void textBoxesAnswerEveryTextQuery_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("side"); // -1 before, 0 at, 1 after
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");

        // 22 characters long: DejaVu at 0 to 6, Sans at 7, Mono at 12, then ". " at 16 and Bold at
        // 18 to 22.
        const QString name = "DejaVu Sans Mono. Bold";
        // The offset just past the last character, here 22.
        const int end = int(name.size());
        const int word = QAccessible::WordBoundary;
        const int character = QAccessible::CharBoundary;
        const int sentence = QAccessible::SentenceBoundary;
        const int line = QAccessible::LineBoundary;
        // What a screen reader asks after End and Ctrl+Left, and around it.
        QTest::newRow("the word at the end") << name << end << word << 0 << "Bold" << 18;
        // Before the end, the word boundary falls before ". ", which starts at 16 and ends at 18,
        // where Bold begins.
        QTest::newRow("the word before the end") << name << end << word << -1 << ". " << 16;
        QTest::newRow("the word after the end") << name << end << word << 1 << "" << end;
        // Offset 19 lies inside Bold, the last word, so nothing follows; the empty answer is
        // placed at the end, 22.
        QTest::newRow("the word after the last word") << name << 19 << word << 1 << "" << end;
        QTest::newRow("the word at the start") << name << 0 << word << 0 << "DejaVu" << 0;
        QTest::newRow("the word before the start") << name << 0 << word << -1 << "" << 0;
        // Offset 6 is the blank after DejaVu, which counts as a piece of its own.
        QTest::newRow("the blank between words") << name << 6 << word << 0 << " " << 6;
        // From inside DejaVu at offset 2, the piece after it is the blank at 6.
        QTest::newRow("the word after a word") << name << 2 << word << 1 << " " << 6;
        QTest::newRow("no character at the end") << name << end << character << 0 << "" << end;
        // The character before the end, 22, is the d at 21.
        QTest::newRow("the last character") << name << end << character << -1 << "d" << end - 1;
        // The full stop ends a sentence, so the sentence at the end is only Bold, from 18.
        QTest::newRow("the sentence at the end") << name << end << sentence << 0 << "Bold" << 18;
        // The sentence before it keeps its full stop and blank: 0 to 18.
        QTest::newRow("the sentence before the last") << name << end << sentence << -1 << "DejaVu Sans Mono. "
                                                       << 0;
        // A one-line box gives the whole text as its line.
        QTest::newRow("the line at the end") << name << end << line << 0 << name << 0;
        QTest::newRow("the line after the only line") << name << 3 << line << 1 << "" << end;
        QTest::newRow("an empty box, a word") << "" << 0 << word << 0 << "" << 0;
        QTest::newRow("an empty box, a character") << "" << 0 << character << -1 << "" << 0;
        // An offset of -1 is taken as the end of the text, so the answer matches the word at the
        // end.
        QTest::newRow("the end, in Qt's words") << name << -1 << word << 0 << "Bold" << 18;
        // Offset 23 is past the end: the answer is empty and both bounds are -1.
        QTest::newRow("past the end") << name << end + 1 << word << 0 << "" << -1;
        // A character outside the Basic Multilingual Plane is one character.
        QTest::newRow("a character of two units") << QStringLiteral("a\U0001F600b") << 1 << character << 0
                                                  << QStringLiteral("\U0001F600") << 1;
    }

    void textBoxesAnswerEveryTextQuery()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, side);
        QFETCH(QString, piece);
        QFETCH(int, start);
        Session s;
        auto *box = s.control<QLineEdit>("PrintFontName");
        box->setText(text);
        QAccessibleTextInterface *asked = accessible(box)->textInterface();
        QVERIFY(asked);

        // Starts at -2 so that a bound the call never sets cannot pass for the real answer of -1.
        int from = -2;
        int to = -2;
        const auto type = QAccessible::TextBoundaryType(boundary);
        // The side column picks the query: -1 before the offset, 1 after it, 0 at it.
        const QString answer = side < 0 ? asked->textBeforeOffset(offset, type, &from, &to)
            : side > 0                  ? asked->textAfterOffset(offset, type, &from, &to)
                                        : asked->textAtOffset(offset, type, &from, &to);
        QCOMPARE(answer, piece);
        QCOMPARE(from, start);
        // The end bound follows from the start and the length: Bold at 18 ends at 22. When the
        // start is -1 the end must be -1 too.
        QCOMPARE(to, start < 0 ? -1 : start + int(piece.size()));
    }

    void checkBoxStatesAreReadable_data()
    {
        // The flag as stored, one of kClear, kChecked or kGrayed.
        QTest::addColumn<qint16>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("mixed");

        QTest::newRow("clear") << kClear << false << false;
        QTest::newRow("checked") << kChecked << true << false;
        QTest::newRow("grayed") << kGrayed << false << true;
    }

    void checkBoxStatesAreReadable()
    {
        QFETCH(qint16, stored);
        QFETCH(bool, checked);
        QFETCH(bool, mixed);
        // A grayed flag comes only from another program's hand: we write 0 or 1.
        QString options = EncodeOptionsText(PrintSettings{});
        // Overwrites that position with the digit of the stored flag, so a grayed flag can be
        // stored at all.
        options[6] = QChar(u'0' + stored);
        Session s(options);
        QAccessibleInterface *box = accessible(s.control("SiCampo(1)"));
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QString("Print the Partition column"));
        QCOMPARE(bool(box->state().checkable), true);
        QCOMPARE(bool(box->state().checked), checked);
        QCOMPARE(bool(box->state().checkStateMixed), mixed);

        // Toggled as a screen reader toggles it, it goes where a click takes it.
        g_heard.clear();
        // The toggle action a screen reader uses, not a click.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(bool(box->state().checked), !checked);
        // After a toggle the box is never mixed again, whatever it was before.
        QCOMPARE(bool(box->state().checkStateMixed), false);
        // The change must also reach the bridge as a state change of the same object.
        QVERIFY(std::any_of(g_heard.begin(), g_heard.end(), [&](const Heard &heard) {
            return heard.object == box->object() && heard.type == QAccessible::StateChanged;
        }));
    }

    // A screen reader hears the state of the box it toggles only from a
    // change of the checked state: each press of a grayed box, and of the
    // box after, says one.
    void aGrayedCheckBoxTellsEveryNewState()
    {
        QString options = EncodeOptionsText(PrintSettings{});
        options[6] = QChar(u'0' + kGrayed);
        Session s(options);
        QWidget *box = s.control("SiCampo(1)");
        QAccessibleInterface *face = accessible(box);
        QCOMPARE(bool(face->state().checkStateMixed), true);
        // From grayed, presses go checked, then clear, then checked again; the box never returns
        // to mixed.
        const QList<std::pair<bool, bool>> states = {{true, false}, {false, false}, {true, false}};
        for (const auto &[checked, mixed] : states) {
            g_heard.clear();
            QTest::keyClick(box, Qt::Key_Space);
            const auto told = std::count_if(g_heard.begin(), g_heard.end(), [box](const Heard &heard) {
                // Only state changes whose changed set includes checked are counted.
                return heard.object == box && heard.type == QAccessible::StateChanged && heard.changed.checked;
            });
            QCOMPARE(told, 1); // once: a screen reader would say it twice
            QCOMPARE(bool(face->state().checked), checked);
            QCOMPARE(bool(face->state().checkStateMixed), mixed);
        }
    }

    // The attributes of a text come in runs over it: a screen reader builds
    // the line it speaks from them, and an empty run cut the last character.
    void textRunsCoverTheWholeText()
    {
        Session s;
        // Four text boxes of the main window, each expected to hold some text.
        for (const char *name : {"CarattereSeparatore", "PrintFontName", "PrintFontSize", "NumCaratteri(0)"}) {
            QAccessibleTextInterface *text = accessible(s.control(name))->textInterface();
            QVERIFY(text);
            const int length = text->characterCount();
            QVERIFY(length > 0);
            // Runs up to length inclusive, the offset just past the last character, where an empty
            // run would otherwise show up.
            for (int offset = 0; offset <= length; ++offset) {
                int start = -1;
                int end = -1;
                // No attributes at any offset, and a single run covering the whole text: start 0,
                // end length.
                QCOMPARE(text->attributes(offset, &start, &end), QString());
                QCOMPARE(start, 0);
                QCOMPARE(end, length);
            }
        }
    }

    // Tab and Shift+Tab into a group of options land on the selected one,
    // and go on with it after the arrows change the selection.
    void tabIntoAGroupLandsOnItsSelectedOption()
    {
        PrintSettings layout = separatedLayout();
        // Date choice 3 makes OpzioneData(3) the checked option of its group.
        layout.DateChoice = 3;
        Session s(layout);
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QWidget *time = s.control("OpzioneOra(0)");
        // The focus reason is the one Tab gives, so the window treats it as keyboard travel.
        time->setFocus(Qt::TabFocusReason);
        QTest::keyClick(time, Qt::Key_Tab);
        // Tab enters the date group on its checked option, 3, not on its first.
        QCOMPARE(QApplication::focusWidget(), s.control("OpzioneData(3)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // selects dd/mm/yyyy
        QCOMPARE(s.control<QRadioButton>("OpzioneData(2)")->isChecked(), true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A second Tab leaves the group for the next control rather than moving among the options.
        QCOMPARE(QApplication::focusWidget(), s.control("SiCarattere"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Shift+Tab comes back on the option the arrow checked, 2.
        QCOMPARE(QApplication::focusWidget(), s.control("OpzioneData(2)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Another Shift+Tab leaves the group, back to the time option the walk started from.
        QCOMPARE(QApplication::focusWidget(), time);
    }

    // Return and keypad Enter press the push button that has the focus, as
    // a click does; anywhere else, and Escape anywhere, they press nothing.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("ends");

        QTest::newRow("Return on Save") << "Registra" << int(Qt::Key_Return) << true << false;
        QTest::newRow("keypad Enter on Save") << "Registra" << int(Qt::Key_Enter) << true << false;
        QTest::newRow("Return on Quit") << "Termina" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Escape on Save") << "Registra" << int(Qt::Key_Escape) << false << false;
        QTest::newRow("Return in the separator box") << "CarattereSeparatore" << int(Qt::Key_Return) << false << false;
        QTest::newRow("Return on a check box") << "SiCarattere" << int(Qt::Key_Return) << false << false;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(bool, saves);
        QFETCH(bool, ends);
        Session s;
        // A changed size, so a save is seen as a change in the stored options.
        s.control<QLineEdit>("PrintFontSize")->setText("9");
        // The stored options before the key, to tell whether the key saved.
        const auto before = s.file.options();
        QSignalSpy ended(s.window.get(), &Varnel::programEnds);
        QWidget *control = s.control(focused);
        // The check box state, so the test can confirm a key pressed in the box does not toggle
        // it.
        const bool checked = s.control<QCheckBox>("SiCarattere")->isChecked();
        // Keypad Enter is sent with the keypad modifier, as a real keypad sends it.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(control, Qt::Key(key), keypad);
        // The stored options change only when the key saved.
        QCOMPARE(s.file.options() != before, saves);
        if (saves)
            QCOMPARE(s.file.options()[2], std::optional<QString>("9"));
        // programEnds is emitted once on Quit and never otherwise.
        QCOMPARE(ended.size(), ends ? 1 : 0);
        QCOMPARE(s.control<QCheckBox>("SiCarattere")->isChecked(), checked);
    }

    // In the picker: Enter on Save and in the list takes the family, Enter
    // on Close leaves the name box as it was; both close the picker.
    void enterPressesThePickersButtons_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("name");

        QTest::newRow("the list") << "ListaFonts" << "zeta";
        QTest::newRow("Save") << "SaveButton" << "zeta";
        QTest::newRow("Close") << "CloseButton" << "beta";
    }

    void enterPressesThePickersButtons()
    {
        QFETCH(QString, focused);
        QFETCH(QString, name);
        Picker p;
        // Moves to the last entry, zeta, so that a family taken differs from the "beta" the box
        // held.
        p.list()->setCurrentRow(p.list()->count() - 1);
        QTest::keyClick(p.picker.findChild<QWidget *>(focused), Qt::Key_Return);
        QCOMPARE(p.nameBox.text(), name);
        // Every row expects the picker closed after the key.
        QVERIFY(!p.picker.isVisible());
    }

    void thePreviewIsNamedByTheLineItShows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("changed"); // at least these

        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QStringList line1{"Riga1"};
        // Each row names a control and the screen-reader action used on it, or no action and the
        // text to type. The last column lists labels that must change; others may change too.
        QTest::newRow("a spin step") << "SpinButton1(2)" << QAccessibleActionInterface::increaseAction()
                                     << "" << line1;
        QTest::newRow("a time format") << "OpzioneOra(1)" << toggle << "" << line1;
        QTest::newRow("a date format") << "OpzioneData(3)" << toggle << "" << line1;
        // No action: the separator box's whole text is replaced with "<".
        QTest::newRow("the separator") << "CarattereSeparatore" << "" << "<" << line1;
        QTest::newRow("the separator's box") << "SiCarattere" << toggle << "" << line1;
        QTest::newRow("a column's print box") << "SiCampo(1)" << toggle << "" << line1;
        // Printing column 4 also shows the second row, so both preview lines change.
        QTest::newRow("2° row") << "SiCampo(4)" << toggle << "" << QStringList{"Riga1", "Riga2"};
    }

    void thePreviewIsNamedByTheLineItShows()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QStringList, changed);
        Session s;
        // The text of each preview label before the action, to tell which ones changed.
        QMap<QString, QString> before;
        for (const QString &label : kPreviewLabels)
            before[label] = s.control<QLabel>(label)->text();
        g_heard.clear();

        // Operated as a screen reader operates it.
        QAccessibleInterface *target = accessible(s.control(control));
        // An empty action means an edit: all the box's text is replaced through its editable text
        // interface.
        if (action.isEmpty()) {
            QVERIFY(target->editableTextInterface());
            target->editableTextInterface()->replaceText(0, target->textInterface()->characterCount(), text);
        } else {
            // The action must be among those the control offers, or doAction would do nothing
            // useful.
            QVERIFY(target->actionInterface()->actionNames().contains(action));
            target->actionInterface()->doAction(action);
        }

        const QMap<QString, QString> description = {{"Label1", "Column ruler"},
                                                    {"Riga1", "Preview of the print line"},
                                                    {"Riga2", "Preview of the second row"}};
        for (const QString &label : kPreviewLabels) {
            auto *shown = s.control<QLabel>(label);
            // Each label is named by exactly the text it shows.
            QCOMPARE(nameOf(shown), shown->text());
            QCOMPARE(accessible(shown)->text(QAccessible::Description), description[label]);
            // A label counts as changed only if its text differs from before.
            const bool isChanged = shown->text() != before[label];
            QVERIFY2(isChanged || !changed.contains(label), qPrintable(label + " did not change"));
            // A NameChanged event is heard from a label exactly when its text changed, never
            // without a change.
            QVERIFY2(nameChangeHeardFrom(shown) == isChanged, qPrintable(label));
        }
        // The "<" must appear as typed, so the line is read as text. The old separator "|" must be
        // gone, since "<" replaced it.
        if (!text.isEmpty()) { // read as plain text, not as markup
            QVERIFY(nameOf(s.control("Riga1")).contains(text));
            QVERIFY(!nameOf(s.control("Riga1")).contains("|"));
        }
    }

    void theHiddenSecondRowIsNotShowing()
    {
        Session s;
        QAccessibleInterface *line2 = accessible(s.control("Riga2"));
        // The second row starts hidden with the default layout.
        QVERIFY(line2->state().invisible);
        // Printing column 4 shows the second row.
        accessible(s.control("SiCampo(4)"))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!line2->state().invisible);
        // Characters 18 to 31 of its name are compared, the part of the row that shows the column.
        QCOMPARE(line2->text(QAccessible::Name).mid(18, 14), QString("PC->event Zone"));
    }

    void spinButtonsAreSpinBoxesOverTheirColumnsWidth_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");

        QTest::newRow("description") << 0 << 30 << "Change the Per. Description width" << 1;
        QTest::newRow("partition") << 1 << 1 << "Change the Partition width" << 1;
        QTest::newRow("event") << 2 << 80 << "Change the Event width" << 4;
        QTest::newRow("operator") << 3 << 5 << "Change the Operator width" << 5;
        // A stored 100, above the maximum of 80, is shown as stored; the range is not forced on
        // it.
        QTest::newRow("a stored width beyond the maximum") << 0 << 100 << "Change the Per. Description width" << 1;
        // A stored 2 is under the event column's minimum of 4 and is kept as well.
        QTest::newRow("a stored width under the minimum") << 2 << 2 << "Change the Event width" << 4;
    }

    void spinButtonsAreSpinBoxesOverTheirColumnsWidth()
    {
        QFETCH(int, column);
        QFETCH(int, stored);
        QFETCH(QString, name);
        QFETCH(int, minimum);
        PrintSettings layout;
        layout.FieldWidth[column] = qint16(stored);
        Session s(layout);

        QAccessibleInterface *spin = accessible(s.control(QString("SpinButton1(%1)").arg(column)));
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->text(QAccessible::Name), name);
        // The spoken value is the stored width, even when it lies outside the range.
        QCOMPARE(spin->text(QAccessible::Value), QString::number(stored));
        QAccessibleValueInterface *value = spin->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), stored);
        QCOMPARE(value->minimumValue().toInt(), minimum);
        // Every column shares the maximum of 80; only the minimums differ.
        QCOMPARE(value->maximumValue().toInt(), 80);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        const QStringList actions = spin->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions.contains(QAccessibleActionInterface::decreaseAction()));
    }

    void everyStepIsHeard_data()
    {
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("shown");

        // Each row below is made once for each cause, named after it.
        for (const auto &[cause, how] : {std::pair{Cause::Action, "action"}, std::pair{Cause::Click, "click"},
                                         std::pair{Cause::Key, "key"}}) {
            const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", how, what); };
            row("up between the limits") << cause << 0 << 20 << true << 21;
            row("down between the limits") << cause << 1 << 11 << false << 10;
            row("up at 79") << cause << 3 << 79 << true << 80;
            // At the maximum of 80, up leaves the width as it is.
            row("up at 80") << cause << 0 << 80 << true << 80;
            row("down at 1") << cause << 1 << 1 << false << 1;
            row("down at 4, event") << cause << 2 << 4 << false << 4;
            row("down at 5, operator") << cause << 3 << 5 << false << 5;
            // From above the range, down goes to 99, one step toward the range.
            row("down from a stored 100") << cause << 0 << 100 << false << 99;
            // From above the range, up leaves 100, so no step is taken.
            row("up from a stored 100") << cause << 0 << 100 << true << 100;
            // From under the event minimum, up goes to 3, toward the range, while down stays at 2.
            row("up from a stored event 2") << cause << 2 << 2 << true << 3;
            row("down from a stored event 2") << cause << 2 << 2 << false << 2;
        }
    }

    void everyStepIsHeard()
    {
        QFETCH(Cause, cause);
        QFETCH(int, column);
        QFETCH(int, stored);
        QFETCH(bool, up);
        QFETCH(int, shown);
        SpinSession s(column, stored);
        QWidget *spin = s.spin;
        QLabel *line1 = s.line1;

        switch (cause) {
        case Cause::Action:
            accessible(spin)->actionInterface()->doAction(up ? QAccessibleActionInterface::increaseAction()
                                                             : QAccessibleActionInterface::decreaseAction());
            break;
        case Cause::Click:
            // Clicks on the upper or lower half of the spin button, helpers of the window test
            // support.
            up ? clickUpperHalf(spin) : clickLowerHalf(spin);
            break;
        case Cause::Key:
            QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
            break;
        }

        // A step happened only if the width moved.
        const bool stepped = shown != stored;
        QCOMPARE(s.width(column), QString::number(shown));
        QCOMPARE(accessible(spin)->valueInterface()->currentValue().toInt(), shown);
        // A step is heard as exactly one ValueChanged carrying the new width; a refused step is
        // heard as none.
        QCOMPARE(valuesHeardFrom(spin), stepped ? QList<QVariant>{shown} : QList<QVariant>{});
        // The same handler as the arrows': the preview is rebuilt, and read.
        QCOMPARE(line1->text() != "untouched", stepped);
        QCOMPARE(nameChangeHeardFrom(line1), stepped);
        QCOMPARE(nameOf(line1), line1->text());
    }

    void spinKeysStepAsASpinBoxDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");

        const std::pair<const char *, int> columns[] = {
            {"description", 0}, {"partition", 1}, {"event", 2}, {"operator", 3}};
        // The minimum width of each column, indexed by column.
        const int minimum[] = {1, 1, 4, 5};
        for (const auto &[name, column] : columns) {
            const auto row = [&, name = name](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", name, what);
            };
            // Home goes to the column's minimum and End to 80.
            row("Home") << int(Qt::Key_Home) << column << 20 << minimum[column];
            row("End") << int(Qt::Key_End) << column << 20 << 80;
            // Page Up and Page Down step by 10: from 20 to 30 or to 10.
            row("Page Up") << int(Qt::Key_PageUp) << column << 20 << 30;
            row("Page Down") << int(Qt::Key_PageDown) << column << 20 << 10;
            // Page Up from 75 stops at 80, and Page Down from minimum+3 stops at the minimum,
            // without wrapping.
            row("Page Up near the maximum") << int(Qt::Key_PageUp) << column << 75 << 80;
            row("Page Down near the minimum") << int(Qt::Key_PageDown) << column << minimum[column] + 3
                                              << minimum[column];
            row("Home at the minimum") << int(Qt::Key_Home) << column << minimum[column] << minimum[column];
            row("End at the maximum") << int(Qt::Key_End) << column << 80 << 80;
            row("Page Up at the maximum") << int(Qt::Key_PageUp) << column << 80 << 80;
            row("Page Down at the minimum") << int(Qt::Key_PageDown) << column << minimum[column]
                                            << minimum[column];
        }
        // A stored width beyond a limit moves only toward the range, as the
        // arrows move it.
        QTest::newRow("Home from a stored 100") << int(Qt::Key_Home) << 0 << 100 << 1;
        QTest::newRow("End from a stored 100") << int(Qt::Key_End) << 0 << 100 << 100;
        QTest::newRow("Page Up from a stored 100") << int(Qt::Key_PageUp) << 0 << 100 << 100;
        // Page Down from 100 gives 90, still above the range; Page Up refuses to go further from
        // it.
        QTest::newRow("Page Down from a stored 100") << int(Qt::Key_PageDown) << 0 << 100 << 90;
        QTest::newRow("Home from a stored event 2") << int(Qt::Key_Home) << 2 << 2 << 2;
        QTest::newRow("End from a stored event 2") << int(Qt::Key_End) << 2 << 2 << 80;
        QTest::newRow("Page Down from a stored event 2") << int(Qt::Key_PageDown) << 2 << 2 << 2;
        // Page Up from an event width of 2 gives 12, ten over the stored width, not ten over the
        // minimum.
        QTest::newRow("Page Up from a stored event 2") << int(Qt::Key_PageUp) << 2 << 2 << 12;
    }

    void spinKeysStepAsASpinBoxDoes()
    {
        QFETCH(int, key);
        QFETCH(int, column);
        QFETCH(int, stored);
        QFETCH(int, shown);
        SpinSession s(column, stored);
        QWidget *spin = s.spin;
        QLabel *line1 = s.line1;

        QTest::keyClick(spin, Qt::Key(key));

        // Through the arrows' handler: one new width, one rebuilt preview,
        // one announcement of the value reached.
        const bool stepped = shown != stored;
        QCOMPARE(s.width(column), QString::number(shown));
        QCOMPARE(valuesHeardFrom(spin), stepped ? QList<QVariant>{shown} : QList<QVariant>{});
        QCOMPARE(line1->text() != "untouched", stepped);
        QCOMPARE(nameChangeHeardFrom(line1), stepped);
        if (stepped) {
            const PrintSettings expected = SpinSession::withWidth(column, shown);
            // The line the stored width would give, the clock aside.
            const QString time = "hh:mm:ss";
            // A fresh window on the layout that stores the width reached must show the same line
            // as the stepped window.
            QCOMPARE(line1->text().mid(time.size()),
                     Session(expected).control<QLabel>("Riga1")->text().mid(time.size()));
        }
    }

    void aValueAskedForIsReachedStepByStep_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("shown");

        QTest::newRow("up") << 0 << 20 << 23.0 << 23;
        QTest::newRow("down") << 1 << 11 << 9.0 << 9;
        QTest::newRow("the same") << 1 << 11 << 11.0 << 11;
        // A value above the range stops at 80: from 78 the steps are 79 and 80.
        QTest::newRow("beyond the maximum") << 0 << 78 << 200.0 << 80;
        // A value under the event minimum stops at 4.
        QTest::newRow("under the event minimum") << 2 << 6 << 0.0 << 4;
        // A fractional value is rounded to the nearest width: 12.6 gives 13.
        QTest::newRow("a fraction") << 3 << 11 << 12.6 << 13;
        QTest::newRow("toward the range from a stored 100") << 0 << 100 << 97.0 << 97;
        // From a stored 100, a value further away from the range is not approached at all, so
        // nothing is heard.
        QTest::newRow("away from the range from a stored 100") << 0 << 100 << 120.0 << 100;
    }

    void aValueAskedForIsReachedStepByStep()
    {
        QFETCH(int, column);
        QFETCH(int, stored);
        QFETCH(double, asked);
        QFETCH(int, shown);
        PrintSettings layout;
        layout.FieldWidth[column] = qint16(stored);
        Session s(layout);
        auto *spin = s.control(QString("SpinButton1(%1)").arg(column));
        g_heard.clear();

        // Sets the value as a screen reader would, through the value interface.
        accessible(spin)->valueInterface()->setCurrentValue(asked);

        QCOMPARE(s.width(column), QString::number(shown));
        QList<QVariant> steps;
        // The expected steps, one per unit: from 20 to 23 they are 21, 22, 23; none when the width
        // stays.
        for (int v = stored; v != shown;)
            steps << (v += shown > stored ? 1 : -1);
        QCOMPARE(valuesHeardFrom(spin), steps);
    }

    // Where Down and Up start from is told whenever the list gets the focus:
    // on the first opening, on every one after it, and for a name box
    // holding no listed family, whose first entry the list stands on.
    void thePickerTellsItsEntryEveryTimeItOpens()
    {
        Session s;
        auto *fontName = s.control<QLineEdit>("PrintFontName");
        // A family not in the list, so the list stands on its first entry.
        fontName->setText("No Such Family");
        // The picker is opened twice, so the entry must be told again on the second opening.
        for (int opening = 0; opening < 2; ++opening) {
            // The main window is made active again each time, since the picker took the activation
            // on the first opening.
            s.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
            fontName->setFocus();
            g_heard.clear();
            QTest::keyClick(fontName, Qt::Key_Down, Qt::AltModifier);
            SetFont *picker = s.window->fontPicker();
            QVERIFY(QTest::qWaitForWindowActive(picker));
            auto *list = picker->findChild<QListWidget *>("ListaFonts");
            QCOMPARE(list->currentRow(), 0);
            QVERIFY(list->currentItem()->isSelected());
            // Retried, because the focus event can arrive only after the picker is active. Child 0
            // means the first entry, the one Down and Up start from.
            QTRY_VERIFY2(std::any_of(g_heard.begin(), g_heard.end(), [&](const Heard &heard) {
                return heard.object == list && heard.type == QAccessible::Focus && heard.child == 0;
            }), qPrintable(QStringLiteral("opening %1").arg(opening + 1)));
            if (opening == 0) {
                // Space on Close closes the picker before the second opening.
                QTest::keyClick(picker->findChild<QWidget *>("CloseButton"), Qt::Key_Space);
                QVERIFY(!picker->isVisible());
            } else {
                // On the second opening Down moves to row 1, so the list really stood on row 0.
                QTest::keyClick(list, Qt::Key_Down);
                QCOMPARE(list->currentRow(), 1);
            }
        }
    }

    void theSampleIsNamedByTheFontItShows()
    {
        Picker p;
        QLabel *sample = p.sample();
        // Each check clears the events afterwards, so the next check needs a new NameChanged.
        const auto check = [&](const QString &family) {
            QCOMPARE(sample->text(), family);
            QCOMPARE(nameOf(sample), family);
            QCOMPARE(accessible(sample)->text(QAccessible::Description), QString("Sample of the selected font"));
            QVERIFY(nameChangeHeardFrom(sample));
            g_heard.clear();
        };
        // Before any key, the sample already shows the family from the name box.
        check("beta"); // the load selected the box's font

        p.list()->setFocus();
        QTest::keyClick(p.list(), Qt::Key_Down);
        // Down from beta reaches Éclair.
        check("Éclair");
        QTest::keyClick(p.list(), Qt::Key_End);
        check("zeta");

        // value(0) gives null if Alpha is missing, which the next check catches.
        QListWidgetItem *alpha = p.list()->findItems("Alpha", Qt::MatchExactly).value(0);
        QVERIFY(alpha);
        // A mouse click on the middle of the entry, through the list's viewport, where item rects
        // are measured.
        QTest::mouseClick(p.list()->viewport(), Qt::LeftButton, {},
                          p.list()->visualItemRect(alpha).center());
        check("Alpha");
    }

    void messagesAreReadable()
    {
        {
            // An empty temporary directory, so the store file does not exist when the window
            // opens.
            QTemporaryDir dir;
            SettingsStore store(SqliteRecords(dir.filePath("cfg.mdb"), 100));
            PrintSettings settings;
            // Catches the message boxes shown while it lives, with their texts, details and what
            // is read of them.
            MessageBoxes boxes;
            Varnel window(settings, store, RegionalSettings{});
            window.open();
            // Retried, because the message can appear after open() returns.
            QTRY_COMPARE(boxes.texts.size(), 1);
            // Each message is read exactly as it is shown.
            QCOMPARE(boxes.readable, boxes.texts);
            QVERIFY(boxes.readable[0].contains("could not be read"));
        }
        {
            Session s;
            auto *size = s.control<QLineEdit>("PrintFontSize");
            // An empty size is no number, so Save fails and reports it.
            size->clear(); // no number: Save reports the failure
            MessageBoxes boxes;
            QTest::mouseClick(s.control("Registra"), Qt::LeftButton);
            QCOMPARE(boxes.texts, QStringList{kSaveFailedMessage});
            // The fixed words first, then why.
            QVERIFY(!boxes.details.value(0).isEmpty());
            // The readable text is the fixed message, a newline, then the detail that says why.
            QCOMPARE(boxes.readable, QStringList{kSaveFailedMessage + u'\n' + boxes.details[0]});
        }
    }
};

// Creates the application the windows need, then runs every test slot in order.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
