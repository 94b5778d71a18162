/*
 * Entry point of the command-line program. It strips leading --yes flags and answers --help and
 * --version. It then finds the command whose name matches the first word, or the first two words,
 * and hands the remaining arguments to runCliCommand().
 */
#include "app/cli/cli_command.h"
#include "app/cli/cli_command_runner.h"
#include "app/cli/cli_output.h"
#include "exec/system_info.h"
#include "platform/gui_thread.h"
#include "session/session.h"

#include <QCoreApplication>

namespace {
QString helpText()
{
    QString text = QStringLiteral(
        "Aufruf: veltrasond-cli [--yes] BEFEHL [ARGUMENTE...]\n"
        "       veltrasond-cli BEFEHL --help\n"
        "       veltrasond-cli --help | --version\n"
        "\n"
        "Arbeitet ohne Fenster mit denselben Funktionen wie das Programm veltrasond.\n"
        "Meldungen erscheinen auf der Fehlerausgabe; Rückfragen werden mit Nein beantwortet,\n"
        "mit --yes mit Ja.\n"
        "\n"
        "Befehle:\n");
    for (const CliCommand& command : cliCommands())
        text += QStringLiteral("  %1 %2\n      %3\n").arg(command.name, command.usage, command.summary);
    return text;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startGuiThreadDispatcher();
    Session session;
    QStringList args = app.arguments().mid(1);
    bool yes = false;
    // Only --yes flags in front of the command name count here; one or more are accepted.
    while (!args.isEmpty() && args.first() == QLatin1String("--yes")) {
        yes = true;
        args.removeFirst();
    }

    // Without arguments the help is printed and the program ends with 2; an explicit --help or -h
    // ends with 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printOut(helpText());
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        printOut(productname + QLatin1Char(' ') + GetAppVersionStr(true) + QLatin1Char('\n'));
        return 0;
    }
    // Lets two-word commands match: "missing copy LISTE" forms "missing copy" and passes on only
    // "LISTE". For each command a one-word match is tried first, and commands are checked in the
    // order of cliCommands().
    const QString twoWords = args.size() > 1 ? args.at(0) + QLatin1Char(' ') + args.at(1) : QString();
    for (const CliCommand& command : cliCommands()) {
        if (args.first() == command.name)
            return runCliCommand(command, args.mid(1), yes);
        if (twoWords == command.name)
            return runCliCommand(command, args.mid(2), yes);
    }
    printError(QStringLiteral("Unbekannter Befehl: %1\n\n").arg(args.first()) + helpText());
    return 2;
}
