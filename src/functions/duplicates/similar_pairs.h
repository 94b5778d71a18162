#pragma once

#include "functions/duplicates/similarity.h"

#include <QString>

#include <vector>

// Finds, for one row of the file list, the later rows whose comparison texts are similar enough to
// count as duplicates. Gives exactly the pairs of the plain comparison with every later row, without
// comparing every pair: the unordered character percentage is a multiset overlap, and two texts can
// only reach the threshold when their rarest characters overlap (prefix filtering). Only those
// candidates are compared.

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
    // A character occurrence: the k-th time character c appears in a text.
    using Token = quint32;
    struct Prepared {
        CharacterHistogram histogram;
        std::vector<std::pair<quint8, quint8>> present;  // (character, count) of the characters present
        std::vector<Token> prefix;                        // its rarest occurrences, as many as can decide
        bool ignored = false;                             // its text holds an ignore word
        bool pairs = false;                               // exists and has a kind that pairs
    };
    int overlapNeeded(int larger) const;

    std::vector<SimilarityRow> rows_;
    std::vector<Prepared> prepared_;
    double percent_;
    std::vector<std::vector<int>> rowsWithPrefixToken_;  // per token: the rows, ascending
};

// The plain comparison of row a with every later row, as the search describes it; the reference
// for SimilarPairFinder.
std::vector<int> literalSimilarPartners(const std::vector<SimilarityRow>& rows, int a, double percent,
                                        const IgnoreWords& words);
