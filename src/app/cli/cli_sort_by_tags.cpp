/*
 * Implements sort-by-tags. Up to three sort keys (the folder name, a second field and a subfolder)
 * and the placement options are read into SortByTagsOptions. They are checked through
 * sortByTagsRefusal, and the sorting run is then started over the file list built from the given
 * folders.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_sort_target.h"
#include "app/cli/cli_tag_function.h"
#include "functions/tags/sort_by_tags.h"

namespace {
// FIELD or FIELD:first.
SortKeyField readKey(const CliArguments& args, const QString& option, SortKeyField absent)
{
    // An absent option keeps the given default, so unset keys stay as SortByTagsOptions constructs
    // them.
    if (!args.isSet(option))
        return absent;
    QString name = args.value(option);
    SortKeyField key;
    // Example: "album:first" sets firstLetter and chops the 6 characters of ":first", leaving
    // "album". The suffix test is case-sensitive.
    if (name.endsWith(QLatin1String(":first"))) {
        key.firstLetter = true;
        name.chop(6);
    }
    // readTagField checks the remaining name. A key built here starts from SortKeyField's own
    // defaults, not from the absent value.
    key.field = readTagField(option, name);
    return key;
}

SortByTagsOptions read(const CliArguments& args)
{
    SortByTagsOptions options;
    options.ID3_sort1 = readKey(args, QStringLiteral("key"), options.ID3_sort1);
    options.ID3_sort2 = readKey(args, QStringLiteral("key2"), options.ID3_sort2);
    options.ID3_sort_unterverz = readKey(args, QStringLiteral("subfolder"), options.ID3_sort_unterverz);
    options.target = readSortTarget(args);
    refuseLikeTheForm(sortByTagsRefusal(options));
    return options;
}

int run(const CliArguments& args)
{
    const SortByTagsOptions options = read(args);
    takeDryRun(args);
    return runOnFileList(readFileListOptions(args), [&] { return startSortByTags(options, {}); });
}
}  // namespace

const CliCommand sortByTagsCommand = {
    "sort-by-tags",
    "[--key F1[:first]] [--key2 F2[:first]] [--subfolder F[:first]] [--target VERZEICHNIS] [--single] "
    "[--kinds ...|--all] [--no-recursive] [--dry-run] VERZEICHNIS...",
    "Verschiebt die Dateien der Dateiliste in Ordner nach ihren Tags (Rückfrage: --yes); ein Ordner entsteht erst für "
    "die zweite Datei, nichts wird ersetzt. Ende 0 nur, wenn kein Fehler protokolliert wurde.",
    QList<CliOption>{{"key", "F[:first]",
                      "das Feld, nach dem der Ordner heißt (Vorgabe artist); :first nimmt nur den ersten Buchstaben"},
                     {"key2", "F[:first]", "ein zweites Feld, mit \" - \" angehängt"},
                     {"subfolder", "F[:first]", "ein Feld für einen zusätzlichen Unterordner"}}
        + cliSortTargetOptions() + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};
