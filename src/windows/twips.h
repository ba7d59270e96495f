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

// Where CentreForm puts a window, in twips: each size is rounded to a whole
// number (half to even) and halved, dropping the remainder, and the window's
// half is taken from the screen's. A window larger than the screen gets a
// negative top or left; nothing keeps it on the screen.
QPoint CentredTopLeft(double screenWidthTwips, double screenHeightTwips, double windowWidthTwips,
                      double windowHeightTwips);

// Centres a window on the whole primary screen, task bars included, by its
// outer size (frame and title bar included, as far as the platform has told
// them yet).
void MoveToCentre(QWidget &window);

// MoveToCentre with the busy pointer shown screen-wide meanwhile.
void CentreForm(QWidget &window);
