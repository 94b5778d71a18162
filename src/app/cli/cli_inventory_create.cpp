/*
 * Builds an inventory file from the file list of the given folders and prints the saved file's
 * path. The first positional is taken as the inventory name and the rest as folders. The shell is
 * prepared before the name is checked and the list is built. The inventory run starts only when
 * the list has at least one entry, and run() then waits for its saved path.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_file_list.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "app/cli/cli_sync_lists.h"
#include "collection/similar_search_options.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/inventory_run.h"
#include "platform/cli_notifier.h"
#include "platform/notifier.h"
#include "session/session.h"

namespace {
int run(const CliArguments& args)
{
    CliFileListOptions list = readFileListOptions(args);
    // takeFirst() removes NAME, so only the folders remain in the list that is built below.
    const QString name = cleanListName(list.folders.takeFirst());
    SimilarSearchOptions options;
    options.useTags = !args.isSet(QStringLiteral("no-tags"));
    // Limited to 0..128; 0 is the default, which the help text describes as one thread per
    // processor.
    options.threads = args.number(QStringLiteral("threads"), 0, 128, 0);
    if (!prepareCliShell())
        return 1;
    // Checked after prepareCliShell(), so the warning goes through the shell's notifications.
    if (name.isEmpty()) {
        showWarning(QStringLiteral("Es muss ein Name angegeben werden"));
        return 1;
    }
    // Messages from building the list go to the error output in display form.
    if (!buildFileList(list, [](const QString& line) { printError(messageForDisplay(line) + QLatin1Char('\n')); }))
        return 1;
    // An empty first cell of the file table means the folders produced no files.
    if (tables().ar_Dateien.getcell(0, 0).isEmpty()) {
        showInformation(QStringLiteral(
            "Bitte wählen Sie mindestens ein Verzeichnis aus für das eine Bestandsdatei erstellt werden soll!"));
        return 1;
    }
    if (!startInventoryCreation(name, options))
        return 1;
    const QString saved = waitForSavedList();
    if (saved.isEmpty())
        return 1;
    printOut(saved + QLatin1Char('\n'));
    return 0;
}
}  // namespace

const CliCommand inventoryCreateCommand = {
    "inventory create",
    "NAME [--no-tags] [--threads N] [--kinds ...|--all] [--no-recursive] VERZEICHNIS...",
    "Erstellt die Bestandsdatei NAME.Bestand im Datenordner aus der Dateiliste der Verzeichnisse (Vergleichstext aus "
    "Interpret und Titel oder dem Dateinamen, Größe) und gibt ihren Pfad aus.",
    QList<CliOption>{{"no-tags", {}, "nimmt den Dateinamen statt der Tags als Vergleichstext"},
                     {"threads", "N", "Anzahl der Threads, 0..128 (Vorgabe 0: einer je Prozessor)"}}
        + cliFileListOptions(),
    {{"NAME", "der Name der Bestandsdatei"}, {"VERZEICHNIS", "die Verzeichnisse des Bestands", true}},
    run};
