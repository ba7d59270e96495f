// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Places and sizes of the windows are kept in twips (1/1440 inch) and turned
// into pixels through the screen's logical DPI, so the layout keeps its
// proportions at any DPI (15 twips a pixel at 96 DPI).

inline constexpr double kTwipsPerInch = 1440.0;

int TwipsToPixels(int twips, double dpi);
QRect TwipsToPixels(const QRect &twips, double dpi);
double PixelsToTwips(int pixels, double dpi);

// The logical DPI of the screen a widget is on (of the primary screen when
// it has none yet).
double LogicalDpi(const QWidget &widget);

// The size in points of the application font that the desktop gives through
// its platform theme (a font set in pixels is converted at the primary
// screen's logical DPI).
double DesktopFontPoints();

// How much the windows grow for the desktop's font: the twips of the layout
// were measured for fonts of up to 10 points, as the large-fonts setting of
// the desktops they come from had it, so up to 10 points nothing changes and
// above it the layout, its fonts and the preview grow with the font
// (16 points give 1.6).
double LayoutScale(double desktopPoints);

// The largest scale, up to `wanted`, at which a client area of `clientTwips`
// at `dpi` (the scale not yet applied), with `frame` pixels of window frame
// around it, fits `available`; never below 1, the size the layout was
// measured for.
double FittingScale(double wanted, const QSize &clientTwips, double dpi, const QSize &frame,
                    const QSize &available);

// LayoutScale for the desktop's font, capped by FittingScale so that a
// window of `clientTwips`, with a window manager's frame around it, fits
// the available area of the screen it opens on (the primary screen): a
// large font on a small screen would otherwise push its sides off the
// screen, where nothing can reach them. The frame is not known before the
// window exists, so room is left for a title bar of two lines and borders
// of half a line of the desktop's font.
double WindowScale(const QSize &clientTwips);

// Where CentreForm puts a window, in twips: each size is rounded to a whole
// number (half to even) and halved, dropping the remainder, and the window's
// half is taken from the screen's. A window larger than the screen gets a
// negative top or left; nothing keeps it on the screen.
QPoint CentredTopLeft(double screenWidthTwips, double screenHeightTwips, double windowWidthTwips,
                      double windowHeightTwips);

// Centres a window on the whole primary screen, task bars included, by its
// outer size (frame and title bar included, as far as the platform has told
// them yet); a window that fits the screen's available area but would stand
// partly outside it, under a task bar, is moved just inside it.
void MoveToCentre(QWidget &window);

// MoveToCentre with the busy pointer shown screen-wide meanwhile.
void CentreForm(QWidget &window);
