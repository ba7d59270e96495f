// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The application's style with every caption laid out left to right. Our
// windows are placed in twips and keep a left-to-right layout on a
// right-to-left desktop, but Qt lays out a widget's text in the desktop's
// direction whatever the widget's own: "2° row" would read "row 2°".
class LeftToRightStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // Keeps `window` and every widget in it left to right, their captions
    // included. Call it once the window holds all its widgets, under the
    // desktop's direction that the program runs with.
    static void apply(QWidget &window);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
