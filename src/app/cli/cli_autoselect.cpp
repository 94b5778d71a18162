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
const QString usage = QStringLiteral(
    "Aufruf: veltrasond-cli autoselect [--prefer-delete VERZEICHNIS ...] [--avoid-delete VERZEICHNIS ...]\n"
    "                                  [--never-delete VERZEICHNIS ...]\n");

// Fills the directory lists; a folder that does not exist is refused, since a mistyped folder to
// spare would spare nothing.
bool parse(const QStringList& args, AutoSelectionDirectories& lists)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args.at(i);
        QStringList* list = option == QLatin1String("--prefer-delete") ? &lists.verz_bevorzugt
                            : option == QLatin1String("--avoid-delete") ? &lists.verz_moeglichstnicht
                            : option == QLatin1String("--never-delete") ? &lists.verz_nicht
                                                                        : nullptr;
        if (!list || i + 1 >= args.size()) {
            printError(usage);
            return false;
        }
        const QString folder = args.at(++i);
        if (!QFileInfo(folder).isDir()) {
            printError(QStringLiteral("Verzeichnis nicht gefunden: %1\n").arg(folder));
            return false;
        }
        *list << canonicalFolder(folder);
    }
    return true;
}

int run(const QStringList& args)
{
    AutoSelectionDirectories& lists = session().state<AutoSelectionDirectories>();
    if (!parse(args, lists))
        return 2;
    if (!prepareCliShell())
        return 1;
    const AutoSelectionResult result = startAutoSelection();
    if (result.outcome != AutoSelectionOutcome::Completed)
        return 1;
    printOut(dataFolderFile(autoSelectionListFile) + QLatin1Char('\n') + QStringLiteral("Anzahl löschbare Duplikate: %1\n").arg(result.count)
             + QStringLiteral("Datenmenge der Dateien: %1\n").arg(result.total));
    return 0;
}
}  // namespace

const CliCommand autoselectCommand = {
    "autoselect",
    "[--prefer-delete VERZEICHNIS ...] [--avoid-delete VERZEICHNIS ...] [--never-delete VERZEICHNIS ...]",
    "Wählt im gespeicherten Ergebnis der Duplikatsuche (dp_work.tmp) je Gruppe die beste Datei und schreibt die übrigen "
    "in die Liste dp_autowahl_log.txt; es wird nichts gelöscht.",
    run};
