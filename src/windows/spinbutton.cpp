// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "spinbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// The first repeat waits a little longer, as keyboard auto-repeat does.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;
// Page Up and Page Down step as a spin box's do.
constexpr int kPageSteps = 10;

// Without an interface of its own the button would be a nameless filler to a
// screen reader, with nothing to read and no way to step the value.
class SpinButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinButtonAccessible(SpinButton *button) : QAccessibleWidget(button, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(button()->value());
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            button()->stepUp();
        else if (action == decreaseAction())
            button()->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (action == decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    QVariant currentValue() const override { return button()->value(); }
    QVariant minimumValue() const override { return button()->minimum(); }
    QVariant maximumValue() const override { return button()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }

    // A value asked for is reached one step at a time, as a user holding an
    // arrow would reach it; a limit stops the steps short of it.
    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        const int wanted = qRound(value.toDouble(&isNumber));
        if (!isNumber)
            return;
        for (int now = button()->value(); now != wanted;) {
            wanted > now ? button()->stepUp() : button()->stepDown();
            const int after = button()->value();
            if (after == now)
                break;
            now = after;
        }
    }

private:
    SpinButton *button() const { return static_cast<SpinButton *>(widget()); }
};

QAccessibleInterface *accessibleSpinButton(const QString &className, QObject *object)
{
    if (className == QLatin1String(SpinButton::staticMetaObject.className()) && object->isWidgetType())
        return new SpinButtonAccessible(static_cast<SpinButton *>(object));
    return nullptr;
}

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    QAccessible::installFactory(accessibleSpinButton); // a second install changes nothing
    setFocusPolicy(Qt::StrongFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &SpinButton::repeat);
}

QSize SpinButton::sizeHint() const
{
    return {25, 33};
}

void SpinButton::setValueSource(std::function<int()> value, int minimum, int maximum)
{
    m_value = std::move(value);
    m_minimum = minimum;
    m_maximum = maximum;
}

int SpinButton::value() const
{
    return m_value ? m_value() : 0;
}

void SpinButton::stepUp()
{
    stepBy(stepsOf(Arrow::Up));
}

void SpinButton::stepDown()
{
    stepBy(stepsOf(Arrow::Down));
}

int SpinButton::stepsOf(Arrow arrow)
{
    return arrow == Arrow::Up ? 1 : arrow == Arrow::Down ? -1 : 0;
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
    stepBy(stepsOf(arrow));
}

void SpinButton::stepBy(int steps)
{
    if (steps == 0)
        return;
    const int before = value();
    emit stepped(steps);
    // Whatever pressed the arrow, a listener hears the new value; a press at
    // a limit changes nothing and so says nothing.
    const int after = value();
    if (after != before) {
        QAccessibleValueChangeEvent event(this, after);
        QAccessible::updateAccessibility(&event);
    }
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
        stepUp();
        break;
    case Qt::Key_Down:
        stepDown();
        break;
    case Qt::Key_PageUp:
        stepBy(kPageSteps);
        break;
    case Qt::Key_PageDown:
        stepBy(-kPageSteps);
        break;
    // As far as the limit in the key's direction: from a stored value
    // beyond a limit, as many steps as it takes, and nothing the other way,
    // as the arrows have it.
    case Qt::Key_Home:
        if (value() > m_minimum)
            stepBy(m_minimum - value());
        break;
    case Qt::Key_End:
        if (value() < m_maximum)
            stepBy(m_maximum - value());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
