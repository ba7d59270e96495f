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
#include "store/storechoice.h"
#include "storefixture.h"
#include "windows/setfont.h"
#include "windows/translations.h"
#include "windows/varnel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QKeySequence>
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
// Texts of the window's parts, each translated in its own context.
constexpr Text columnFrame(const char *text) { return {"ColumnFrame", text}; }
constexpr Text fontFrame(const char *text) { return {"FontFrame", text}; }
constexpr Text conversation(const char *text) { return {"StoreConversation", text}; }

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
    {kVarnel, "Frame2", Kind::Caption, fontFrame("Font")},
    {kVarnel, "PrintFontName", Kind::Name, fontFrame("Printer font name")},
    {kVarnel, "PrintFontName", Kind::Description,
     fontFrame("Click, or press Alt+Down or F4, to choose from the installed fonts")},
    {kVarnel, "PrintFontSize", Kind::Name, fontFrame("Printer font size")},
    {kVarnel, "Label2", Kind::Caption, fontFrame("Font Size")},
    {kVarnel, "CampoFrm(0)", Kind::Caption, varnel("Per. Description")},
    {kVarnel, "CampoFrm(1)", Kind::Caption, varnel("Partition")},
    {kVarnel, "CampoFrm(2)", Kind::Caption, varnel("Event")},
    {kVarnel, "CampoFrm(3)", Kind::Caption, varnel("Operator")},
    {kVarnel, "SiCampo(0)", Kind::Caption, columnFrame("print")},
    {kVarnel, "SiCampo(1)", Kind::Caption, columnFrame("print")},
    {kVarnel, "SiCampo(2)", Kind::Caption, columnFrame("print")},
    {kVarnel, "SiCampo(3)", Kind::Caption, columnFrame("print")},
    {kVarnel, "SiCampo(0)", Kind::Name, columnFrame("Print the %1 column"), varnel("Per. Description")},
    {kVarnel, "SiCampo(1)", Kind::Name, columnFrame("Print the %1 column"), varnel("Partition")},
    {kVarnel, "SiCampo(2)", Kind::Name, columnFrame("Print the %1 column"), varnel("Event")},
    {kVarnel, "SiCampo(3)", Kind::Name, columnFrame("Print the %1 column"), varnel("Operator")},
    {kVarnel, "NumCaratteri(0)", Kind::Name, columnFrame("%1 width in characters"), varnel("Per. Description")},
    {kVarnel, "NumCaratteri(1)", Kind::Name, columnFrame("%1 width in characters"), varnel("Partition")},
    {kVarnel, "NumCaratteri(2)", Kind::Name, columnFrame("%1 width in characters"), varnel("Event")},
    {kVarnel, "NumCaratteri(3)", Kind::Name, columnFrame("%1 width in characters"), varnel("Operator")},
    {kVarnel, "SpinButton1(0)", Kind::Name, columnFrame("Change the %1 width"), varnel("Per. Description")},
    {kVarnel, "SpinButton1(1)", Kind::Name, columnFrame("Change the %1 width"), varnel("Partition")},
    {kVarnel, "SpinButton1(2)", Kind::Name, columnFrame("Change the %1 width"), varnel("Event")},
    {kVarnel, "SpinButton1(3)", Kind::Name, columnFrame("Change the %1 width"), varnel("Operator")},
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

// The window on the stored records while another program holds an
// exclusive lock on them, so that its load fails.
struct LockedAtStart : ShownWindow {
    LockedAtStart() : file(storedRecords()), other(file.path()), store(SqliteRecords(file.path(), 100))
    {
        other.exec("BEGIN EXCLUSIVE");
        open(store);
    }
    // The window goes before the store it reads.
    ~LockedAtStart() { window.reset(); }

    // The other program lets go, then Save: the store can be read now.
    void saveOnceReadable()
    {
        other.exec("ROLLBACK");
        QTest::mouseClick(control(QStringLiteral("Registra")), Qt::LeftButton);
    }

    StoreFile file;
    OtherProgram other;
    SettingsStore store;
};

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

// The controls among the captions that share an access key (Alt and the
// letter after "&"), each clash as "caption / caption"; empty when none do.
QStringList sharedAccessKeys(const QStringList &captions)
{
    QHash<QString, QString> owner;
    QStringList clashes;
    for (const QString &caption : captions) {
        const QString key = QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
        if (key.isEmpty())
            continue;
        if (owner.contains(key))
            clashes << owner.value(key) + QStringLiteral(" / ") + caption;
        owner.insert(key, caption);
    }
    return clashes;
}

// The captions of the controls of a window that an access key reaches:
// buttons, frames, and labels that lead to a control.
QStringList accessKeyCaptions(const QWidget &window)
{
    QStringList captions;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            captions << button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            captions << frame->title();
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            captions << label->text();
    }
    return captions;
}

