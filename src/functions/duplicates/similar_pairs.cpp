/*
 * Finds duplicate pairs among the rows of the file list by comparing their texts.
 * SimilarPairFinder builds a SimilarTextIndex over all rows once and marks each row whose text
 * holds an ignore word. partnersOf then takes the candidates the index offers within the row's
 * class and keeps those that pass the pair and number checks. literalSimilarPartners compares one
 * row directly with every later row and serves as the reference result. partnersOf only reads the
 * finder's state.
 */
#include "functions/duplicates/similar_pairs.h"

#include <algorithm>

namespace {
// Only rows of a file that exists and of a kind that pairs take part, each in the class of its kind.
SimilarTextIndex indexOf(const std::vector<SimilarityRow>& rows, double percent)
{
    std::vector<IndexedHistogram> histograms;
    std::vector<int> classes;
    histograms.reserve(rows.size());
    classes.reserve(rows.size());
    for (const SimilarityRow& row : rows) {
        histograms.push_back(indexedHistogram(row.text));
        // Class -1 keeps rows that may not pair outside both kinds.
        classes.push_back(row.exists && (row.kind == 1 || row.kind == 2) ? row.kind : -1);
    }
    return SimilarTextIndex(std::move(histograms), classes, percent);
}
}  // namespace

SimilarPairFinder::SimilarPairFinder(std::vector<SimilarityRow> rows, double percent, const IgnoreWords& words)
    : rows_(std::move(rows)),
      ignored_(rows_.size()),
      index_(indexOf(rows_, percent))
{
    // ignored_ was sized from rows_, which is declared first and is therefore initialised before
    // it.
    for (size_t i = 0; i < rows_.size(); ++i)
        ignored_[i] = vgl_enthaeltwort(rows_[i].text, words, false);
}

std::vector<int> SimilarPairFinder::partnersOf(int a) const
{
    std::vector<int> partners;
    const SimilarityRow& rowA = rows_[static_cast<size_t>(a)];
    if (ignored_[static_cast<size_t>(a)] || !rowA.exists || (rowA.kind != 1 && rowA.kind != 2))
        return partners;
    // Each candidate the index offers gets the same pair and number tests as the plain comparison.
    index_.offerCandidates(index_.row(a), rowA.kind, a, [&](int b) {
        const SimilarityRow& rowB = rows_[static_cast<size_t>(b)];
        if (vgl_paarpruefung(rowA.text, rowB.text) && vgl_nummernpruefung(rowA.text, rowB.text))
            partners.push_back(b);
        return false;
    });
    // Sorting gives the ascending order that callers rely on, whatever order the candidates came
    // in.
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
        // An ignore word in row a sets the score to zero, so no later row pairs with it; only a's
        // text is searched for the words.
        if (vgl_enthaeltwort(rowA.text, words, false))
            s = 0;
        if (!vgl_paarpruefung(rowA.text, rows[b].text) || !vgl_nummernpruefung(rowA.text, rows[b].text))
            continue;
        // Both rows must exist and share the same kind above 0.
        if (s >= percent && rowA.kind == rows[b].kind && rowA.kind > 0 && rowA.exists && rows[b].exists)
            partners.push_back(static_cast<int>(b));
    }
    return partners;
}
