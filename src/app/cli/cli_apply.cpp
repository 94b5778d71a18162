/*
 * Runs the apply command on the duplicate list. It first reads and cross-checks the delete and
 * move options, and refuses a move target that is not a directory with exit code 2. Only then does
 * it prepare the shell, fold the settings file's deletion mode together with --permanent, hand the
 * arguments to takeDryRun, and run either the delete or the move step against a printed log. The
 * exit code is 0 only when that step completed with nothing failed or skipped, and 1 otherwise.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_printed_run_log.h"
#include "app/cli/cli_shell.h"
#include "collection/add_directory.h"
#include "functions/duplicates/selection_list_run.h"
#include "session/session.h"
#include "session/startup.h"
#include "storage/ini_file.h"

#include <QFileInfo>

namespace {
struct ApplyOptions {
    bool remove = false;
    QString target;
    bool keepStructure = false;
    bool permanently = false;
};

// Each refusal throws CliUsageError, which the runner reports with exit 2. Together the three
// checks allow --delete with an optional --permanent, or --move with an optional --keep-structure.
// --permanent can therefore appear only with --delete.
ApplyOptions read(const CliArguments& args)
{
    args.requireOneOf({QStringLiteral("delete"), QStringLiteral("move")});
    args.refuseTogether(QStringLiteral("delete"), {QStringLiteral("move"), QStringLiteral("keep-structure")});
    args.refuseTogether(QStringLiteral("permanent"), {QStringLiteral("move")});
    // The fields follow the declaration order of ApplyOptions. target stays empty under --delete.
    return {args.isSet(QStringLiteral("delete")), args.value(QStringLiteral("move")),
            args.isSet(QStringLiteral("keep-structure")), args.isSet(QStringLiteral("permanent"))};
}

// Deleting follows the program's setting (trash or for good) unless --permanent asks for good.
void takeDeletionSetting(bool permanently)
{
    IniFile ini(settingsFilePath());
    // A missing or unreadable settings file leaves shell().settings as they were.
    if (QFileInfo::exists(ini.path()) && ini.load())
        loadSettings(ini, shell().settings);
    // The OR means --permanent can only turn permanent deletion on and never off. A stored true
    // stays true without the flag.
    shell().settings.endgueltigloeschen = shell().settings.endgueltigloeschen || permanently;
}

int run(const CliArguments& args)
{
    const ApplyOptions options = read(args);
    // The target is checked before prepareCliShell, so a mistyped folder ends with exit 2 before
    // anything else runs. Under --delete the empty target is not checked.
    if (!options.remove && !QFileInfo(options.target).isDir()) {
        printError(QStringLiteral("Verzeichnis nicht gefunden: %1\n").arg(options.target));
        return 2;
    }
    if (!prepareCliShell())
        return 1;
    takeDeletionSetting(options.permanently);
    takeDryRun(args);
    PrintedRunLog log;
    // The move target is passed as a lambda, so canonicalFolder runs only when the move step calls
    // it.
    const ListRunTally tally = options.remove
        ? deleteListedDuplicates(log)
        : moveListedDuplicates(
            log, [&] { return canonicalFolder(options.target); }, options.keepStructure);
    // For example, 10 listed files with 9 moved and 1 skipped give exit code 1.
    return tally.completed && tally.failed == 0 && tally.skipped == 0 ? 0 : 1;
}
}  // namespace

// This is the declaration the runner parses the call by. It takes no positional arguments, so any
// extra word is refused.
const CliCommand applyCommand = {
    "apply",
    "(--delete [--permanent] | --move ZIEL [--keep-structure]) [--dry-run]",
    "Verschiebt jede Datei der Liste dp_autowahl_log.txt in den Papierkorb (oder löscht sie endgültig) oder in ein Verzeichnis (Rückfrage: --yes); eine Datei, die ihre Gruppe "
    "behalten soll, bleibt immer. Ende 0 nur, wenn jede Datei der Liste gelöscht oder verschoben wurde.",
    {{"delete", {}, "verschiebt die Dateien der Liste in den Papierkorb (so eingestellt: löscht sie endgültig)"},
     {"permanent", {}, "mit --delete: löscht endgültig statt in den Papierkorb"},
     {"move", "ZIEL", "verschiebt die Dateien der Liste in das Verzeichnis ZIEL, ohne etwas zu ersetzen"},
     {"keep-structure", {}, "mit --move: legt unter ZIEL den Verzeichnispfad jeder Datei an"},
     dryRunOption()},
    {},
    run};
