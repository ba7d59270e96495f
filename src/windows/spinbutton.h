// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

// A pair of arrows, one above the other, that reports presses of its upper
// and lower half; holding an arrow down repeats. It holds no value: the
// window decides what a step means. With the keyboard focus it takes the
// keys of a spin box: Up and Down press the arrows, Page Up and Page Down
// step ten, Home and End step as far as the limits. Whatever steps it, the
// window hears one request to step, with the number of steps asked for
// (negative downward), and clamps it at its limits.
//
// To assistive technology it is a spin box: the window tells it where the
// value it steps is read and between which limits the steps move it, and a
// screen reader can read that value and step it with the increase and
// decrease actions.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    void setValueSource(std::function<int()> value, int minimum, int maximum);
    int value() const;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // Press an arrow as a click on it does.
    void stepUp();
    void stepDown();
    // Steps by several at once, as one press; a listener hears one change.
    void stepBy(int steps);

signals:
    void stepped(int steps);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Arrow { None, Up, Down };

    Arrow arrowAt(const QPoint &position) const;
    QRect arrowRect(Arrow arrow) const;
    void press(Arrow arrow);
    void repeat();
    static int stepsOf(Arrow arrow);

    Arrow m_pressed = Arrow::None;
    QTimer m_repeat;
    std::function<int()> m_value;
    int m_minimum = 0;
    int m_maximum = 0;
};
