#pragma once

#include "functions/duplicates/similarity.h"

#include <QString>

#include <vector>

// Finds, for one row of the file list, the later rows whose comparison texts are similar enough to
// count as duplicates. Gives exactly the pairs of the plain comparison of every later row, but only
// compares rows whose character counts can reach the threshold at all.

struct SimilarityRow {
    QString text;            // the upper-cased comparison text
    int kind = 0;            // 2 video, 1 audio, 0 neither: only rows of the same kind > 0 pair
    bool exists = false;     // the file is still there
};

class SimilarPairFinder {
public:
    SimilarPairFinder(std::vector<SimilarityRow> rows, double percent, const IgnoreWords& words);

    // The rows b > a that form a duplicate pair with row a, in ascending order.
    std::vector<int> partnersOf(int a) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

private:
    struct Prepared {
        CharacterHistogram histogram;
        std::vector<std::pair<quint8, quint8>> present;  // (character, count) of the characters present
        bool ignored = false;                            // its text holds an ignore word
    };
    bool reaches(int smaller, int larger) const;

    std::vector<SimilarityRow> rows_;
    std::vector<Prepared> prepared_;
    double percent_;
    // For each kind (1, 2) and significant-character count (0..255): the rows, ascending.
    std::vector<int> buckets_[3][256];
};

// The plain comparison of row a with every later row, as the search describes it; the reference
// for SimilarPairFinder.
std::vector<int> literalSimilarPartners(const std::vector<SimilarityRow>& rows, int a, double percent,
                                        const IgnoreWords& words);
