/*
 * Renames each file of the file list after its tag fields. read() fills NamesFromTagsOptions from
 * the options, then has namesFromTagsRefusal() check the finished settings before any file is
 * touched. run() builds the file list from the folders and starts the renaming through
 * runOnFileList(). --dry-run is taken between the two steps.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_tag_function.h"
#include "functions/tags/names_from_tags.h"

namespace {
NamesFromTagsOptions read(const CliArguments& args)
{
    NamesFromTagsOptions options;
    if (args.isSet(QStringLiteral("fields"))) {
        // At most four fields are read. The array is cleared to None and the fields fill it from
        // the front, so "artist,title" gives artist, title, None, None.
        const QList<TagField> fields = readTagFields(QStringLiteral("fields"), args.value(QStringLiteral("fields")), 4);
        options.n_wahl.fill(TagField::None);
        std::copy(fields.begin(), fields.end(), options.n_wahl.begin());
    }
    // Up to three characters; the current separators are passed as the defaults and the result is
    // copied over them position by position.
    const QStringList separators =
        readCharacters(args, QStringLiteral("separators"), 3, {options.n_separator.begin(), options.n_separator.end()});
    std::copy(separators.begin(), separators.end(), options.n_separator.begin());
    options.cbTrennermitLeerzeichen = args.isSet(QStringLiteral("spaced"));
    options.cbauchwennnichtalle = args.isSet(QStringLiteral("incomplete"));
    if (args.isSet(QStringLiteral("only-with"))) {
        // Limits the run to files whose path contains the given characters.
        options.cbnurdateinamensrep = true;
        options.nur_dateinamensrep_zeichen = args.value(QStringLiteral("only-with"));
    }
    options.n_starttext = args.value(QStringLiteral("prefix"));
    options.n_stoptext = args.value(QStringLiteral("suffix"));
    // Refuses combinations of options that namesFromTagsRefusal() rejects, before any file list is
    // built.
    refuseLikeTheForm(namesFromTagsRefusal(options));
    return options;
}

int run(const CliArguments& args)
{
    const NamesFromTagsOptions options = read(args);
    takeDryRun(args);
    // The lambda captures options by reference, which is valid because runOnFileList() is called
    // while run() is still active.
    return runOnFileList(readFileListOptions(args), [&] { return startNamesFromTags(options, {}); });
}
}  // namespace

const CliCommand namesFromTagsCommand = {
    "names-from-tags",
    "[--fields F1,F2,..] [--separators S1S2S3] [--spaced] [--incomplete] [--only-with ZEICHEN] [--prefix TEXT] "
    "[--suffix TEXT] [--kinds ...|--all] [--no-recursive] [--dry-run] VERZEICHNIS...",
    "Benennt jede Datei der Dateiliste nach ihren Tags um (Rückfrage: --yes); nichts wird ersetzt, ein belegter Name "
    "bekommt (1), (2) ... angehängt. Ende 0 nur, wenn kein Fehler protokolliert wurde.",
    QList<CliOption>{
        {"fields", "F1,F2,..",
         "bis zu 4 Felder des neuen Namens (track, title, artist, album, year, genre, comment; Vorgabe artist,title)"},
        {"separators", "S1S2S3",
         "das k-te Zeichen trennt Feld k und k+1 (Vorgabe ---); fehlende Zeichen lassen den Trenner leer"},
        {"spaced", {}, "setzt ein Leerzeichen vor und hinter jeden Trenner"},
        {"incomplete", {}, "benennt auch um, wenn nicht alle Felder einen Wert haben"},
        {"only-with", "ZEICHEN", "nur Dateien, deren Pfad dieses Zeichen enthält"},
        {"prefix", "TEXT", "Text vor dem Namen"},
        {"suffix", "TEXT", "Text hinter dem Namen"}}
        + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};
