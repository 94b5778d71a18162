#pragma once

// The search for duplicates by similar file information: a comparison text per file from its tags
// (artist and title) or its name, a group of its own for every file that is too small, and a group
// for every set of files of one kind whose texts are similar enough.

#include "collection/similar_search_options.h"

#include <memory>

class FunctionRun;

bool similarSearchOptionsComplete(const SimilarSearchOptions& options);

// Runs the three phases in the function's run on the executor; the end comes through the executor's
// final status call. In the GUI thread. False when nothing was started.
bool startSimilarSearch(const std::shared_ptr<FunctionRun>& run, const SimilarSearchOptions& options);
