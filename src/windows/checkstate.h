// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>

// A check box that holds the stored states: 0 clear, 1 checked, 2 grayed.
// Qt numbers them otherwise (its partially checked state is 1), so the
// mapping lives here alone. A click by the user never makes the box grayed:
// from grayed it goes to checked, otherwise it toggles. A screen reader
// hears a grayed box as partially checked.
class StateCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit StateCheckBox(const QString &text, QWidget *parent = nullptr);

    qint16 state() const;
    // Any stored state but 0 and 1 shows grayed: like grayed, it counts as
    // neither printed nor left out in the preview and is saved as on.
    void setState(qint16 state);

protected:
    void nextCheckState() override;

private:
    void announceState(int state);

    // The state a screen reader was last told of.
    Qt::CheckState m_announced = Qt::Unchecked;
};
