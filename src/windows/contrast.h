// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QWidget;

// How far apart two colours are to the eye: the contrast ratio of the web
// content accessibility guidelines, from 1 (the same) to 21 (black on
// white), computed from their relative luminance.
double ContrastRatio(const QColor &a, const QColor &b);

// The text colour for a background: the preferred one while it reads
// (a ratio of at least 4.5), otherwise black or white, whichever stands out
// more.
QColor ReadableOn(const QColor &background, const QColor &preferred);

// The same for a least ratio of one's own: 3 for the parts of a control,
// such as a check box's edge.
QColor ContrastingOn(const QColor &background, const QColor &preferred, double least);

// Gives a widget a background of the window's choosing and a text colour
// that reads on it, whatever the desktop's palette: a dark palette's light
// text would vanish on a white ground.
void PaintBackground(QWidget &widget, const QColor &background);
