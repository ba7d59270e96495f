// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>

// A raised 3D panel that holds controls inside a window. To assistive
// technology it is a panel: a plain frame would show with a window's role,
// and a screen reader that takes it for the window it follows would drop
// every event from the controls on it.
class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);
};
