#pragma once

#include "collection/similar_search_options.h"

#include <QString>

#include <memory>
#include <optional>

class FunctionRun;

// Comparing two inventories: the files of one collection that the other lacks, saved as
// "NAME.Fehlbestand" in the data folder. Direction 1 checks the rows of inventory 2 against
// inventory 1 (what collection 1 lacks), direction 2 the reverse.

// The name a missing list is offered under.
QString defaultMissingListName(const QString& bestand1, const QString& bestand2, int fnr);

// Asks for the name (unless one is given), checks the inventories, loads them and runs the
// comparison in the function's run on the executor; the end (saving, the message) comes through the
// executor's final status call. False, after a message, when nothing started.
bool fehlbestand_erstellen(const std::shared_ptr<FunctionRun>& run, const QString& bestand1, const QString& bestand2,
                           int fnr, bool komplex, const SimilarSearchOptions& options,
                           const std::optional<QString>& givenName = std::nullopt);

// The start button of a missing list: both inventories chosen and different, then the function
// begun and the comparison started; what fails is reported and leaves nothing active.
bool startMissingList(const QString& bestand1, const QString& bestand2, int fnr, bool komplex,
                      const SimilarSearchOptions& options, const std::optional<QString>& givenName = std::nullopt);
