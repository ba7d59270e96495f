// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "varnel.h"

#include "checkstate.h"
#include "columnframe.h"
#include "contrast.h"
#include "fontframe.h"
#include "keyboard.h"
#include "limitedlineedit.h"
#include "previewlabel.h"
#include "spinbutton.h"
#include "setfont.h"
#include "twips.h"
#include "windowstyle.h"

#include "preview/preview.h"
#include "settings/numbers.h"
#include "settings/printsettings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kRuler = QStringLiteral(
    "........10........20........30........40........50........60........70........80");

constexpr int kClientWidth = 9030;
constexpr int kClientHeight = 5625;
// Translated where they are shown, so a translator is asked for them once.
const std::array<const char *, kColumnCount> kColumnCaptions = {
    QT_TRANSLATE_NOOP("Varnel", "Per. Description"), QT_TRANSLATE_NOOP("Varnel", "Partition"),
    QT_TRANSLATE_NOOP("Varnel", "Event"), QT_TRANSLATE_NOOP("Varnel", "Operator")};

// Where every control stands, the frames' members included.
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

} // namespace

Varnel::Varnel(PrintSettings &settings, SettingsStore &store, const RegionalSettings &regional,
               QWidget *parent)
    : QWidget(parent),
      m_settings(settings),
      m_regional(regional),
      m_scale(WindowScale(QSize(kClientWidth, kClientHeight))),
      m_dpi(LogicalDpi(*this) * m_scale),
      m_places(kPlaces, m_dpi),
      m_conversation(*this, settings, store, [this] {
          ShowPrintSettings();
          refreshPreview();
      }),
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
        WidenToCaption(*box);
    for (QRadioButton *button : findChildren<QRadioButton *>())
        WidenToCaption(*button);
}

Varnel::~Varnel()
{
    delete m_fontPicker; // a window of its own, owned by no other
}

void Varnel::createFormatFrames()
{
    auto *timeFrame = m_places.put(new QGroupBox(tr("Time Format"), this),
                            QStringLiteral("OraFrm"));
    // The format codes are what the printer prints, the same in every language.
    //: The format of the regional settings
    const QString timeCaptions[] = {"hh:mm:ss", "hh:mm", "hh:mm AM/PM", tr("System")};
    for (int i = 0; i < 4; ++i) {
        auto *button = m_places.put(new QRadioButton(timeCaptions[i], timeFrame), Indexed("OpzioneOra", i));
        //: %1 is an option's caption: a format code such as hh:mm, or System
        button->setAccessibleName(tr("Time format %1").arg(timeCaptions[i]));
        m_timeChoice->addButton(button, i);
    }

    auto *dateFrame = m_places.put(new QGroupBox(tr("Date Format"), this),
                            QStringLiteral("DataFrm(0)"));
    const QString dateCaptions[] = {"dd/mm/yy", "dd/mm/yyyy", "mm/dd/yy", "mm/dd/yyyy", tr("System")};
    for (int i = 0; i < 5; ++i) {
        auto *button = m_places.put(new QRadioButton(dateCaptions[i], dateFrame),
                             Indexed("OpzioneData", i));
        //: %1 is an option's caption: a format code such as dd/mm/yy, or System
        button->setAccessibleName(tr("Date format %1").arg(dateCaptions[i]));
        m_dateChoice->addButton(button, i);
    }
}

void Varnel::createSeparatorFrame()
{
    auto *frame = m_places.put(new QGroupBox(tr("Separator"), this),
                        QStringLiteral("Frame1"));
    m_separatorOn = m_places.put(new StateCheckBox(tr("Character"), frame),
                          QStringLiteral("SiCarattere"));
    m_separatorOn->setAccessibleName(tr("Print the separator character"));
    m_separatorOn->setState(kChecked);
    m_separator = m_places.put(new LimitedLineEdit(1, frame), QStringLiteral("CarattereSeparatore"));
    m_separator->setAccessibleName(tr("Separator character"));
    m_separator->setTextFromCode(QStringLiteral("|"));
}

void Varnel::createFontFrame()
{
    m_font = new FontFrame(m_places, m_scale, this);
}

void Varnel::createColumnFrames()
{
    for (int i = 0; i < kColumnCount; ++i)
        m_columns[i] = new ColumnFrame(i, tr(kColumnCaptions[i]), m_places, this);
    //: A check box: the event goes on a second row of its own
    m_secondRow = m_places.put(new StateCheckBox(tr("2° row"), m_columns[Event]), QStringLiteral("SiCampo(4)"));
    m_secondRow->setAccessibleName(tr("Print the event on a second row"));
}

