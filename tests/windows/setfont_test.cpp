// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "windowtesting.h"

#include "preview/regionalsettings.h"
#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "storefixture.h"
#include "windows/setfont.h"
#include "windows/varnel.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString &kRecord1 = kOtherProgramsRecord;

// Letter case, an accent and numbers, in an order no plain comparison keeps.
const QStringList kFamilies = {"zeta", "Alpha", "beta", "Font 10", "Font 9", "Éclair"};
// Expected order of kFamilies in the C locale: letter case is ignored (Alpha before beta), É sorts
// with E (Éclair between beta and Font) and digit runs compare by value (Font 9 before Font 10). A
// plain code-unit comparison would give Alpha, Font 10, Font 9, beta, zeta, Éclair, because
// capitals precede lower case, "1" precedes "9" and U+00C9 follows all ASCII.
const QStringList kSorted = {"Alpha", "beta", "Éclair", "Font 9", "Font 10", "zeta"};

// Where the picker's families come from. The main window builds its own
// picker on the installed fonts; a picker on the test's families is built on
// the same main window and box and opened the way the main window opens its
// own.
enum class Source { MainWindow, Listed };

// How a test dismisses the picker: leave() turns Save and Close into clicks on the picker's named
// buttons, and Frame into a direct close() call.
enum class Leave { Save, Close, Frame };

// What the picker shows: its selected entry and the sample under it.
struct Shown {
    QString selected;
    // Text of the sample label, Label1; inSample() expects it to repeat the family name.
    QString caption;
    QString family;
    qreal points = 0;
    int weight = 0;
    bool italic = false;
    // Defaulted equality compares all six fields, which lets QCOMPARE diff two Shown values member
    // by member.
    bool operator==(const Shown &) const = default;
};

// Found by argument-dependent lookup when QCOMPARE prints a Shown that differs; QTest::toString on
// the QString allocates the char buffer that QTest frees after printing.
char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("entry \"%1\", sample \"%2\" in \"%3\" %4 pt weight %5%6")
                               .arg(shown.selected, shown.caption, shown.family)
                               .arg(shown.points)
                               .arg(shown.weight)
                               .arg(shown.italic ? " italic" : ""));
}

// The sample's size and weight are those of the picker's design, whatever
// the entry.
Shown inSample(const QString &family)
{
    // Entry, caption and family are all the family name; size 12 pt, normal weight and upright
    // hold for every family.
    return {family, family, family, 12.0, QFont::Normal, false};
}

// qFatal aborts the whole run, so every helper below can dereference the list without checking.
QListWidget *listOf(SetFont *picker)
{
    auto *list = picker->findChild<QListWidget *>("ListaFonts");
    if (!list)
        qFatal("the picker has no list");
    return list;
}

// Texts in display order, so comparing this list against a QStringList also checks the sorting.
QStringList entriesOf(SetFont *picker)
{
    QStringList entries;
    const QListWidget *list = listOf(picker);
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

Shown shownBy(SetFont *picker)
{
    const QListWidgetItem *current = listOf(picker)->currentItem();
    const auto *sample = picker->findChild<QLabel *>("Label1");
    const QFont font = sample->font();
    return {current ? current->text() : QStringLiteral("<none>"), sample->text(), font.family(),
            font.pointSizeF(), font.weight(), font.italic()};
}

// Scrolls the entry into view first: visualItemRect() of an item outside the viewport lies outside
// it, and a click there would miss. A missing entry is fatal rather than a click at a default
// point.
QPoint entryCentre(SetFont *picker, const QString &entry)
{
    QListWidget *list = listOf(picker);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == entry) {
            list->scrollToItem(list->item(i));
            return list->visualItemRect(list->item(i)).center();
        }
    }
    qFatal("no entry %s", qPrintable(entry));
}

