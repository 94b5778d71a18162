#include "functions/duplicates/similar_pairs.h"

#include <algorithm>

namespace {
constexpr int maxOccurrences = 256;

quint32 tokenOf(int character, int occurrence) { return static_cast<quint32>(character * maxOccurrences + occurrence); }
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

SimilarPairFinder::SimilarPairFinder(std::vector<SimilarityRow> rows, double percent, const IgnoreWords& words)
    : rows_(std::move(rows)), prepared_(rows_.size()), percent_(percent)
{
    // How often each occurrence token appears among the rows that can pair: the rarest decide first.
    std::vector<int> frequency(256 * maxOccurrences, 0);
    for (size_t i = 0; i < rows_.size(); ++i) {
        Prepared& p = prepared_[i];
        const SimilarityRow& row = rows_[i];
        p.histogram = significantHistogram(row.text);
        for (int c = 0; c < 256; ++c)
            if (const quint8 n = p.histogram.counts[static_cast<size_t>(c)]; n > 0)
                p.present.emplace_back(static_cast<quint8>(c), n);
        p.ignored = vgl_enthaeltwort(row.text, words, false);
        p.pairs = row.exists && (row.kind == 1 || row.kind == 2) && p.histogram.total > 0;
        if (p.pairs)
            for (const auto& [c, n] : p.present)
                for (int k = 0; k < n; ++k)
                    ++frequency[tokenOf(c, k)];
    }
    rowsWithPrefixToken_.assign(frequency.size(), {});
    const auto rarer = [&](Token x, Token y) { return frequency[x] != frequency[y] ? frequency[x] < frequency[y] : x < y; };
    for (size_t i = 0; i < rows_.size(); ++i) {
        Prepared& p = prepared_[i];
        if (!p.pairs)
            continue;
        std::vector<Token> tokens;
        for (const auto& [c, n] : p.present)
            for (int k = 0; k < n; ++k)
                tokens.push_back(tokenOf(c, k));
        std::sort(tokens.begin(), tokens.end(), rarer);
        // Two texts reach the overlap they need only if they share one of their first n - t + 1 tokens;
        // t is the least overlap any partner of this text can need.
        const int n = p.histogram.total;
        const size_t prefixLength = static_cast<size_t>(std::min(n, n - overlapNeeded(n) + 1));
        p.prefix.assign(tokens.begin(), tokens.begin() + static_cast<qsizetype>(prefixLength));
        for (Token t : p.prefix)
            rowsWithPrefixToken_[t].push_back(static_cast<int>(i));
    }
}

std::vector<int> SimilarPairFinder::partnersOf(int a) const
{
    std::vector<int> partners;
    const Prepared& pa = prepared_[static_cast<size_t>(a)];
    // A text with an ignore word never pairs as the earlier row.
    if (!pa.pairs || pa.ignored)
        return partners;
    const SimilarityRow& rowA = rows_[static_cast<size_t>(a)];
    const int countA = pa.histogram.total;
    std::vector<int> candidates;
    for (Token t : pa.prefix) {
        const std::vector<int>& holders = rowsWithPrefixToken_[t];
        candidates.insert(candidates.end(), std::upper_bound(holders.begin(), holders.end(), a), holders.end());
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int b : candidates) {
        const SimilarityRow& rowB = rows_[static_cast<size_t>(b)];
        if (rowB.kind != rowA.kind)
            continue;
        const Prepared& pb = prepared_[static_cast<size_t>(b)];
        const int larger = std::max(countA, pb.histogram.total);
        if (std::min(countA, pb.histogram.total) < overlapNeeded(larger))
            continue;
        int common = 0;
        for (const auto& [c, n] : pb.present)
            common += std::min(n, pa.histogram.counts[c]);
        if (common * 100.0 / larger < percent_)
            continue;
        if (vgl_paarpruefung(rowA.text, rowB.text) && vgl_nummernpruefung(rowA.text, rowB.text))
            partners.push_back(b);
    }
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
