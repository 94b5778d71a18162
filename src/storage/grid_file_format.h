#pragma once

#include "storage/grid_columns.h"

#include <string>
#include <string_view>

// The table text file: one line per row, every cell followed by '¡' (U+00A1, UTF-8 C2 A1).
// There is no escaping: '¡', CR and LF inside a cell become blanks when written. Work is done on
// the UTF-8 bytes; only the two-byte sequence is a separator, never a lone A1 byte ("á" is C3 A1).
constexpr std::string_view kFieldSeparator = "\xC2\xA1";

// Appends cell, cleaned as above, and the separator.
void appendFileCell(std::string& line, std::string_view cell);

// Stores the cells of one line into the empty row of columns being filled: the text is cut at each separator, the
// pieces go to columns 0, 1, ...; pieces beyond the last column are dropped, missing ones stay
// empty. A line need not end with the separator.
void storeFileLine(TGridColumns& columns, int row, std::string_view line);