void clickEntry(SetFont *picker, const QString &entry)
{
    // The click goes to the viewport because the list handles item clicks from its viewport's
    // mouse events.
    QTest::mouseClick(listOf(picker)->viewport(), Qt::LeftButton, {}, entryCentre(picker, entry));
}

void clickButton(SetFont *picker, const char *name)
{
    auto *button = picker->findChild<QPushButton *>(name);
    if (!button)
        qFatal("the picker has no %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A click delivered to the control's window as the platform delivers it, so
// that a modal window elsewhere would hold it back.
void clickThroughItsWindow(QWidget *control)
{
    // Clicking the QWindow instead of the widget sends the event through the application's
    // window-level dispatch, where a modal picker would block it; the point is mapped into the
    // top-level widget's coordinates for that reason.
    QWidget *top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(top, control->rect().center()));
}

void leave(SetFont *picker, Leave how)
{
    switch (how) {
    case Leave::Save:
        clickButton(picker, "SaveButton");
        break;
    case Leave::Close:
        clickButton(picker, "CloseButton");
        break;
    case Leave::Frame:
        picker->close(); // what the frame's close button asks for
        break;
    }
}

// The families as the font database names them, less the foundry that Qt
// adds in brackets where several foundries make one family.
QStringList installedFamilies()
{
    // Strips a trailing bracketed foundry with its leading spaces, so "Mono [A]" and "Mono [B]"
    // both become "Mono"; removeDuplicates() then keeps one of them. Static, so the pattern is
    // compiled once.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (QString family : QFontDatabase::families())
        families << family.remove(foundry);
    families.removeDuplicates();
    return families;
}

// The real main window on a real store, and the picker it opens.
struct Session : WindowSession {
    // The store starts with four records: kRecord1, font name "Courier", size "12" and the encoded
    // default PrintSettings.
    Session() : WindowSession({kRecord1, "Courier", "12", EncodeOptionsText(PrintSettings{})})
    {
        nameBox = window->findChild<QLineEdit *>("PrintFontName");
        if (!nameBox)
            qFatal("no font-name box");
    }

    // Clears, then types key by key, so the box reacts to each keystroke as it would to a user
    // rather than to one setText().
    void typeName(const QString &name)
    {
        nameBox->clear();
        QTest::keyClicks(nameBox, name);
    }

    // MainWindow clicks the box and returns whatever fontPicker() holds, possibly null; tests
    // check it. Listed builds its picker once, on the first call; later calls only show it again.
    SetFont *open(Source source)
    {
        if (source == Source::MainWindow) {
            QTest::mouseClick(nameBox, Qt::LeftButton);
            return window->fontPicker();
        }
        if (!listed) {
            // The listing callback counts its calls, records the window's pointer shape while it
            // runs and returns families as they are at that moment. Changing families after the
            // first open therefore has no effect unless the picker lists again.
            listed = std::make_unique<SetFont>(*window, *nameBox, [this] {
                ++listings;
                pointersWhileListing << window->cursor().shape();
                return families;
            });
        }
        listed->show();
        listed->raise();
        listed->activateWindow();
        return listed.get();
    }

    QLineEdit *nameBox = nullptr;

    QStringList families = kFamilies;
    int listings = 0;
    QList<Qt::CursorShape> pointersWhileListing;
    std::unique_ptr<SetFont> listed; // destroyed before the window it points to, which the base holds
};

} // namespace

// Lets Source and Leave serve as QTest data columns and QFETCH types.
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Leave)

class SetFontTest : public QObject {
    Q_OBJECT

private slots:
    // The sorted lists hold in the C locale, whatever the machine's.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Only an exact, case- and accent-sensitive match of a whole name selects that entry; any
    // other text selects the first sorted entry, Alpha. "Font 1" begins both Font 10 and Font 9,
    // yet still selects Alpha.
    void opensOnTheFontNamedInTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");

