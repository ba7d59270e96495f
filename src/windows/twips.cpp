// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "twips.h"

#include "busypointer.h"
#include "settings/numbers.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

int TwipsToPixels(int twips, double dpi)
{
    return int(std::lround(twips * dpi / kTwipsPerInch));
}

QRect TwipsToPixels(const QRect &twips, double dpi)
{
    return {TwipsToPixels(twips.left(), dpi), TwipsToPixels(twips.top(), dpi),
            TwipsToPixels(twips.width(), dpi), TwipsToPixels(twips.height(), dpi)};
}

double PixelsToTwips(int pixels, double dpi)
{
    return pixels * kTwipsPerInch / dpi;
}

double LogicalDpi(const QWidget &widget)
{
    const QScreen *screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

double DesktopFontPoints()
{
    const QFont font = QGuiApplication::font();
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return font.pixelSize() * 72.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
}

double LayoutScale(double desktopPoints)
{
    constexpr double kMeasuredPoints = 10.0;
    return desktopPoints > kMeasuredPoints ? desktopPoints / kMeasuredPoints : 1.0;
}

namespace {

// Half of a size rounded to a whole number, the remainder dropped.
qint64 halfOf(double twips)
{
    return qint64(RoundHalfEven(twips)) / 2;
}

} // namespace

QPoint CentredTopLeft(double screenWidthTwips, double screenHeightTwips, double windowWidthTwips,
                      double windowHeightTwips)
{
    return QPoint(int(halfOf(screenWidthTwips) - halfOf(windowWidthTwips)),
                  int(halfOf(screenHeightTwips) - halfOf(windowHeightTwips)));
}

void MoveToCentre(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInch();
        const QRect whole = screen->geometry();
        const QSize outer = window.frameGeometry().size();
        const QPoint twips = CentredTopLeft(PixelsToTwips(whole.width(), dpi),
                                            PixelsToTwips(whole.height(), dpi),
                                            PixelsToTwips(outer.width(), dpi),
                                            PixelsToTwips(outer.height(), dpi));
        window.move(whole.topLeft()
                    + QPoint(TwipsToPixels(twips.x(), dpi), TwipsToPixels(twips.y(), dpi)));
    }
}

void CentreForm(QWidget &window)
{
    const BusyPointer busy;
    MoveToCentre(window);
}
