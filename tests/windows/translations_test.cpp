// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// Both windows in the desktop's language, as ctest starts them: LANG names
// the language (it_IT.UTF-8, de_DE.UTF-8, fr_FR.UTF-8, es_ES.UTF-8, or one
// without a translation, which stays English), LC_ALL and the other LC_
// variables are unset, and LANGUAGE, where set, puts the user's languages in
// order. The expected texts come from the compiled
// translation of that language, read on its own; the stored data, the
// format codes and the preview stay as they are in English.

#include "windowtesting.h"

#include "settings/optionstext.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "storefixture.h"
#include "windows/setfont.h"
#include "windows/translations.h"
#include "windows/varnel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <locale.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The language a desktop with this environment speaks, as far as this
// program has a translation for it: the first of LANGUAGE's list that is
// English or translated, or else LANG's; "en" when none is translated.
QString translatedLanguage()
{
    QStringList wanted = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    wanted << qEnvironmentVariable("LANG");
    for (const QString &name : wanted) {
        const QString language = name.left(2);
        for (const char *known : {"en", "it", "de", "fr", "es"}) {
            if (language == QLatin1String(known))
                return language;
        }
    }
    return QStringLiteral("en");
}

// A text as the window must show it: `source` translated in its context, or
// as it is when the context is null (data: format codes, for instance).
struct Text {
    const char *context;
    const char *source;
};

// One text of one control: a caption, a title, an accessible name or
// description. `argument`, when given, fills %1 of the source.
enum class Kind { Title, Caption, Name, Description };
struct ControlText {
    const char *window; // "Varnel" or "SetFont"
    const char *object;
    Kind kind;
    Text text;
    Text argument = {nullptr, nullptr};
};

constexpr const char *kVarnel = "Varnel";
constexpr const char *kSetFont = "SetFont";
constexpr Text data(const char *text) { return {nullptr, text}; }
constexpr Text varnel(const char *text) { return {kVarnel, text}; }

