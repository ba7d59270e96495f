// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "checkstate.h"

#include "settings/printsettings.h"

StateCheckBox::StateCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

qint16 StateCheckBox::state() const
{
    switch (checkState()) {
    case Qt::Unchecked:
        return kClear;
    case Qt::Checked:
        return kChecked;
    case Qt::PartiallyChecked:
        break;
    }
    return kGrayed;
}

void StateCheckBox::setState(qint16 state)
{
    switch (state) {
    case kClear:
        setCheckState(Qt::Unchecked);
        break;
    case kChecked:
        setCheckState(Qt::Checked);
        break;
    default:
        setCheckState(Qt::PartiallyChecked);
        break;
    }
}

void StateCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