        QTest::newRow("a family's name") << "Font 10" << "Font 10";
        QTest::newRow("the last family's name") << "zeta" << "zeta";
        QTest::newRow("other letter case") << "FONT 10" << "Alpha";
        QTest::newRow("other letter case of the last") << "Zeta" << "Alpha";
        QTest::newRow("the accent left off") << "Eclair" << "Alpha";
        QTest::newRow("the start of a name") << "Font 1" << "Alpha";
        QTest::newRow("a name with a space after it") << "beta " << "Alpha";
        QTest::newRow("unknown name") << "Garamond" << "Alpha";
        QTest::newRow("empty box") << "" << "Alpha";
    }

    void opensOnTheFontNamedInTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        Session s;
        s.typeName(typed);

        SetFont *picker = s.open(Source::Listed);
        QVERIFY(picker->isVisible());
        QCOMPARE(shownBy(picker), inSample(selected));
        // Opening the picker must not alter what was typed, even when it selected another entry.
        QCOMPARE(s.nameBox->text(), typed);
    }

    void theMainWindowsPickerListsTheInstalledFamiliesOnce()
    {
        const QStringList installed = installedFamilies();
        if (installed.size() < 2)
            QSKIP("needs two installed font families");
        Session s;
        // The last family in any reading order, so not the entry selected
        // when no name is found.
        const QString wanted = *std::max_element(
            installed.begin(), installed.end(), [](const QString &a, const QString &b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        s.typeName(wanted);

        SetFont *picker = s.open(Source::MainWindow);
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        QStringList entries = entriesOf(picker);
        // Equal set and list sizes mean no family appears twice; the next comparison then checks
        // that the set matches the installed families.
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()),
                 QSet<QString>(installed.begin(), installed.end()));
        QCOMPARE(shownBy(picker), inSample(wanted));
        // The pointer is back to the arrow once the main window's picker has listed.
        QCOMPARE(s.window->cursor().shape(), Qt::ArrowCursor);
    }

    // Each row sets its own locale. In Swedish, Ö is a letter sorted after Z, unlike German and C,
    // where it sorts with O. A name that is a prefix of another comes first ("Font 3" before "Font
    // 3 Bold"), and a family listed twice appears once.
    void sortsAsPeopleReadNames_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("sorted");

        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("C: letter case, accents and numbers") << c << kFamilies << kSorted;
        QTest::newRow("C: numbers by value")
            << c << QStringList{"Font 100", "Font 20", "Font 3 Bold", "Font 3"}
            << QStringList{"Font 3", "Font 3 Bold", "Font 20", "Font 100"};
        QTest::newRow("C: accented capitals with their letters")
            << c << QStringList{"Oz", "Ödön", "Ob", "OA"} << QStringList{"OA", "Ob", "Ödön", "Oz"};
        QTest::newRow("C: a family listed twice")
            << c << QStringList{"beta", "Alpha", "beta"} << QStringList{"Alpha", "beta"};
        QTest::newRow("German: umlauts with their letters")
            << german << QStringList{"Oz", "Ödön", "Ob"} << QStringList{"Ob", "Ödön", "Oz"};
        QTest::newRow("German: letter case and numbers")
            << german << QStringList{"font 10", "Font 9", "FONT 1"}
            << QStringList{"FONT 1", "Font 9", "font 10"};
        QTest::newRow("Swedish: Ö after Z")
            << swedish << QStringList{"Oz", "Ödön", "Ob", "Zeta"}
            << QStringList{"Ob", "Oz", "Zeta", "Ödön"};
    }

    void sortsAsPeopleReadNames()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, families);
        QFETCH(QStringList, sorted);
        // Set before Session builds the picker, so the sort runs under this locale; init()
        // restores C for the next row.
        QLocale::setDefault(locale);
        Session s;
        s.families = families;

        SetFont *picker = s.open(Source::Listed);
        QCOMPARE(entriesOf(picker), sorted);
        // Exactly one listing for one opening.
        QCOMPARE(s.listings, 1);
    }

    void saveAndCloseRightAfterOpening_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<QString>("boxAfter");

        // Save writes the selected entry into the box, so a name not found exactly is replaced by
        // Alpha; Close and the frame leave the box as typed, empty included.
        QTest::newRow("Save, name found") << "Font 9" << Leave::Save << "Font 9";
        QTest::newRow("Save, other letter case") << "font 9" << Leave::Save << "Alpha";
        QTest::newRow("Save, unknown name") << "Garamond" << Leave::Save << "Alpha";
        QTest::newRow("Save, empty box") << "" << Leave::Save << "Alpha";
        QTest::newRow("Close, name found") << "Font 9" << Leave::Close << "Font 9";
        QTest::newRow("Close, unknown name") << "Garamond" << Leave::Close << "Garamond";
        QTest::newRow("Close, empty box") << "" << Leave::Close << "";
        QTest::newRow("frame, unknown name") << "Garamond" << Leave::Frame << "Garamond";
    }

    void saveAndCloseRightAfterOpening()
    {
        QFETCH(QString, typed);
        QFETCH(Leave, how);
        QFETCH(QString, boxAfter);
        Session s;
        s.typeName(typed);
        SetFont *picker = s.open(Source::Listed);
        // A face the box's change handler would not leave there, so that
        // its running shows.
        QFont foreign = s.nameBox->font();
        foreign.setFamily("Some Other Face");
        s.nameBox->setFont(foreign);

        leave(picker, how);
        QVERIFY(!picker->isVisible());
        QCOMPARE(s.nameBox->text(), boxAfter);
        // Only a changed text runs the handler that resets the box's face to the window's; with
        // unchanged text there is nothing to observe.
        if (boxAfter != typed)
            QCOMPARE(s.nameBox->font().family(), s.window->font().family());
    }

    // The main-window rows cover the picker built on installed fonts, whose listing callback is
    // not this test's.
    void reopensAsItWasWithoutListingAgain_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<Leave>("first");
        QTest::addColumn<Leave>("second");

        QTest::newRow("Save, then Close") << Source::Listed << Leave::Save << Leave::Close;
        QTest::newRow("Save, then Save") << Source::Listed << Leave::Save << Leave::Save;
        QTest::newRow("Close, then Close") << Source::Listed << Leave::Close << Leave::Close;
        QTest::newRow("Close, then Save") << Source::Listed << Leave::Close << Leave::Save;
        QTest::newRow("frame, then Save") << Source::Listed << Leave::Frame << Leave::Save;
        QTest::newRow("frame, then Close") << Source::Listed << Leave::Frame << Leave::Close;
        QTest::newRow("main window: Save, then Close") << Source::MainWindow << Leave::Save << Leave::Close;
        QTest::newRow("main window: Close, then Save") << Source::MainWindow << Leave::Close << Leave::Save;
        QTest::newRow("main window: frame, then Save") << Source::MainWindow << Leave::Frame << Leave::Save;
    }

    void reopensAsItWasWithoutListingAgain()
    {
        QFETCH(Source, source);
        QFETCH(Leave, first);
        QFETCH(Leave, second);
        Session s;
        // An empty box opens on the first entry, so clicking entries[2] is a real change of
        // selection.
        s.typeName("");
        SetFont *picker = s.open(source);
        QVERIFY(picker);
        const QStringList entries = entriesOf(picker);
        if (entries.size() < 4)
            QSKIP("needs four font families");
        const QString chosen = entries[2];
        clickEntry(picker, chosen);
        QCOMPARE(shownBy(picker), inSample(chosen));

        leave(picker, first);
        QVERIFY(!picker->isVisible());
        // Close and the frame leave the emptied box untouched.
        QCOMPARE(s.nameBox->text(), first == Leave::Save ? chosen : QString());

        // A name that a new look-up would find and select.
        const QString typed = entries[3];
        s.typeName(typed);
        const QAbstractItemModel *model = listOf(picker)->model();
        // Any model reset, removal or insertion during the reopen would mean the list was rebuilt.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QCOMPARE(s.open(source), picker);
        QVERIFY(picker->isVisible());
        // The picker reopens on its own last selection, not on a fresh lookup of the box text
        // typed just before.
        QCOMPARE(shownBy(picker), inSample(chosen));
        QCOMPARE(entriesOf(picker), entries);
        QCOMPARE(reset.count() + removed.count() + inserted.count(), 0);
        // Only the Listed picker counts listings, once at its first opening; the main window's
        // picker never calls this callback, so the count stays 0.
        QCOMPARE(s.listings, source == Source::Listed ? 1 : 0);
        QCOMPARE(s.nameBox->text(), typed);

        leave(picker, second);
        QVERIFY(!picker->isVisible());
        // A second Save writes the entry still selected; Close leaves the newly typed name.
        QCOMPARE(s.nameBox->text(), second == Leave::Save ? chosen : typed);
    }

    void theMainWindowShowsTheBusyPointerWhileTheListFills_data()
    {
        QTest::addColumn<bool>("pointerSet");
        QTest::addColumn<Qt::CursorShape>("before");

        // Without setCursor() a widget reports the arrow shape.
        QTest::newRow("no pointer set") << false << Qt::ArrowCursor;
        QTest::newRow("a cross") << true << Qt::CrossCursor;
        QTest::newRow("the busy pointer") << true << Qt::WaitCursor;
        QTest::newRow("a text pointer") << true << Qt::IBeamCursor;
    }

    void theMainWindowShowsTheBusyPointerWhileTheListFills()
    {
        QFETCH(bool, pointerSet);
        QFETCH(Qt::CursorShape, before);
        Session s;
        if (pointerSet)
            s.window->setCursor(before);

        s.open(Source::Listed);
        // Exactly one listing took place and it ran under the busy pointer, whatever shape was set
        // before.
        QCOMPARE(s.pointersWhileListing, QList<Qt::CursorShape>{Qt::WaitCursor});
        // Afterwards the window shows the arrow in every row, not the shape set before opening.
        QCOMPARE(s.window->cursor().shape(), Qt::ArrowCursor);
    }

    void choosingAnEntryNeitherSavesNorCloses_data()
    {
        QTest::addColumn<bool>("doubleClick");

        QTest::newRow("double click") << true;
        // Return in the list presses Save, as on the button.
        QTest::newRow("arrow keys") << false;
    }

    void choosingAnEntryNeitherSavesNorCloses()
    {
        QFETCH(bool, doubleClick);
        Session s;
        // "Font 9" opens on index 3 of kSorted; two Down presses pass Font 10 and reach zeta, the
        // entry the double click also picks.
        s.typeName("Font 9");
        SetFont *picker = s.open(Source::Listed);
        QListWidget *list = listOf(picker);

        if (doubleClick) {
            // A double click reaches a window as a click, then a second
            // press marked as double.
            const QPoint at = entryCentre(picker, "zeta");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Still open and the box still reads "Font 9": choosing an entry changes only the
        // selection and the sample.
        QVERIFY(picker->isVisible());
        QCOMPARE(shownBy(picker), inSample("zeta"));
        QCOMPARE(s.nameBox->text(), QString("Font 9"));
    }

    void theSampleKeepsItsSizeAndWeight_data()
    {
        QTest::addColumn<bool>("byKeys");

        QTest::newRow("arrow keys") << true;
        QTest::newRow("clicks") << false;
    }

    // From Font 10 (index 4), Down reaches zeta, Home Alpha, two Downs beta and Éclair, End zeta
    // and Up Font 10 again; the click row clicks the same entries in the same order.
    void theSampleKeepsItsSizeAndWeight()
    {
        QFETCH(bool, byKeys);
        Session s;
        s.typeName("Font 10");
        SetFont *picker = s.open(Source::Listed);
        QListWidget *list = listOf(picker);
        QCOMPARE(shownBy(picker), inSample("Font 10"));

        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Home, Qt::Key_Down, Qt::Key_Down,
                                Qt::Key_End, Qt::Key_Up};
        const QString reached[] = {"zeta", "Alpha", "beta", "Éclair", "zeta", "Font 10"};
        for (int step = 0; step < 6; ++step) {
            if (byKeys)
                QTest::keyClick(list, keys[step]);
            else
                clickEntry(picker, reached[step]);
            QCOMPARE(shownBy(picker), inSample(reached[step]));
        }
    }

    void theMainWindowsButtonsWorkWhileThePickerIsOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saves");

        // "Registra" is expected to save and "Termina" to end the program.
        QTest::newRow("Save") << "Registra" << true;
        QTest::newRow("Quit") << "Termina" << false;
    }

    void theMainWindowsButtonsWorkWhileThePickerIsOpen()
    {
        QFETCH(QString, button);
        QFETCH(bool, saves);
        Session s;
        s.typeName("");
        SetFont *picker = s.open(Source::MainWindow);
        QVERIFY(picker);
        const QStringList entries = entriesOf(picker);
        if (entries.size() < 2)
            QSKIP("needs two font families");
        // Saving entries[1] first puts a known name in the box, which the main window's own save
        // must then store.
        clickEntry(picker, entries[1]);
        clickButton(picker, "SaveButton");
        QCOMPARE(s.nameBox->text(), entries[1]);

        // The picker is open again while the main window's button is clicked through its window,
        // so a modal picker would block the click.
        s.open(Source::MainWindow);
        QVERIFY(picker->isVisible());
        const auto before = s.file.rows();
        QSignalSpy ends(s.window.get(), &Varnel::programEnds);
        MessageBoxes boxes;
        clickThroughItsWindow(s.window->findChild<QWidget *>(button));

        // Only the "Termina" row ends the program, emitting programEnds once.
        QCOMPARE(ends.count(), saves ? 0 : 1);
        if (saves)
            QCOMPARE(StoredSettings(s.file).FontName, entries[1]);
        else
            QVERIFY(s.file.rows() == before);
        // No message box text may have been recorded during either action.
        QVERIFY(boxes.texts.isEmpty());
    }

    // With no families the list stays empty; a click and a Down key on it select nothing, and Save
    // closes the picker without touching the box. The second opening does not list again: listings
    // stays 1.
    void withoutFontsTheListIsEmptyAndSaveWritesNothing()
    {
        Session s;
        s.families = {};
        s.typeName("Courier");
        SetFont *picker = s.open(Source::Listed);
        QVERIFY(picker->isVisible());
        QListWidget *list = listOf(picker);
        QCOMPARE(list->count(), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton);
        QTest::keyClick(list, Qt::Key_Down);

        clickButton(picker, "SaveButton");
        QVERIFY(!picker->isVisible());
        QCOMPARE(s.nameBox->text(), QString("Courier"));

        s.open(Source::Listed);
        QCOMPARE(list->count(), 0);
        clickButton(picker, "SaveButton");
        QCOMPARE(s.nameBox->text(), QString("Courier"));
        QCOMPARE(s.listings, 1);
    }

    // Waits until the picker is exposed so its frame geometry is known before offCentre() measures
    // it. One pixel either way is allowed because an odd difference between screen and window size
    // cannot be halved exactly.
    void opensCentredOnTheScreenByItsOuterSize()
    {
        Session s;
        SetFont *picker = s.open(Source::Listed);
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        const QPoint off = offCentre(*picker);
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 px off the centre").arg(off.x()).arg(off.y())));
    }
};

// Creates the application and runs each private slot as a test, calling init() before each one;
// the moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SetFontTest)
#include "setfont_test.moc"