// Every text of both windows a user sees or hears.
const ControlText kTexts[] = {
    {kVarnel, "Varnel", Kind::Title, varnel("Events Print Setting")},
    {kVarnel, "OraFrm", Kind::Caption, varnel("Time Format")},
    {kVarnel, "OpzioneOra(0)", Kind::Caption, data("hh:mm:ss")},
    {kVarnel, "OpzioneOra(1)", Kind::Caption, data("hh:mm")},
    {kVarnel, "OpzioneOra(2)", Kind::Caption, data("hh:mm AM/PM")},
    {kVarnel, "OpzioneOra(3)", Kind::Caption, varnel("System")},
    {kVarnel, "OpzioneOra(0)", Kind::Name, varnel("Time format %1"), data("hh:mm:ss")},
    {kVarnel, "OpzioneOra(1)", Kind::Name, varnel("Time format %1"), data("hh:mm")},
    {kVarnel, "OpzioneOra(2)", Kind::Name, varnel("Time format %1"), data("hh:mm AM/PM")},
    {kVarnel, "OpzioneOra(3)", Kind::Name, varnel("Time format %1"), varnel("System")},
    {kVarnel, "DataFrm(0)", Kind::Caption, varnel("Date Format")},
    {kVarnel, "OpzioneData(0)", Kind::Caption, data("dd/mm/yy")},
    {kVarnel, "OpzioneData(1)", Kind::Caption, data("dd/mm/yyyy")},
    {kVarnel, "OpzioneData(2)", Kind::Caption, data("mm/dd/yy")},
    {kVarnel, "OpzioneData(3)", Kind::Caption, data("mm/dd/yyyy")},
    {kVarnel, "OpzioneData(4)", Kind::Caption, varnel("System")},
    {kVarnel, "OpzioneData(0)", Kind::Name, varnel("Date format %1"), data("dd/mm/yy")},
    {kVarnel, "OpzioneData(1)", Kind::Name, varnel("Date format %1"), data("dd/mm/yyyy")},
    {kVarnel, "OpzioneData(2)", Kind::Name, varnel("Date format %1"), data("mm/dd/yy")},
    {kVarnel, "OpzioneData(3)", Kind::Name, varnel("Date format %1"), data("mm/dd/yyyy")},
    {kVarnel, "OpzioneData(4)", Kind::Name, varnel("Date format %1"), varnel("System")},
    {kVarnel, "Frame1", Kind::Caption, varnel("Separator")},
    {kVarnel, "SiCarattere", Kind::Caption, varnel("Character")},
    {kVarnel, "SiCarattere", Kind::Name, varnel("Print the separator character")},
    {kVarnel, "CarattereSeparatore", Kind::Name, varnel("Separator character")},
    {kVarnel, "Frame2", Kind::Caption, varnel("Font")},
    {kVarnel, "PrintFontName", Kind::Name, varnel("Printer font name")},
    {kVarnel, "PrintFontName", Kind::Description,
     varnel("Click, or press Alt+Down or F4, to choose from the installed fonts")},
    {kVarnel, "PrintFontSize", Kind::Name, varnel("Printer font size")},
    {kVarnel, "Label2", Kind::Caption, varnel("Font Size")},
    {kVarnel, "CampoFrm(0)", Kind::Caption, varnel("Per. Description")},
    {kVarnel, "CampoFrm(1)", Kind::Caption, varnel("Partition")},
    {kVarnel, "CampoFrm(2)", Kind::Caption, varnel("Event")},
    {kVarnel, "CampoFrm(3)", Kind::Caption, varnel("Operator")},
    {kVarnel, "SiCampo(0)", Kind::Caption, varnel("print")},
    {kVarnel, "SiCampo(1)", Kind::Caption, varnel("print")},
    {kVarnel, "SiCampo(2)", Kind::Caption, varnel("print")},
    {kVarnel, "SiCampo(3)", Kind::Caption, varnel("print")},
    {kVarnel, "SiCampo(0)", Kind::Name, varnel("Print the %1 column"), varnel("Per. Description")},
    {kVarnel, "SiCampo(1)", Kind::Name, varnel("Print the %1 column"), varnel("Partition")},
    {kVarnel, "SiCampo(2)", Kind::Name, varnel("Print the %1 column"), varnel("Event")},
    {kVarnel, "SiCampo(3)", Kind::Name, varnel("Print the %1 column"), varnel("Operator")},
    {kVarnel, "NumCaratteri(0)", Kind::Name, varnel("%1 width in characters"), varnel("Per. Description")},
    {kVarnel, "NumCaratteri(1)", Kind::Name, varnel("%1 width in characters"), varnel("Partition")},
    {kVarnel, "NumCaratteri(2)", Kind::Name, varnel("%1 width in characters"), varnel("Event")},
    {kVarnel, "NumCaratteri(3)", Kind::Name, varnel("%1 width in characters"), varnel("Operator")},
    {kVarnel, "SpinButton1(0)", Kind::Name, varnel("Change the %1 width"), varnel("Per. Description")},
    {kVarnel, "SpinButton1(1)", Kind::Name, varnel("Change the %1 width"), varnel("Partition")},
    {kVarnel, "SpinButton1(2)", Kind::Name, varnel("Change the %1 width"), varnel("Event")},
    {kVarnel, "SpinButton1(3)", Kind::Name, varnel("Change the %1 width"), varnel("Operator")},
    {kVarnel, "SiCampo(4)", Kind::Caption, varnel("2° row")},
    {kVarnel, "SiCampo(4)", Kind::Name, varnel("Print the event on a second row")},
    {kVarnel, "Label1", Kind::Description, varnel("Column ruler")},
    {kVarnel, "Riga1", Kind::Description, varnel("Preview of the print line")},
    {kVarnel, "Riga2", Kind::Description, varnel("Preview of the second row")},
    {kVarnel, "Termina", Kind::Caption, varnel("&Quit")},
    {kVarnel, "Registra", Kind::Caption, varnel("&Save")},
    {kSetFont, "SetFont", Kind::Title, {kSetFont, "Set Font"}},
    {kSetFont, "Label1", Kind::Description, {kSetFont, "Sample of the selected font"}},
    {kSetFont, "ListaFonts", Kind::Name, {kSetFont, "Installed fonts"}},
    {kSetFont, "SaveButton", Kind::Caption, {kSetFont, "Save"}},
    {kSetFont, "CloseButton", Kind::Caption, {kSetFont, "Close"}},
};