// What the store says while the server is gone: the same words for the
// load and for every step of a save.
QString connectionLost()
{
    return QCoreApplication::translate("RecordSet", "the connection to the server was lost");
}

class LostSave final : public RecordSave {
public:
    bool empty() const override { return false; }
    std::optional<bool> holds(int) override { return true; }
    bool write(int, const FieldValue &) override { return false; }
    bool readLocked(int, RecordValue &) override { return false; }
    QString lastError() const override { return connectionLost(); }
};

// A store at the given place that cannot be read, and where every step
// of a save fails, for the one reason that the connection was lost.
class LostRecords final : public RecordSet {
public:
    explicit LostRecords(StoreLocation where) : m_where(std::move(where)) {}
    bool readFirst(int, std::vector<RecordValue> &) override { return false; }
    std::unique_ptr<RecordSave> beginSave() override { return std::make_unique<LostSave>(); }
    QString lastError() const override { return connectionLost(); }
    StoreLocation location() const override { return m_where; }

private:
    StoreLocation m_where;
};

// Each kind of place a store can be, as the start-up report and the save
// message name it.
const StoreLocation kLocations[] = {
    FileLocation(QStringLiteral("/srv/varnel/cfg.mdb")),
    ServerLocation({}, {}, {}, {}),
    ServerLocation({}, {}, QStringLiteral("events"), {}),
    ServerLocation(QStringLiteral("db.example"), QStringLiteral("6543"), QStringLiteral("events"), {}),
    ServerLocation(QStringLiteral("db.example"), QStringLiteral("6543"), {}, {}),
    ServerLocation(QStringLiteral("db.example"), {}, QStringLiteral("events"), {}),
    ServerLocation({}, {}, QStringLiteral("events"), QStringLiteral("varnel")),
    ServerLocation({}, {}, {}, QStringLiteral("varnel")),
    StoreVariableLocation(),
};
const char *const kLocationNames[] = {
    "file", "default server", "database on the default server", "database on a server and port",
    "server and port", "database on a server", "database of a service", "service",
    "server of the variable",
};

// The whole sentences a native speaker reads in each language: the start-up
// report's first line, the save message's, and the line that names the
// store, one for each of kLocations.
struct Sentences {
    const char *language;
    QString reading;
    QString saving;
    QStringList places;
};

