// Phase 3 of the search for similar files: which pairs of 100,000 "ARTIST TITLE" comparison texts
// are similar enough. The pair finder on 2 threads beside the plain comparison of every row with
// every later row, timed on a 5,000-row subset and extrapolated quadratically; the subset's pairs
// must be identical.
//   build/bench/similar_pairs_bench [rows] [percent]
#include "bench_timing.h"
#include "functions/duplicates/similar_pairs.h"
#include "generated_texts.h"

#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {
// Builds exactly count rows from seed 2024, so every run and both finders below see the same
// texts. Each song gets kind 2 with chance 1 in 5, else kind 1. After it may follow a typo copy (1
// in 10), a PART variant (1 in 20) and a repeat of whichever row was pushed last (1 in 20).
std::vector<SimilarityRow> generate(int count)
{
    GeneratedTexts texts(2024);
    QRandomGenerator& random = texts.random;
    std::vector<SimilarityRow> rows;
    rows.reserve(static_cast<size_t>(count));
    while (static_cast<int>(rows.size()) < count) {
        const QString text = texts.song();
        rows.push_back({text, random.bounded(5) == 0 ? 2 : 1, true});
        // Planted near-duplicates: a typo, a number, the same text again.
        if (random.bounded(10) == 0)
            rows.push_back({texts.typo(text), rows.back().kind, true});
        if (random.bounded(20) == 0)
            rows.push_back({text + " PART " + QString::number(1 + random.bounded(3)), rows.back().kind, true});
        if (random.bounded(20) == 0)
            rows.push_back(rows.back());
    }
    // One pass can push up to four rows, so the loop may overshoot count by three. The resize
    // trims that tail.
    rows.resize(static_cast<size_t>(count));
    return rows;
}
}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const double percent = argc > 2 ? std::atof(argv[2]) : 90.0;
    const int subset = std::min(count, 5000);
    const IgnoreWords words = {"VARIOUS",  "TRACK",     "ARTIST",  "AUDIOTRACK", "TITLE", "TITEL",
                               "UNTITLED", "UNBEKANNT", "UNKNOWN", "",           "",      ""};
    const std::vector<SimilarityRow> rows = generate(count);

    // Each worker sums its partner counts locally and adds them once, so the atomic is touched
    // only twice.
    std::atomic<long> pairs{0};
    const double fast = seconds([&] {
        const SimilarPairFinder finder(rows, percent, words);
        std::vector<std::thread> workers;
        // Thread t handles rows t, t+2, t+4 and so on, splitting the rows evenly between the two
        // threads. The shared finder is used only through const calls.
        for (int t = 0; t < 2; ++t)
            workers.emplace_back([&, t] {
                long found = 0;
                for (int a = t; a < count; a += 2)
                    found += static_cast<long>(finder.partnersOf(a).size());
                pairs += found;
            });
        for (std::thread& w : workers)
            w.join();
    });

    // The subset gets its own finder so both sides search the same 5,000 rows. Otherwise partners
    // beyond the subset would make the lists differ.
    const std::vector<SimilarityRow> part(rows.begin(), rows.begin() + subset);
    const SimilarPairFinder subsetFinder(part, percent, words);
    bool identical = true;
    // The timed loop also calls the subset finder. Once a row differs, the && skips both calls for
    // all remaining rows.
    const double literal = seconds([&] {
        for (int a = 0; a < subset; ++a)
            identical = identical && literalSimilarPartners(part, a, percent, words) == subsetFinder.partnersOf(a);
    });
    // Quadratic extrapolation: with 100,000 rows and a subset of 5,000 the factor is 20 × 20 =
    // 400, so 2 s on the subset becomes 800 s.
    const double literalAll = literal * (static_cast<double>(count) / subset) * (static_cast<double>(count) / subset);

    std::printf("%d rows at %.0f %%: %ld pairs\n", count, percent, pairs.load());
    std::printf("pair finder, 2 threads:     %8.2f s  (goal < 20 s for 100,000 rows)\n", fast);
    std::printf("plain comparison, 1 thread: %8.2f s on %d rows -> %.0f s for %d rows (quadratic)\n", literal, subset,
                literalAll, count);
    std::printf("ratio: %.0fx faster (goal >= 100x); subset pairs identical: %s\n", literalAll / fast,
                identical ? "yes" : "NO");
    // Exit status is 1 when any subset row's partners differ.
    return identical ? 0 : 1;
}
