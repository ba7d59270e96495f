// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "lefttorightstyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

void LeftToRightStyle::apply(QWidget &window)
{
    window.setLayoutDirection(Qt::LeftToRight);
    // On a left-to-right desktop the captions already read left to right,
    // and restyling every widget would only lengthen the start-up. The
    // desktop's direction is settled before any window exists.
    if (!QGuiApplication::isRightToLeft())
        return;
    // One for both windows; the application owns it, so it outlives them.
    static QPointer<LeftToRightStyle> style;
    if (!style) {
        // Another instance of the application's style: a proxy takes
        // ownership of the style it is given.
        style = new LeftToRightStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(QCoreApplication::instance());
    }
    // A widget's style does not pass to the widgets inside it.
    window.setStyle(style);
    for (QWidget *widget : window.findChildren<QWidget *>())
        widget->setStyle(style);
}

void LeftToRightStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                    const QPalette &palette, bool enabled, const QString &text,
                                    QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, flags | Qt::TextForceLeftToRight, palette, enabled,
                              text, textRole);
}
