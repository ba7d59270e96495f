// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "spinbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// The first repeat waits a little longer, as keyboard auto-repeat does.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &SpinButton::repeat);
}

QSize SpinButton::sizeHint() const
{
    return {25, 33};
}

QRect SpinButton::arrowRect(Arrow arrow) const
{
    const int half = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), half)
                              : QRect(0, half, width(), height() - half);
}

SpinButton::Arrow SpinButton::arrowAt(const QPoint &position) const
{
    if (arrowRect(Arrow::Up).contains(position))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(position))
        return Arrow::Down;
    return Arrow::None;
}

void SpinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrowRect(arrow);
        if (m_pressed == arrow)
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption indicator;
        indicator.initFrom(this);
        const QRect box = arrowRect(arrow);
        const int side = std::max(4, std::min(box.width(), box.height()) - 6);
        indicator.rect = QRect(0, 0, side, side);
        indicator.rect.moveCenter(box.center());
        if (m_pressed == arrow)
            indicator.rect.translate(1, 1);
        style()->drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp
                                                  : QStyle::PE_IndicatorArrowDown,
                               &indicator, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SpinButton::press(Arrow arrow)
{
    if (arrow == Arrow::Up)
        emit up();
    else if (arrow == Arrow::Down)
        emit down();
}

void SpinButton::repeat()
{
    m_repeat.setInterval(kRepeatMs);
    press(m_pressed);
}

void SpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = arrowAt(event->position().toPoint());
    update();
    press(m_pressed);
    if (m_pressed != Arrow::None)
        m_repeat.start(kFirstRepeatMs);
}

void SpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_repeat.stop();
    m_pressed = Arrow::None;
    update();
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit up();
        break;
    case Qt::Key_Down:
        emit down();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
