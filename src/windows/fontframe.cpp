// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "fontframe.h"

#include "limitedlineedit.h"
#include "places.h"

#include "settings/numbers.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

FontFrame::FontFrame(const Places &places, double scale, QWidget *parent)
    : QGroupBox(tr("Font"), parent), m_scale(scale)
{
    places.put(this, QStringLiteral("Frame2"));
    m_name = places.put(new LimitedLineEdit(32767, this), QStringLiteral("PrintFontName"));
    m_name->setAccessibleName(tr("Printer font name"));
    m_name->setAccessibleDescription(tr("Click, or press Alt+Down or F4, to choose from the installed fonts"));
    m_name->setTextFromCode(QStringLiteral("Text1"));
    m_name->installEventFilter(this);
    m_size = places.put(new LimitedLineEdit(2, this), QStringLiteral("PrintFontSize"));
    m_size->setAccessibleName(tr("Printer font size"));
    m_size->setTextFromCode(QStringLiteral("|"));
    places.put(new QLabel(tr("Font Size"), this), QStringLiteral("Label2"));

    connect(m_size, &QLineEdit::textChanged, this, &FontFrame::sizeChanged);
    connect(m_name, &QLineEdit::textChanged, this, &FontFrame::nameChanged);
}

void FontFrame::showFont(const QString &name, const QString &size)
{
    m_size->setTextFromCode(size);
    m_name->setTextFromCode(name);
    // The box holds 32 767 characters: a longer stored name shows cut, and
    // goes back whole as long as the box shows what was put there.
    m_shownName = {m_name->text(), name};
}

bool FontFrame::takeFont(QString &name, QString &size) const
{
    if (m_name->text() == m_shownName.first)
        name = m_shownName.second;
    else if (!m_name->text().isEmpty())
        name = m_name->text();
    const QLocale locale = QLocale::system();
    const std::optional<double> number = ParseNumber(m_size->text(), locale);
    // Taken as typed, but in ASCII digits: a size typed in the locale's own
    // digits ("١٢" in Arabic) would read as 0 in every other program of the
    // store, and here too under another locale. Only those digits change,
    // each into the ASCII digit of the same value, so the value and the
    // separator stay as typed; a size in ASCII digits, the only other kind
    // that reads as a number here, is stored exactly as typed. The box keeps
    // what was typed.
    if (number && *number != 0.0)
        size = WithAsciiDigits(m_size->text(), locale);
    return number.has_value();
}

void FontFrame::sizeChanged()
{
    // While the box holds no usable size (empty, a sign alone, 0) the name
    // keeps the size it had; an absurd size is capped so the box stays usable.
    const std::optional<double> size = ParseNumber(m_size->text(), QLocale::system());
    if (!size || *size <= 0.0)
        return;
    QFont font = m_name->font();
    font.setPointSizeF(std::min(*size, 400.0) * m_scale);
    m_name->setFont(font);
}

void FontFrame::nameChanged()
{
    // Whatever font the name stands for, it shows in the window's own face.
    QFont font = window()->font();
    font.setPointSizeF(m_name->font().pointSizeF());
    m_name->setFont(font);
}

bool FontFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        // The keys that open a combo box's list open the picker, so that it
        // can be reached without a mouse.
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
            || (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
            emit pickerWanted();
            return true;
        }
    }
    if (watched == m_name && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_name->rect().contains(mouse->position().toPoint()))
            emit pickerWanted();
    }
    return QGroupBox::eventFilter(watched, event);
}
