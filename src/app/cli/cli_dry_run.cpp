/*
 * Defines the --dry-run option and, when a call sets it, sends each line of the session's run
 * preview to stdout.
 */
#include "app/cli/cli_dry_run.h"

#include "app/cli/cli_arguments.h"
#include "app/cli/cli_output.h"
#include "session/run_journal.h"
#include "session/session.h"

CliOption dryRunOption() { return {"dry-run", {}, "zeigt nur, was geschähe (alt -> neu, Tag-Werte); ändert nichts"}; }

bool takeDryRun(const CliArguments& args)
{
    if (!args.isSet(dryRunOption().name))
        return false;
    // Setting this printer is what puts the session's runs into preview.
    session().state<RunPreview>().show = [](const QString& line) { printOut(line + QLatin1Char('\n')); };
    return true;
}
