/*
 * Copies the files of a saved missing list, or only those under the chosen folders, into a target
 * folder. read() makes the target absolute, strips trailing slashes from --select folders and
 * splits --reroot at its first '='. run() loads the list, applies the new root and asks for
 * confirmation. It then groups the chosen folders by the level they sit on and calls
 * copyMissingFiles() once per level, with one shared log. The exit code is 0 only if every call
 * completed without problems.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_printed_run_log.h"
#include "app/cli/cli_shell.h"
#include "app/cli/cli_sync_lists.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/missing_copy.h"
#include "platform/notifier.h"
#include "session/run_journal.h"

#include <QFileInfo>
#include <QMap>

namespace {
struct CopyOptions {
    QString list;
    QString target;
    QStringList selected;
    bool keepStructure = false;
    QString oldRoot, newRoot;
};

QString withoutTrailingDelimiter(QString path)
{
    // Keeps a lone "/": "/music//" becomes "/music", while "/" stays "/".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

CopyOptions read(const CliArguments& args)
{
    args.requireOneOf({QStringLiteral("target")});
    CopyOptions options;
    options.list = args.positionals().first();
    options.target = QFileInfo(args.value(QStringLiteral("target"))).absoluteFilePath();
    for (const QString& folder : args.values(QStringLiteral("select")))
        options.selected << withoutTrailingDelimiter(folder);
    options.keepStructure = args.isSet(QStringLiteral("keep-structure"));
    if (args.isSet(QStringLiteral("reroot"))) {
        const QString value = args.value(QStringLiteral("reroot"));
        // "/mnt/a=/media/b/" gives old root "/mnt/a" and new root "/media/b/". Without '=' the new
        // root stays empty and the value is refused.
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        options.oldRoot = value.left(equals);
        options.newRoot = equals < 0 ? QString() : value.mid(equals + 1);
        if (const QString error = rerootInputError(options.newRoot); equals < 0 || !error.isEmpty())
            CliArguments::refuseValue(QStringLiteral("reroot"), value,
                                      QStringLiteral("ALT=NEU, NEU ein Pfad mit \"/\" am Ende"));
    }
    return options;
}

int run(const CliArguments& args)
{
    const CopyOptions options = read(args);
    takeDryRun(args);
    if (!prepareCliShell())
        return 1;
    std::optional<std::vector<MissingEntry>> entries =
        loadMissingList(resolveListArgument(options.list, missingListSuffix));
    if (!entries)
        return 1;
    // An empty list only shows a warning and counts as success.
    if (warnIfEmptyMissingList(*entries))
        return 0;
    // Paths are changed only when a new root was given.
    if (!options.newRoot.isEmpty())
        rerootEntries(*entries, options.newRoot, options.oldRoot);
    // The help text says questions are answered No unless --yes is given; without it the command
    // stops here with 1.
    if (!askYesNo(QStringLiteral("Wollen Sie die gewählten Fehlbestände jetzt kopieren?")))
        return 1;
    // The chosen folders by the level they are shown on; without a choice every folder of the top.
    QMap<QString, QStringList> foldersByLevel;
    // Without --select, every row of the top level is copied.
    if (options.selected.isEmpty())
        for (const LevelRow& row : levelRows(*entries, QString()))
            foldersByLevel[QString()] << row.path;
    for (const QString& folder : options.selected)
        foldersByLevel[levelAbove(folder)] << folder;
    PrintedRunLog log;
    bool clean = true;
    for (auto level = foldersByLevel.cbegin(); level != foldersByLevel.cend(); ++level) {
        const MissingCopyTally tally =
            copyMissingFiles(*entries, {options.target, level.value(), level.key(), options.keepStructure}, log,
                             *runJournal(QStringLiteral("Fehlbestand kopieren")));
        // Later levels are still copied after one fails; the failure only sets the exit code to 1.
        clean = clean && tally.completed && tally.problems == 0;
    }
    return clean ? 0 : 1;
}
}  // namespace

const CliCommand missingCopyCommand = {
    "missing copy",
    "LISTE --target ZIEL [--select PFAD]... [--keep-structure] [--reroot ALT=NEU] [--dry-run]",
    "Kopiert die Dateien des Fehlbestands (oder die unter den gewählten Ordnern) nach ZIEL, ohne je eine Datei zu "
    "ersetzen (Rückfrage: --yes). Ende 0 nur, wenn jede gewählte Datei kopiert wurde.",
    {{"target", "ZIEL", "das Zielverzeichnis"},
     {"select", "PFAD", "ein Ordner, dessen Dateien kopiert werden (Vorgabe: alle)", true},
     {"keep-structure", {}, "legt unter ZIEL die Ordner unterhalb der Ebene des gewählten Ordners an"},
     {"reroot", "ALT=NEU",
      "ändert das Quelllaufwerk: Pfade, die mit ALT beginnen, beginnen nun mit NEU (ALT leer: der erste Ordner jedes "
      "Pfades wird ersetzt)"},
     dryRunOption()},
    {{"LISTE", "Name im Datenordner oder Pfad einer Fehlbestandsdatei"}},
    run};
