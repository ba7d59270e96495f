// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "twips.h"

#include "busypointer.h"
#include "settings/numbers.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Rounds half away from zero through std::lround: a 1695-twip frame is 1695 × 96 / 1440 = 113
// pixels at 96 DPI, and 141.25, so 141, at 120 DPI.
int TwipsToPixels(int twips, double dpi)
{
    return int(std::lround(twips * dpi / kTwipsPerInch));
}

// Each of left, top, width and height is rounded on its own, so the right edge can land a pixel
// away from where rounding left plus width in twips would put it.
QRect TwipsToPixels(const QRect &twips, double dpi)
{
    return {TwipsToPixels(twips.left(), dpi), TwipsToPixels(twips.top(), dpi),
            TwipsToPixels(twips.width(), dpi), TwipsToPixels(twips.height(), dpi)};
}

// Left unrounded, so a pixel size survives the trip into twips: 1920 pixels at 96 DPI are 28800
// twips.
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
    // A font set in pixels has no point size (pointSizeF is not positive): 16 pixels at 96 DPI
    // give 16 × 72 / 96 = 12 points.
    return font.pixelSize() * 72.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
}

double LayoutScale(double desktopPoints)
{
    constexpr double kMeasuredPoints = 10.0;
    return desktopPoints > kMeasuredPoints ? desktopPoints / kMeasuredPoints : 1.0;
}

double FittingScale(double wanted, const QSize &clientTwips, double dpi, const QSize &frame,
                    const QSize &available)
{
    // The room left beside the frame over the client width in pixels: a 9030-twip client is 602
    // pixels at 96 DPI, so 1346 free pixels allow 1346 / 602 ≈ 2.24.
    const double widest = (available.width() - frame.width()) * kTwipsPerInch / (clientTwips.width() * dpi);
    const double tallest = (available.height() - frame.height()) * kTwipsPerInch / (clientTwips.height() * dpi);
    // Pixels are whole: a scale at the limit may round a pixel over it.
    const double fitting = std::min(widest, tallest) * 0.995;
    // Even a screen too small for scale 1 gets 1.
    return std::max(1.0, std::min(wanted, fitting));
}

double WindowScale(const QSize &clientTwips)
{
    const double wanted = LayoutScale(DesktopFontPoints());
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, or no growth wanted, there is nothing to fit.
    if (!screen || wanted <= 1.0)
        return wanted;
    const int line = QFontMetrics(QGuiApplication::font()).height();
    return FittingScale(wanted, clientTwips, screen->logicalDotsPerInch(), QSize(line, 3 * line),
                        screen->availableGeometry().size());
}

namespace {

// Half of a size rounded to a whole number, the remainder dropped.
qint64 halfOf(double twips)
{
    // 9031 twips round to 9031 and halve to 4515.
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
        // The twips offset is turned back into pixels and added to the screen's own origin, so a
        // screen not at 0,0 is covered.
        QRect placed(whole.topLeft() + QPoint(TwipsToPixels(twips.x(), dpi), TwipsToPixels(twips.y(), dpi)),
                     outer);
        const QRect available = screen->availableGeometry();
        // A window larger than the available area stays centred on the whole screen; right() + 1
        // is the first pixel past the area.
        if (outer.width() <= available.width() && outer.height() <= available.height()) {
            placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - outer.width()));
            placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - outer.height()));
        }
        window.move(placed.topLeft());
    }
}

void CentreForm(QWidget &window)
{
    const BusyPointer busy;
    MoveToCentre(window);
}
