/*
 * Reads inventory rows from a grid and answers, for each candidate row, whether no row of the
 * other inventory matches it. MissingFinder prepares once from the other rows: in simple mode a
 * set of their texts, in complex mode a SimilarTextIndex over character histograms plus the texts
 * kept by position for the second test. isMissing is const and only reads this prepared state.
 * literalIsMissing makes the same decision by scanning every row. Both check the size limit before
 * anything else.
 */
#include "functions/sync/missing_finder.h"

#include "collection/similarity.h"
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "storage/dyn_grid.h"

namespace {
// The text the character percentage compares: the comparison text when tags count, else (or when it
// is empty) the upper-cased file name.
QString percentText(const InventoryRow& row, bool useTags)
{
    // Text that is only whitespace counts as empty, so such rows fall back to the upper-cased file
    // name.
    if (useTags && !row.text.trimmed().isEmpty())
        return row.text;
    return UpperDE(NameWithoutExt(row.path));
}

// Both checks must pass, and the number check only runs when the pair check has passed.
bool sameByNumbersAndPairs(const QString& a, const QString& b)
{
    return vgl_paarpruefung(a, b) && vgl_nummernpruefung(a, b);
}
}  // namespace

std::vector<InventoryRow> inventoryRows(const TdynGrid& table)
{
    // A size that does not parse becomes 0, so with a non-negative limit such a row is never
    // missing and, in complex mode, never matches.
    std::vector<InventoryRow> rows(static_cast<size_t>(table.rowcount()));
    for (int r = 0; r < table.rowcount(); ++r) {
        InventoryRow& row = rows[static_cast<size_t>(r)];
        row.path = table.getcell(0, r);
        row.text = UpperDE(table.getcell(1, r).trimmed());
        bool ok = false;
        row.size = table.getcell(2, r).trimmed().toLongLong(&ok);
        if (!ok)
            row.size = 0;
    }
    return rows;
}

MissingFinder::MissingFinder(const std::vector<InventoryRow>& others, const MissingComparisonOptions& options)
    : options_(options)
{
    // In simple mode index_ stays null; isMissing tests complex before it touches the index.
    if (!options.complex) {
        for (const InventoryRow& row : others)
            textSet_.insert(row.text);
        return;
    }
    std::vector<IndexedHistogram> histograms;
    std::vector<int> classes;
    histograms.reserve(others.size());
    classes.reserve(others.size());
    otherTexts_.reserve(others.size());
    for (const InventoryRow& row : others) {
        // Every other row keeps its position, so the number b the index passes to the callback
        // addresses otherTexts_ at the same place. Rows at or below the limit get an empty
        // histogram and class -1, where counted rows get 0.
        const bool counts = row.size > options.limitBytes;
        histograms.push_back(counts ? indexedHistogram(percentText(row, options.useTags)) : IndexedHistogram{});
        classes.push_back(counts ? 0 : -1);
        otherTexts_.push_back(row.text);
    }
    index_ = std::make_unique<SimilarTextIndex>(std::move(histograms), classes, options.percent);
}

bool MissingFinder::isMissing(const InventoryRow& candidate) const
{
    // With a limit of 3072, a 3072-byte file returns false here and a 3073-byte file goes on.
    if (candidate.size <= options_.limitBytes)
        return false;
    if (!options_.complex)
        return !textSet_.contains(candidate.text);
    const IndexedHistogram query = indexedHistogram(percentText(candidate, options_.useTags));
    // Missing when the index reports no match; each candidate b it offers must also pass the
    // number and pair test on the stored texts.
    return !index_->offerCandidates(query, 0, -1, [&](int b) {
        return sameByNumbersAndPairs(candidate.text, otherTexts_[static_cast<size_t>(b)]);
    });
}

bool literalIsMissing(const InventoryRow& candidate, const std::vector<InventoryRow>& others,
                      const MissingComparisonOptions& options)
{
    if (candidate.size <= options.limitBytes)
        return false;
    for (const InventoryRow& other : others) {
        if (!options.complex) {
            // Comparing sizes first only skips unequal texts early; the result is plain equality.
            // Small other rows take part here, as they do in the simple set.
            if (candidate.text.size() == other.text.size() && candidate.text == other.text)
                return false;
            continue;
        }
        // Only complex mode skips other rows at or below the limit.
        if (other.size <= options.limitBytes)
            continue;
        // The character percentage is tested first, and the dearer number and pair test runs only
        // when it reaches the threshold.
        if (vgl_zeichenprozent(percentText(candidate, options.useTags), percentText(other, options.useTags), false)
                >= options.percent
            && sameByNumbersAndPairs(candidate.text, other.text))
            return false;
    }
    // With no other rows, every candidate above the limit is missing.
    return true;
}
