// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "columnframe.h"

#include "checkstate.h"
#include "limitedlineedit.h"
#include "places.h"
#include "spinbutton.h"

#include "settings/columnwidths.h"
#include "settings/numbers.h"

#include <QEvent>

ColumnFrame::ColumnFrame(int column, const QString &caption, const Places &places, QWidget *parent)
    : QGroupBox(caption, parent), m_column(column)
{
    // Placed before its members, which may widen into the frame's width.
    places.put(this, Indexed("CampoFrm", column));
    //: A check box: the column is printed
    m_print = places.put(new StateCheckBox(tr("print"), this), Indexed("SiCampo", column), "SiCampo");
    //: %1 is the column's caption, Event for one
    m_print->setAccessibleName(tr("Print the %1 column").arg(caption));
    m_print->setState(kChecked);

    // A width changes only through its spin button: the box hands the focus
    // on and takes no text from any input. Read-only, because on X11 a
    // middle click pastes the primary selection even into a box that has no
    // focus, and only a read-only box refuses it; it refuses keys and drops
    // too, and looks the same. Input-method text is held back by the event
    // filter.
    m_width = places.put(new LimitedLineEdit(32767, this), Indexed("NumCaratteri", column), "NumCaratteri");
    m_width->setReadOnly(true);
    // Tab passes over the box. Were it a tab stop, Tab would land in it only
    // for the focus to bounce back to the separator box, and the keyboard
    // could never get past that box; a click still gives it the focus, which
    // it hands on.
    m_width->setFocusPolicy(Qt::ClickFocus);
    //: %1 is the column's caption, Event for one
    m_width->setAccessibleName(tr("%1 width in characters").arg(caption));
    m_width->setTextFromCode(QStringLiteral("Text1"));
    m_width->setAcceptDrops(false);
    m_width->setContextMenuPolicy(Qt::NoContextMenu);
    m_width->installEventFilter(this);

    m_spin = places.put(new SpinButton(this), Indexed("SpinButton1", column), "SpinButton1");
    //: %1 is the column's caption, Event for one
    m_spin->setAccessibleName(tr("Change the %1 width").arg(caption));
    m_spin->setValueSource([this] { return width(); }, kMinColumnWidth[column], kMaxColumnWidth);

    // Handlers hang on the value-change signals, so a value set from code
    // runs them exactly as the user's change does.
    connect(m_print, &QCheckBox::stateChanged, this, &ColumnFrame::changed);
    connect(m_width, &QLineEdit::textChanged, this, &ColumnFrame::changed);
    connect(m_spin, &SpinButton::stepped, this, &ColumnFrame::step);
}

void ColumnFrame::showColumn(qint16 printed, qint16 width)
{
    m_print->setState(printed);
    m_width->setTextFromCode(QString::number(width));
}

qint16 ColumnFrame::printed() const
{
    return m_print->state();
}

QString ColumnFrame::widthText() const
{
    return m_width->text();
}

int ColumnFrame::width() const
{
    return RoundToInt16(ReadNumber(m_width->text()));
}

void ColumnFrame::step(int steps)
{
    const int value = width();
    const int wanted = SteppedWidth(m_column, value, steps);
    if (wanted != value)
        m_width->setTextFromCode(QString::number(wanted));
}

bool ColumnFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_width) {
        if (event->type() == QEvent::FocusIn) {
            emit widthFocused();
            return false;
        }
        // Qt lets input-method text into a read-only box; none may reach a width.
        if (event->type() == QEvent::InputMethod)
            return true;
    }
    return QGroupBox::eventFilter(watched, event);
}
