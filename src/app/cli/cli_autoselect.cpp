/*
 * Runs autoselect. It fills the session's AutoSelectionDirectories from three repeatable folder
 * options, storing each folder in canonical form. It then prepares the shell, starts the auto
 * selection and prints the list file's path together with the count and total of the result. A
 * folder that is not a directory gives exit 2. A shell that cannot be prepared, or a selection
 * that does not complete, gives 1. Every other case gives 0.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "collection/add_directory.h"
#include "functions/duplicates/auto_selection_directories.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/result_step.h"
#include "session/session.h"

#include <QFileInfo>

namespace {
// Fills the directory lists; a folder that does not exist is refused, since a mistyped folder to
// spare would spare nothing.
bool read(const CliArguments& args, AutoSelectionDirectories& lists)
{
    // Each option is paired with the list it fills, so all three share one loop.
    const std::pair<QString, QStringList*> options[] = {{QStringLiteral("prefer-delete"), &lists.verz_bevorzugt},
                                                        {QStringLiteral("avoid-delete"), &lists.verz_moeglichstnicht},
                                                        {QStringLiteral("never-delete"), &lists.verz_nicht}};
    // values keeps command-line order. The folder named first for prefer-delete therefore stands
    // first in its list, as the help text promises.
    for (const auto& [option, list] : options)
        for (const QString& folder : args.values(option)) {
            // The folder is checked before canonicalFolder is called. The first missing folder
            // stops the whole read.
            if (!QFileInfo(folder).isDir()) {
                printError(QStringLiteral("Verzeichnis nicht gefunden: %1\n").arg(folder));
                return false;
            }
            *list << canonicalFolder(folder);
        }
    return true;
}

int run(const CliArguments& args)
{
    // The lists live in session state, and startAutoSelection is called without any arguments.
    AutoSelectionDirectories& lists = session().state<AutoSelectionDirectories>();
    if (!read(args, lists))
        return 2;
    if (!prepareCliShell())
        return 1;
    const AutoSelectionResult result = startAutoSelection();
    // Any outcome other than Completed prints nothing here and ends with 1.
    if (result.outcome != AutoSelectionOutcome::Completed)
        return 1;
    // Writes three lines to stdout: the list file's path, the number of deletable duplicates and
    // their total size.
    printOut(dataFolderFile(autoSelectionListFile) + QLatin1Char('\n')
             + QStringLiteral("Anzahl löschbare Duplikate: %1\n").arg(result.count)
             + QStringLiteral("Datenmenge der Dateien: %1\n").arg(result.total));
    return 0;
}
}  // namespace

const CliCommand autoselectCommand = {
    "autoselect",
    "[--prefer-delete VERZEICHNIS ...] [--avoid-delete VERZEICHNIS ...] [--never-delete VERZEICHNIS ...]",
    "Wählt im gespeicherten Ergebnis der Duplikatsuche (dp_work.tmp) je Gruppe die beste Datei und schreibt die übrigen "
    "in die Liste dp_autowahl_log.txt; es wird nichts gelöscht.",
    {{"prefer-delete", "VERZEICHNIS", "löscht zuerst hier; das zuerst genannte Verzeichnis hat Vorrang", true},
     {"avoid-delete", "VERZEICHNIS", "löscht hier nur, wenn keine andere Kopie gehen kann", true},
     {"never-delete", "VERZEICHNIS", "löscht hier nie", true}},
    {},
    run};
