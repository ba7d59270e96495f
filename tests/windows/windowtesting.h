// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// Helpers for driving the windows as the user does.

#include "preview/regionalsettings.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "storefixture.h"
#include "windows/varnel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a screen reader reads out of a window's text: the names of its
// static texts, in the order of the accessible tree.
inline QStringList readableTexts(QAccessibleInterface *node)
{
    QStringList texts;
    if (!node)
        return texts;
    if (node->role() == QAccessible::StaticText && !node->text(QAccessible::Name).isEmpty())
        texts << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        texts << readableTexts(node->child(i));
    return texts;
}

// A message box's button as the tests name it: its object name, or else
// the name of its standard button ("Ok", "Retry", "Cancel").
inline QString buttonName(const QMessageBox &box, QAbstractButton *button)
{
    if (!button->objectName().isEmpty())
        return button->objectName();
    return QString::fromLatin1(QMetaEnum::fromType<QMessageBox::StandardButtons>().valueToKey(
        int(box.standardButton(button))));
}

// Answers every message box that opens while it lives, as the user would:
// with the buttons named in `answers`, one a box in turn, then with OK. It
// keeps what each box showed and what a screen reader could read of it.
class MessageBoxes : public QObject {
public:
    explicit MessageBoxes(QStringList answers = {}) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::answer);
        m_timer.start(5);
    }

    QStringList texts;
    // The informative text under each text.
    QStringList details;
    QStringList captions;
    QStringList readable;
    // Each box's buttons, by name, in alphabetical order, the default one
    // marked with a star; and "icon" first when the box has an icon.
    QStringList buttons;
    // The buttons' captions, in the order of their names, joined by "|".
    QStringList buttonTexts;
    // Whether the pointer showed busy while a box waited for its answer.
    QList<bool> busy;
    // Runs as each box shows, before it is answered.
    std::function<void(QMessageBox &)> onShow;

private:
    void answer()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            texts << box->text();
            details << box->informativeText();
            captions << box->windowTitle();
            readable << readableTexts(QAccessible::queryAccessibleInterface(box)).join(u'\n');
            QList<QAbstractButton *> inOrder = box->buttons();
            std::sort(inOrder.begin(), inOrder.end(), [box](QAbstractButton *a, QAbstractButton *b) {
                return buttonName(*box, a) < buttonName(*box, b);
            });
            QStringList names;
            QStringList shown;
            for (QAbstractButton *button : inOrder) {
                names << buttonName(*box, button) + (button == box->defaultButton() ? "*" : "");
                shown << button->text();
            }
            buttonTexts << shown.join(u'|');
            if (box->icon() != QMessageBox::NoIcon)
                names.prepend(QStringLiteral("icon"));
            buttons << names.join(u' ');
            busy << (QGuiApplication::overrideCursor() != nullptr);
            if (onShow)
                onShow(*box);
            const QString wanted = m_answers.isEmpty() ? QStringLiteral("Ok") : m_answers.takeFirst();
            QAbstractButton *pressed = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                if (buttonName(*box, button) == wanted)
                    pressed = button;
            }
            if (!pressed) {
                qWarning("the box has no button %s", qPrintable(wanted));
                pressed = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
            }
            pressed->click();
        }
    }

    QStringList m_answers;
    QTimer m_timer;
};

inline void clickUpperHalf(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 4));
}

inline void clickLowerHalf(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      QPoint(widget->width() / 2, widget->height() * 3 / 4));
}

// The control of that name in the window; a test without it cannot go on.
template <typename T = QWidget>
T *findControl(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// How far a window stands from the centre of the whole primary screen, by
// its outer size: its left margin less its right one, its top margin less
// its bottom one, in pixels.
inline QPoint offCentre(const QWidget &window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window.frameGeometry();
    return {(outer.left() - screen.left()) - (screen.right() - outer.right()),
            (outer.top() - screen.top()) - (screen.bottom() - outer.bottom())};
}

// The real main window on the store given, shown as the program shows it.
// Each suite adds the helpers it reads the window with; one that holds the
// store itself resets `window` first when it ends.
struct ShownWindow {
    // False, with a warning, when the window was not exposed.
    bool open(SettingsStore &store, const RegionalSettings &regional = RegionalSettings{})
    {
        window = std::make_unique<Varnel>(settings, store, regional);
        window->open();
        const bool exposed = QTest::qWaitForWindowExposed(window.get());
        if (!exposed)
            qWarning("the window was not exposed");
        return exposed;
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        return findControl<T>(*window, name);
    }

    PrintSettings settings;
    std::unique_ptr<Varnel> window;
};

// The real main window on a real store of the given records.
struct WindowSession : ShownWindow {
    explicit WindowSession(const std::vector<std::optional<QString>> &records,
                           const RegionalSettings &regional = RegionalSettings{})
        : file(records), store(SqliteRecords(file.path(), 100))
    {
        open(store, regional);
    }
    // The window goes before the store it reads.
    ~WindowSession() { window.reset(); }

    StoreFile file;
    SettingsStore store;
};
