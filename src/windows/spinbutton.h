// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <QWidget>

// A pair of arrows, one above the other, that reports presses of its upper
// and lower half; holding an arrow down repeats. It holds no value: the
// window decides what a step means. With the keyboard focus, the Up and
// Down keys press the arrows too.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void up();
    void down();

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

    Arrow m_pressed = Arrow::None;
    QTimer m_repeat;
};
