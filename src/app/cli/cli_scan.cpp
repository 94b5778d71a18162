#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_file_list.h"
#include "platform/cli_notifier.h"
#include "session/session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {
const QString usage = QStringLiteral(
    "Aufruf: veltrasond-cli scan [--kinds audio,video,image|--all] [--no-recursive] [--json] VERZEICHNIS...\n");

struct ScanOptions {
    CliFileListOptions list;
    bool json = false;
};

std::optional<ScanOptions> parse(const QStringList& args)
{
    ScanOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--json"))
            options.json = true;
        else if (!takeFileListArgument(args, i, options.list))
            return std::nullopt;
    }
    if (options.list.folders.isEmpty())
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
    QJsonArray log;
    const auto logSink = [&](const QString& line) {
        if (options->json)
            log.append(line);
        else
            printError(messageForDisplay(line) + QLatin1Char('\n'));
    };
    if (!buildFileList(options->list, logSink))
        return 1;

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
