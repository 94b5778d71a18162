/*
 * Compares two inventory files and prints the paths of the files that one of them lacks. read()
 * collects the two inventories, the direction from --missing and the comparison settings. run()
 * prepares the shell and starts the missing-list run, then waits for the list to be saved. It
 * reports the saved path on the error output and prints the list's paths on standard output.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "app/cli/cli_sync_lists.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/missing_list_run.h"
#include "storage/dyn_grid.h"

#include <optional>

namespace {
struct CompareOptions {
    QString inventory1, inventory2;
    // 1 lists the files of the second inventory that the first lacks; 2 the reverse.
    int direction = 1;
    bool complex = true;
    // Left empty when --name is absent, so the run picks the default name itself.
    std::optional<QString> name;
    SimilarSearchOptions similarity;
};

CompareOptions read(const CliArguments& args)
{
    args.requireOneOf({QStringLiteral("missing")});
    CompareOptions options;
    options.inventory1 = args.positionals().at(0);
    options.inventory2 = args.positionals().at(1);
    // Limited to 1..2, with 1 as the default.
    options.direction = args.number(QStringLiteral("missing"), 1, 2, 1);
    options.complex = !args.isSet(QStringLiteral("simple"));
    if (args.isSet(QStringLiteral("name")))
        options.name = args.value(QStringLiteral("name"));
    options.similarity = readComparisonOptions(args);
    return options;
}

// The paths of the saved list, one a line, as they stand in the file.
void printPaths(const QString& file)
{
    TdynGrid list;
    // If the saved list can't be loaded, nothing is printed, yet run() still returns 0.
    if (!loadListTable(list, 4, file, missingListIdentifier))
        return;
    // Reads the first column as raw bytes and writes it out unchanged, skipping empty cells.
    list.forEachCellRaw(0, [](int, std::string_view path) {
        if (!path.empty())
            printOutLineUtf8(path);
    });
}

int run(const CliArguments& args)
{
    const CompareOptions options = read(args);
    if (!prepareCliShell())
        return 1;
    // Both arguments may be a name in the data folder or a path; resolveListArgument adds the
    // inventory suffix where needed.
    if (!startMissingList(resolveListArgument(options.inventory1, inventorySuffix),
                          resolveListArgument(options.inventory2, inventorySuffix), options.direction, options.complex,
                          options.similarity, options.name))
        return 1;
    // An empty path means no list was saved, and the command ends with 1.
    const QString saved = waitForSavedList();
    if (saved.isEmpty())
        return 1;
    // The saved path goes to the error output so that standard output holds only file paths.
    printError(saved + QLatin1Char('\n'));
    printPaths(saved);
    return 0;
}
}  // namespace

const CliCommand inventoryCompareCommand = {
    "inventory compare",
    "[--simple] [--percent N] [--min-kb N] [--no-tags] [--threads N] [--name NAME] BESTAND1 BESTAND2 --missing 1|2",
    "Vergleicht zwei Bestandsdateien, speichert den Fehlbestand als NAME.Fehlbestand im Datenordner (sein Pfad auf der "
    "Fehlerausgabe) und gibt die Pfade der fehlenden Dateien aus. Fehlbestand 1: die Dateien von Bestand 2, die Bestand "
    "1 fehlen; 2: umgekehrt.",
    QList<CliOption>{{"missing", "1|2", "welcher Fehlbestand ermittelt wird"},
                     {"simple", {}, "vergleicht nur gleiche Vergleichstexte statt ähnlicher (komplexer Vergleich)"},
                     {"name", "NAME",
                      "der Name des Fehlbestands (Vorgabe: Fehlbestand_BESTAND_zu_BESTAND, mit --yes ohne Rückfrage)"}}
        + cliComparisonOptions(),
    {{"BESTAND1", "Name im Datenordner oder Pfad einer Bestandsdatei"},
     {"BESTAND2", "Name im Datenordner oder Pfad einer Bestandsdatei"}},
    run};