QString textOf(const QWidget *widget, Kind kind)
{
    switch (kind) {
    case Kind::Title:
        return widget->windowTitle();
    case Kind::Caption:
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            return button->text();
        if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            return box->title();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return label->text();
        return QStringLiteral("<no caption>");
    case Kind::Name:
        return widget->accessibleName();
    case Kind::Description:
        return widget->accessibleDescription();
    }
    return {};
}

// How far a control's caption runs and the room the control gives it, in
// pixels; nothing for a control without a caption of words.
struct Fit {
    int advance;
    int room;
};

std::optional<Fit> captionFit(const QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    const auto advance = [&](const QString &text) {
        return metrics.size(Qt::TextShowMnemonic, text).width();
    };
    const QStyle *style = widget->style();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        return Fit{advance(button->text()), style->subElementRect(contents, &option, button).width()};
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, box);
        return Fit{advance(box->title()), box->width() - 2 * label.left()};
    }
    if (widget->objectName() == QLatin1String("Label2")) {
        const auto *label = static_cast<const QLabel *>(widget);
        return Fit{advance(label->text()), label->width()};
    }
    return std::nullopt;
}

// The texts that must stay out of the translation: everything the store
// keeps, the preview shows and a save writes.
struct Outcome {
    QString line1, line2;
    bool line2Shown = false;
    std::vector<StoredRow> rows;
    bool operator==(const Outcome &) const = default;
};

// A layout whose preview shows the locale's own time and date formats, the
// second row and every column; Save writes it back after one change.
std::vector<std::optional<QString>> storedRecords()
{
    PrintSettings layout;
    layout.TimeChoice = 3;
    layout.DateChoice = 4;
    layout.SeparatorOn = kChecked;
    layout.Separator = QStringLiteral("¦");
    layout.FieldOn[EventOnSecondRow] = kChecked;
    return {kOtherProgramsRecord, QStringLiteral("Courier New"), QStringLiteral("10"),
            EncodeOptionsText(layout) + QStringLiteral("tail")};
}

