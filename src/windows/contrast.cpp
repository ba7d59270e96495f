// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "contrast.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The guidelines' least contrast for ordinary text.
constexpr double kReadable = 4.5;

double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // Green weighs most and blue least: white comes to 1, black to 0.
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps the ratio finite against black: white on black is (1 + 0.05) / (0 +
    // 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &background, const QColor &preferred)
{
    return ContrastingOn(background, preferred, kReadable);
}

QColor ContrastingOn(const QColor &background, const QColor &preferred, double least)
{
    if (ContrastRatio(background, preferred) >= least)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black wins.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

void PaintBackground(QWidget &widget, const QColor &background)
{
    // Without this, the Window colour set below is never painted.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    // Each group keeps its own text colour while that colour reads on the background, so an
    // inactive window or a disabled widget changes colour only where it must.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText,
                         ReadableOn(background, palette.color(group, QPalette::WindowText)));
    widget.setPalette(palette);
}
