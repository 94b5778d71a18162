#pragma once

#include <QList>
#include <QString>

#include <vector>

class CliArguments;

// An option of a command: `--NAME`, or `--NAME VALUE` (also `--NAME=VALUE`) when it has a value name.
struct CliOption {
    QString name;             // without the dashes
    QString valueName;        // "N", "VERZEICHNIS"; empty for a switch
    QString description;      // one line, shown by --help
    bool repeatable = false;  // may stand more than once, its values kept in order; else once at most
};

// An argument that is not an option. Every one is required unless optional; the last may stand for
// one or more.
struct CliPositional {
    QString name;  // "DATEI"
    QString description;
    bool repeatable = false;
    bool optional = false;  // the command itself decides whether it is needed
};

// One subcommand of veltrasond-cli: `veltrasond-cli NAME ARGS...`. The shared runner parses ARGS by
// this declaration, answers --help and refuses a wrong call before run is called.
struct CliCommand {
    QString name;     // one word, or two for an action of a subject ("inventory create")
    QString usage;    // the arguments as the usage line shows them
    QString summary;  // one line, shown by --help
    QList<CliOption> options;
    QList<CliPositional> positionals;
    int (*run)(const CliArguments& args);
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
extern const CliCommand namesFromTagsCommand;
extern const CliCommand tagsFromNamesCommand;
extern const CliCommand schemaCommand;
extern const CliCommand copyTagsCommand;
extern const CliCommand sortByTagsCommand;
extern const CliCommand sortByNamesCommand;
extern const CliCommand convertCommand;
extern const CliCommand codecCommand;
extern const CliCommand undoCommand;
extern const CliCommand fingerprintCommand;
extern const CliCommand inventoryCreateCommand;
extern const CliCommand inventoryEmptyCommand;
extern const CliCommand inventoryCompareCommand;
extern const CliCommand missingLevelsCommand;
extern const CliCommand missingCopyCommand;
extern const CliCommand compareCommand;

// Every subcommand, in the order --help lists them.
const std::vector<CliCommand>& cliCommands();
