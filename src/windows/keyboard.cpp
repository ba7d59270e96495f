// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "keyboard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

void EnterClicks::install(QAbstractButton &button, QObject *from)
{
    // Owned by the button, so it goes with it.
    (from ? from : &button)->installEventFilter(new EnterClicks(button));
}

EnterClicks::EnterClicks(QAbstractButton &button) : QObject(&button), m_button(button) {}

bool EnterClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // A held key presses once, as a held Space does.
    if (!key->isAutoRepeat())
        m_button.click();
    return true;
}

namespace {

void keepTabStop(QButtonGroup &group)
{
    const QList<QAbstractButton *> options = group.buttons();
    QAbstractButton *stop = group.checkedButton();
    if (!stop && !options.isEmpty())
        stop = options.first();
    for (QAbstractButton *option : options) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void TabToSelectedOption(QButtonGroup &group)
{
    keepTabStop(group);
    // Set from code or by the user, the selection carries the tab stop.
    QObject::connect(&group, &QButtonGroup::idToggled, &group, [&group](int, bool checked) {
        if (checked)
            keepTabStop(group);
    });
}
