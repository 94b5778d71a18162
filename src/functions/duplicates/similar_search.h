#pragma once

// The search for duplicates by similar file information: a comparison text per file from its tags
// (artist and title) or its name, a group of its own for every file that is too small, and a group
// for every set of files of one kind whose texts are similar enough.

#include <memory>

class FunctionRun;

// The options of the dialog, kept for the session (session().state<SimilarSearchOptions>()).
struct SimilarSearchOptions {
    int percent = 90;  // minimum similarity, 75..100
    int minKiB = 3;    // files of at most this many KiB are reported as invalid or too small
    bool useTags = true;
    int threads = 0;  // 0: one per processor
};

bool similarSearchOptionsComplete(const SimilarSearchOptions& options);

// Runs the three phases in the function's run on the executor; the end comes through the executor's
// final status call. In the GUI thread. False when nothing was started.
bool startSimilarSearch(const std::shared_ptr<FunctionRun>& run, const SimilarSearchOptions& options);
