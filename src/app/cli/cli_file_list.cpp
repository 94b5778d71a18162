/*
 * Declares the file-list options, reads them from a call, and builds the session's file list by
 * running a directory selection over the given folders. Commands call readFileListOptions while
 * parsing and buildFileList after the shell is prepared.
 */
#include "app/cli/cli_file_list.h"

#include "app/cli/cli_arguments.h"
#include "app/cli/cli_output.h"
#include "collection/scan_runner.h"
#include "session/session.h"

#include <QFileInfo>

namespace {
// Plain characters: the commands declare their options while the program's statics are made.
constexpr char kindsOption[] = "kinds";

// All three kinds are cleared first and only the named ones are set again, so "audio,image" leaves
// video off. Empty items such as in "audio,,video" are skipped, and any other word refuses the
// whole list.
void readKinds(const QString& list, DirectorySelectionOptions& selection)
{
    selection.audio = selection.video = selection.image = false;
    for (const QString& kind : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (kind == QLatin1String("audio"))
            selection.audio = true;
        else if (kind == QLatin1String("video"))
            selection.video = true;
        else if (kind == QLatin1String("image"))
            selection.image = true;
        else
            CliArguments::refuseValue(kindsOption, list, QStringLiteral("audio, video, image, durch Kommas getrennt"));
    }
}
}  // namespace

QList<CliOption> cliFileListOptions()
{
    return {{kindsOption, QStringLiteral("LISTE"),
             QStringLiteral("die Dateiarten audio, video, image, durch Kommas getrennt (Vorgabe: audio,video)")},
            {QStringLiteral("all"), {}, QStringLiteral("alle Dateien, auch die keiner registrierten Art")},
            {QStringLiteral("no-recursive"),
             {},
             QStringLiteral("nur die Dateien der Verzeichnisse selbst, ohne Unterverzeichnisse")}};
}

CliFileListOptions readFileListOptions(const CliArguments& args)
{
    CliFileListOptions options;
    // Without --kinds, the selection keeps the kinds that DirectorySelectionOptions starts with.
    if (args.isSet(kindsOption))
        readKinds(args.value(kindsOption), options.selection);
    options.selection.allFiles = args.isSet(QStringLiteral("all"));
    options.selection.mitUnterverz = !args.isSet(QStringLiteral("no-recursive"));
    // Every positional argument of the call is taken as a folder.
    options.folders = args.positionals();
    return options;
}

bool buildFileList(const CliFileListOptions& options, const std::function<void(const QString&)>& logSink)
{
    // All folders are checked before any scan starts. The first one that is not a directory is
    // printed and stops the build.
    for (const QString& folder : options.folders)
        if (!QFileInfo(folder).isDir()) {
            printError(QStringLiteral("Kein Verzeichnis: %1\n").arg(folder));
            return false;
        }
    // The scanner works on the session's collection and sends its log lines to logSink; the
    // selection also takes the shell setting letztezusammenstellung.
    TDirectScanRunner scanner(session().collection, logSink);
    TDirectorySelection selection(scanner, shell().settings.letztezusammenstellung);
    selection.options = options.selection;
    // Each folder is added by its absolute path.
    for (const QString& folder : options.folders)
        selection.addChosenDirectory(QFileInfo(folder).absoluteFilePath());
    // Returns true once every folder is added; nothing the scan reports changes this result.
    return true;
}
