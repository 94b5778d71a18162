#pragma once

#include <memory>

class FunctionRun;

// The search for duplicates by content: every file of the file list is fingerprinted (or its stored
// fingerprint taken from the fingerprint memory), then every pair of fingerprints is compared; files
// holding the same recording or picture form a group whatever their format, tags or names.

// The options of the dialog, kept for the session (session().state<ContentSearchOptions>()).
struct ContentSearchOptions {
    bool useStored = true;  // read and fill the fingerprint memory
    int percentAudio = 85;  // 75..100
    int percentImage = 95;  // 75..100
    int threads = 0;        // 0: one per processor
};

// Runs the decode and the compare stage in the function's run on the executor and ends like every
// duplicate search. In the GUI thread; returns at once, the end comes through the executor's final
// status call. False when nothing was started.
bool startContentSearch(const std::shared_ptr<FunctionRun>& run, const ContentSearchOptions& options);
