#include "functions/duplicates/similar_pairs.h"

#include <algorithm>

SimilarPairFinder::SimilarPairFinder(std::vector<SimilarityRow> rows, double percent, const IgnoreWords& words)
    : rows_(std::move(rows)), prepared_(rows_.size()), percent_(percent)
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        Prepared& p = prepared_[i];
        p.histogram = significantHistogram(rows_[i].text);
        for (int c = 0; c < 256; ++c)
            if (p.histogram.counts[static_cast<size_t>(c)] > 0)
                p.present.emplace_back(static_cast<quint8>(c), p.histogram.counts[static_cast<size_t>(c)]);
        p.ignored = vgl_enthaeltwort(rows_[i].text, words, false);
        const SimilarityRow& row = rows_[i];
        if (row.exists && row.kind > 0 && row.kind < 3)
            buckets_[row.kind][p.histogram.total].push_back(static_cast<int>(i));
    }
}

// The share of common characters can reach the threshold only when the smaller count is a large
// enough part of the larger one (computed the way the percentage itself is).
bool SimilarPairFinder::reaches(int smaller, int larger) const
{
    return smaller > 0 && larger > 0 && smaller * 100.0 / larger >= percent_;
}

std::vector<int> SimilarPairFinder::partnersOf(int a) const
{
    std::vector<int> partners;
    const SimilarityRow& rowA = rows_[static_cast<size_t>(a)];
    const Prepared& pa = prepared_[static_cast<size_t>(a)];
    // A text with an ignore word never pairs as the earlier row; a missing file or a file of no kind never pairs.
    if (pa.ignored || !rowA.exists || rowA.kind <= 0 || rowA.kind > 2)
        return partners;
    const int countA = pa.histogram.total;
    for (int countB = 1; countB < 256; ++countB) {
        if (!reaches(std::min(countA, countB), std::max(countA, countB)))
            continue;
        const std::vector<int>& bucket = buckets_[rowA.kind][countB];
        for (auto it = std::upper_bound(bucket.begin(), bucket.end(), a); it != bucket.end(); ++it) {
            const Prepared& pb = prepared_[static_cast<size_t>(*it)];
            int common = 0;
            for (const auto& [c, n] : pb.present)
                common += std::min(n, pa.histogram.counts[c]);
            if (common * 100.0 / std::max(countA, countB) < percent_)
                continue;
            const QString& textB = rows_[static_cast<size_t>(*it)].text;
            if (vgl_paarpruefung(rowA.text, textB) && vgl_nummernpruefung(rowA.text, textB))
                partners.push_back(*it);
        }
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
