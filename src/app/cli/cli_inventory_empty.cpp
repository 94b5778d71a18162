/*
 * Writes the empty inventory into the data folder and prints its path; an empty path from
 * writeEmptyInventory() ends the command with 1.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "functions/sync/inventory_files.h"

namespace {
int run(const CliArguments&)
{
    if (!prepareCliShell())
        return 1;
    const QString path = writeEmptyInventory();
    if (path.isEmpty())
        return 1;
    printOut(path + QLatin1Char('\n'));
    return 0;
}
}  // namespace

const CliCommand inventoryEmptyCommand = {
    "inventory empty",
    "",
    "Schreibt den leeren Bestand neu.Bestand in den Datenordner (wie \"Leer\": mit ihm fehlen dem zweiten Bestand alle "
    "Dateien des ersten) und gibt seinen Pfad aus.",
    {},
    {},
    run};
