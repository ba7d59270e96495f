// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "varnel.h"

#include "busypointer.h"
#include "checkstate.h"
#include "contrast.h"
#include "keyboard.h"
#include "limitedlineedit.h"
#include "previewlabel.h"
#include "setfont.h"
#include "spinbutton.h"
#include "storereasons.h"
#include "twips.h"
#include "windowstyle.h"

#include "preview/preview.h"
#include "settings/numbers.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPixmap>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <type_traits>
#include <string_view>

namespace {

const QString kRuler = QStringLiteral(
    "........10........20........30........40........50........60........70........80");

constexpr int kClientWidth = 9030;
constexpr int kClientHeight = 5625;
constexpr int kMaxWidth = 80;
constexpr std::array<int, kColumnCount> kMinWidth = {1, 1, 4, 5};
// Translated where they are shown, so a translator is asked for them once.
const std::array<const char *, kColumnCount> kColumnCaptions = {
    QT_TRANSLATE_NOOP("Varnel", "Per. Description"), QT_TRANSLATE_NOOP("Varnel", "Partition"),
    QT_TRANSLATE_NOOP("Varnel", "Event"), QT_TRANSLATE_NOOP("Varnel", "Operator")};

// Where every control stands, in twips from the top-left corner of the frame
// that holds it (of the client area for those in no frame).
struct Place {
    std::string_view name;
    int left, top, width, height;
};
constexpr Place kPlaces[] = {
    {"OraFrm", 240, 120, 1695, 2175},
    {"OpzioneOra(0)", 120, 360, 975, 255},
    {"OpzioneOra(1)", 120, 720, 975, 255},
    {"OpzioneOra(2)", 120, 1080, 1455, 375},
    {"OpzioneOra(3)", 120, 1560, 975, 255},
    {"DataFrm(0)", 2400, 120, 1695, 2175},
    {"OpzioneData(0)", 120, 360, 1095, 255},
    {"OpzioneData(1)", 120, 720, 1215, 255},
    {"OpzioneData(2)", 120, 1080, 1215, 255},
    {"OpzioneData(3)", 120, 1440, 1215, 255},
    {"OpzioneData(4)", 120, 1800, 1215, 255},
    {"Frame1", 4440, 120, 2535, 855},
    {"SiCarattere", 720, 360, 1335, 255},
    {"CarattereSeparatore", 240, 360, 375, 285},
    {"Frame2", 4440, 1080, 2535, 1215},
    {"PrintFontName", 240, 240, 2175, 285},
    {"PrintFontSize", 240, 840, 375, 285},
    {"Label2", 840, 840, 1335, 255},
    {"Termina", 7320, 360, 1215, 495},
    {"Registra", 7320, 1080, 1215, 495},
    {"CampoFrm(0)", 240, 2520, 1695, 1695},
    {"CampoFrm(1)", 2400, 2520, 1695, 1695},
    {"CampoFrm(2)", 4800, 2520, 1695, 1695},
    {"CampoFrm(3)", 6960, 2520, 1695, 1695},
    {"SiCampo", 240, 360, 1215, 255},
    {"NumCaratteri", 240, 840, 495, 285},
    {"SpinButton1", 840, 720, 375, 495},
    {"SiCampo(4)", 240, 1320, 1215, 255},
    {"Label1", 240, 4680, 8535, 255},
    {"Riga1", 240, 4920, 8415, 255},
    {"Riga2", 240, 5160, 8415, 255},
};

QString indexed(const char *group, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

// Desktop typefaces run wider than the one the table was measured with: a
// caption that would be clipped may use the free width of its frame.
void widenToCaption(QWidget *button)
{
    const int room = button->parentWidget()->width() - button->x() - 4;
    const int wanted = std::min(button->sizeHint().width(), room);
    if (wanted > button->width())
        button->resize(wanted, button->height());
}

// Names a control and puts it where the table says. Members of the column
// groups share one row, looked up by the group's name.
template <typename Widget>
Widget *place(Widget *widget, const QString &name, double dpi, std::string_view row = {})
{
    widget->setObjectName(name);
    const QByteArray key = name.toLatin1();
    const std::string_view wanted = row.empty() ? std::string_view(key.constData()) : row;
    const auto found = std::find_if(std::begin(kPlaces), std::end(kPlaces),
                                    [&](const Place &p) { return p.name == wanted; });
    Q_ASSERT(found != std::end(kPlaces));
    widget->setGeometry(
        TwipsToPixels(QRect(found->left, found->top, found->width, found->height), dpi));
    if constexpr (std::is_base_of_v<QCheckBox, Widget> || std::is_base_of_v<QRadioButton, Widget>)
        widenToCaption(widget);
    return widget;
}

QFont previewFont(double scale)
{
    // The preview lines must stay column-aligned under the ruler on machines
    // without this font, so any fixed-pitch face may stand in for it.
    // Liberation Mono has Courier New's metrics; naming it saves a search
    // through every installed font where Courier New is missing.
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setPointSizeF(8.25 * scale);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// The layout is measured for the small dialog font of the installations this
// program comes from; desktop fonts here are larger and would clip captions.
// So the window keeps the desktop's typeface at that size, grown as the
// layout grows for a large desktop font.
QFont windowFont(double scale)
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25 * scale);
    return font;
}

QLabel *previewLabel(QWidget *parent, const QString &text, bool white, double scale)
{
    auto *label = new PreviewLabel(text, parent);
    label->setFont(previewFont(scale));
    if (white)
        PaintBackground(*label, Qt::white);
    return label;
}

// A plain widget would be a nameless filler to assistive technology; the
// main window is a window, named by its title, active while it has the focus.
QAccessibleInterface *accessibleVarnel(const QString &className, QObject *object)
{
    if (className == QLatin1String(Varnel::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// A reason may end in a sentence's own mark (libpq's "…on that socket?"):
// the full stop of the sentence around it would double it.
QString withoutDoubledStop(QString text)
{
    static const QRegularExpression doubled(QStringLiteral("([.?!\u2026])\\.(?=\\s|$)"));
    return text.replace(doubled, QStringLiteral("\\1"));
}

// What a save did not write, record by record; %1 says why.
QString stepFailure(StoreStep step)
{
    switch (step) {
    case StoreStep::FontName:
        //: %1 says why, in the words of the start-up report
        return Varnel::tr("The font name was not saved: %1.");
    case StoreStep::FontSize:
        //: %1 says why, in the words of the start-up report
        return Varnel::tr("The font size was not saved: %1.");
    case StoreStep::Layout:
        //: %1 says why, in the words of the start-up report
        return Varnel::tr("The layout was not saved: %1.");
    case StoreStep::Records:
        break;
    }
    //: %1 says why, in the words of the start-up report
    return Varnel::tr("The settings store could not be used: %1.");
}

// What a save did not write, one line a step; steps that all failed for
// one reason (the server down) share one sentence, so the reason is said
// once. A store that could not be used as a whole kept every record from
// being written: their failures say nothing more.
QStringList saveFailures(const std::vector<StepFailure> &failures)
{
    const bool oneReason = failures.size() > 1
        && std::all_of(failures.begin(), failures.end(), [&](const StepFailure &failure) {
               return failure.step != StoreStep::Records && failure.reason == failures.front().reason;
           });
    if (!oneReason) {
        QStringList lines;
        for (const StepFailure &failure : failures) {
            lines << withoutDoubledStop(stepFailure(failure.step).arg(ReasonInWords(failure)));
            if (failure.step == StoreStep::Records)
                break;
        }
        return lines;
    }
    const auto failed = [&](StoreStep step) {
        return std::any_of(failures.begin(), failures.end(),
                           [step](const StepFailure &failure) { return failure.step == step; });
    };
    const bool name = failed(StoreStep::FontName);
    const bool size = failed(StoreStep::FontSize);
    QString sentence;
    if (name && size && failures.size() == 3)
        //: %1 says why, in the words of the start-up report
        sentence = Varnel::tr("The font name, the font size and the layout were not saved: %1.");
    else if (name && size)
        //: %1 says why, in the words of the start-up report
        sentence = Varnel::tr("The font name and the font size were not saved: %1.");
    else if (name)
        //: %1 says why, in the words of the start-up report
        sentence = Varnel::tr("The font name and the layout were not saved: %1.");
    else
        //: %1 says why, in the words of the start-up report
        sentence = Varnel::tr("The font size and the layout were not saved: %1.");
    return {withoutDoubledStop(sentence.arg(ReasonInWords(failures.front())))};
}

// The lines of a message about the store, and where the store is when that
// is known.
QString withLocation(QStringList lines, const StoreLocation &where)
{
    if (where.known())
        lines << LocationSentence(where);
    return lines.join(u'\n');
}

} // namespace

Varnel::Varnel(PrintSettings &settings, SettingsStore &store, const RegionalSettings &regional,
               QWidget *parent)
    : QWidget(parent),
      m_settings(settings),
      m_store(store),
      m_regional(regional),
      m_scale(WindowScale(QSize(kClientWidth, kClientHeight))),
      m_dpi(LogicalDpi(*this) * m_scale),
      m_timeChoice(new QButtonGroup(this)),
      m_dateChoice(new QButtonGroup(this))
{
    QAccessible::installFactory(accessibleVarnel); // before the title makes the interface
    setObjectName(QStringLiteral("Varnel"));
    setWindowTitle(tr("Events Print Setting"));
    // The format named, so no image plugin has to be asked what the file is.
    setWindowIcon(QPixmap(QStringLiteral(":/varnel/varnel-32.png"), "PNG"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(kClientWidth, m_dpi), TwipsToPixels(kClientHeight, m_dpi));
    setFont(windowFont(m_scale));

    createFormatFrames();
    createSeparatorFrame();
    createFontFrame();
    createColumnFrames();
    createPreview();
    createButtons();
    orderTabs();
    connectHandlers();
    // Every place comes from the twips table, which a right-to-left desktop
    // does not mirror; mirroring the captions and arrows alone would part
    // them from their frames.
    WindowStyle::apply(*this, m_scale);
    // The style's indicators grow with the layout and take room from the
    // captions beside them.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        widenToCaption(box);
    for (QRadioButton *button : findChildren<QRadioButton *>())
        widenToCaption(button);
}

Varnel::~Varnel()
{
    delete m_fontPicker; // a window of its own, owned by no other
}

void Varnel::createFormatFrames()
{
    auto *timeFrame = place(new QGroupBox(tr("Time Format"), this),
                            QStringLiteral("OraFrm"), m_dpi);
    // The format codes are what the printer prints, the same in every language.
    //: The format of the regional settings
    const QString timeCaptions[] = {"hh:mm:ss", "hh:mm", "hh:mm AM/PM", tr("System")};
    for (int i = 0; i < 4; ++i) {
        auto *button = place(new QRadioButton(timeCaptions[i], timeFrame), indexed("OpzioneOra", i),
                             m_dpi);
        //: %1 is an option's caption: a format code such as hh:mm, or System
        button->setAccessibleName(tr("Time format %1").arg(timeCaptions[i]));
        m_timeChoice->addButton(button, i);
    }

    auto *dateFrame = place(new QGroupBox(tr("Date Format"), this),
                            QStringLiteral("DataFrm(0)"), m_dpi);
    const QString dateCaptions[] = {"dd/mm/yy", "dd/mm/yyyy", "mm/dd/yy", "mm/dd/yyyy", tr("System")};
    for (int i = 0; i < 5; ++i) {
        auto *button = place(new QRadioButton(dateCaptions[i], dateFrame),
                             indexed("OpzioneData", i), m_dpi);
        //: %1 is an option's caption: a format code such as dd/mm/yy, or System
        button->setAccessibleName(tr("Date format %1").arg(dateCaptions[i]));
        m_dateChoice->addButton(button, i);
    }
}

void Varnel::createSeparatorFrame()
{
    auto *frame = place(new QGroupBox(tr("Separator"), this),
                        QStringLiteral("Frame1"), m_dpi);
    m_separatorOn = place(new StateCheckBox(tr("Character"), frame),
                          QStringLiteral("SiCarattere"), m_dpi);
    m_separatorOn->setAccessibleName(tr("Print the separator character"));
    m_separatorOn->setState(kChecked);
    m_separator = place(new LimitedLineEdit(1, frame), QStringLiteral("CarattereSeparatore"), m_dpi);
    m_separator->setAccessibleName(tr("Separator character"));
    m_separator->setTextFromCode(QStringLiteral("|"));
}

void Varnel::createFontFrame()
{
    auto *frame = place(new QGroupBox(tr("Font"), this), QStringLiteral("Frame2"), m_dpi);
    m_fontName = place(new LimitedLineEdit(32767, frame), QStringLiteral("PrintFontName"), m_dpi);
    m_fontName->setAccessibleName(tr("Printer font name"));
    m_fontName->setAccessibleDescription(
        tr("Click, or press Alt+Down or F4, to choose from the installed fonts"));
    m_fontName->setTextFromCode(QStringLiteral("Text1"));
    m_fontName->installEventFilter(this);
    m_fontSize = place(new LimitedLineEdit(2, frame), QStringLiteral("PrintFontSize"), m_dpi);
    m_fontSize->setAccessibleName(tr("Printer font size"));
    m_fontSize->setTextFromCode(QStringLiteral("|"));
    place(new QLabel(tr("Font Size"), frame), QStringLiteral("Label2"), m_dpi);
}

void Varnel::createColumnFrames()
{
    for (int i = 0; i < kColumnCount; ++i) {
        const QString caption = tr(kColumnCaptions[i]);
        auto *frame = place(new QGroupBox(caption, this), indexed("CampoFrm", i), m_dpi);
        //: A check box: the column is printed
        m_fieldOn[i] = place(new StateCheckBox(tr("print"), frame),
                             indexed("SiCampo", i), m_dpi, "SiCampo");
        //: %1 is the column's caption, Event for one
        m_fieldOn[i]->setAccessibleName(tr("Print the %1 column").arg(caption));
        m_fieldOn[i]->setState(kChecked);

        // A width changes only through its spin button: the box hands the
        // focus on and takes no text from any input. Read-only, because on
        // X11 a middle click pastes the primary selection even into a box
        // that has no focus, and only a read-only box refuses it; it refuses
        // keys and drops too, and looks the same. Input-method text is held
        // back by the event filter.
        m_width[i] = place(new LimitedLineEdit(32767, frame), indexed("NumCaratteri", i), m_dpi,
                           "NumCaratteri");
        m_width[i]->setReadOnly(true);
        // Tab passes over the box. Were it a tab stop, Tab would land in it
        // only for the focus to bounce back to the separator box, and the
        // keyboard could never get past that box; a click still gives it the
        // focus, which it hands on as before.
        m_width[i]->setFocusPolicy(Qt::ClickFocus);
        //: %1 is the column's caption, Event for one
        m_width[i]->setAccessibleName(tr("%1 width in characters").arg(caption));
        m_width[i]->setTextFromCode(QStringLiteral("Text1"));
        m_width[i]->setAcceptDrops(false);
        m_width[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_width[i]->installEventFilter(this);

        m_spin[i] = place(new SpinButton(frame), indexed("SpinButton1", i), m_dpi, "SpinButton1");
        //: %1 is the column's caption, Event for one
        m_spin[i]->setAccessibleName(tr("Change the %1 width").arg(caption));
        m_spin[i]->setValueSource([this, i] { return widthOf(i); }, kMinWidth[i], kMaxWidth);
    }
    //: A check box: the event goes on a second row of its own
    m_fieldOn[EventOnSecondRow] = place(new StateCheckBox(tr("2° row"), m_fieldOn[Event]->parentWidget()),
                                        QStringLiteral("SiCampo(4)"), m_dpi);
    m_fieldOn[EventOnSecondRow]->setAccessibleName(tr("Print the event on a second row"));
}

void Varnel::createPreview()
{
    // A label's accessible name is all a screen reader reads of it, so the
    // name is left to be the shown text and what the label is goes in the
    // description.
    m_ruler = place(previewLabel(this, kRuler, false, m_scale), QStringLiteral("Label1"), m_dpi);
    m_ruler->setAccessibleDescription(tr("Column ruler"));
    m_line1 = place(previewLabel(this, QStringLiteral("Riga1"), true, m_scale), QStringLiteral("Riga1"), m_dpi);
    m_line1->setAccessibleDescription(tr("Preview of the print line"));
    m_line2 = place(previewLabel(this, QStringLiteral("Riga2"), true, m_scale), QStringLiteral("Riga2"), m_dpi);
    m_line2->setAccessibleDescription(tr("Preview of the second row"));
}

void Varnel::createButtons()
{
    m_quit = place(new QPushButton(tr("&Quit"), this), QStringLiteral("Termina"), m_dpi);
    m_save = place(new QPushButton(tr("&Save"), this), QStringLiteral("Registra"), m_dpi);
    // Neither is the window's default or cancel button, so Enter pressed
    // elsewhere and Escape press neither; Enter on a button presses it.
    for (QPushButton *button : {m_quit, m_save}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        EnterClicks::install(*button);
    }
}

void Varnel::orderTabs()
{
    QList<QWidget *> order;
    for (QAbstractButton *button : m_timeChoice->buttons())
        order << button;
    for (QAbstractButton *button : m_dateChoice->buttons())
        order << button;
    order << m_separatorOn << m_separator << m_width[0] << m_fieldOn[0] << m_spin[0] << m_fieldOn[1]
          << m_width[1] << m_spin[1] << m_quit << m_width[2] << m_fieldOn[2] << m_spin[2]
          << m_width[3] << m_fieldOn[3] << m_spin[3] << m_save << m_fontSize << m_fontName
          << m_fieldOn[EventOnSecondRow];
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    TabToSelectedOption(*m_timeChoice);
    TabToSelectedOption(*m_dateChoice);
}

void Varnel::connectHandlers()
{
    // Handlers hang on the value-change signals, so a value set from code
    // runs them exactly as the user's change does.
    for (QButtonGroup *group : {m_timeChoice, m_dateChoice}) {
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                refreshPreview();
        });
    }
    connect(m_separatorOn, &QCheckBox::stateChanged, this, &Varnel::refreshPreview);
    connect(m_separator, &QLineEdit::textChanged, this, &Varnel::refreshPreview);
    for (StateCheckBox *box : m_fieldOn)
        connect(box, &QCheckBox::stateChanged, this, &Varnel::refreshPreview);
    for (int i = 0; i < kColumnCount; ++i) {
        connect(m_width[i], &QLineEdit::textChanged, this, &Varnel::refreshPreview);
        connect(m_spin[i], &SpinButton::stepped, this, [this, i](int steps) { stepWidth(i, steps); });
    }
    connect(m_fontSize, &QLineEdit::textChanged, this, &Varnel::fontSizeChanged);
    connect(m_fontName, &QLineEdit::textChanged, this, &Varnel::fontNameChanged);
    connect(m_save, &QPushButton::clicked, this, &Varnel::save);
    connect(m_quit, &QPushButton::clicked, this, &Varnel::programEnds);
}

void Varnel::setVisible(bool visible)
{
    if (visible && !m_loaded) {
        m_loaded = true;
        load();
    }
    QWidget::setVisible(visible);
}

void Varnel::load()
{
    CentreForm(*this);
    const StoreResult loaded = loadAndShow();
    if (QAbstractButton *first = m_timeChoice->checkedButton() ? m_timeChoice->checkedButton()
                                                               : m_timeChoice->button(0))
        first->setFocus();
    // Only a created window knows its frame, where the platform tells it
    // before the window shows; creating it before CentreForm would make the
    // busy pointer load its pictures for every start.
    create();
    MoveToCentre(*this);
    if (!loaded.ok() || !startUpNotes(loaded).isEmpty())
        QTimer::singleShot(0, this, [this, loaded] { showStartUpReport(loaded); });
}

StoreResult Varnel::loadAndShow()
{
    StoreResult loaded;
    {
        const BusyPointer busy;
        loaded = m_store.LoadPrintFont(m_settings);
    }
    showLoaded(loaded);
    return loaded;
}

void Varnel::showLoaded(const StoreResult &loaded)
{
    ShowPrintSettings();
    refreshPreview();
    m_storeUnread = !loaded.ok();
}

void Varnel::showStartUpReport(StoreResult loaded)
{
    while (!loaded.ok()) {
        //: %1 says what is wrong, in the store's words
        const QString problem = withoutDoubledStop(tr("The settings could not be read: %1.").arg(ReportInWords(loaded)));
        const QString next = tr("The window shows the default settings. Retry reads the store again; once "
                                "it can be read, Save asks before it writes over the stored settings.");
        QMessageBox box(QMessageBox::NoIcon, windowTitle(),
                        withLocation({problem}, loaded.location) + u'\n' + next,
                        QMessageBox::Retry | QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        // Taking the report in is the safe answer; reading again is asked for.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        if (box.exec() != QMessageBox::Retry)
            return;
        loaded = loadAndShow();
    }
    const QString notes = startUpNotes(loaded);
    if (!notes.isEmpty())
        showMessage(notes);
}

QString Varnel::startUpNotes(const StoreResult &loaded) const
{
    QStringList notes;
    if (!loaded.writeProblem.isEmpty()) {
        //: %1 says why the store cannot be written
        notes << withLocation({withoutDoubledStop(tr("The settings were read, but Save cannot write them: %1.")
                                                      .arg(loaded.writeProblem))},
                              loaded.location);
    }
    if (loaded.empty) {
        notes << tr("The settings store holds no record, not even the first one, which belongs "
                    "to the other programs.\n"
                    "The window shows the default settings; Save stores nothing until that "
                    "record exists.");
    }
    return notes.join(QStringLiteral("\n\n"));
}

void Varnel::showMessage(const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(details);
    // A box takes the width of its text, and the fixed words are short: the
    // explanation under them, a path or a server's words among it, gets
    // the width of a line of text to wrap in.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()); grid && !details.isEmpty()) {
        const int width = box.fontMetrics().averageCharWidth() * 50;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

Varnel::StoredChoice Varnel::askAboutStoredSettings()
{
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("The settings store can be read now, but it could not be read when the "
                       "window opened: the window does not show the stored settings."),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(tr("Load the stored settings into the window, or save the window's "
                              "settings over them?"));
    QPushButton *load = box.addButton(tr("&Load Stored Settings"), QMessageBox::AcceptRole);
    load->setObjectName(QStringLiteral("LoadStoredButton"));
    QPushButton *save = box.addButton(tr("&Save Anyway"), QMessageBox::DestructiveRole);
    save->setObjectName(QStringLiteral("SaveAnywayButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Loading writes nothing and loses nothing: the answer of Enter.
    box.setDefaultButton(load);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == load)
        return StoredChoice::Load;
    if (box.clickedButton() == save)
        return StoredChoice::Save;
    return StoredChoice::Cancel;
}

void Varnel::ShowPrintSettings()
{
    if (QAbstractButton *button = m_timeChoice->button(m_settings.TimeChoice))
        button->setChecked(true);
    if (QAbstractButton *button = m_dateChoice->button(m_settings.DateChoice))
        button->setChecked(true);
    m_separatorOn->setState(m_settings.SeparatorOn);
    m_separator->setTextFromCode(m_settings.Separator);
    for (int i = 0; i < kColumnCount; ++i) {
        m_fieldOn[i]->setState(m_settings.FieldOn[i]);
        m_width[i]->setTextFromCode(QString::number(m_settings.FieldWidth[i]));
    }
    m_fieldOn[EventOnSecondRow]->setState(m_settings.FieldOn[EventOnSecondRow]);
    m_fontSize->setTextFromCode(m_settings.FontSize);
    m_fontName->setTextFromCode(m_settings.FontName);
    // The box holds 32 767 characters: a longer stored name shows cut, and
    // goes back whole as long as the box shows what was put there.
    m_shownFontName = {m_fontName->text(), m_settings.FontName};
}

bool Varnel::takeValuesBack()
{
    if (m_fontName->text() == m_shownFontName.first)
        m_settings.FontName = m_shownFontName.second;
    else if (!m_fontName->text().isEmpty())
        m_settings.FontName = m_fontName->text();
    const QLocale locale = QLocale::system();
    const std::optional<double> size = ParseNumber(m_fontSize->text(), locale);
    // Taken as typed, but in ASCII digits: a size typed in the locale's own
    // digits ("١٢" in Arabic) would read as 0 in every other program of the
    // store, and here too under another locale. Only those digits change,
    // each into the ASCII digit of the same value, so the value and the
    // separator stay as typed; a size in ASCII digits, the only other kind
    // that reads as a number here, is stored exactly as typed. The box keeps
    // what was typed.
    if (size && *size != 0.0)
        m_settings.FontSize = WithAsciiDigits(m_fontSize->text(), locale);
    if (m_timeChoice->checkedId() >= 0)
        m_settings.TimeChoice = qint16(m_timeChoice->checkedId());
    if (m_dateChoice->checkedId() >= 0)
        m_settings.DateChoice = qint16(m_dateChoice->checkedId());
    m_settings.SeparatorOn = m_separatorOn->state();
    m_settings.Separator = m_separator->text().isEmpty() ? QStringLiteral(" ") : m_separator->text();
    for (int i = 0; i < kColumnCount; ++i) {
        m_settings.FieldOn[i] = m_fieldOn[i]->state();
        m_settings.FieldWidth[i] = RoundToInt16(ReadNumber(m_width[i]->text()));
    }
    m_settings.FieldOn[EventOnSecondRow] = m_fieldOn[EventOnSecondRow]->state();
    return size.has_value();
}

void Varnel::save()
{
    if (m_storeUnread && !mayWriteOverTheStore())
        return;

    const bool gathered = takeValuesBack();
    StoreResult saved;
    {
        // Every step runs whatever failed; one message says that anything did.
        const BusyPointer busy;
        saved = m_store.RegPrintFont(m_settings);
    }
    if (!gathered || !saved.ok())
        showMessage(kSaveFailedMessage, saveFailureDetails(saved, gathered));
}

bool Varnel::mayWriteOverTheStore()
{
    // After a load that failed, the controls may hold defaults where the
    // store holds settings: none of them is written over without the user's
    // word once the store can be read. One that still cannot be read is
    // saved to as always, and fails as always.
    PrintSettings stored;
    StoreResult read;
    {
        const BusyPointer busy;
        read = m_store.LoadPrintFont(stored);
    }
    if (!read.ok())
        return true;
    switch (askAboutStoredSettings()) {
    case StoredChoice::Cancel:
        return false;
    case StoredChoice::Load: {
        m_settings = stored;
        showLoaded(read);
        const QString notes = startUpNotes(read);
        if (!notes.isEmpty())
            showMessage(notes);
        return false;
    }
    case StoredChoice::Save:
        break;
    }
    // The window never holds what record 4 keeps beyond the layout; it is
    // written back as it was just read.
    m_settings.OptionsTail = stored.OptionsTail;
    m_storeUnread = false;
    return true;
}

QString Varnel::saveFailureDetails(const StoreResult &saved, bool gathered) const
{
    QStringList lines = saveFailures(saved.failures);
    if (!gathered)
        lines << tr("The font size box holds no number, so the font size was not taken from it.");
    return withLocation(lines, saved.location);
}

PreviewInput Varnel::previewInput() const
{
    PreviewInput input;
    if (m_timeChoice->checkedId() >= 0)
        input.TimeChoice = m_timeChoice->checkedId();
    if (m_dateChoice->checkedId() >= 0)
        input.DateChoice = m_dateChoice->checkedId();
    input.SeparatorOn = m_separatorOn->state();
    input.SeparatorText = m_separator->text();
    for (int i = 0; i < kFlagCount; ++i)
        input.FieldOn[i] = m_fieldOn[i]->state();
    for (int i = 0; i < kColumnCount; ++i)
        input.WidthText[i] = m_width[i]->text();
    return input;
}

void Varnel::refreshPreview()
{
    const QDateTime now = QDateTime::currentDateTime();
    const PreviewLines lines = RefreshPreview(previewInput(), now.date(), now.time(), m_regional);
    m_line2->setVisible(lines.ShowLine2);
    m_line1->setText(lines.Line1);
    m_line2->setText(lines.Line2);
}

int Varnel::widthOf(int column) const
{
    return RoundToInt16(ReadNumber(m_width[column]->text()));
}

void Varnel::stepWidth(int column, int steps)
{
    // Each step is an arrow's: up only below the maximum, down only above
    // the minimum, so a stored width beyond a limit moves only toward it.
    // Several steps at once stop at the limit and change the box once.
    const int value = widthOf(column);
    int wanted = value;
    if (steps > 0 && value < kMaxWidth)
        wanted = std::min(value + steps, kMaxWidth);
    else if (steps < 0 && value > kMinWidth[column])
        wanted = std::max(value + steps, kMinWidth[column]);
    if (wanted != value)
        m_width[column]->setTextFromCode(QString::number(wanted));
}

void Varnel::fontSizeChanged()
{
    // While the box holds no usable size (empty, a sign alone, 0) the name
    // keeps the size it had; an absurd size is capped so the box stays usable.
    const std::optional<double> size = ParseNumber(m_fontSize->text(), QLocale::system());
    if (!size || *size <= 0.0)
        return;
    QFont font = m_fontName->font();
    font.setPointSizeF(std::min(*size, 400.0) * m_scale);
    m_fontName->setFont(font);
}

void Varnel::fontNameChanged()
{
    // Whatever font the name stands for, it shows in the window's own face.
    QFont font = this->font();
    font.setPointSizeF(m_fontName->font().pointSizeF());
    m_fontName->setFont(font);
}

void Varnel::openFontPicker()
{
    if (!m_fontPicker)
        m_fontPicker = new SetFont(*this, *m_fontName);
    m_fontPicker->show();
    m_fontPicker->raise();
    m_fontPicker->activateWindow();
}

void Varnel::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit programEnds();
}

bool Varnel::eventFilter(QObject *watched, QEvent *event)
{
    if (std::find(m_width.begin(), m_width.end(), watched) != m_width.end()) {
        if (event->type() == QEvent::FocusIn) {
            m_separator->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // Qt lets input-method text into a read-only box; none may reach a width.
        if (event->type() == QEvent::InputMethod)
            return true;
    }
    if (watched == m_fontName && event->type() == QEvent::KeyPress) {
        // The keys that open a combo box's list open the picker, so that it
        // can be reached without a mouse.
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
            || (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
            openFontPicker();
            return true;
        }
    }
    if (watched == m_fontName && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_fontName->rect().contains(mouse->position().toPoint()))
            openFontPicker();
    }
    return QWidget::eventFilter(watched, event);
}
