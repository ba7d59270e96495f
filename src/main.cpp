// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "import/importcommand.h"
#include "preview/regionalsettings.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "windows/translations.h"
#include "windows/varnel.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char *argv[])
{
    // An import runs without a display, and never makes the window's application.
    if (const std::optional<int> status = RunImportCommand(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnel"));
    InstallTranslations(TranslationsFolder(QCoreApplication::applicationDirPath()));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("Varnel", "Events Print Setting"));
    QApplication::setDesktopFileName(QStringLiteral(VARNEL_APP_ID));

    // The one settings record and the store live as long as the program. The
    // store is cfg.mdb in the working directory, or the server VARNEL_STORE names.
    PrintSettings settings;
    SettingsStore store(
        ChooseRecordSet(qEnvironmentVariable("VARNEL_STORE"), QCoreApplication::applicationDirPath()));
    Varnel window(settings, store,
                  RegionalSettings::fromEnvironment(QProcessEnvironment::systemEnvironment()));

    // Quit and the window's close button end the program with every window,
    // the font picker too, without saving.
    QObject::connect(&window, &Varnel::programEnds, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return app.exec();
}
