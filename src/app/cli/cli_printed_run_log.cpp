/*
 * Each log line goes to standard output with a newline added.
 */
#include "app/cli/cli_printed_run_log.h"

#include "app/cli/cli_output.h"

void PrintedRunLog::AddLog(const QString& line) { printOut(line + QLatin1Char('\n')); }
