#pragma once

// The search for duplicates by similar file information: a comparison text per file from its tags
// (artist and title) or its name, a group of its own for every file that is too small, and a group
// for every set of files of one kind whose texts are similar enough.

struct SimilarSearchOptions {
    int percent = 90;   // minimum similarity, 75..100
    int minKiB = 3;     // files of at most this many KiB are reported as invalid or too small
    bool useTags = true;
    int threads = 0;    // 0: one per processor
};

// The options of the dialog, kept until the program ends.
SimilarSearchOptions& similarSearchOptions();
bool similarSearchOptionsComplete(const SimilarSearchOptions& options);

// Runs the three phases (the function is already marked active) on the executor; the end comes
// through the executor's final status call. In the GUI thread. False when nothing was started (the
// function is then marked inactive again).
bool startSimilarSearch(const SimilarSearchOptions& options);
