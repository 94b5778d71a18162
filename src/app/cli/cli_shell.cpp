/*
 * Resolves the program paths from the executable's location, printing any exception's message and
 * returning false, then prepares the data folders.
 */
#include "app/cli/cli_shell.h"

#include "app/cli/cli_output.h"
#include "session/startup.h"

#include <QCoreApplication>

#include <exception>

bool prepareCliShell()
{
    try {
        preparePaths(QCoreApplication::applicationFilePath());
    } catch (const std::exception& e) {
        printError(QString::fromLocal8Bit(e.what()) + QLatin1Char('\n'));
        return false;
    }
    return prepareDataFolders();
}
