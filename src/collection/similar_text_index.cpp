#include "collection/similar_text_index.h"

#include <algorithm>
#include <atomic>

namespace {
// The characters that count; a split can use at most this many groups.
constexpr int significantCharacters = 69;
constexpr int splitGroups[] = {2, 3, 5, 9, 17, 33, significantCharacters};

// Marks which rows one query has looked at already: a row holds the number of the query that saw it
// last, so nothing needs clearing between queries (and numbers never repeat).
std::vector<quint64>& seenByThisThread(size_t rows)
{
    thread_local std::vector<quint64> seen;
    if (seen.size() < rows)
        seen.resize(rows, 0);
    return seen;
}

std::atomic<quint64> queryNumber{0};

quint64 mix(quint64 h, quint64 v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

IndexedHistogram indexedHistogram(const QString& text)
{
    IndexedHistogram p;
    p.histogram = significantHistogram(text);
    for (int c = 0; c < 256; ++c)
        if (const quint8 n = p.histogram.counts[static_cast<size_t>(c)]; n > 0)
            p.present.emplace_back(static_cast<quint8>(c), n);
    return p;
}

// The smallest overlap k of significant characters with k * 100 / larger >= percent, computed the way
// the percentage itself is.
int SimilarTextIndex::overlapNeeded(int larger) const
{
    int k = std::max(0, static_cast<int>(percent_ * larger / 100.0) - 1);
    while (k * 100.0 / larger < percent_)
        ++k;
    return k;
}

// Whether two texts of these counts can reach the threshold at all (the overlap is at most the smaller).
bool SimilarTextIndex::reaches(int countA, int countB) const
{
    const int larger = std::max(countA, countB);
    return larger > 0 && std::min(countA, countB) >= overlapNeeded(larger);
}

// The most characters by which the histogram of a text of this count and a partner's can differ.
int SimilarTextIndex::mostDifferingCharacters(int count) const
{
    int most = 0;
    for (int other = 1; other < 256; ++other)
        if (reaches(count, other))
            most = std::max(most, count + other - 2 * overlapNeeded(std::max(count, other)));
    return most;
}

std::vector<quint64> SimilarTextIndex::signatures(const IndexedHistogram& p, const Split& split) const
{
    std::vector<quint64> hash(static_cast<size_t>(split.groups));
    for (int g = 0; g < split.groups; ++g)
        hash[static_cast<size_t>(g)] = static_cast<quint64>(g) * 0x100000001B3ull + 1;
    for (const auto& [c, n] : p.present) {
        quint64& h = hash[split.groupOf[c]];
        h = mix(h, static_cast<quint64>(c) << 8 | n);
    }
    return hash;
}

SimilarTextIndex::SimilarTextIndex(std::vector<IndexedHistogram> rows, const std::vector<int>& classes, double percent)
    : rows_(std::move(rows)),
      classes_(rows_.size(), -1),
      percent_(percent)
{
    std::array<long, 256> frequency{};
    int largestDifference = 0;
    int classCount = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const IndexedHistogram& p = rows_[i];
        if (i >= classes.size() || classes[i] < 0 || p.histogram.total == 0)
            continue;
        classes_[i] = classes[i];
        classCount = std::max(classCount, classes[i] + 1);
        for (const auto& [c, n] : p.present)
            frequency[c] += n;
        largestDifference = std::max(largestDifference, mostDifferingCharacters(p.histogram.total));
    }
    // Characters are dealt to the groups by frequency, so that no group is empty in most texts.
    std::vector<int> characters;
    for (int c = 0; c < 256; ++c)
        if (frequency[static_cast<size_t>(c)] > 0)
            characters.push_back(c);
    std::sort(characters.begin(), characters.end(),
              [&](int x, int y) { return frequency[static_cast<size_t>(x)] > frequency[static_cast<size_t>(y)]; });
    for (int groups : splitGroups) {
        if (groups > static_cast<int>(characters.size()) && !splits_.empty())
            break;
        Split split;
        split.groups = groups;
        std::vector<long> load(static_cast<size_t>(groups), 0);
        for (int c : characters) {
            const auto lightest = std::min_element(load.begin(), load.end());
            split.groupOf[static_cast<size_t>(c)] = static_cast<quint8>(lightest - load.begin());
            *lightest += frequency[static_cast<size_t>(c)];
        }
        for (size_t i = 0; i < rows_.size(); ++i)
            if (classes_[i] >= 0)
                for (quint64 signature : signatures(rows_[i], split))
                    split.rowsBySignature[signature].push_back(static_cast<int>(i));
        splits_.push_back(std::move(split));
        if (groups > largestDifference)
            break;
    }
    byCount_.assign(static_cast<size_t>(classCount), std::vector<std::vector<int>>(256));
    for (size_t i = 0; i < rows_.size(); ++i)
        if (classes_[i] >= 0)
            byCount_[static_cast<size_t>(classes_[i])][static_cast<size_t>(rows_[i].histogram.total)].push_back(
                static_cast<int>(i));
}

bool SimilarTextIndex::reachesPercent(const IndexedHistogram& query, int row) const
{
    const IndexedHistogram& p = rows_[static_cast<size_t>(row)];
    if (!reaches(query.histogram.total, p.histogram.total))
        return false;
    int common = 0;
    for (const auto& [c, n] : p.present)
        common += std::min(n, query.histogram.counts[c]);
    return common * 100.0 / std::max(query.histogram.total, p.histogram.total) >= percent_;
}

bool SimilarTextIndex::offerCandidates(const IndexedHistogram& query, int rowClass, int after,
                                       const std::function<bool(int row)>& offer) const
{
    if (rowClass < 0 || rowClass >= static_cast<int>(byCount_.size()) || query.histogram.total == 0)
        return false;
    const int differing = mostDifferingCharacters(query.histogram.total);
    const auto split =
        std::find_if(splits_.begin(), splits_.end(), [&](const Split& s) { return s.groups > differing; });
    std::vector<quint64>& seen = seenByThisThread(rows_.size());
    const quint64 query_ = ++queryNumber;
    const auto consider = [&](const std::vector<int>& rows) {
        for (auto it = std::upper_bound(rows.begin(), rows.end(), after); it != rows.end(); ++it) {
            const int b = *it;
            if (seen[static_cast<size_t>(b)] == query_)
                continue;
            seen[static_cast<size_t>(b)] = query_;
            if (classes_[static_cast<size_t>(b)] == rowClass && reachesPercent(query, b) && offer(b))
                return true;
        }
        return false;
    };
    if (split != splits_.end()) {
        for (quint64 signature : signatures(query, *split))
            if (const auto found = split->rowsBySignature.find(signature);
                found != split->rowsBySignature.end() && consider(found->second))
                return true;
        return false;
    }
    // Too long for the pigeonhole: every row of a count that can reach the threshold.
    for (int count = 1; count < 256; ++count)
        if (reaches(query.histogram.total, count)
            && consider(byCount_[static_cast<size_t>(rowClass)][static_cast<size_t>(count)]))
            return true;
    return false;
}