void Varnel::createPreview()
{
    // A label's accessible name is all a screen reader reads of it, so the
    // name is left to be the shown text and what the label is goes in the
    // description.
    m_ruler = m_places.put(previewLabel(this, kRuler, false, m_scale), QStringLiteral("Label1"));
    m_ruler->setAccessibleDescription(tr("Column ruler"));
    m_line1 = m_places.put(previewLabel(this, QStringLiteral("Riga1"), true, m_scale), QStringLiteral("Riga1"));
    m_line1->setAccessibleDescription(tr("Preview of the print line"));
    m_line2 = m_places.put(previewLabel(this, QStringLiteral("Riga2"), true, m_scale), QStringLiteral("Riga2"));
    m_line2->setAccessibleDescription(tr("Preview of the second row"));
}

void Varnel::createButtons()
{
    m_quit = m_places.put(new QPushButton(tr("&Quit"), this), QStringLiteral("Termina"));
    m_save = m_places.put(new QPushButton(tr("&Save"), this), QStringLiteral("Registra"));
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
    order << m_separatorOn << m_separator << m_columns[0]->widthBox() << m_columns[0]->printBox()
          << m_columns[0]->spinButton() << m_columns[1]->printBox() << m_columns[1]->widthBox()
          << m_columns[1]->spinButton() << m_quit << m_columns[2]->widthBox() << m_columns[2]->printBox()
          << m_columns[2]->spinButton() << m_columns[3]->widthBox() << m_columns[3]->printBox()
          << m_columns[3]->spinButton() << m_save << m_font->sizeBox() << m_font->nameBox() << m_secondRow;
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
    for (ColumnFrame *column : m_columns) {
        connect(column, &ColumnFrame::changed, this, &Varnel::refreshPreview);
        connect(column, &ColumnFrame::widthFocused, this,
                [this] { m_separator->setFocus(Qt::OtherFocusReason); });
    }
    connect(m_secondRow, &QCheckBox::stateChanged, this, &Varnel::refreshPreview);
    connect(m_font, &FontFrame::pickerWanted, this, &Varnel::openFontPicker);
    connect(m_save, &QPushButton::clicked, this, &Varnel::save);
    connect(m_quit, &QPushButton::clicked, this, &Varnel::programEnds);
}

void Varnel::open()
{
    CentreForm(*this);
    m_conversation.load();
    if (QAbstractButton *first = m_timeChoice->checkedButton() ? m_timeChoice->checkedButton()
                                                               : m_timeChoice->button(0))
        first->setFocus();
    // Only a created window knows its frame, where the platform tells it
    // before the window shows; creating it before CentreForm would make the
    // busy pointer load its pictures for every start.
    create();
    MoveToCentre(*this);
    show();
}

void Varnel::ShowPrintSettings()
{
    if (QAbstractButton *button = m_timeChoice->button(m_settings.TimeChoice))
        button->setChecked(true);
    if (QAbstractButton *button = m_dateChoice->button(m_settings.DateChoice))
        button->setChecked(true);
    m_separatorOn->setState(m_settings.SeparatorOn);
    m_separator->setTextFromCode(m_settings.Separator);
    for (int i = 0; i < kColumnCount; ++i)
        m_columns[i]->showColumn(m_settings.FieldOn[i], m_settings.FieldWidth[i]);
    m_secondRow->setState(m_settings.FieldOn[EventOnSecondRow]);
    m_font->showFont(m_settings.FontName, m_settings.FontSize);
}

bool Varnel::takeValuesBack()
{
    const bool sizeIsNumber = m_font->takeFont(m_settings.FontName, m_settings.FontSize);
    if (m_timeChoice->checkedId() >= 0)
        m_settings.TimeChoice = qint16(m_timeChoice->checkedId());
    if (m_dateChoice->checkedId() >= 0)
        m_settings.DateChoice = qint16(m_dateChoice->checkedId());
    m_settings.SeparatorOn = m_separatorOn->state();
    m_settings.Separator = m_separator->text().isEmpty() ? QStringLiteral(" ") : m_separator->text();
    for (int i = 0; i < kColumnCount; ++i) {
        m_settings.FieldOn[i] = m_columns[i]->printed();
        m_settings.FieldWidth[i] = RoundToInt16(ReadNumber(m_columns[i]->widthText()));
    }
    m_settings.FieldOn[EventOnSecondRow] = m_secondRow->state();
    return sizeIsNumber;
}

void Varnel::save()
{
    if (m_conversation.mayWrite())
        m_conversation.save(takeValuesBack());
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
    for (int i = 0; i < kColumnCount; ++i) {
        input.FieldOn[i] = m_columns[i]->printed();
        input.WidthText[i] = m_columns[i]->widthText();
    }
    input.FieldOn[EventOnSecondRow] = m_secondRow->state();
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

void Varnel::openFontPicker()
{
    if (!m_fontPicker)
        m_fontPicker = new SetFont(*this, *m_font->nameBox());
    m_fontPicker->show();
    m_fontPicker->raise();
    m_fontPicker->activateWindow();
}

void Varnel::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit programEnds();
}
