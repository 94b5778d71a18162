#pragma once

#include "collection/similar_text_index.h"
#include "collection/similarity.h"

#include <QString>

#include <vector>

// Finds, for one row of the file list, the later rows whose comparison texts are similar enough to
// count as duplicates. Gives exactly the pairs of the plain comparison with every later row, without
// comparing every pair: only the rows the similar-text index offers are checked.

struct SimilarityRow {
    QString text;         // the upper-cased comparison text
    int kind = 0;         // 2 video, 1 audio, 0 neither: only rows of the same kind > 0 pair
    bool exists = false;  // the file is still there
};

class SimilarPairFinder {
public:
    SimilarPairFinder(std::vector<SimilarityRow> rows, double percent, const IgnoreWords& words);

    // The rows b > a that form a duplicate pair with row a, in ascending order. May run on several
    // threads at once.
    std::vector<int> partnersOf(int a) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<SimilarityRow> rows_;
    std::vector<char> ignored_;  // its text holds an ignore word: it never pairs as the earlier row
    SimilarTextIndex index_;
};

// The plain comparison of row a with every later row, as the search describes it; the reference
// for SimilarPairFinder.
std::vector<int> literalSimilarPartners(const std::vector<SimilarityRow>& rows, int a, double percent,
                                        const IgnoreWords& words);
