#pragma once

#include "app/cli/cli_command.h"
#include "collection/similar_search_options.h"

#include <QString>

class CliArguments;

// What the synchronisation commands share: lists named by a name in the data folder or by a path,
// and the comparison options.

// The file a list argument names: an existing path, else the name in the data folder (with the
// suffix added when it lacks it).
QString resolveListArgument(const QString& argument, const QString& suffix);

// --percent, --min-kb, --no-tags, --threads, read into the options of the dialog.
QList<CliOption> cliComparisonOptions();
SimilarSearchOptions readComparisonOptions(const CliArguments& args);

// Waits for the started run's end; the saved list's path, empty when nothing was saved.
QString waitForSavedList();
