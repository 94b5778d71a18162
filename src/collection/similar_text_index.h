#pragma once

#include "collection/similarity.h"

#include <QString>

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

// Finds, among many texts, those whose unordered character percentage with a query text can reach a
// threshold, without comparing every pair. The unordered character percentage is a multiset overlap:
// reaching it means the two character histograms differ by at most D characters (D follows from the
// lengths and the threshold). Split the characters into D + 1 groups, and two such texts have the
// same counts in at least one whole group (pigeonhole). Rows are indexed by the counts of each group,
// and only rows sharing a group's counts with the query are offered.

struct IndexedHistogram {
    CharacterHistogram histogram;
    std::vector<std::pair<quint8, quint8>> present;  // (character, count) of the characters present
};
IndexedHistogram indexedHistogram(const QString& text);

class SimilarTextIndex {
public:
    // Rows meet only queries of their own class (a small number >= 0); a negative class leaves the
    // row out, and so does a text without significant characters (it never reaches a threshold).
    SimilarTextIndex(std::vector<IndexedHistogram> rows, const std::vector<int>& classes, double percent);

    // Offers, once each, every indexed row of the class after row `after` whose percentage with the
    // query can reach the threshold (and some that cannot), until offer returns true. True when an
    // offer was accepted. May run on several threads at once.
    bool offerCandidates(const IndexedHistogram& query, int rowClass, int after,
                         const std::function<bool(int row)>& offer) const;
    // Whether the query and the row reach the threshold (exactly vgl_zeichenprozent unordered).
    bool reachesPercent(const IndexedHistogram& query, int row) const;

    const IndexedHistogram& row(int r) const { return rows_[static_cast<size_t>(r)]; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

private:
    // One way of splitting the characters into groups, with the rows indexed by each group's counts.
    struct Split {
        int groups = 0;
        std::array<quint8, 256> groupOf{};
        std::unordered_map<quint64, std::vector<int>> rowsBySignature;  // rows ascending
    };
    int overlapNeeded(int larger) const;
    bool reaches(int countA, int countB) const;
    int mostDifferingCharacters(int count) const;
    std::vector<quint64> signatures(const IndexedHistogram& p, const Split& split) const;

    std::vector<IndexedHistogram> rows_;
    std::vector<int> classes_;
    double percent_;
    std::vector<Split> splits_;                           // by ascending number of groups
    std::vector<std::vector<std::vector<int>>> byCount_;  // per class and count: for queries too long for any split
};
