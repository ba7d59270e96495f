// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include "import/importcommand.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

enum ExitStatus { kAnswered = 0, kFailed = 1, kNoDisplay = 1, kWrongCommandLine = 2 };

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

// One line for standard error, after the program's name, as command-line
// programs report.
QString ReportLine(const QString &reason)
{
    return QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), reason);
}

int Refuse(int status, const QString &reason)
{
    Print(stderr, ReportLine(reason));
    return status;
}

// The import of an Access file's table, which runs without a window.
struct ImportOptions {
    QCommandLineOption source{
        QStringLiteral("import-access"),
        QCoreApplication::translate(
            "AccessImport",
            "Imports the table config of the Access (Jet) file into the store, which must be empty."),
        QCoreApplication::translate("AccessImport", "file")};
    QCommandLineOption table{QStringLiteral("table"),
                             QCoreApplication::translate("AccessImport", "The Access table to import."),
                             QCoreApplication::translate("AccessImport", "name"), QStringLiteral("config")};
    QCommandLineOption key{QStringLiteral("key"),
                           //: "Its" is the table's, the one --table names
                           QCoreApplication::translate("AccessImport", "Its integer key field."),
                           QCoreApplication::translate("AccessImport", "field"), QStringLiteral("Id")};
    QCommandLineOption text{QStringLiteral("text"),
                            //: "Its" is the table's, the one --table names
                            QCoreApplication::translate("AccessImport", "Its text field."),
                            QCoreApplication::translate("AccessImport", "field"), QStringLiteral("Options")};
};

// Every option the program knows, in one place: its action follows in
// AnswerCommandLine.
void DescribeOptions(QCommandLineParser &parser, const ImportOptions &import)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Sets how the event printer lays out each event line. Without options it opens its "
                       "window on the store cfg.mdb in the working directory, or on the server that "
                       "VARNEL_STORE names."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({import.source, import.table, import.key, import.text});
}

int Import(const QCommandLineParser &parser, const ImportOptions &import)
{
    const AccessImportOutcome outcome = RunAccessImport(
        {parser.value(import.source), parser.value(import.table), parser.value(import.key),
         parser.value(import.text), qEnvironmentVariable("VARNEL_STORE")});
    if (!outcome.imported)
        return Refuse(kFailed, outcome.report);
    Print(stdout, outcome.report + u'\n');
    return kAnswered;
}

// The variables that name a display, with their values, as "DISPLAY=:0";
// QT_QPA_PLATFORM chooses the platform outright (offscreen, vnc, …).
QStringList DisplayVariables()
{
    QStringList named;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            named.append(QStringLiteral("%1=%2").arg(QLatin1String(name), value));
    }
    return named;
}

// What Qt said while the display was being reached, handed on once it was.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QString g_unreachableLine;
std::vector<HeldMessage> g_held;

void HoldOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt aborts after a fatal message; the platform's failure is not a
        // crash, so the program ends here with its own line.
        Print(stderr, g_unreachableLine);
        std::_Exit(kNoDisplay);
    }
    g_held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const ImportOptions import;
    DescribeOptions(parser, import);
    if (!parser.parse(arguments))
        return Refuse(kWrongCommandLine, parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument that was given, as typed.
        const QString reason = QCoreApplication::translate("CommandLine",
                                                           "unexpected argument \"%1\"; the program takes none");
        return Refuse(kWrongCommandLine, reason.arg(parser.positionalArguments().constFirst()));
    }
    // --help-all, which Qt adds beside --help, has no more to list: the
    // window takes none of Qt's own options either.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, parser.helpText());
        return kAnswered;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return kAnswered;
    }
    if (parser.isSet(import.source))
        return Import(parser, import);
    for (const QCommandLineOption *alone : {&import.table, &import.key, &import.text}) {
        if (parser.isSet(*alone)) {
            //: %1 is an option as typed, such as --table; --import-access is not to be translated
            const QString reason = QCoreApplication::translate("CommandLine", "%1 goes with --import-access");
            return Refuse(kWrongCommandLine, reason.arg(QLatin1String("--") + alone->names().constFirst()));
        }
    }
    if (DisplayVariables().isEmpty()) {
        return Refuse(kNoDisplay, QCoreApplication::translate(
                                      "CommandLine", "no display to open the window on: neither DISPLAY nor "
                                                     "WAYLAND_DISPLAY is set"));
    }
    return std::nullopt;
}

QString DisplayUnreachableLine()
{
    //: %1 lists the environment variables that name the display, with their
    //: values, as "DISPLAY=:0".
    const QString reason = QCoreApplication::translate(
        "CommandLine", "the window cannot be opened: the display that %1 names cannot be reached");
    return ReportLine(reason.arg(DisplayVariables().join(QStringLiteral(", "))));
}

DisplayFailureGuard::DisplayFailureGuard(const QString &line)
{
    g_unreachableLine = line;
    m_previous = qInstallMessageHandler(HoldOrEnd);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(m_previous);
    for (const HeldMessage &message : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (m_previous)
            m_previous(message.type, context, message.text);
    }
    g_held.clear();
}
