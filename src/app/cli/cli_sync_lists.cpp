/*
 * Helpers for the synchronisation commands: resolving list arguments to files, declaring and
 * reading the comparison options, and waiting for a started run's saved list.
 */
#include "app/cli/cli_sync_lists.h"

#include "app/cli/cli_arguments.h"
#include "functions/sync/inventory_files.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QFileInfo>

QString resolveListArgument(const QString& argument, const QString& suffix)
{
    // Order matters. An existing file wins. Next comes the name as given inside the data folder,
    // when it already ends with the suffix (any case) or exists there. Otherwise dataListPath
    // receives the suffix.
    if (QFileInfo(argument).isFile())
        return QFileInfo(argument).absoluteFilePath();
    if (argument.endsWith(suffix, Qt::CaseInsensitive) || QFileInfo(dataListPath(argument, {})).isFile())
        return dataListPath(argument, {});
    return dataListPath(argument, suffix);
}

QList<CliOption> cliComparisonOptions()
{
    return {{QStringLiteral("percent"), QStringLiteral("N"),
             QStringLiteral("die nötige Ähnlichkeit in Prozent, 75..100 (Vorgabe 90)")},
            {QStringLiteral("min-kb"), QStringLiteral("N"),
             QStringLiteral("Dateien bis zu dieser Größe in KB zählen nicht, 1..2048 (Vorgabe 3)")},
            {QStringLiteral("no-tags"), {}, QStringLiteral("vergleicht die Dateinamen statt der Tags")},
            {QStringLiteral("threads"), QStringLiteral("N"),
             QStringLiteral("Anzahl der Threads, 0..128 (Vorgabe 0: einer je Prozessor)")}};
}

SimilarSearchOptions readComparisonOptions(const CliArguments& args)
{
    SimilarSearchOptions options;
    options.percent = args.number(QStringLiteral("percent"), 75, 100, options.percent);
    options.minKiB = args.number(QStringLiteral("min-kb"), 1, 2048, options.minKiB);
    options.useTags = !args.isSet(QStringLiteral("no-tags"));
    // Threads default to 0 here, not to the options' own value.
    options.threads = args.number(QStringLiteral("threads"), 0, 128, 0);
    return options;
}

QString waitForSavedList()
{
    // Blocks until the run ends before reading SyncRunOutcome from the session, so the outcome
    // read is that run's.
    waitForFunctionEnd();
    const SyncRunOutcome& outcome = session().state<SyncRunOutcome>();
    return outcome.saved ? outcome.path : QString();
}
