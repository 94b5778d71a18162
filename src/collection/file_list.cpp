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
    const bool lastRowFree = rows > 0 && list.getcell(0, rows - 1).trimmed().isEmpty();
    const int first = lastRowFree ? rows - 1 : rows;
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

void appendToFileList(TdynGrid& list, const TdynGrid& paths)
{
    std::vector<QByteArray> cells;
    cells.reserve(static_cast<std::size_t>(paths.rowcount()));
    for (int r = 0; r < paths.rowcount(); ++r)
        if (QByteArray cell = paths.getcellRaw(0, r); !cell.isEmpty())
            cells.push_back(std::move(cell));
    const int first = reserveRows(list, static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i)
        list.setcellRaw(0, first + static_cast<int>(i),
                        {cells[i].constData(), static_cast<std::size_t>(cells[i].size())});
}

void VerzeichniswahlZuruecksetzen(FileCollection& files)
{
    files.lastChosenFolder.clear();
    files.ar_Dateien.clearlikestringgrid();
    files.verzeichnisliste.clear();
}
