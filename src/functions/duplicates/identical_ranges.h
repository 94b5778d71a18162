#pragma once

#include <QString>

#include <vector>

// Which of several byte ranges of equal length are identical. Every range is read once, piece by
// piece in step with the others, and the set is split wherever the pieces differ, so identical files
// are confirmed byte for byte without reading any file twice.

struct ByteRange {
    int row = 0;  // the caller's number for the range; the classes are given in these numbers
    QString path;
    qint64 start = 0;
    qint64 length = 0;
};

// The classes of two or more identical ranges, each ordered as the input was, in the order of their
// first member. A range that cannot be read belongs to no class.
std::vector<std::vector<int>> identicalRanges(const std::vector<ByteRange>& ranges);
