#pragma once

#include "functions/duplicates/similarity.h"

#include <QString>

#include <array>
#include <unordered_map>
#include <vector>

// Finds, for one row of the file list, the later rows whose comparison texts are similar enough to
// count as duplicates. Gives exactly the pairs of the plain comparison with every later row, without
// comparing every pair. The unordered character percentage is a multiset overlap: reaching it means
// the two character histograms differ by at most D characters (D follows from the lengths and the
// threshold). Split the characters into D + 1 groups, and two such texts have the same counts in at
// least one whole group (pigeonhole). Rows are indexed by the counts of each group, and only rows
// sharing a group's counts are compared.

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
    struct Prepared {
        CharacterHistogram histogram;
        std::vector<std::pair<quint8, quint8>> present;  // (character, count) of the characters present
        bool ignored = false;                            // its text holds an ignore word
        bool pairs = false;                              // exists and has a kind that pairs
    };
    // One way of splitting the characters into groups, with the rows indexed by each group's counts.
    struct Split {
        int groups = 0;
        std::array<quint8, 256> groupOf{};
        std::unordered_map<quint64, std::vector<int>> rowsBySignature;  // rows ascending
    };
    int overlapNeeded(int larger) const;
    bool reaches(int countA, int countB) const;
    int mostDifferingCharacters(int count) const;
    std::vector<quint64> signatures(const Prepared& p, const Split& split) const;
    bool similar(int a, int b) const;

    std::vector<SimilarityRow> rows_;
    std::vector<Prepared> prepared_;
    double percent_;
    std::vector<Split> splits_;                     // by ascending number of groups
    std::vector<std::vector<int>> rowsByCount_[3];  // per kind and count: rows too long for any split
};

// The plain comparison of row a with every later row, as the search describes it; the reference
// for SimilarPairFinder.
std::vector<int> literalSimilarPartners(const std::vector<SimilarityRow>& rows, int a, double percent,
                                        const IgnoreWords& words);
