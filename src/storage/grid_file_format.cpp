/*
 * Writes and splits the lines of the table text file. appendFileCell adds a cell's bytes and the
 * separator, turning each CR, LF or embedded separator into one blank. storeFileLine cuts a line
 * at the separators and fills the cells of one row through fillCell. Both work on raw UTF-8 bytes.
 */
#include "storage/grid_file_format.h"

#include <cstring>

void appendFileCell(std::string& line, std::string_view cell)
{
    std::size_t clean = 0;  // bytes up to here need no change
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        // Only the byte pair C2 A1 counts as a separator; a lone C2 or A1 byte is copied
        // unchanged.
        const bool separator = c == kFieldSeparator[0] && i + 1 < cell.size() && cell[i + 1] == kFieldSeparator[1];
        if (c != '\n' && c != '\r' && !separator)
            continue;
        line.append(cell.substr(clean, i - clean));
        line.push_back(' ');
        // A separator is two bytes but becomes one blank, so "x¡y" is written as "x y¡" and
        // "a\r\nb" as "a  b¡".
        i += separator ? 1 : 0;
        clean = i + 1;
    }
    line.append(cell.substr(clean));
    line.append(kFieldSeparator);
}

void storeFileLine(TGridColumns& columns, int row, std::string_view line)
{
    const int count = columns.columnCount();
    int column = 0;
    std::size_t start = 0;
    // The loop stops once the columns are full or the line is used up. For "12¡ab¡" with 3
    // columns, the pieces "12" and "ab" fill columns 0 and 1, and column 2 stays empty.
    while (column < count && start < line.size()) {
        std::size_t end = start;
        for (;;) {
            const void* found = std::memchr(line.data() + end, kFieldSeparator[0], line.size() - end);
            if (!found) {
                end = line.size();
                break;
            }
            end = static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
            // A C2 byte without A1 after it is part of the cell, so the search resumes one byte
            // later.
            if (end + 1 < line.size() && line[end + 1] == kFieldSeparator[1])
                break;
            ++end;
        }
        columns.fillCell(column++, row, line.substr(start, end - start));
        start = end + kFieldSeparator.size();
    }
}
