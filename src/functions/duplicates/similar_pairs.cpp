#include "functions/duplicates/similar_pairs.h"

#include <algorithm>
#include <atomic>

namespace {
// The characters that count; a split can use at most this many groups.
constexpr int significantCharacters = 69;
constexpr int splitGroups[] = {2, 3, 5, 9, 17, 33, 69};

// Marks which rows one call of partnersOf has looked at already: a row holds the number of the call
// that saw it last, so nothing needs clearing between calls (and numbers never repeat).
std::vector<quint64>& seenByThisThread(size_t rows)
{
    thread_local std::vector<quint64> seen;
    if (seen.size() < rows)
        seen.resize(rows, 0);
    return seen;
}

std::atomic<quint64> callNumber{0};

quint64 mix(quint64 h, quint64 v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

// The smallest overlap k of significant characters with k * 100 / larger >= percent, computed the way
// the percentage itself is.
int SimilarPairFinder::overlapNeeded(int larger) const
{
    int k = std::max(0, static_cast<int>(percent_ * larger / 100.0) - 1);
    while (k * 100.0 / larger < percent_)
        ++k;
    return k;
}

// Whether two texts of these counts can reach the threshold at all (the overlap is at most the smaller).
bool SimilarPairFinder::reaches(int countA, int countB) const
{
    const int larger = std::max(countA, countB);
    return larger > 0 && std::min(countA, countB) >= overlapNeeded(larger);
}

// The most characters by which the histogram of a text of this count and a partner's can differ.
int SimilarPairFinder::mostDifferingCharacters(int count) const
{
    int most = 0;
    for (int other = 1; other < 256; ++other)
        if (reaches(count, other))
            most = std::max(most, count + other - 2 * overlapNeeded(std::max(count, other)));
    return most;
}

std::vector<quint64> SimilarPairFinder::signatures(const Prepared& p, const Split& split) const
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

SimilarPairFinder::SimilarPairFinder(std::vector<SimilarityRow> rows, double percent, const IgnoreWords& words)
    : rows_(std::move(rows)),
      prepared_(rows_.size()),
      percent_(percent)
{
    std::array<long, 256> frequency{};
    int largestDifference = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Prepared& p = prepared_[i];
        const SimilarityRow& row = rows_[i];
        p.histogram = significantHistogram(row.text);
        for (int c = 0; c < 256; ++c)
            if (const quint8 n = p.histogram.counts[static_cast<size_t>(c)]; n > 0)
                p.present.emplace_back(static_cast<quint8>(c), n);
        p.ignored = vgl_enthaeltwort(row.text, words, false);
        p.pairs = row.exists && (row.kind == 1 || row.kind == 2) && p.histogram.total > 0;
        if (!p.pairs)
            continue;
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
            if (prepared_[i].pairs)
                for (quint64 signature : signatures(prepared_[i], split))
                    split.rowsBySignature[signature].push_back(static_cast<int>(i));
        splits_.push_back(std::move(split));
        if (groups > largestDifference)
            break;
    }
    for (auto& byCount : rowsByCount_)
        byCount.assign(256, {});
    for (size_t i = 0; i < rows_.size(); ++i)
        if (prepared_[i].pairs)
            rowsByCount_[rows_[i].kind][static_cast<size_t>(prepared_[i].histogram.total)].push_back(
                static_cast<int>(i));
}

bool SimilarPairFinder::similar(int a, int b) const
{
    const Prepared& pa = prepared_[static_cast<size_t>(a)];
    const Prepared& pb = prepared_[static_cast<size_t>(b)];
    const SimilarityRow& rowA = rows_[static_cast<size_t>(a)];
    const SimilarityRow& rowB = rows_[static_cast<size_t>(b)];
    if (rowB.kind != rowA.kind || !pb.pairs || !reaches(pa.histogram.total, pb.histogram.total))
        return false;
    int common = 0;
    for (const auto& [c, n] : pb.present)
        common += std::min(n, pa.histogram.counts[c]);
    if (common * 100.0 / std::max(pa.histogram.total, pb.histogram.total) < percent_)
        return false;
    return vgl_paarpruefung(rowA.text, rowB.text) && vgl_nummernpruefung(rowA.text, rowB.text);
}

std::vector<int> SimilarPairFinder::partnersOf(int a) const
{
    std::vector<int> partners;
    const Prepared& pa = prepared_[static_cast<size_t>(a)];
    // A text with an ignore word never pairs as the earlier row.
    if (!pa.pairs || pa.ignored)
        return partners;
    const int differing = mostDifferingCharacters(pa.histogram.total);
    const auto split =
        std::find_if(splits_.begin(), splits_.end(), [&](const Split& s) { return s.groups > differing; });
    std::vector<quint64>& seen = seenByThisThread(rows_.size());
    const quint64 call = ++callNumber;
    const auto consider = [&](const std::vector<int>& rows) {
        for (auto it = std::upper_bound(rows.begin(), rows.end(), a); it != rows.end(); ++it) {
            const int b = *it;
            if (seen[static_cast<size_t>(b)] == call)
                continue;
            seen[static_cast<size_t>(b)] = call;
            if (similar(a, b))
                partners.push_back(b);
        }
    };
    if (split != splits_.end()) {
        for (quint64 signature : signatures(pa, *split))
            if (const auto found = split->rowsBySignature.find(signature); found != split->rowsBySignature.end())
                consider(found->second);
    } else {
        // Too long for the pigeonhole: every row of a count that can reach the threshold.
        const int kind = rows_[static_cast<size_t>(a)].kind;
        for (int count = 1; count < 256; ++count)
            if (reaches(pa.histogram.total, count))
                consider(rowsByCount_[kind][static_cast<size_t>(count)]);
    }
    std::sort(partners.begin(), partners.end());
    return partners;
}

std::vector<int> literalSimilarPartners(const std::vector<SimilarityRow>& rows, int a, double percent,
                                        const IgnoreWords& words)
{
    std::vector<int> partners;
    const SimilarityRow& rowA = rows[static_cast<size_t>(a)];
    for (size_t b = static_cast<size_t>(a) + 1; b < rows.size(); ++b) {
        double s = vgl_zeichenprozent(rowA.text, rows[b].text, false);
        if (s < percent)
            continue;
        if (vgl_enthaeltwort(rowA.text, words, false))
            s = 0;
        if (!vgl_paarpruefung(rowA.text, rows[b].text) || !vgl_nummernpruefung(rowA.text, rows[b].text))
            continue;
        if (s >= percent && rowA.kind == rows[b].kind && rowA.kind > 0 && rowA.exists && rows[b].exists)
            partners.push_back(static_cast<int>(b));
    }
    return partners;
}
