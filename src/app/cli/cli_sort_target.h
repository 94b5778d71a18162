#pragma once

#include "app/cli/cli_command.h"
#include "functions/tags/sort_placement.h"

class CliArguments;

// The options of both sorting commands for where the group folders go: --target DIR, --single.
QList<CliOption> cliSortTargetOptions();
SortTarget readSortTarget(const CliArguments& args);
