/*
 * Edits the tags of every file in the file list, as the copy-tags form does. read maps the
 * switches onto CopyTagsOptions, enforces the --field rules and refuses the combinations the form
 * would refuse. run then installs the dry-run preview when asked and hands the start of the
 * copy-tags function to runOnFileList, which builds the list and runs it.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_tag_function.h"
#include "functions/tags/copy_tags.h"

namespace {
// One single-field operation and its option name; the table order fixes the order of the pairwise
// exclusion checks.
struct OperationOption {
    const char* name;
    SingleFieldOperation operation;
};
constexpr OperationOption operationOptions[] = {{"delete", SingleFieldOperation::Delete},
                                                {"copy-to", SingleFieldOperation::CopyTo},
                                                {"move-to", SingleFieldOperation::MoveTo},
                                                {"swap-with", SingleFieldOperation::SwapWith}};

CopyTagsOptions read(const CliArguments& args)
{
    CopyTagsOptions options;
    options.tk_1to2 = args.isSet(QStringLiteral("v1-to-v2"));
    options.tk_2to1 = args.isSet(QStringLiteral("v2-to-v1"));
    options.tk_1kill = args.isSet(QStringLiteral("kill-v1"));
    options.tk_2kill = args.isSet(QStringLiteral("kill-v2"));
    options.tk_coverexport = args.isSet(QStringLiteral("covers-export"));
    options.tk_Coverkill = args.isSet(QStringLiteral("covers-clear"));
    QStringList operations;
    for (const OperationOption& option : operationOptions)
        operations << QString::fromLatin1(option.name);
    // Each operation is refused together with every operation after it, so each pair is checked
    // once: delete against the other three, copy-to against move-to and swap-with, move-to against
    // swap-with, and swap-with against an empty list.
    for (qsizetype k = 0; k < operations.size(); ++k)
        args.refuseTogether(operations[k], operations.mid(k + 1));
    // Without --field, any of the four operations is refused with a message naming it.
    if (!args.isSet(QStringLiteral("field"))) {
        for (const QString& operation : operations)
            if (args.isSet(operation))
                CliArguments::refuse(QStringLiteral("--%1 braucht --field").arg(operation));
    } else {
        options.tk_einzeltag = true;
        // With --field, one of the four operations must be given as well.
        args.requireOneOf(operations);
        options.einzeltag.source = readTagField(QStringLiteral("field"), args.value(QStringLiteral("field")));
        // The exclusion above leaves at most one operation set. Only that one is recorded, and a
        // target field is read for every operation except Delete.
        for (const OperationOption& option : operationOptions) {
            const QString name = QString::fromLatin1(option.name);
            if (!args.isSet(name))
                continue;
            options.einzeltag.operation = option.operation;
            if (option.operation != SingleFieldOperation::Delete)
                options.einzeltag.target = readTagField(name, args.value(name));
        }
    }
    // Refuses the combination of switches the form itself would refuse, so the command line cannot
    // start what the form cannot.
    refuseLikeTheForm(copyTagsRefusal(options));
    return options;
}

int run(const CliArguments& args)
{
    const CopyTagsOptions options = read(args);
    // The result is not needed here; the call only routes the session's preview lines to stdout
    // when --dry-run is given.
    takeDryRun(args);
    // The lambda starts the copy-tags function with an empty second argument once the file list is
    // built.
    return runOnFileList(readFileListOptions(args), [&] { return startCopyTags(options, {}); });
}
}  // namespace

const CliCommand copyTagsCommand = {
    "copy-tags",
    "[--v1-to-v2] [--v2-to-v1] [--kill-v1] [--kill-v2] [--covers-export] [--covers-clear] "
    "[--field F (--delete|--copy-to G|--move-to G|--swap-with G)] [--kinds ...|--all] [--no-recursive] "
    "[--dry-run] VERZEICHNIS...",
    "Kopiert oder entfernt Tags, exportiert oder löscht Cover und bearbeitet ein einzelnes Feld in beiden Tags jeder "
    "Datei der Dateiliste (Rückfrage: --yes). Ende 0 nur, wenn kein Fehler protokolliert wurde.",
    QList<CliOption>{{"v1-to-v2", {}, "das ID3v1-Tag vollständig in das ID3v2-Tag kopieren"},
                     {"v2-to-v1", {}, "das ID3v2-Tag vollständig in das ID3v1-Tag kopieren"},
                     {"kill-v1", {}, "das ID3v1-Tag löschen"},
                     {"kill-v2", {}, "das ID3v2-Tag löschen"},
                     {"covers-export", {}, "die Cover als Bilddateien neben der Datei speichern"},
                     {"covers-clear", {}, "die Cover löschen"},
                     {"field", "F", "das Feld für --delete, --copy-to, --move-to oder --swap-with"},
                     {"delete", {}, "das Feld leeren"},
                     {"copy-to", "G", "das Feld in Feld G kopieren"},
                     {"move-to", "G", "das Feld in Feld G verschieben"},
                     {"swap-with", "G", "das Feld mit Feld G tauschen"}}
        + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};
