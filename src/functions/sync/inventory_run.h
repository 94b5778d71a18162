#pragma once

#include "collection/similar_search_options.h"

#include <QString>

#include <memory>
#include <optional>

class FunctionRun;

// Creating an inventory: the comparison text and size of every file of the file list, saved as
// "NAME.Bestand" in the data folder.

// The naming step after the directory step: refuses an empty file list, asks for the name of
// inventory k (default "Bestand_k") and cleans it. Empty when the user cancelled or nothing usable
// was typed (after the message).
std::optional<QString> askInventoryName(int k);

// Runs the inventory in the function's run on the executor; the end (saving, the message) comes
// through the executor's final status call. False when it did not start.
bool bestand_erstellen(const std::shared_ptr<FunctionRun>& run, const QString& name,
                       const SimilarSearchOptions& options);

// Begins the function and creates the inventory; a start that fails is reported and leaves nothing
// active. In the GUI thread.
bool startInventoryCreation(const QString& name, const SimilarSearchOptions& options);
