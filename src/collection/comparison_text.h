#pragma once

#include <QString>

struct Rthreadrundata;
class TdynGrid;

// The comparison text of a media file, the basis of the search for similar files and of the
// inventories: artist and title from its tags, else its file name without extension (not yet
// upper-cased).
QString comparisonTextFromTags(const QString& path, Rthreadrundata& data);

// Fills column 1 (comparison text) and column 2 (size in bytes) of a file-list row whose column 0
// names a file; a row without an existing file stays as it is. May run on several threads at once
// (each with its own thread data).
void fillComparisonColumns(TdynGrid& list, int row, bool useTags, Rthreadrundata& data);
