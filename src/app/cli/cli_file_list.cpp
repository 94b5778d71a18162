#include "app/cli/cli_file_list.h"

#include "app/cli/cli_output.h"
#include "collection/scan_runner.h"
#include "session/session.h"

#include <QFileInfo>

namespace {
bool parseKinds(const QString& list, DirectorySelectionOptions& selection)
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
            return false;
    }
    return true;
}
}  // namespace

bool takeFileListArgument(const QStringList& args, qsizetype& i, CliFileListOptions& options)
{
    const QString& arg = args.at(i);
    if (arg == QLatin1String("--all"))
        options.selection.allFiles = true;
    else if (arg == QLatin1String("--no-recursive"))
        options.selection.mitUnterverz = false;
    else if (arg == QLatin1String("--kinds") && i + 1 < args.size())
        return parseKinds(args.at(++i), options.selection);
    else if (!arg.startsWith(QLatin1String("--")))
        options.folders << arg;
    else
        return false;
    return true;
}

bool buildFileList(const CliFileListOptions& options, const std::function<void(const QString&)>& logSink)
{
    for (const QString& folder : options.folders)
        if (!QFileInfo(folder).isDir()) {
            printError(QStringLiteral("Kein Verzeichnis: %1\n").arg(folder));
            return false;
        }
    TDirectScanRunner scanner(session().collection, logSink);
    TDirectorySelection selection(scanner, shell().settings.letztezusammenstellung);
    selection.options = options.selection;
    for (const QString& folder : options.folders)
        selection.addChosenDirectory(QFileInfo(folder).absoluteFilePath());
    return true;
}
