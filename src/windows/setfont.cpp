// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "setfont.h"

#include "contrast.h"
#include "keyboard.h"
#include "limitedlineedit.h"
#include "panel.h"
#include "twips.h"
#include "windowstyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCollator>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kClientWidth = 4500;
constexpr int kClientHeight = 3240;

QFont pickerFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Where several foundries make one family, Qt names each of them
// "Family [foundry]"; the name handed back is for the printer, which knows
// families only, so each family is listed once under its own name.
QStringList installedFamilies()
{
    QStringList families = QFontDatabase::families();
    for (QString &family : families) {
        if (!family.endsWith(u']'))
            continue;
        const qsizetype foundry = family.lastIndexOf(u'[');
        if (foundry > 1 && family.at(foundry - 1) == u' ')
            family.truncate(foundry - 1);
    }
    return families;
}

// The C locale makes Qt's collator compare code points, which puts accented
// letters after "z" and "Font 10" before "Font 9"; a user without a locale
// still reads names in the neutral order of the Unicode collation.
QLocale collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

// A plain widget would be a nameless filler to assistive technology; the
// picker is a dialog beside the main window, named by its title, active
// while it has the focus, so that a screen reader follows the focus into it.
QAccessibleInterface *accessibleSetFont(const QString &className, QObject *object)
{
    if (className == QLatin1String(SetFont::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

SetFont::SetFont(QWidget &mainWindow, QLineEdit &fontName, FontFamilies families)
    : QWidget(nullptr),
      m_mainWindow(mainWindow),
      m_fontName(fontName),
      m_families(families ? std::move(families) : FontFamilies(installedFamilies)),
      m_sample(new QLabel(QStringLiteral("Label1"))),
      m_list(new QListWidget),
      m_save(new QPushButton(tr("Save"))),
      m_close(new QPushButton(tr("Close")))
{
    QAccessible::installFactory(accessibleSetFont); // before the title makes the interface
    setObjectName(QStringLiteral("SetFont"));
    setWindowTitle(tr("Set Font"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // A large desktop font grows the layout and its fonts alike.
    const double scale = WindowScale(QSize(kClientWidth, kClientHeight));
    setFont(pickerFont(8.25 * scale, true));
    const double dpi = LogicalDpi(*this) * scale;
    setFixedSize(TwipsToPixels(kClientWidth, dpi), TwipsToPixels(kClientHeight, dpi));

    // The panel carries the picker's colours: the window-frame colour behind,
    // the window-text colour in front.
    auto *panel = new Panel(this);
    panel->setObjectName(QStringLiteral("PanelFont"));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Active, QPalette::Button));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Active, QPalette::WindowText));
    panel->setPalette(colours);
    panel->setGeometry(TwipsToPixels(QRect(0, 0, kClientWidth, 3255), dpi));

    m_sample->setParent(panel);
    m_sample->setObjectName(QStringLiteral("Label1"));
    m_sample->setTextFormat(Qt::PlainText);
    m_sample->setFont(pickerFont(12 * scale, false));
    m_sample->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_sample->setLineWidth(1);
    // The window text of a dark palette is light: on the white ground the
    // sample keeps it only where it reads.
    PaintBackground(*m_sample, Qt::white);
    // Named by what it shows, the font's name, as the main window's preview is.
    m_sample->setAccessibleDescription(tr("Sample of the selected font"));
    m_sample->setGeometry(TwipsToPixels(QRect(360, 240, 3735, 375), dpi));

    m_list->setParent(panel);
    m_list->setObjectName(QStringLiteral("ListaFonts"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line in the list's own font, so one entry's size is
    // every entry's; measuring each would shape every family name each time
    // the list is laid out, which costs more than the rest of the loading.
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(tr("Installed fonts"));
    m_list->setGeometry(TwipsToPixels(QRect(360, 720, 3735, 1590), dpi));

    m_save->setParent(panel);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_save->setGeometry(TwipsToPixels(QRect(480, 2520, 1335, 495), dpi));
    m_close->setParent(panel);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setGeometry(TwipsToPixels(QRect(2520, 2520, 1335, 495), dpi));
    for (QPushButton *button : {m_save, m_close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        EnterClicks::install(*button);
    }
    // Enter in the list takes the family there, as Save does.
    EnterClicks::install(*m_save, m_list);

    QWidget::setTabOrder(m_list, m_save);
    QWidget::setTabOrder(m_save, m_close);
    m_list->setFocus();

    // Every selection, the user's or the load sequence's, updates the sample.
    connect(m_list, &QListWidget::currentRowChanged, this, &SetFont::showSelection);
    connect(m_save, &QPushButton::clicked, this, &SetFont::save);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    m_list->installEventFilter(this);
    // Placed in twips like the main window, and so as little mirrored.
    WindowStyle::apply(*this, scale);
}

void SetFont::setVisible(bool visible)
{
    if (visible && !m_loaded) {
        m_loaded = true;
        load();
    }
    // Whoever opens the picker comes to choose a font, from the keyboard too:
    // the list has the focus, whichever button had it when it was hidden.
    if (visible)
        m_list->setFocus();
    QWidget::setVisible(visible);
}

void SetFont::load()
{
    CentreForm(*this);
    FillFontList();
    SelectBoxFont();
    create(); // see Varnel::load: the frame is known once the window exists
    MoveToCentre(*this);
}

void SetFont::SelectBoxFont()
{
    if (m_list->count() == 0)
        return; // no font installed: an empty list, and Save writes nothing
    m_list->setCurrentRow(0);
    const QString wanted = m_fontName.text();
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->text() == wanted) { // exact: letter case counts
            m_list->setCurrentRow(i);
            break;
        }
    }
}

void SetFont::FillFontList()
{
    m_mainWindow.setCursor(Qt::WaitCursor);
    // Sorted as people read names: letter case and accents do not split
    // families apart, and digits sort by value ("Font 9" before "Font 10").
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    QStringList names = m_families();
    names.removeDuplicates();
    std::stable_sort(names.begin(), names.end(), collator);
    m_list->clear();
    m_list->addItems(names);
    m_mainWindow.setCursor(Qt::ArrowCursor);
}

void SetFont::showSelection()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    m_sample->setText(item->text());
    QFont font = m_sample->font(); // size and weight stay as they are
    font.setFamily(item->text());
    m_sample->setFont(font);
}

bool SetFont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &SetFont::announceSelection);
    return QWidget::eventFilter(watched, event);
}

void SetFont::announceSelection()
{
    // Qt tells a screen reader of the list's current entry only when the
    // entry changes while the list has the focus. Whenever the list gets
    // the focus (the picker opened, again too, or Tab back into it) the
    // entry the list stands on is told, once the list's own focus is, so
    // that a user hears where Down and Up start from, the first entry too.
    if (!m_list->hasFocus() || m_list->currentRow() < 0)
        return;
    QAccessibleEvent event(m_list, QAccessible::Focus);
    event.setChild(m_list->currentRow());
    QAccessible::updateAccessibility(&event);
}

void SetFont::save()
{
    if (m_list->currentItem()) {
        m_fontName.setText(m_sample->font().family());
        ShowBeginningUnlessFocused(m_fontName);
    }
    hide();
}

void SetFont::closeEvent(QCloseEvent *event)
{
    // Closing through the frame hides the picker as Close does; it stays
    // loaded and opens again unchanged.
    event->ignore();
    hide();
}
