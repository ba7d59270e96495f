// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

// Helpers for driving the windows as the user does.

#include "preview/regionalsettings.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "storefixture.h"
#include "windows/varnel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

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

// Answers every message box that opens while it lives, as the user would with
// OK, and keeps the texts and captions it saw and what a screen reader could
// read of each box.
class MessageBoxes : public QObject {
public:
    MessageBoxes()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::answer);
        m_timer.start(5);
    }

    QStringList texts;
    QStringList captions;
    QStringList readable;

private:
    void answer()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            texts << box->text();
            captions << box->windowTitle();
            readable << readableTexts(QAccessible::queryAccessibleInterface(box)).join(u'\n');
            const QList<QAbstractButton *> buttons = box->buttons();
            if (buttons.size() != 1 || box->icon() != QMessageBox::NoIcon)
                captions << QStringLiteral("<not an OK-only box without icon>");
            box->button(QMessageBox::Ok)->click();
        }
    }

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

// The real main window on a real store of the given records, shown as the
// program shows it. Each suite adds the helpers it reads the window with.
struct WindowSession {
    explicit WindowSession(const std::vector<std::optional<QString>> &records,
                           const RegionalSettings &regional = RegionalSettings{})
        : file(records), store(file.path(), 100)
    {
        window = std::make_unique<Varnel>(settings, store, regional);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
    }

    template <typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    StoreFile file;
    SettingsStore store;
    PrintSettings settings;
    std::unique_ptr<Varnel> window;
};
