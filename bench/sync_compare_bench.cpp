// Comparing two inventories: (a) the complex comparison of 100,000 x 100,000 rows on 2 threads
// beside the plain comparison with every row, timed on a 5,000 x 5,000 subset and extrapolated
// quadratically (the subset's missing rows must be identical); (b) the simple comparison of
// 500,000 x 500,000 rows.
//   build/bench/sync_compare_bench [complex rows] [simple rows]
#include "bench_timing.h"
#include "functions/sync/missing_finder.h"

#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {
const char* const syllables[] = {"AN", "BE", "CHI", "DO",  "EL", "FA", "GUN", "HO", "IS", "JA",  "KRA", "LU", "MA",
                                 "NE", "OR", "PI",  "QUA", "RO", "SE", "TA",  "UL", "VI", "WEL", "XA",  "YO", "ZU"};

QString word(QRandomGenerator& random, int syllableCount)
{
    QString w;
    for (int i = 0; i < syllableCount; ++i)
        w += QString::fromLatin1(syllables[random.bounded(26)]);
    return w;
}

// Two inventories of `count` rows: the second holds half of the first's songs again (some with a
// typo, a changed number or another case), the rest are its own.
std::pair<std::vector<InventoryRow>, std::vector<InventoryRow>> generate(int count)
{
    QRandomGenerator random(2024);
    QStringList artists, words;
    for (int i = 0; i < 5000; ++i)
        artists << word(random, 2) + " " + word(random, 1 + random.bounded(3));
    for (int i = 0; i < 3000; ++i)
        words << word(random, 1 + random.bounded(3));
    const auto song = [&] {
        QString text = artists[random.bounded(static_cast<int>(artists.size()))];
        for (int n = 1 + random.bounded(4); n > 0; --n)
            text += " " + words[random.bounded(static_cast<int>(words.size()))];
        return text;
    };
    const auto row = [&](const QString& text, int i) {
        return InventoryRow{QStringLiteral("/media/musik/%1/%2.mp3").arg(i % 997).arg(i), text,
                            4000 + random.bounded(8000000)};
    };
    std::vector<InventoryRow> first, second;
    for (int i = 0; i < count; ++i)
        first.push_back(row(song(), i));
    for (int i = 0; i < count; ++i) {
        QString text = random.bounded(2) ? first[static_cast<size_t>(random.bounded(count))].text : song();
        if (random.bounded(10) == 0)
            text.remove(random.bounded(static_cast<int>(text.size())), 1);
        if (random.bounded(20) == 0)
            text += " PART " + QString::number(1 + random.bounded(3));
        second.push_back(row(text, i));
    }
    return {std::move(first), std::move(second)};
}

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
    const double fast = seconds([&] { missing = missingOnTwoThreads(second, first, complex); });

    const std::vector<InventoryRow> firstPart(first.begin(), first.begin() + subset);
    const std::vector<InventoryRow> secondPart(second.begin(), second.begin() + subset);
    const MissingFinder subsetFinder(firstPart, complex);
    bool identical = true;
    const double literal = seconds([&] {
        for (const InventoryRow& candidate : secondPart)
            identical =
                identical && literalIsMissing(candidate, firstPart, complex) == subsetFinder.isMissing(candidate);
    });
    const double scale = static_cast<double>(complexRows) / subset;
    const double literalAll = literal * scale * scale;

    MissingComparisonOptions simple;
    simple.complex = false;
    const auto [simpleFirst, simpleSecond] = generate(simpleRows);
    long simpleMissing = 0;
    const double simpleTime = seconds([&] { simpleMissing = missingOnTwoThreads(simpleSecond, simpleFirst, simple); });

    std::printf("(a) complex, %d x %d rows: %ld missing\n", complexRows, complexRows, missing);
    std::printf("    fast comparison, 2 threads: %8.2f s  (goal < 60 s)\n", fast);
    std::printf("    plain comparison, 1 thread: %8.2f s on %d x %d -> %.0f s (quadratic)\n", literal, subset, subset,
                literalAll);
    std::printf("    ratio: %.0fx faster (goal >= 50x); subset missing rows identical: %s\n", literalAll / fast,
                identical ? "yes" : "NO");
    std::printf("(b) simple, %d x %d rows: %ld missing in %.2f s (goal < 2 s)\n", simpleRows, simpleRows, simpleMissing,
                simpleTime);
    return identical ? 0 : 1;
}
