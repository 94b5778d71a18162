#pragma once

#include "storage/grid_cell.h"

#include <cstddef>

// The slot arrays of table columns. Large arrays are mapped from the system directly, so their
// pages stay untouched (and cost no memory) until a slot is written, and they grow in place
// without copying: a table that announces 10,000 rows but holds a few costs a page per column.
// Every array knows its own size, so columns of one table may differ after a failed growth.

// count zeroed array; nullptr for none. Throws std::bad_alloc.
TGridCell* allocateGridSlots(std::size_t count);
// The array resized to count array: the first array are kept, the added ones are zero; nullptr
// for none. On std::bad_alloc the array is left as it was.
TGridCell* resizeGridSlots(TGridCell* array, std::size_t count);
void freeGridSlots(TGridCell* array);
