// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "windowstyle.h"

#include "contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace {

// The guidelines' least contrast for the parts of a control.
constexpr double kVisible = 3.0;

} // namespace

WindowStyle::WindowStyle(QStyle *base, double scale)
    : QProxyStyle(base), m_scale(scale)
{
}

void WindowStyle::apply(QWidget &window, double scale)
{
    window.setLayoutDirection(Qt::LeftToRight);
    // One for each scale, shared by the windows of that scale; the
    // application owns them, so they outlive the windows.
    static QMap<double, QPointer<WindowStyle>> styles;
    QPointer<WindowStyle> &style = styles[scale];
    if (!style) {
        // Another instance of the application's style: a proxy takes
        // ownership of the style it is given.
        style = new WindowStyle(QStyleFactory::create(QApplication::style()->name()), scale);
        style->setParent(QCoreApplication::instance());
    }
    // A widget's style does not pass to the widgets inside it. Restyling a
    // widget costs start-up time: on a left-to-right desktop only the
    // indicators need this style.
    if (!QGuiApplication::isRightToLeft()) {
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
                button->setStyle(style);
        }
        return;
    }
    window.setStyle(style);
    for (QWidget *widget : window.findChildren<QWidget *>())
        widget->setStyle(style);
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return int(std::lround(base * m_scale));
    default:
        return base;
    }
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    // The edge drawn over the style's own, in the palette's text colour
    // while that stands out from the ground, otherwise in black or white.
    const QPalette &palette = option->palette;
    const QColor edge = ContrastingOn(palette.color(QPalette::Window),
                                      palette.color(QPalette::WindowText), kVisible);
    const qreal width = std::max(1.0, std::round(m_scale));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
    painter->setPen(QPen(edge, width));
    painter->setBrush(Qt::NoBrush);
    const QRectF inside = QRectF(option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    if (element == PE_IndicatorCheckBox)
        painter->drawRect(inside);
    else
        painter->drawEllipse(inside);
    painter->restore();
}

void WindowStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                               bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (QGuiApplication::isRightToLeft())
        flags |= Qt::TextForceLeftToRight;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}
