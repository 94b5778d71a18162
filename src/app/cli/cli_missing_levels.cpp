/*
 * Prints one level of a missing list: for each folder its name, path, size in megabytes and file
 * count. The list is loaded and the empty case is handled before levelRows() builds the rows for
 * the chosen level. The rows are printed as tab-separated lines, or as one compact JSON object.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "app/cli/cli_sync_lists.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/missing_levels.h"
#include "platform/notifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString withoutTrailingDelimiter(QString level)
{
    // Strips every trailing '/', so "--level /" becomes the empty string, the same level as having
    // no --level at all.
    while (level.endsWith(QLatin1Char('/')))
        level.chop(1);
    return level;
}

int run(const CliArguments& args)
{
    const QString level = withoutTrailingDelimiter(args.value(QStringLiteral("level")));
    const bool json = args.isSet(QStringLiteral("json"));
    if (!prepareCliShell())
        return 1;
    const auto entries = loadMissingList(resolveListArgument(args.positionals().first(), missingListSuffix));
    if (!entries)
        return 1;
    if (warnIfEmptyMissingList(*entries))
        return 0;
    const std::vector<LevelRow> rows = levelRows(*entries, level);
    // Warns when the rows contain no subfolders.
    warnWithoutSubfolders(rows);
    if (!json) {
        for (const LevelRow& row : rows)
            printOut(QStringLiteral("%1\t%2\t%3\t%4\n")
                         .arg(row.name, row.path, formatLevelMegabytes(row.megabytes))
                         .arg(row.files));
        return 0;
    }
    QJsonArray shown;
    for (const LevelRow& row : rows)
        shown.append(QJsonObject{{"name", row.name},
                                 {"path", row.path},
                                 {"megabytes", formatLevelMegabytes(row.megabytes)},
                                 {"files", row.files}});
    printOut(
        QString::fromUtf8(QJsonDocument(QJsonObject{{"level", level}, {"rows", shown}}).toJson(QJsonDocument::Compact))
        + QLatin1Char('\n'));
    return 0;
}
}  // namespace

const CliCommand missingLevelsCommand = {
    "missing levels",
    "LISTE [--level PFAD] [--json]",
    "Zeigt eine Ebene des Fehlbestands wie die Liste \"Fehlbestand kopieren\": je Ordner Anzeigename, Pfad, Megabyte "
    "und Anzahl der Dateien darunter; unterhalb der obersten Ebene zuerst die Zeile zurück (<--, ..).",
    {{"level", "PFAD", "der Ordner, dessen Unterordner gezeigt werden (Vorgabe: die oberste Ebene unter /)"},
     {"json", {}, "gibt JSON aus: {\"level\", \"rows\": [{\"name\", \"path\", \"megabytes\", \"files\"}, ...]}"}},
    {{"LISTE", "Name im Datenordner oder Pfad einer Fehlbestandsdatei"}},
    run};
