#pragma once

#include <QString>

#include <memory>
#include <vector>

class FunctionRun;

// The search for exact copies among the files of the file list: by equal size only, by equal
// complete contents, or by equal contents without the tags (the audio data only).

enum class CopySearchMode { SizeOnly, CompleteContents, ContentsWithoutTags };

// The options of the dialog, kept for the session (session().state<CopySearchOptions>()).
struct CopySearchOptions {
    CopySearchMode mode = CopySearchMode::CompleteContents;
    int threads = 0;  // 0: one per processor
};

// Runs the whole search in the function's run: prepares, runs its phases on the executor and ends
// like every duplicate search. In the GUI thread; returns at once, the end comes through the
// executor's final status call. False when nothing was started.
bool startCopySearch(const std::shared_ptr<FunctionRun>& run, const CopySearchOptions& options);

// What the search compares for one row of the file list.
struct CopyCandidate {
    QString path;
    qint64 size = -1;  // -1: the file does not exist
    qint64 start = 0;  // the compared range
    qint64 length = 0;
    quint64 device = 0;  // the same file under another name is never its own copy
    quint64 inode = 0;
};

using RowPair = std::pair<int, int>;

// The candidates grouped by what must be equal (the size, or the length of the compared range). A
// second name of the same file (same device and inode) takes no part.
class CopySets {
public:
    CopySets(const std::vector<CopyCandidate>& rows, CopySearchMode mode);
    // The pairs (a, b), a < b, of the set whose smallest row is `row` (that row's share of the work):
    // for each set of equal files its first file paired with every other one. Reads the files in the
    // content modes; may run on several threads at once.
    std::vector<RowPair> pairsLedBy(int row) const;

private:
    const std::vector<CopyCandidate>& rows_;
    CopySearchMode mode_;
    std::vector<std::vector<int>> sets_;  // rows ascending, two or more each
    std::vector<int> setLedBy_;           // per row: the index of the set it leads, or -1
};

// Every pair of the search, sorted: adding them in this order to the duplicate table gives the
// groups a plain comparison of every row with every later row gives.
std::vector<RowPair> copyPairs(const std::vector<CopyCandidate>& rows, CopySearchMode mode);
