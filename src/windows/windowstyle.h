// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The application's style as our windows need it.
// - Check boxes' and option buttons' indicators grow as the layout grows for
//   a large desktop font, and their edge stands out from the ground around
//   them (the non-text contrast of the accessibility guidelines, 3 : 1),
//   whatever the palette: a dark scheme's grey edge on a dark ground is
//   hard to find.
// - Every caption is laid out left to right. Our windows are placed in twips
//   and keep a left-to-right layout on a right-to-left desktop, but Qt lays
//   out a widget's text in the desktop's direction whatever the widget's
//   own: "2° row" would read "row 2°".
class WindowStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Styles `window` and every widget in it, for a layout grown by `scale`.
    // Call it once the window holds all its widgets, under the desktop's
    // direction that the program runs with.
    static void apply(QWidget &window, double scale);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    WindowStyle(QStyle *base, double scale);

    const double m_scale;
};
