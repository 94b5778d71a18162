// The compare stage of the search for duplicates by content on generated fingerprints (2 to 6 minute
// recordings, some pictures, planted near-duplicates): the pruned pair search on 2 threads beside the
// plain loop over every pair (quick test, then the full test for the pairs that pass), timed on a
// subset and extrapolated quadratically; the subset's matches must be identical.
//   build/bench/afp_compare_bench [fingerprints] [subset]
#include "../tests/support/generated_fingerprints.h"
#include "bench_timing.h"
#include "fingerprint/afp_comp.h"
#include "fingerprint/afp_pair_search.h"

#include <cstdio>
#include <ctime>
#include <thread>

namespace {
using Pairs = std::vector<std::pair<int, int>>;

// Loads the first `count` fingerprints into the comparer as rows 0 to count-1. afploadsetup sizes
// the comparer before any afpload, and afps must hold at least `count` entries.
void fill(TAFPComp& comp, const std::vector<RAFP>& afps, size_t count)
{
    comp.afploadsetup(static_cast<int>(count));
    for (size_t r = 0; r < count; ++r)
        comp.afpload(static_cast<int>(r), afps[r]);
}

// Rows are dealt round robin: with 2 threads, thread 0 takes rows 0, 2, 4 and thread 1 takes rows
// 1, 3, 5. Each thread appends only to its own vector, so the threads need no lock. After the join
// the lists are joined and sorted, so the result does not depend on scheduling and can be compared
// with == against everyPair.
Pairs searchPairs(TAFPComp& comp, const AfpPairSearch& search, int threads)
{
    std::vector<Pairs> byThread(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Each pair is recorded with the leading row first and the match's other row second.
            for (int r = t; r < comp.datacount(); r += threads)
                for (const AfpPairSearch::Match& m : search.matchesLedBy(r))
                    byThread[static_cast<size_t>(t)].emplace_back(r, m.other);
        });
    for (std::thread& w : workers)
        w.join();
    Pairs all;
    for (const Pairs& p : byThread)
        all.insert(all.end(), p.begin(), p.end());
    std::sort(all.begin(), all.end());
    return all;
}

// Tests each unordered pair i < j once, so n rows give n(n-1)/2 quick tests: 5,000 rows give
// 12,497,500. The pairs come out in ascending (i, j) order, already sorted like searchPairs'
// result. The thresholds 85 and 95 are the same ones main gives AfpPairSearch, so the two results
// can be compared.
Pairs everyPair(TAFPComp& comp, std::uint64_t& quickTests)
{
    Pairs pairs;
    // The comparer writes into these as out values; the benchmark never reads them.
    QString info1;
    QString info2;
    int offset = 0;
    int percent = 0;
    for (int i = 0; i < comp.datacount(); ++i)
        for (int j = i + 1; j < comp.datacount(); ++j) {
            // Counts every pair tried, not only the pairs that pass the quick test.
            ++quickTests;
            // The quick test (third argument true) runs first, and && runs the full test only when
            // the quick test passes.
            if (comp.afpcomp(i, j, true, true, 85, 95, info1, info2, offset, percent)
                && comp.afpcomp(i, j, false, true, 85, 95, info1, info2, offset, percent))
                pairs.emplace_back(i, j);
        }
    return pairs;
}
}  // namespace

int main(int argc, char** argv)
{
    const size_t count = argc > 1 ? std::stoul(argv[1]) : 100000;
    const size_t subset = argc > 2 ? std::stoul(argv[2]) : 5000;
    const std::vector<RAFP> afps = generatedFingerprints(count, 42);

    TAFPComp subsetComp;
    fill(subsetComp, afps, subset);
    std::uint64_t literalQuick = 0;
    Pairs literal;
    const double literalSeconds = seconds([&] { literal = everyPair(subsetComp, literalQuick); });
    const AfpPairSearch subsetSearch(subsetComp, 85, 95);
    // Both pair lists are checked only on the subset; the full run has no plain loop to check
    // against.
    const bool identical = searchPairs(subsetComp, subsetSearch, 2) == literal;

    TAFPComp comp;
    fill(comp, afps, count);
    Pairs found;
    std::uint64_t tests = 0;
    std::uint64_t passes = 0;
    // clock() counts CPU time on both threads, so the rate printed below is per CPU second, not
    // per wall second.
    const std::clock_t cpuStart = std::clock();
    const double searchSeconds = seconds([&] {
        const AfpPairSearch search(comp, 85, 95);
        found = searchPairs(comp, search, 2);
        tests = search.quickTests();
        passes = search.quickPasses();
    });

    const double searchCpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // The ratio of pair counts, n(n-1) / s(s-1). For 100,000 and 5,000 this is 9,999,900,000 /
    // 24,995,000 ≈ 400.08.
    const double scale = static_cast<double>(count) * static_cast<double>(count - 1)
        / (static_cast<double>(subset) * static_cast<double>(subset - 1));
    // Halving assumes the plain loop would split perfectly over the 2 threads the pair search
    // uses.
    const double literalExtrapolated = literalSeconds * scale / 2;  // on 2 threads
    std::printf("fingerprints %zu, subset %zu\n", count, subset);
    std::printf("plain loop, subset: %.2f s, %.2e quick tests/s on one core, %zu pairs\n", literalSeconds,
                static_cast<double>(literalQuick) / literalSeconds, literal.size());
    std::printf("pair search, subset: identical pairs: %s\n", identical ? "yes" : "NO");
    std::printf(
        "pair search, all, 2 threads: %.2f s, %llu quick tests (%.2f %% of %.3e pairs), pass rate %.3f %%, "
        "%.2e quick tests per CPU second, %zu pairs\n",
        searchSeconds, static_cast<unsigned long long>(tests),
        100.0 * static_cast<double>(tests) / (static_cast<double>(count) * (count - 1) / 2),
        static_cast<double>(count) * (count - 1) / 2,
        tests ? 100.0 * static_cast<double>(passes) / static_cast<double>(tests) : 0.0,
        static_cast<double>(tests) / searchCpu, found.size());
    std::printf("plain loop extrapolated to %zu on 2 threads: %.0f s; ratio %.1fx\n", count, literalExtrapolated,
                literalExtrapolated / searchSeconds);
    // A nonzero exit marks a subset whose pair lists differ.
    return identical ? 0 : 1;
}
