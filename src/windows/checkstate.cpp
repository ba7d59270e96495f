// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "checkstate.h"

#include "settings/printsettings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// Qt's own check-box interface reports a grayed box as plainly checked, so a
// screen reader would never say that the stored value is neither on nor off.
class StateCheckBoxAccessible : public QAccessibleWidget {
public:
    explicit StateCheckBoxAccessible(StateCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text type) const override
    {
        const QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && text.isEmpty())
            return box()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->checkState() == Qt::Checked;
        state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == toggleAction())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    StateCheckBox *box() const { return static_cast<StateCheckBox *>(widget()); }
};

// Qt's bridge to the desktop's accessibility bus tells of no change of the
// mixed state, so a screen reader keeps "partially checked" in its cache
// once a box was grayed, and reads every later state so. The change is told
// on the bridge's own connection, as the bridge tells the others, about the
// object it publishes for the box.
void tellMixedState(StateCheckBox *box, bool mixed)
{
    QDBusConnection bus(QStringLiteral("a11y")); // the bridge's, while a screen reader listens
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    if (!bus.isConnected() || !face)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(face)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << QStringLiteral("indeterminate") << int(mixed) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariantMap();
    bus.send(signal);
}

QAccessibleInterface *accessibleStateCheckBox(const QString &className, QObject *object)
{
    if (className == QLatin1String(StateCheckBox::staticMetaObject.className()) && object->isWidgetType())
        return new StateCheckBoxAccessible(static_cast<StateCheckBox *>(object));
    return nullptr;
}

} // namespace

StateCheckBox::StateCheckBox(const QString &text, QWidget *parent) : QCheckBox(parent)
{
    QAccessible::installFactory(accessibleStateCheckBox); // a second install changes nothing
    connect(this, &QCheckBox::stateChanged, this, &StateCheckBox::announceState);
    // Set only now: the caption tells a listening screen reader of the new
    // name, and the interface made for that is kept; made while the base
    // class was being built, it would be Qt's own.
    setText(text);
}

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

void StateCheckBox::announceState(int state)
{
    // Qt tells a screen reader of a change of its checked flag only, and a
    // grayed box is checked to Qt: between grayed and checked it says
    // nothing, and the screen reader keeps the state it knew. A change of
    // the mixed state is told first, so that the screen reader knows it when
    // it reads the box for the change of the checked state that follows,
    // which Qt tells where its flag changes and this box everywhere else;
    // each change is told once, or a screen reader would say it twice.
    const bool qtTold = (m_announced == Qt::Unchecked) != (state == Qt::Unchecked);
    if ((m_announced == Qt::PartiallyChecked) != (state == Qt::PartiallyChecked))
        tellMixedState(this, state == Qt::PartiallyChecked);
    m_announced = Qt::CheckState(state);
    if (qtTold)
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void StateCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
