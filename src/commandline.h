// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What the program answers before it has a window, on a QCoreApplication,
// which needs no display: the options that end the program (--help,
// --version, a wrong option), and a missing display. Returns the exit status
// when the program ends here (0 answered, 1 no display, 2 a wrong command
// line), nothing when the window is to open. The window itself takes no
// option.
std::optional<int> AnswerCommandLine(const QStringList &arguments);

// The one line, with its line end, that ends the program when the display
// that the environment names cannot be reached; made while the translations
// are installed.
QString DisplayUnreachableLine();

// While it lives, Qt's platform failing to connect to its display ends the
// program with `line` and status 1 instead of Qt's abort and its advice to
// reinstall. Qt's messages meanwhile are held back, so that the line stays
// the only one, and handed on when the display was reached.
class DisplayFailureGuard
{
public:
    explicit DisplayFailureGuard(const QString &line);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard &) = delete;
    DisplayFailureGuard &operator=(const DisplayFailureGuard &) = delete;

private:
    QtMessageHandler m_previous;
};
