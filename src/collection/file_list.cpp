/*
 * Keeps column 0 of the grid as the file list. Appending reuses a trailing row whose column 0 is
 * blank before adding rows, which keeps the rule that an empty list is one blank row.
 */
#include "collection/file_list.h"

#include "collection/file_collection.h"
#include "storage/dyn_grid.h"

#include <vector>

bool isFileListEmpty(const TdynGrid& list) { return list.getcell(0, 0).trimmed().isEmpty(); }

void appendToFileList(TdynGrid& list, const QString& path) { appendToFileList(list, QStringList{path}); }

namespace {
// Makes room for count more paths under the append rule; returns the first row to write.
int reserveRows(TdynGrid& list, int count)
{
    const int rows = list.rowcount();
    // E.g. an empty list (one blank row) gives first 0, so the first path overwrites that row.
    // Three filled rows give first 3 and a row count of 3 + count.
    const bool lastRowFree = rows > 0 && list.getcell(0, rows - 1).trimmed().isEmpty();
    const int first = lastRowFree ? rows - 1 : rows;
    // A count of 0 leaves the row count unchanged.
    if (count > 0)
        list.setrowcount(first + count);
    return first;
}
}  // namespace

void appendToFileList(TdynGrid& list, const QStringList& paths)
{
    const int first = reserveRows(list, static_cast<int>(paths.size()));
    for (int i = 0; i < paths.size(); ++i)
        list.setcell(0, first + i, paths.at(i));
}

void moveToFileList(TdynGrid& list, TdynGrid& paths)
{
    // When `takeFilledColumn()` succeeds, the cells are taken over and nothing is copied;
    // otherwise the non-empty cells are appended below.
    if (list.takeFilledColumn(0, paths))
        return;
    std::vector<std::string_view> cells;
    cells.reserve(static_cast<std::size_t>(paths.rowcount()));
    paths.forEachCellRaw(0, [&](int, std::string_view cell) {
        if (!cell.empty())
            cells.push_back(cell);
    });
    list.setcellsRaw(0, reserveRows(list, static_cast<int>(cells.size())), cells);
}

void VerzeichniswahlZuruecksetzen(FileCollection& files)
{
    // The hand-pick folder and the scanner tables are left untouched.
    files.lastChosenFolder.clear();
    files.ar_Dateien.clearlikestringgrid();
    files.verzeichnisliste.clear();
}
