#pragma once

#include <QStringList>

#include <vector>

// One subcommand of veltrasond-cli: `veltrasond-cli NAME ARGS...`.
struct CliCommand {
    const char* name;
    const char* usage;    // arguments, shown by --help
    const char* summary;  // one line, shown by --help
    int (*run)(const QStringList& args);
};

// The subcommands, each defined in its own file.
extern const CliCommand tableCommand;
extern const CliCommand infoCommand;
extern const CliCommand id3v1Command;
extern const CliCommand tagCommand;
extern const CliCommand scanCommand;
extern const CliCommand duplicatesCommand;
extern const CliCommand autoselectCommand;
extern const CliCommand applyCommand;

// Every subcommand, in the order --help lists them.
const std::vector<CliCommand>& cliCommands();