Outcome previewAndSave()
{
    WindowSession session(storedRecords(), RegionalSettings::fromEnvironment(
                                               QProcessEnvironment::systemEnvironment()));
    Outcome outcome;
    outcome.line1 = session.control<QLabel>("Riga1")->text();
    outcome.line2 = session.control<QLabel>("Riga2")->text();
    outcome.line2Shown = session.control<QLabel>("Riga2")->isVisibleTo(session.window.get());
    clickUpperHalf(session.control("SpinButton1(0)")); // one wider
    MessageBoxes boxes;
    QTest::mouseClick(session.control("Registra"), Qt::LeftButton);
    if (!boxes.texts.isEmpty())
        qWarning("Save said: %s", qPrintable(boxes.texts.join(u' ')));
    outcome.rows = session.file.rows();
    return outcome;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private:
    QString m_language;
    // The compiled translations, read on their own rather than found as the
    // program finds them.
    QTranslator m_reference;
    QTranslator m_qtReference;
    std::unique_ptr<WindowSession> m_session;

    // The text a row expects, or a failure when the translation lacks it.
    QString expected(Text text)
    {
        if (!text.context || m_language == QLatin1String("en"))
            return QString::fromUtf8(text.source);
        const QString translated = m_reference.translate(text.context, text.source);
        if (translated.isEmpty())
            qWarning("no translation of \"%s\" in %s", text.source, text.context);
        return translated;
    }

    QWidget *window(const char *name) const
    {
        if (qstrcmp(name, kSetFont) == 0)
            return m_session->window->fontPicker();
        return m_session->window.get();
    }

    QWidget *control(const ControlText &row) const
    {
        QWidget *top = window(row.window);
        if (top->objectName() == QLatin1String(row.object))
            return top;
        return top->findChild<QWidget *>(QLatin1String(row.object));
    }

    // Qt's own word for a standard button, in the desktop's language.
    QString qtWord(const char *source)
    {
        if (m_language == QLatin1String("en"))
            return QString::fromLatin1(source);
        return m_qtReference.translate("QPlatformTheme", source);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsSet("LC_ALL") && !qEnvironmentVariableIsSet("LC_MESSAGES"),
                 "this test runs with LANG, and LANGUAGE where set, naming the language, as ctest "
                 "starts it");
        const QByteArray lang = qgetenv("LANG");
        locale_t wanted = newlocale(LC_ALL_MASK, lang.constData(), locale_t(0));
        if (wanted == locale_t(0))
            QSKIP(qPrintable(QStringLiteral("the C library has no %1 locale: scripts/test generates "
                                            "it with locale-gen")
                                 .arg(QString::fromLatin1(lang))));
        freelocale(wanted);

        m_language = translatedLanguage();
        const QString folder = QStringLiteral(VARNEL_TEST_TRANSLATIONS_FOLDER);
        QCOMPARE(InstallTranslations(folder), m_language != QLatin1String("en"));
        if (m_language != QLatin1String("en")) {
            QVERIFY(m_reference.load(folder + QStringLiteral("/varnel_") + m_language));
            QVERIFY(m_qtReference.load(QStringLiteral("qtbase_") + m_language,
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        }

        m_session = std::make_unique<WindowSession>(storedRecords());
        QTest::mouseClick(m_session->control("PrintFontName"), Qt::LeftButton);
        QVERIFY(m_session->window->fontPicker());
        QVERIFY(QTest::qWaitForWindowExposed(m_session->window->fontPicker()));
    }

    void cleanupTestCase() { m_session.reset(); }

    // The buttons in the words the desktop uses for them: the translation
    // found is the one of the desktop's language.
    void buttonsSayTheDesktopsWords()
    {
        static const QHash<QString, QStringList> words = {
            {"en", {"&Save", "&Quit", "Save", "Close"}},
            {"it", {"&Salva", "&Esci", "Salva", "Chiudi"}},
            {"de", {"&Speichern", "&Beenden", "Speichern", "Schließen"}},
            {"fr", {"&Enregistrer", "&Quitter", "Enregistrer", "Fermer"}},
            {"es", {"&Guardar", "&Salir", "Guardar", "Cerrar"}},
        };
        const QStringList shown = {
            m_session->control<QPushButton>("Registra")->text(),
            m_session->control<QPushButton>("Termina")->text(),
            m_session->window->fontPicker()->findChild<QPushButton *>("SaveButton")->text(),
            m_session->window->fontPicker()->findChild<QPushButton *>("CloseButton")->text(),
        };
        QCOMPARE(shown, words.value(m_language));
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<int>("row");
        static const char *const kinds[] = {"title", "caption", "name", "description"};
        for (int i = 0; i < int(std::size(kTexts)); ++i) {
            const ControlText &text = kTexts[i];
            QTest::addRow("%s %s %s", text.window, text.object, kinds[int(text.kind)]) << i;
        }
    }

    void everyTextIsTranslated()
    {
        QFETCH(int, row);
        const ControlText &text = kTexts[row];
        QWidget *widget = control(text);
        QVERIFY(widget);
        QString wanted = expected(text.text);
        QVERIFY(!wanted.isEmpty());
        if (text.argument.source)
            wanted = wanted.arg(expected(text.argument));
        QCOMPARE(textOf(widget, text.kind), wanted);
    }

    // A control that gains a name, a description or a caption gains a row
    // above, and with it the check that its text is translated.
    void everyTextHasItsRow()
    {
        for (const char *name : {kVarnel, kSetFont}) {
            QWidget *top = window(name);
            QList<QWidget *> widgets = top->findChildren<QWidget *>();
            widgets.prepend(top);
            for (QWidget *widget : widgets) {
                for (Kind kind : {Kind::Caption, Kind::Name, Kind::Description}) {
                    if (kind == Kind::Caption && !qobject_cast<QAbstractButton *>(widget)
                        && !qobject_cast<QGroupBox *>(widget))
                        continue;
                    if (textOf(widget, kind).isEmpty())
                        continue;
                    const bool covered = std::any_of(std::begin(kTexts), std::end(kTexts),
                                                     [&](const ControlText &row) {
                                                         return qstrcmp(row.window, name) == 0
                                                             && widget == control(row)
                                                             && row.kind == kind;
                                                     });
                    QVERIFY2(covered, qPrintable(QStringLiteral("%1 %2: \"%3\" has no row")
                                                     .arg(QLatin1String(name), widget->objectName(),
                                                          textOf(widget, kind))));
                }
            }
        }
    }

    // The layout is fixed in twips: every caption, in its control's font,
    // must fit the room its control gives the text (beside the indicator of
    // a check box or option button, within a button's frame, along a
    // frame's top edge with the same margin at its end as at its start).
    void everyCaptionFitsItsControl()
    {
        QStringList clipped;
        for (const char *name : {kVarnel, kSetFont}) {
            for (QWidget *widget : window(name)->findChildren<QWidget *>()) {
                const std::optional<Fit> fit = captionFit(widget);
                if (fit && fit->advance > fit->room)
                    clipped << QStringLiteral("%1 \"%2\" runs %3 px in %4")
                                   .arg(widget->objectName(), textOf(widget, Kind::Caption))
                                   .arg(fit->advance)
                                   .arg(fit->room);
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    // The start-up report of a store that cannot be read: the window's words
    // and the store's, in the desktop's language; the box's buttons in Qt's.
    void theStartUpReportIsTranslated()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cfg.mdb"));
        SettingsStore store(path);
        PrintSettings settings;
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QTRY_COMPARE(boxes.texts.size(), 1);

        const QString problem = expected({"SettingsStore", "%1: %2"})
                                    .arg(path, expected({"RecordSet", "the file does not exist"}));
        QCOMPARE(boxes.captions, QStringList{expected(varnel("Events Print Setting"))});
        QCOMPARE(boxes.texts,
                 QStringList{expected(varnel("The settings could not be read from %1.\nThe window "
                                             "shows the default settings. Retry reads the store "
                                             "again; once it can be read, Save asks before it "
                                             "writes over the stored settings."))
                                 .arg(problem)});
        QCOMPARE(boxes.buttonTexts, QStringList{qtWord("OK") + u'|' + qtWord("Retry")});
    }

    // SQLite's common faults in the desktop's words, SQLite's own after them
    // in parentheses: they name the detail that ours leave out.
    void aLockedStoreIsReportedInTheDesktopsWords()
    {
        StoreFile file(storedRecords());
        OtherProgram other(file.path());
        other.exec("BEGIN EXCLUSIVE");
        SettingsStore store(file.path(), 100);
        PrintSettings settings;
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QTRY_COMPARE(boxes.texts.size(), 1);
        other.exec("ROLLBACK");

        const QString words = expected({"StoreReasons", "another program is using the settings store (%1)"});
        const QString problem = expected({"SettingsStore", "%1: %2"})
                                    .arg(QFileInfo(file.path()).absoluteFilePath(),
                                         words.arg(QStringLiteral("database is locked")));
        QCOMPARE(boxes.texts,
                 QStringList{expected(varnel("The settings could not be read from %1.\nThe window "
                                             "shows the default settings. Retry reads the store "
                                             "again; once it can be read, Save asks before it "
                                             "writes over the stored settings."))
                                 .arg(problem)});
        if (m_language == QLatin1String("de")) {
            QVERIFY2(boxes.texts[0].contains(QStringLiteral(": ein anderes Programm benutzt den "
                                                            "Einstellungsspeicher (database is locked).")),
                     qPrintable(boxes.texts[0]));
        }
    }

    // A store without records says so at start.
    void theEmptyTableNoteIsTranslated()
    {
        MessageBoxes boxes;
        WindowSession session({});
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts,
                 QStringList{expected(varnel("The settings store holds no record, not even the "
                                             "first one, which belongs to the other programs.\n"
                                             "The window shows the default settings; Save stores "
                                             "nothing until that record exists."))});
    }

    // The question of a Save after a failed load, and its three answers.
    void theQuestionAfterAFailedLoadIsTranslated()
    {
        StoreFile file(storedRecords());
        OtherProgram other(file.path());
        other.exec("BEGIN EXCLUSIVE");
        SettingsStore store(file.path(), 100);
        PrintSettings settings;
        MessageBoxes boxes({QStringLiteral("Ok"), QStringLiteral("Cancel")});
        Varnel window(settings, store, RegionalSettings{});
        window.show();
        QTRY_COMPARE(boxes.texts.size(), 1);
        other.exec("ROLLBACK");
        QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Registra")), Qt::LeftButton);

        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1],
                 expected(varnel("The settings store can be read now, but it could not be read "
                                 "when the window opened: the window does not show the stored "
                                 "settings.")));
        QCOMPARE(boxes.details[1], expected(varnel("Load the stored settings into the window, or "
                                                   "save the window's settings over them?")));
        QCOMPARE(boxes.buttonTexts[1], QStringList({qtWord("Cancel"),
                                                    expected(varnel("&Load Stored Settings")),
                                                    expected(varnel("&Save Anyway"))})
                                           .join(u'|'));
    }

    // The message of a failed save is the same in every language; what it
    // adds is translated.
    void theSaveMessageStaysInItsWords()
    {
        WindowSession session(storedRecords());
        session.control<QLineEdit>("PrintFontSize")->clear();
        MessageBoxes boxes;
        QTest::mouseClick(session.control("Registra"), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("errore RegPrintFont")});
        QCOMPARE(boxes.details, QStringList{expected(varnel("The font size box holds no number, so "
                                                            "the font size was not taken from it."))});
    }

    // The translation changes no stored byte and no printed character: the
    // preview and a save are those of the same session without it.
    void previewAndSaveAreThoseOfEnglish()
    {
        const QList<QTranslator *> installed = qApp->findChildren<QTranslator *>();
        // The preview shows the time to the second; a pair that straddles a
        // second is taken again.
        for (int attempt = 0;; ++attempt) {
            const QTime before = QTime::currentTime();
            const Outcome translated = previewAndSave();
            for (QTranslator *translator : installed)
                QCoreApplication::removeTranslator(translator);
            const Outcome english = previewAndSave();
            for (QTranslator *translator : installed)
                QCoreApplication::installTranslator(translator);
            if (QTime::currentTime().second() != before.second() && attempt < 5)
                continue;
            QCOMPARE(translated.line1, english.line1);
            QCOMPARE(translated.line2, english.line2);
            QVERIFY(translated.line2Shown && english.line2Shown);
            QVERIFY(translated.rows == english.rows);
            QCOMPARE(translated.rows.size(), size_t(4));
            break;
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
