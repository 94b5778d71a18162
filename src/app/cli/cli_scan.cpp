/*
 * Implements the scan command. It builds the file list from the given folders, then prints every
 * non-empty path in column 0 of the file table, either one per line or as a single compact JSON
 * object. While the list is built, log lines go to standard error as display messages. With --json
 * they are gathered into the object's log array instead, so standard output holds only the JSON. A
 * failed build returns 1 before any path is printed.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_file_list.h"
#include "app/cli/cli_output.h"
#include "platform/cli_notifier.h"
#include "session/session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
int run(const CliArguments& args)
{
    const CliFileListOptions fileList = readFileListOptions(args);
    const bool json = args.isSet(QStringLiteral("json"));
    QJsonArray log;
    const auto logSink = [&](const QString& line) {
        if (json)
            log.append(line);
        else
            printError(messageForDisplay(line) + QLatin1Char('\n'));
    };
    if (!buildFileList(fileList, logSink))
        return 1;

    const TdynGrid& list = tables().ar_Dateien;
    if (json) {
        QJsonArray files;
        for (int r = 0; r < list.rowcount(); ++r)
            if (const QString path = list.getcell(0, r); !path.isEmpty())
                files.append(path);
        printOut(
            QString::fromUtf8(QJsonDocument(QJsonObject{{"files", files}, {"log", log}}).toJson(QJsonDocument::Compact))
            + QLatin1Char('\n'));
        return 0;
    }
    // Reads the raw UTF-8 cells, so each path is printed without first building a QString.
    list.forEachCellRaw(0, [](int, std::string_view path) {
        if (!path.empty())
            printOutLineUtf8(path);
    });
    return 0;
}
}  // namespace

const CliCommand scanCommand = {
    "scan",
    "[--kinds audio,video,image|--all] [--no-recursive] [--json] VERZEICHNIS...",
    "Stellt die Dateiliste wie Schritt 2 des Assistenten zusammen (ohne --kinds: Audio und Video) und gibt je Zeile "
    "einen Pfad aus.",
    cliFileListOptions()
        + QList<CliOption>{{"json", {}, "gibt JSON aus: {\"files\": [Pfad, ...], \"log\": [Hinweis, ...]}"}},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};
