// Comparing two inventories: (a) the complex comparison of 100,000 x 100,000 rows on 2 threads
// beside the plain comparison with every row, timed on a 5,000 x 5,000 subset and extrapolated
// quadratically (the subset's missing rows must be identical); (b) the simple comparison of
// 500,000 x 500,000 rows; (c) the top level and a folder level of a missing list of 500,000 rows.
//   build/bench/sync_compare_bench [complex rows] [simple rows]
#include "bench_timing.h"
#include "functions/sync/missing_finder.h"
#include "functions/sync/missing_levels.h"
#include "generated_texts.h"

#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {
// Two inventories of `count` rows: the second holds half of the first's songs again (some with a
// typo or a changed number), the rest are its own.
std::pair<std::vector<InventoryRow>, std::vector<InventoryRow>> generate(int count)
{
    // Seed 2024 makes both inventories repeatable. Paths spread rows over folders 0 to 996 under
    // /media/musik, and sizes fall between 4,000 and 8,003,999.
    GeneratedTexts texts(2024);
    QRandomGenerator& random = texts.random;
    const auto row = [&](const QString& text, int i) {
        return InventoryRow{QStringLiteral("/media/musik/%1/%2.mp3").arg(i % 997).arg(i), text,
                            4000 + random.bounded(8000000)};
    };
    std::vector<InventoryRow> first, second;
    for (int i = 0; i < count; ++i)
        first.push_back(row(texts.song(), i));
    for (int i = 0; i < count; ++i) {
        // Half the second inventory's texts come from a random row of the first, and the other
        // half are new songs. Typos (1 in 10) and PART suffixes (1 in 20) then alter either kind.
        QString text = random.bounded(2) ? first[static_cast<size_t>(random.bounded(count))].text : texts.song();
        if (random.bounded(10) == 0)
            text = texts.typo(text);
        if (random.bounded(20) == 0)
            text += " PART " + QString::number(1 + random.bounded(3));
        second.push_back(row(text, i));
    }
    return {std::move(first), std::move(second)};
}

// Counts the candidates that the finder, built over others, reports as missing. Thread t checks
// candidates t, t+2 and so on, adding its bool results into a local total before one atomic add.
long missingOnTwoThreads(const std::vector<InventoryRow>& candidates, const std::vector<InventoryRow>& others,
                         const MissingComparisonOptions& options)
{
    const MissingFinder finder(others, options);
    std::atomic<long> missing{0};
    std::vector<std::thread> workers;
    for (size_t t = 0; t < 2; ++t)
        workers.emplace_back([&, t] {
            long found = 0;
            for (size_t a = t; a < candidates.size(); a += 2)
                found += finder.isMissing(candidates[a]);
            missing += found;
        });
    for (std::thread& w : workers)
        w.join();
    return missing;
}
}  // namespace

int main(int argc, char** argv)
{
    const int complexRows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int simpleRows = argc > 2 ? std::atoi(argv[2]) : 500000;
    const int subset = std::min(complexRows, 5000);

    MissingComparisonOptions complex;
    const auto [first, second] = generate(complexRows);
    long missing = 0;
    // The second inventory is checked against the first, counting rows of the second that are
    // missing from the first.
    const double fast = seconds([&] { missing = missingOnTwoThreads(second, first, complex); });

    // Each subset takes the first 5,000 rows of its side. Reused texts were picked from anywhere
    // in first, so many subset candidates count as missing here though present in the full set.
    // Both methods see the same subset, so their answers must still agree.
    const std::vector<InventoryRow> firstPart(first.begin(), first.begin() + subset);
    const std::vector<InventoryRow> secondPart(second.begin(), second.begin() + subset);
    const MissingFinder subsetFinder(firstPart, complex);
    bool identical = true;
    // The finder's calls are timed as well. After the first disagreement, && skips all further
    // calls.
    const double literal = seconds([&] {
        for (const InventoryRow& candidate : secondPart)
            identical =
                identical && literalIsMissing(candidate, firstPart, complex) == subsetFinder.isMissing(candidate);
    });
    // 100,000 / 5,000 gives a scale of 20, so the subset time is multiplied by 400.
    const double scale = static_cast<double>(complexRows) / subset;
    const double literalAll = literal * scale * scale;

    // These are the same default options as in (a) except that complex is off. generate runs again
    // with the same seed, now for 500,000 rows.
    MissingComparisonOptions simple;
    simple.complex = false;
    const auto [simpleFirst, simpleSecond] = generate(simpleRows);
    long simpleMissing = 0;
    const double simpleTime = seconds([&] { simpleMissing = missingOnTwoThreads(simpleSecond, simpleFirst, simple); });

    // The missing-list rows take only path and size, from all rows of the second simple inventory.
    std::vector<MissingEntry> entries;
    for (const InventoryRow& row : simpleSecond)
        entries.push_back({row.path, row.size});
    std::size_t folders = 0;
    const double top = best(3, [&] { folders = levelRows(entries, QString()).size(); });
    // Every path lies in one of the folders 0 to 996 directly under /media/musik, so this level
    // spans those numbered folders.
    const double level = best(3, [&] { folders += levelRows(entries, QStringLiteral("/media/musik")).size(); });

    std::printf("(a) complex, %d x %d rows: %ld missing\n", complexRows, complexRows, missing);
    std::printf("    fast comparison, 2 threads: %8.2f s  (goal < 60 s)\n", fast);
    std::printf("    plain comparison, 1 thread: %8.2f s on %d x %d -> %.0f s (quadratic)\n", literal, subset, subset,
                literalAll);
    std::printf("    ratio: %.0fx faster (goal >= 50x); subset missing rows identical: %s\n", literalAll / fast,
                identical ? "yes" : "NO");
    std::printf("(b) simple, %d x %d rows: %ld missing in %.2f s (goal < 2 s)\n", simpleRows, simpleRows, simpleMissing,
                simpleTime);
    std::printf("(c) levels of %zu rows: top %.0f ms, /media/musik %.0f ms (goal < 300 ms), %zu folder rows\n",
                entries.size(), top * 1000, level * 1000, folders);
    // Exit status is 1 when the subset check found a difference.
    return identical ? 0 : 1;
}
