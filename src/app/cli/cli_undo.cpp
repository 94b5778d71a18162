/*
 * Implements the undo command: it either lists the journal's runs or undoes one renaming run,
 * printing a line per file, and maps the undo tally to an exit code.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "session/run_journal.h"
#include "shell/undo_run.h"

namespace {
int run(const CliArguments& args)
{
    const QStringList ids = args.positionals();
    // --list and a run id exclude each other; this is checked before the shell is prepared.
    if (args.isSet(QStringLiteral("list")) && !ids.isEmpty())
        CliArguments::refuse(QStringLiteral("--list und LAUF schließen sich aus"));
    if (!prepareCliShell())
        return 1;
    if (args.isSet(QStringLiteral("list"))) {
        // Listing needs neither the dry-run switch nor a run id, and it ends with 0.
        for (const JournalRun& run : journalRuns(journalFolder()))
            printOut(journalRunLine(run) + QLatin1Char('\n'));
        return 0;
    }
    takeDryRun(args);
    // value(0) gives an empty text when no LAUF was given, and further positionals are ignored;
    // the callback's second argument is not used.
    const UndoTally tally =
        undoRenamingRun(ids.value(0), [](const QString& line, bool) { printOut(line + QLatin1Char('\n')); });
    // Exit 0 only when the run was found and no file was left alone or failed.
    return tally.found && tally.leftAlone == 0 && tally.failed == 0 ? 0 : 1;
}
}  // namespace

const CliCommand undoCommand = {
    "undo",
    "[--list | [--dry-run] [LAUF]]",
    "Macht die letzte Umbenennung oder Verschiebung (oder den Lauf LAUF) Datei für Datei rückgängig (Rückfrage: "
    "--yes); eine Datei, die seitdem verändert oder verschoben wurde oder deren alter Name belegt ist, bleibt. Ende 0 "
    "nur, wenn jede Datei zurückbenannt wurde.",
    {{"list", {}, "zeigt die Läufe, den neuesten zuerst"}, dryRunOption()},
    {{"LAUF", "der Lauf, wie --list ihn nennt (Vorgabe: der letzte nicht rückgängig gemachte)", false, true}},
    run};