const Sentences kSentences[] = {
    {"en", "The settings could not be read: the connection to the server was lost.",
     "The font name, the font size and the layout were not saved: the connection to the server was lost.",
     {"Settings store: /srv/varnel/cfg.mdb",
      "Settings store: the default server",
      "Settings store: database events on the default server",
      "Settings store: database events on server db.example, port 6543",
      "Settings store: server db.example, port 6543",
      "Settings store: database events on server db.example",
      "Settings store: database events of service varnel",
      "Settings store: service varnel",
      "Settings store: the PostgreSQL server that VARNEL_STORE names"}},
    {"de", "Die Einstellungen konnten nicht gelesen werden: die Verbindung zum Server wurde unterbrochen.",
     "Der Name der Schriftart, die Schriftgröße und das Drucklayout wurden nicht gespeichert: die "
     "Verbindung zum Server wurde unterbrochen.",
     {"Einstellungsspeicher: /srv/varnel/cfg.mdb",
      "Einstellungsspeicher: Standardserver",
      "Einstellungsspeicher: Datenbank events auf dem Standardserver",
      "Einstellungsspeicher: Datenbank events auf Server db.example, Port 6543",
      "Einstellungsspeicher: Server db.example, Port 6543",
      "Einstellungsspeicher: Datenbank events auf Server db.example",
      "Einstellungsspeicher: Datenbank events des Dienstes varnel",
      "Einstellungsspeicher: Dienst varnel",
      "Einstellungsspeicher: der in VARNEL_STORE angegebene PostgreSQL-Server"}},
    {"fr", "Impossible de lire les paramètres\u00a0: la connexion au serveur a été perdue.",
     "Le nom de la police, la taille de la police et la mise en page n’ont pas été enregistrés\u00a0: la "
     "connexion au serveur a été perdue.",
     {"Emplacement des paramètres\u00a0: /srv/varnel/cfg.mdb",
      "Emplacement des paramètres\u00a0: serveur par défaut",
      "Emplacement des paramètres\u00a0: base de données events sur le serveur par défaut",
      "Emplacement des paramètres\u00a0: base de données events sur le serveur db.example, port 6543",
      "Emplacement des paramètres\u00a0: serveur db.example, port 6543",
      "Emplacement des paramètres\u00a0: base de données events sur le serveur db.example",
      "Emplacement des paramètres\u00a0: base de données events du service varnel",
      "Emplacement des paramètres\u00a0: service varnel",
      "Emplacement des paramètres\u00a0: serveur PostgreSQL indiqué par VARNEL_STORE"}},
    {"it", "Impossibile leggere le impostazioni: la connessione al server è stata persa.",
     "Il nome del carattere, la dimensione del carattere e il layout di stampa non sono stati salvati: la "
     "connessione al server è stata persa.",
     {"Archivio delle impostazioni: /srv/varnel/cfg.mdb",
      "Archivio delle impostazioni: server predefinito",
      "Archivio delle impostazioni: database events sul server predefinito",
      "Archivio delle impostazioni: database events sul server db.example, porta 6543",
      "Archivio delle impostazioni: server db.example, porta 6543",
      "Archivio delle impostazioni: database events sul server db.example",
      "Archivio delle impostazioni: database events del servizio varnel",
      "Archivio delle impostazioni: servizio varnel",
      "Archivio delle impostazioni: server PostgreSQL indicato in VARNEL_STORE"}},
    {"es", "No se pudo leer la configuración: se perdió la conexión con el servidor.",
     "No se guardaron el nombre ni el tamaño del tipo de letra ni la disposición de impresión: se perdió "
     "la conexión con el servidor.",
     {"Almacén de configuración: /srv/varnel/cfg.mdb",
      "Almacén de configuración: servidor predeterminado",
      "Almacén de configuración: base de datos events en el servidor predeterminado",
      "Almacén de configuración: base de datos events en el servidor db.example, puerto 6543",
      "Almacén de configuración: servidor db.example, puerto 6543",
      "Almacén de configuración: base de datos events en el servidor db.example",
      "Almacén de configuración: base de datos events del servicio varnel",
      "Almacén de configuración: servicio varnel",
      "Almacén de configuración: servidor PostgreSQL indicado en VARNEL_STORE"}},
};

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

    // Qt's word for a standard button under GNOME, whose theme gives it an
    // access key ("&Cancel"); a button it does not name keeps the generic word.
    QString gnomeWord(const QString &name, const QString &shown)
    {
        const char *source = name == QLatin1String("Ok") ? "&OK"
            : name == QLatin1String("Cancel")            ? "&Cancel"
                                                         : nullptr;
        if (!source)
            return shown;
        if (m_language == QLatin1String("en"))
            return QString::fromLatin1(source);
        return m_qtReference.translate("QGnomeTheme", source);
    }

    // The clashes of access keys in each box that opened, its standard
    // buttons in the generic words and in GNOME's.
    QStringList sharedAccessKeysIn(const MessageBoxes &boxes)
    {
        QStringList clashes;
        for (qsizetype i = 0; i < boxes.buttons.size(); ++i) {
            QStringList names = boxes.buttons[i].split(u' ');
            names.removeAll(QStringLiteral("icon"));
            const QStringList shown = boxes.buttonTexts[i].split(u'|');
            QStringList underGnome;
            for (qsizetype b = 0; b < shown.size(); ++b)
                underGnome << gnomeWord(QString(names.value(b)).remove(u'*'), shown[b]);
            clashes << sharedAccessKeys(shown) << sharedAccessKeys(underGnome);
        }
        return clashes;
    }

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
        SettingsStore store(SqliteRecords(path));
        PrintSettings settings;
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.open();
        QTRY_COMPARE(boxes.texts.size(), 1);

        QCOMPARE(boxes.captions, QStringList{expected(varnel("Events Print Setting"))});
        QCOMPARE(boxes.texts,
                 QStringList{expected(conversation("The settings could not be read: %1."))
                                 .arg(expected({"RecordSet", "the file does not exist"}))
                             + u'\n' + expected({"StoreLocation", "Settings store: %1"}).arg(path) + u'\n'
                             + expected(conversation("The window shows the default settings. Retry reads the "
                                               "store again; once it can be read, Save asks before it "
                                               "writes over the stored settings."))});
        QCOMPARE(boxes.buttonTexts, QStringList{qtWord("OK") + u'|' + qtWord("Retry")});
    }

    // SQLite's common faults in the desktop's words, SQLite's own after them
    // in parentheses: they name the detail that ours leave out.
    void aLockedStoreIsReportedInTheDesktopsWords()
    {
        MessageBoxes boxes;
        LockedAtStart locked;
        QTRY_COMPARE(boxes.texts.size(), 1);
        locked.other.exec("ROLLBACK");

        const QString words = expected({"StoreReasons", "another program is using the settings store (%1)"});
        QCOMPARE(boxes.texts,
                 QStringList{expected(conversation("The settings could not be read: %1."))
                                 .arg(words.arg(QStringLiteral("database is locked")))
                             + u'\n'
                             + expected({"StoreLocation", "Settings store: %1"})
                                   .arg(QFileInfo(locked.file.path()).absoluteFilePath())
                             + u'\n'
                             + expected(conversation("The window shows the default settings. Retry reads the "
                                               "store again; once it can be read, Save asks before it "
                                               "writes over the stored settings."))});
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
                 QStringList{expected(conversation("The settings store holds no record, not even the "
                                             "first one, which belongs to the other programs.\n"
                                             "The window shows the default settings; Save stores "
                                             "nothing until that record exists."))});
    }

    // The question of a Save after a failed load, and its three answers.
    void theQuestionAfterAFailedLoadIsTranslated()
    {
        MessageBoxes boxes({QStringLiteral("Ok"), QStringLiteral("Cancel")});
        LockedAtStart locked;
        QTRY_COMPARE(boxes.texts.size(), 1);
        locked.saveOnceReadable();

        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1],
                 expected(conversation("The settings store can be read now, but it could not be read "
                                 "when the window opened: the window does not show the stored "
                                 "settings.")));
        QCOMPARE(boxes.details[1], expected(conversation("Load the stored settings into the window, or "
                                                   "save the window's settings over them?")));
        QCOMPARE(boxes.buttonTexts[1], QStringList({qtWord("Cancel"),
                                                    expected(conversation("&Load Stored Settings")),
                                                    expected(conversation("&Save Anyway"))})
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
        QCOMPARE(boxes.details, QStringList{expected(conversation("The font size box holds no number, so "
                                                            "the font size was not taken from it."))});
    }

    // An access key reaches one control in each window: Alt and a letter
    // never stand for two of them.
    void everyWindowHasOneControlForEachAccessKey()
    {
        for (const char *name : {kVarnel, kSetFont}) {
            const QStringList captions = accessKeyCaptions(*window(name));
            QVERIFY2(captions.size() >= 2, name);
            const QStringList clashes = sharedAccessKeys(captions);
            QVERIFY2(clashes.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ")
                                                   + clashes.join(QStringLiteral("; "))));
        }
    }

    // In every message box, Qt's standard buttons included: the start-up
    // report (OK, Retry), the question after a failed load (Cancel beside
    // ours) and the save message, in Qt's generic words and in those of
    // GNOME's theme, which gives OK and Cancel access keys.
    void everyMessageBoxHasOneControlForEachAccessKey()
    {
        MessageBoxes boxes({QStringLiteral("Ok"), QStringLiteral("Cancel")});
        {
            LockedAtStart locked;
            QTRY_COMPARE(boxes.texts.size(), 1);
            locked.saveOnceReadable();
            QCOMPARE(boxes.texts.size(), 2);
        }
        {
            WindowSession session(storedRecords());
            session.control<QLineEdit>("PrintFontSize")->clear();
            QTest::mouseClick(session.control("Registra"), Qt::LeftButton);
            QCOMPARE(boxes.texts.size(), 3);
        }
        QCOMPARE(boxes.buttons, QStringList({"Ok* Retry", "icon Cancel LoadStoredButton* SaveAnywayButton", "Ok"}));
        const QStringList clashes = sharedAccessKeysIn(boxes);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    void theStoreIsNamedInWholeSentences_data()
    {
        QTest::addColumn<int>("place");
        for (int i = 0; i < int(std::size(kLocations)); ++i)
            QTest::addRow("%s", kLocationNames[i]) << i;
    }

    // For each kind of place, the start-up report and the save message in
    // whole sentences of the language: what is wrong, then where the store
    // is in a sentence of its own. A reason that every step of the save
    // shares is said once.
    void theStoreIsNamedInWholeSentences()
    {
        QFETCH(int, place);
        const auto sentences = std::find_if(std::begin(kSentences), std::end(kSentences),
                                            [&](const Sentences &s) { return m_language == QLatin1String(s.language); });
        QVERIFY(sentences != std::end(kSentences));
        const QString where = sentences->places.value(place);

        SettingsStore store(std::make_unique<LostRecords>(kLocations[place]));
        PrintSettings settings;
        MessageBoxes boxes;
        Varnel window(settings, store, RegionalSettings{});
        window.open();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0],
                 sentences->reading + u'\n' + where + u'\n'
                     + expected(conversation("The window shows the default settings. Retry reads the store again; "
                                       "once it can be read, Save asks before it writes over the stored "
                                       "settings.")));

        QTest::mouseClick(window.findChild<QWidget *>(QStringLiteral("Registra")), Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList({boxes.texts[0], kSaveFailedMessage}));
        QCOMPARE(boxes.details[1], sentences->saving + u'\n' + where);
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
