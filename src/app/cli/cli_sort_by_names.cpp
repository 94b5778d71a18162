/*
 * Implements sort-by-names. The separators, the minimum prefix length, --spaced and the placement
 * options are read into SortByNamesOptions. Combinations that sortByNamesRefusal rejects are
 * refused. The sorting run is then started over the file list built from the given folders, and
 * the exit code is whatever runOnFileList returns.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_sort_target.h"
#include "app/cli/cli_tag_function.h"
#include "functions/tags/sort_by_names.h"

namespace {
SortByNamesOptions read(const CliArguments& args)
{
    SortByNamesOptions options;
    // At most 4 separators are read, with the struct's current separators as the default. Only the
    // read ones are copied over the start of the array, so the positions past them keep their
    // defaults.
    const QStringList separators = readCharacters(args, QStringLiteral("separators"), 4,
                                                  {options.trennzeichen.begin(), options.trennzeichen.end()});
    std::copy(separators.begin(), separators.end(), options.trennzeichen.begin());
    // The minimum is 0..255 with a default of 3. It is stored as decimal text, so the default
    // becomes "3".
    options.mindestanzzeichen = QString::number(args.number(QStringLiteral("min"), 0, 255, 3));
    options.cbSeperatorennurgueltigwennLeerzeichen = args.isSet(QStringLiteral("spaced"));
    options.target = readSortTarget(args);
    refuseLikeTheForm(sortByNamesRefusal(options));
    return options;
}

int run(const CliArguments& args)
{
    const SortByNamesOptions options = read(args);
    takeDryRun(args);
    return runOnFileList(readFileListOptions(args), [&] { return startSortByNames(options, {}); });
}
}  // namespace

const CliCommand sortByNamesCommand = {
    "sort-by-names",
    "[--separators ZEICHEN] [--min N] [--spaced] [--target VERZEICHNIS] [--single] [--kinds ...|--all] "
    "[--no-recursive] [--dry-run] VERZEICHNIS...",
    "Verschiebt die Dateien der Dateiliste in Ordner nach dem Anfang ihres Namens bis zu einem Trennzeichen "
    "(Rückfrage: --yes); ein Ordner entsteht erst für die zweite Datei, nichts wird ersetzt. Ende 0 nur, wenn kein "
    "Fehler protokolliert wurde.",
    QList<CliOption>{{"separators", "ZEICHEN", "bis zu 4 Trennzeichen (Vorgabe -_)"},
                     {"min", "N", "so viele Zeichen muss der Name vor dem Trennzeichen haben, 0..255 (Vorgabe 3)"},
                     {"spaced", {}, "ein Trennzeichen zählt nur mit Leerzeichen davor und dahinter"}}
        + cliSortTargetOptions() + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};
