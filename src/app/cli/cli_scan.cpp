#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "collection/directory_selection.h"
#include "collection/scan_runner.h"
#include "platform/cli_notifier.h"
#include "shell/global_tables.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {
const QString usage = QStringLiteral(
    "Aufruf: veltrasond-cli scan [--kinds audio,video,image|--all] [--no-recursive] [--json] VERZEICHNIS...\n");

struct ScanOptions {
    DirectorySelectionOptions selection;
    QStringList folders;
    bool json = false;
};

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

std::optional<ScanOptions> parse(const QStringList& args)
{
    ScanOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--json"))
            options.json = true;
        else if (arg == QLatin1String("--all"))
            options.selection.allFiles = true;
        else if (arg == QLatin1String("--no-recursive"))
            options.selection.mitUnterverz = false;
        else if (arg == QLatin1String("--kinds") && i + 1 < args.size()) {
            if (!parseKinds(args.at(++i), options.selection))
                return std::nullopt;
        } else if (!arg.startsWith(QLatin1String("--")))
            options.folders << arg;
        else
            return std::nullopt;
    }
    if (options.folders.isEmpty())
        return std::nullopt;
    return options;
}

int run(const QStringList& args)
{
    const std::optional<ScanOptions> options = parse(args);
    if (!options) {
        printError(usage);
        return 2;
    }
    for (const QString& folder : options->folders)
        if (!QFileInfo(folder).isDir()) {
            printError(QStringLiteral("Kein Verzeichnis: %1\n").arg(folder));
            return 1;
        }

    QJsonArray log;
    TDirectScanRunner scanner([&](const QString& line) {
        if (options->json)
            log.append(line);
        else
            printError(messageForDisplay(line) + QLatin1Char('\n'));
    });
    TDirectorySelection selection(scanner);
    selection.options = options->selection;
    for (const QString& folder : options->folders)
        selection.addChosenDirectory(QFileInfo(folder).absoluteFilePath());

    const TdynGrid& list = tables().ar_Dateien;
    if (options->json) {
        QJsonArray files;
        for (int r = 0; r < list.rowcount(); ++r)
            if (const QString path = list.getcell(0, r); !path.isEmpty())
                files.append(path);
        printOut(QString::fromUtf8(QJsonDocument(QJsonObject{{"files", files}, {"log", log}}).toJson(QJsonDocument::Compact))
                 + QLatin1Char('\n'));
        return 0;
    }
    QByteArray text;
    for (int r = 0; r < list.rowcount(); ++r)
        if (const QByteArray path = list.getcellRaw(0, r); !path.isEmpty())
            text += path + '\n';
    printOutUtf8(text);
    return 0;
}
}  // namespace

const CliCommand scanCommand = {"scan", "[--kinds audio,video,image|--all] [--no-recursive] [--json] VERZEICHNIS...",
                                "Stellt die Dateiliste wie Schritt 2 des Assistenten zusammen (ohne --kinds: Audio und "
                                "Video) und gibt je Zeile einen Pfad aus.",
                                run};
