// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "commandline.h"
#include "preview/regionalsettings.h"
#include "settings/printsettings.h"
#include "store/settingsstore.h"
#include "store/storechoice.h"
#include "windows/translations.h"
#include "windows/varnel.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <optional>

namespace {

void NameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("varnel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    InstallTranslations(TranslationsFolder(QCoreApplication::applicationDirPath()));
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is answered, and a missing display reported, before
    // anything needs a display.
    QString unreachable;
    {
        const QCoreApplication core(argc, argv);
        NameProgram();
        if (const std::optional<int> status = AnswerCommandLine(QCoreApplication::arguments()))
            return *status;
        unreachable = DisplayUnreachableLine();
    }
    auto guard = std::make_optional<DisplayFailureGuard>(unreachable);
    QApplication app(argc, argv);
    guard.reset();
    NameProgram();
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
    window.open();
    return app.exec();
}
