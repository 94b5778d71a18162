/*
 * Implements the tags-from-names command. read() turns the call's options into
 * TagsFromNamesOptions and refuses contradictory or malformed ones, including the form's own start
 * check. run() then takes the dry-run switch and starts the function on the file list built from
 * the named folders. The command table ties the name, usage text, help texts and run together.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_tag_function.h"
#include "functions/tags/tags_from_names.h"

namespace {
TagsFromNamesOptions read(const CliArguments& args)
{
    TagsFromNamesOptions options;
    if (args.isSet(QStringLiteral("split"))) {
        options.id3ausdateiname = true;
        // --split asks for the name to be split into up to four fields; the whole choice is reset
        // to None first, so "--split track,title" leaves track and title followed only by None.
        const QList<TagField> fields = readTagFields(QStringLiteral("split"), args.value(QStringLiteral("split")), 4);
        options.pattern.wahl.fill(TagField::None);
        std::copy(fields.begin(), fields.end(), options.pattern.wahl.begin());
    }
    // The pattern's current separators are the fallback, so without --separators the copy below
    // writes them back unchanged; a value shorter than three characters empties the remaining
    // separators.
    const QStringList separators = readCharacters(args, QStringLiteral("separators"), 3,
                                                  {options.pattern.separator.begin(), options.pattern.separator.end()});
    std::copy(separators.begin(), separators.end(), options.pattern.separator.begin());
    options.pattern.separatorsOnlyWithSpaces = args.isSet(QStringLiteral("spaced"));
    if (args.isSet(QStringLiteral("whole")))
        options.pattern.wahlsonst = readTagField(QStringLiteral("whole"), args.value(QStringLiteral("whole")));
    options.verzalsalbumeintragen = args.isSet(QStringLiteral("album-from-folder"));
    options.album_eintragen = args.isSet(QStringLiteral("album"));
    options.E_album = args.value(QStringLiteral("album"));
    options.Jahr_eintragen = args.isSet(QStringLiteral("year"));
    options.e_jahr = args.value(QStringLiteral("year"));
    options.genre_eintragen = args.isSet(QStringLiteral("genre"));
    options.E_genre = args.value(QStringLiteral("genre"));
    // Either option switches rating and group on together; the rating is read even without
    // --rating, within 1 to 5, and the help text gives 1 as its default.
    options.gruppewertung_eintragen = args.isSet(QStringLiteral("rating")) || args.isSet(QStringLiteral("group"));
    options.e_wertung = args.number(QStringLiteral("rating"), 1, 5, 1);
    options.e_gruppe = args.value(QStringLiteral("group"));
    // --cover and --cover-first exclude each other; both switch cover writing on, but only --cover
    // sets a file name, so --cover-first leaves e_Cover at its default.
    args.refuseTogether(QStringLiteral("cover"), {QStringLiteral("cover-first")});
    options.Cover_eintragen = args.isSet(QStringLiteral("cover")) || args.isSet(QStringLiteral("cover-first"));
    if (args.isSet(QStringLiteral("cover")))
        options.e_Cover = args.value(QStringLiteral("cover"));
    // Without --replace the new values are merged with the existing tags.
    options.tagmerge = !args.isSet(QStringLiteral("replace"));
    args.refuseTogether(QStringLiteral("no-id3v2"), {QStringLiteral("remove-id3v2")});
    // Either --no-id3v2 or --remove-id3v2 stops the ID3v2 tag from being written, and the
    // rating/group check below depends on this.
    options.id3v2erstellen = !args.isSet(QStringLiteral("no-id3v2")) && !args.isSet(QStringLiteral("remove-id3v2"));
    options.id3v2loeschen = args.isSet(QStringLiteral("remove-id3v2"));
    // Rating and group live only in the advanced tag.
    if (options.gruppewertung_eintragen && !options.id3v2erstellen)
        CliArguments::refuse(
            QStringLiteral("--rating und --group brauchen das ID3v2-Tag (ohne --no-id3v2 und "
                           "--remove-id3v2)"));
    // The form's own check runs last, on the fully assembled options, after the command's own
    // refusals.
    refuseLikeTheForm(tagsFromNamesRefusal(options));
    return options;
}

int run(const CliArguments& args)
{
    // read() comes first, so a wrong call is refused before the dry-run switch is taken or any
    // folder is listed.
    const TagsFromNamesOptions options = read(args);
    takeDryRun(args);
    // The lambda captures options by reference, which holds because runOnFileList calls start
    // before it returns.
    return runOnFileList(readFileListOptions(args), [&] { return startTagsFromNames(options, {}); });
}
}  // namespace

// In order: the command name, usage line, description, options (its own, then the shared file-list
// options and --dry-run), positional arguments and the handler.
const CliCommand tagsFromNamesCommand = {
    "tags-from-names",
    "[--split F1,F2,..] [--separators S1S2S3] [--spaced] [--whole FELD] [--album-from-folder] [--album TEXT] "
    "[--year TEXT] [--genre TEXT] [--rating N] [--group TEXT] [--cover DATEI|--cover-first] [--replace] "
    "[--no-id3v2|--remove-id3v2] [--kinds ...|--all] [--no-recursive] [--dry-run] VERZEICHNIS...",
    "Trägt Werte aus Dateinamen, Verzeichnis und festen Texten in die Tags jeder Datei der Dateiliste ein (Rückfrage: "
    "--yes); das ID3v1-Tag wird immer geschrieben. Ende 0 nur, wenn kein Fehler protokolliert wurde.",
    QList<CliOption>{{"split", "F1,F2,..",
                      "zerlegt den Dateinamen in bis zu 4 Felder (track, title, artist, album, year, genre, comment)"},
                     {"separators", "S1S2S3", "das k-te Zeichen beendet Feld k (Vorgabe ---)"},
                     {"spaced", {}, "ein Trenner gilt nur mit Leerzeichen davor und dahinter"},
                     {"whole", "FELD", "Feld für den ganzen Namen, wenn kein Trenner vorkommt (Vorgabe title)"},
                     {"album-from-folder", {}, "der Verzeichnisname als Album (über CDxx / DISCxx das nächsthöhere)"},
                     {"album", "TEXT", "dieses Album"},
                     {"year", "TEXT", "dieses Jahr"},
                     {"genre", "TEXT", "dieses Genre"},
                     {"rating", "N", "die Wertung 1 bis 5 (Vorgabe 1, mit --group)"},
                     {"group", "TEXT", "die Gruppe (mit --rating)"},
                     {"cover", "DATEI", "dieses Bild als Cover (ein Name ohne Pfad im Verzeichnis der Datei)"},
                     {"cover-first", {}, "das erste Bild im Verzeichnis der Datei als Cover"},
                     {"replace", {}, "ersetzt die Tags, statt die neuen Werte mit ihnen zusammenzuführen"},
                     {"no-id3v2", {}, "schreibt kein ID3v2-Tag"},
                     {"remove-id3v2", {}, "entfernt ein vorhandenes ID3v2-Tag"}}
        + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};
