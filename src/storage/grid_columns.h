#pragma once

#include "storage/grid_cell.h"

#include <algorithm>
#include <string_view>
#include <vector>

// The cells of a table: a number of columns, each a raw array of `capacity` cell handles
// (grid_slot_memory.h), so a large capacity of empty cells costs at most 8 bytes per slot. Cells
// read from a file are packed into an arena owned by the table. Not synchronised: the owner locks.
class TGridColumns {
public:
    TGridColumns() = default;
    ~TGridColumns();
    TGridColumns(const TGridColumns&) = delete;
    TGridColumns& operator=(const TGridColumns&) = delete;
    TGridColumns(TGridColumns&& other) noexcept;
    TGridColumns& operator=(TGridColumns&& other) noexcept;

    int columnCount() const { return static_cast<int>(fcolumns.size()); }
    int capacity() const { return fcapacity; }

    // New columns start with `capacity` empty cells; dropped columns free their cells.
    void setColumnCount(int count);
    // Cells beyond the new capacity are freed; new slots are empty. On std::bad_alloc the
    // capacity stays as it was.
    void setCapacity(int capacity);
    // Empties the cells of rows [from, to) in every column.
    void clearRows(int from, int to);

    std::string_view cell(int column, int row) const { return gridCellBytes(fcolumns[column].cells[row]); }
    void setCell(int column, int row, std::string_view bytes);
    // For filling a new table from a file: the slot must be empty, and the bytes are packed into
    // the table's arena (see TGridCellArena).
    void fillCell(int column, int row, std::string_view bytes);
    // setCell, or fillCell when the slot is empty: for writing many cells at once.
    void putCell(int column, int row, std::string_view bytes);

    // True when no column holds a cell.
    bool holdsNoCell() const
    {
        return std::all_of(fcolumns.begin(), fcolumns.end(), [](const Column& c) { return c.usedRows == 0; });
    }
    // True when rows [0, rows) of the column all hold a cell.
    bool columnFilled(int column, int rows) const;
    // Moves the cells of source's only column into `column` of this table; source keeps an empty
    // column. The caller sees to it that this table holds no cell (holdsNoCell) and has the capacity
    // for source's used rows. Throws std::bad_alloc, nothing changed.
    void takeOnlyColumn(int column, TGridColumns& source);

private:
    void freeAll();
    // Without slots no cell can point into the arena any more.
    void releaseArenaWhenUnused();

    struct Column {
        TGridCell* cells = nullptr;  // grid_slot_memory.h
        // Rows from here on hold no cell: freeing and clearing stop here, so that a large, mostly
        // unused capacity is never walked (and its untouched pages are never faulted in).
        int usedRows = 0;
    };
    // Empties the cells of rows [from, to) of the column.
    static void clearColumn(Column& column, int from, int to);
    // A cell was put into the row.
    static void markUsed(Column& column, int row) { column.usedRows = std::max(column.usedRows, row + 1); }

    std::vector<Column> fcolumns;
    int fcapacity = 0;
    TGridCellArena farena;
};
