/*
 * Collects every command of the command line into one list, built on the first call and kept for
 * the rest of the program.
 */
#include "app/cli/cli_command.h"

const std::vector<CliCommand>& cliCommands()
{
    // As a function-local static, the vector is filled at the first call and not during static
    // initialization, so the command objects defined in the other files are read only after they
    // exist, provided the first call comes after main has started. The vector holds copies of the
    // commands, in the order listed here.
    static const std::vector<CliCommand> commands = {tableCommand,
                                                     infoCommand,
                                                     id3v1Command,
                                                     tagCommand,
                                                     scanCommand,
                                                     duplicatesCommand,
                                                     autoselectCommand,
                                                     applyCommand,
                                                     namesFromTagsCommand,
                                                     tagsFromNamesCommand,
                                                     schemaCommand,
                                                     copyTagsCommand,
                                                     sortByTagsCommand,
                                                     sortByNamesCommand,
                                                     convertCommand,
                                                     codecCommand,
                                                     undoCommand,
                                                     fingerprintCommand,
                                                     inventoryCreateCommand,
                                                     inventoryEmptyCommand,
                                                     inventoryCompareCommand,
                                                     missingLevelsCommand,
                                                     missingCopyCommand,
                                                     compareCommand};
    return commands;
}
