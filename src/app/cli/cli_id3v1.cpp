#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "media/simple_tag.h"

#include <QMap>

#include <optional>

namespace {
using Setter = void (TSimpleTag::*)(const QString&);
const QMap<QString, Setter> fieldSetters = {
    {QStringLiteral("track"), &TSimpleTag::setTrack},     {QStringLiteral("title"), &TSimpleTag::setTitle},
    {QStringLiteral("artist"), &TSimpleTag::setArtist},   {QStringLiteral("album"), &TSimpleTag::setAlbum},
    {QStringLiteral("year"), &TSimpleTag::setYear},       {QStringLiteral("genre"), &TSimpleTag::setgenre},
    {QStringLiteral("comment"), &TSimpleTag::setcomment},
};

struct Id3v1Options {
    QString file;
    QList<std::pair<Setter, QString>> changes;
    bool kill = false;
};

std::optional<Id3v1Options> parse(const QStringList& args)
{
    Id3v1Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--kill")) {
            options.kill = true;
        } else if (arg == QLatin1String("--set") && i + 1 < args.size()) {
            const QString assignment = args.at(++i);
            const qsizetype equals = assignment.indexOf(QLatin1Char('='));
            const Setter setter = fieldSetters.value(assignment.left(equals).toLower());
            if (equals < 0 || setter == nullptr)
                return std::nullopt;
            options.changes.append({setter, assignment.mid(equals + 1)});
        } else if (options.file.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            options.file = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.file.isEmpty() || options.kill == !options.changes.isEmpty())
        return std::nullopt;
    return options;
}

int run(const QStringList& args)
{
    const std::optional<Id3v1Options> options = parse(args);
    if (!options) {
        printError(QStringLiteral("Aufruf: veltrasond-cli id3v1 DATEI --set FELD=WERT... | --kill\n"
                                  "Felder: track, title, artist, album, year, genre, comment\n"));
        return 2;
    }
    TSimpleTag tag;
    bool readable = false, writable = false;
    tag.tagsupport(options->file, readable, writable);
    if (!writable) {
        printError(QStringLiteral("Diese Datei kann kein ID3v1-Tag tragen: %1\n").arg(options->file));
        return 1;
    }
    bool ok = false;
    if (options->kill) {
        ok = tag.kill(options->file);
    } else if (tag.loadfromfile(options->file)) {
        for (const auto& [setter, value] : options->changes)
            (tag.*setter)(value);
        ok = tag.savetofile(options->file);
    }
    if (!ok)
        printError(tag.error() + QLatin1Char('\n'));
    return ok ? 0 : 1;
}
}  // namespace

const CliCommand id3v1Command = {"id3v1", "DATEI --set FELD=WERT... | --kill",
                                 "Schreibt das ID3v1-Tag (Felder track, title, artist, album, year, genre, comment; "
                                 "die übrigen bleiben) oder ersetzt es durch ein leeres.",
                                 run};
