/*
 * Writes chosen fields of a file's ID3v1 tag, or replaces the tag with an empty one, from the
 * command line. read() turns each --set FIELD=VALUE into a pair of a TSimpleTag setter and its
 * value, and also builds the text that --dry-run prints. run() first asks the tag whether the file
 * can carry a tag at all. It then either prints that preview, or applies the changes and saves.
 * id3v1Command binds the command name, usage, options and run().
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "media/simple_tag.h"

#include <QMap>

namespace {
using Setter = void (TSimpleTag::*)(const QString&);
// Field names are looked up after toLower(), so "Title=x" and "title=x" both match. An unknown
// name makes value() return a null member pointer, which read() refuses.
const QMap<QString, Setter> fieldSetters = {
    {QStringLiteral("track"), &TSimpleTag::setTrack},     {QStringLiteral("title"), &TSimpleTag::setTitle},
    {QStringLiteral("artist"), &TSimpleTag::setArtist},   {QStringLiteral("album"), &TSimpleTag::setAlbum},
    {QStringLiteral("year"), &TSimpleTag::setYear},       {QStringLiteral("genre"), &TSimpleTag::setgenre},
    {QStringLiteral("comment"), &TSimpleTag::setcomment},
};
// Shown in the refusal message and the help text; it must list the same names as the keys of
// fieldSetters.
const QString fieldNames = QStringLiteral("track, title, artist, album, year, genre, comment");

struct Id3v1Options {
    QString file;
    // Applied in the order given, so when a field is set twice the later value wins.
    QList<std::pair<Setter, QString>> changes;
    bool kill = false;
    QStringList preview;  // the changes as --dry-run shows them
};

Id3v1Options read(const CliArguments& args)
{
    args.requireOneOf({QStringLiteral("set"), QStringLiteral("kill")});
    args.refuseTogether(QStringLiteral("kill"), {QStringLiteral("set")});
    Id3v1Options options{args.positionals().first(), {}, args.isSet(QStringLiteral("kill"))};
    for (const QString& assignment : args.values(QStringLiteral("set"))) {
        // With no '=' the index is -1 and left(-1) yields the whole string, so "title" alone can
        // still find a setter; the equals < 0 test refuses it anyway. "comment=a=b" splits at the
        // first '=' into field "comment" and value "a=b".
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const Setter setter = fieldSetters.value(assignment.left(equals).toLower());
        if (equals < 0 || setter == nullptr)
            CliArguments::refuseValue(QStringLiteral("set"), assignment,
                                      QStringLiteral("FELD=WERT, FELD: ") + fieldNames);
        options.changes.append({setter, assignment.mid(equals + 1)});
        // The preview shows the lowercased field name, so "Artist=ABBA" is listed as
        // "artist=ABBA".
        options.preview << assignment.left(equals).toLower() + QLatin1Char('=') + assignment.mid(equals + 1);
    }
    if (options.kill)
        options.preview << QStringLiteral("Tag leeren");
    return options;
}

int run(const CliArguments& args)
{
    const Id3v1Options options = read(args);
    TSimpleTag tag;
    bool readable = false, writable = false;
    // Fills the two flags from the file; only the writable flag decides whether the command goes
    // on.
    tag.tagsupport(options.file, readable, writable);
    if (!writable) {
        printError(QStringLiteral("Diese Datei kann kein ID3v1-Tag tragen: %1\n").arg(options.file));
        return 1;
    }
    // Tested after the writability check, so a dry run on a file that can't carry a tag still ends
    // with 1.
    if (args.isSet(dryRunOption().name)) {
        printOut(options.file + QStringLiteral(": ") + options.preview.join(QStringLiteral(", ")) + QLatin1Char('\n'));
        return 0;
    }
    bool ok = false;
    if (options.kill) {
        ok = tag.kill(options.file);
    } else if (tag.loadfromfile(options.file)) {
        for (const auto& [setter, value] : options.changes)
            (tag.*setter)(value);
        ok = tag.savetofile(options.file);
    }
    if (!ok)
        printError(tag.error() + QLatin1Char('\n'));
    return ok ? 0 : 1;
}
}  // namespace

const CliCommand id3v1Command = {
    "id3v1",
    "DATEI (--set FELD=WERT... | --kill) [--dry-run]",
    QStringLiteral("Schreibt das ID3v1-Tag (Felder %1; die übrigen bleiben) oder ersetzt es durch ein leeres.")
        .arg(fieldNames),
    {{"set", "FELD=WERT", QStringLiteral("setzt ein Feld; FELD: %1").arg(fieldNames), true},
     {"kill", {}, "ersetzt das Tag durch ein leeres"},
     dryRunOption()},
    {{"DATEI", "die Datei, deren ID3v1-Tag geschrieben wird"}},
    run};
