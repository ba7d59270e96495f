// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "places.h"

#include "twips.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>

void Places::putWidget(QWidget &widget, const QString &name, std::string_view row) const
{
    widget.setObjectName(name);
    const QByteArray key = name.toLatin1();
    // An empty row looks the control up by its own name; members of a repeated frame, such as
    // "Check(3)" from Indexed, pass their shared row instead.
    const std::string_view wanted = row.empty() ? std::string_view(key.constData()) : row;
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&](const Place &p) { return p.name == wanted; });
    Q_ASSERT(found != m_rows.end());
    widget.setGeometry(TwipsToPixels(QRect(found->left, found->top, found->width, found->height), m_dpi));
    // The geometry is set first because WidenToCaption measures from the button's position and its
    // parent's width.
    if (qobject_cast<QCheckBox *>(&widget) || qobject_cast<QRadioButton *>(&widget))
        WidenToCaption(widget);
}

QString Indexed(const char *group, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

void WidenToCaption(QWidget &button)
{
    // The room runs to the parent's right edge less 4 pixels: a parent 200 wide with the button at
    // x 150 gives 46.
    const int room = button.parentWidget()->width() - button.x() - 4;
    const int wanted = std::min(button.sizeHint().width(), room);
    if (wanted > button.width())
        button.resize(wanted, button.height());
}
