// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

// The floors for start-up: an empty Qt window, built like the utility and of
// its size, and with --label the same window showing one line of text, which
// makes Qt read the installed fonts before the window maps.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt Window"));
    window.resize(602, 375);
    if (label)
        (new QLabel(QStringLiteral("Events Print Setting"), &window))->move(16, 16);
    window.show();
    return app.exec();
}
