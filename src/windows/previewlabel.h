// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// A label for a line of the printer's columns: character n of its text stands
// in column n, counted from the left, whatever script the text holds and
// whatever direction the desktop runs in. A plain label lays a text that holds
// an Arabic or Hebrew letter out from the right and turns runs of such
// characters around, but the printer prints every line from left to right in
// the order of its characters. The text itself is kept as it is.
class PreviewLabel : public QLabel {
    Q_OBJECT

public:
    explicit PreviewLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
