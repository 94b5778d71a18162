#pragma once

#include "collection/similar_text_index.h"

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class TdynGrid;

// Decides, for a file of one inventory, whether the other inventory lacks it: by equal comparison
// text (simple), or by the similarity test of the search for similar files (complex). Files at or
// below the size limit are never missing.

struct InventoryRow {
    QString path;
    QString text;  // the comparison text, trimmed and upper-cased
    qint64 size = 0;
};

struct MissingComparisonOptions {
    int percent = 90;
    qint64 limitBytes = 3 * 1024;  // files of at most this size never count
    bool useTags = true;           // complex: compare the texts, else the file names
    bool complex = true;
};

// The rows of a loaded inventory: texts trimmed and upper-cased, sizes 0 when not a number.
std::vector<InventoryRow> inventoryRows(const TdynGrid& table);

class MissingFinder {
public:
    MissingFinder(const std::vector<InventoryRow>& others, const MissingComparisonOptions& options);
    // May run on several threads at once.
    bool isMissing(const InventoryRow& candidate) const;

private:
    MissingComparisonOptions options_;
    std::vector<QString> otherTexts_;
    QSet<QString> textSet_;                    // simple
    std::unique_ptr<SimilarTextIndex> index_;  // complex: the rows above the limit
};

// The plain comparison with every row of the other inventory, stopping at the first match; the
// reference for MissingFinder.
bool literalIsMissing(const InventoryRow& candidate, const std::vector<InventoryRow>& others,
                      const MissingComparisonOptions& options);
