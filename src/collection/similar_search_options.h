#pragma once

// The options of the dialog of the search for similar files, kept for the session
// (session().state<SimilarSearchOptions>()); the inventory comparison uses them too.
struct SimilarSearchOptions {
    int percent = 90;  // minimum similarity, 75..100
    int minKiB = 3;    // files of at most this many KiB are reported as invalid or too small
    bool useTags = true;
    int threads = 0;  // 0: one per processor
};
