#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "collection/add_directory.h"
#include "functions/duplicates/selection_list_run.h"

#include <QFileInfo>

#include <optional>

namespace {
const QString usage = QStringLiteral("Aufruf: veltrasond-cli [--yes] apply (--delete | --move ZIEL [--keep-structure])\n");

struct ApplyOptions {
    bool remove = false;
    QString target;
    bool keepStructure = false;
};

std::optional<ApplyOptions> parse(const QStringList& args)
{
    ApplyOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--delete"))
            options.remove = true;
        else if (arg == QLatin1String("--move") && i + 1 < args.size() && options.target.isEmpty())
            options.target = args.at(++i);
        else if (arg == QLatin1String("--keep-structure"))
            options.keepStructure = true;
        else
            return std::nullopt;
    }
    if (options.remove == !options.target.isEmpty() || (options.remove && options.keepStructure))
        return std::nullopt;
    return options;
}

// The status log of the run, line by line on the standard output.
class PrintedRunLog : public iListRunLog {
public:
    void begin(int) override {}
    void AddLog(const QString& line) override { printOut(line + QLatin1Char('\n')); }
    bool advance() override { return true; }
};

int run(const QStringList& args)
{
    const std::optional<ApplyOptions> options = parse(args);
    if (!options) {
        printError(usage);
        return 2;
    }
    if (!options->remove && !QFileInfo(options->target).isDir()) {
        printError(QStringLiteral("Verzeichnis nicht gefunden: %1\n").arg(options->target));
        return 2;
    }
    if (!prepareCliShell())
        return 1;
    PrintedRunLog log;
    const ListRunTally tally =
        options->remove ? deleteListedDuplicates(log)
                        : moveListedDuplicates(log, [&] { return canonicalFolder(options->target); }, options->keepStructure);
    return tally.completed && tally.failed == 0 && tally.skipped == 0 ? 0 : 1;
}
}  // namespace

const CliCommand applyCommand = {
    "apply",
    "(--delete | --move ZIEL [--keep-structure])",
    "Löscht oder verschiebt jede Datei der Liste dp_autowahl_log.txt (Rückfrage: --yes); eine Datei, die ihre Gruppe "
    "behalten soll, bleibt immer. Ende 0 nur, wenn jede Datei der Liste gelöscht oder verschoben wurde.",
    run};
