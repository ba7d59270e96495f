// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "panel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt asks this factory for accessible interfaces; it answers only for Panel widgets, giving them
// the Pane role, and returns null so other factories and Qt's defaults serve every other object.
QAccessibleInterface *accessiblePanel(const QString &className, QObject *object)
{
    if (className == QLatin1String(Panel::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    QAccessible::installFactory(accessiblePanel); // a second install changes nothing
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}
