/*
 * Keeps a table's cells as one slot array per column, each of the shared capacity, together with
 * the arena for cells filled from a file. Each column's usedRows bounds the clearing and freeing,
 * so untouched capacity is never walked. setCell makes its own allocated cells, fillCell packs
 * cells into the arena, and releaseArenaWhenUnused drops the arena once no slot can point into it.
 */
#include "storage/grid_columns.h"

#include "storage/grid_slot_memory.h"

#include <algorithm>
#include <utility>

// Only rows below usedRows can hold cells, so `to` is clamped there. usedRows drops only when the
// cleared range reaches its end. With usedRows 10, clearing [5, 10) sets it to 5, while clearing
// [2, 4) leaves it at 10.
void TGridColumns::clearColumn(Column& column, int from, int to)
{
    to = std::min(to, column.usedRows);
    for (int row = from; row < to; ++row) {
        // For inline and arena cells this only zeroes the slot; arena bytes stay in their chunk.
        freeGridCell(column.cells[row]);
        column.cells[row] = 0;
    }
    if (from < to && to == column.usedRows)
        column.usedRows = from;
}

TGridColumns::~TGridColumns() { freeAll(); }

TGridColumns::TGridColumns(TGridColumns&& other) noexcept
    : fcolumns(std::exchange(other.fcolumns, {})),
      fcapacity(std::exchange(other.fcapacity, 0)),
      farena(std::move(other.farena))
{}

TGridColumns& TGridColumns::operator=(TGridColumns&& other) noexcept
{
    if (this != &other) {
        // This table's cells and slot arrays are freed before taking over. Moving the arena in
        // then releases this table's old chunks.
        freeAll();
        fcolumns = std::exchange(other.fcolumns, {});
        fcapacity = std::exchange(other.fcapacity, 0);
        farena = std::move(other.farena);
    }
    return *this;
}

void TGridColumns::freeAll()
{
    for (Column& column : fcolumns) {
        clearColumn(column, 0, column.usedRows);
        freeGridSlots(column.cells);
    }
    fcolumns.clear();
}

void TGridColumns::setColumnCount(int count)
{
    // Columns are dropped from the end, so the remaining columns keep their indices.
    while (columnCount() > count) {
        Column& column = fcolumns.back();
        clearColumn(column, 0, column.usedRows);
        freeGridSlots(column.cells);
        fcolumns.pop_back();
    }
    fcolumns.reserve(static_cast<std::size_t>(count));
    while (columnCount() < count)
        fcolumns.push_back(Column{allocateGridSlots(static_cast<std::size_t>(fcapacity)), 0});
    releaseArenaWhenUnused();
}

void TGridColumns::setCapacity(int capacity)
{
    if (capacity == fcapacity)
        return;
    // When shrinking, the cells in the dropped rows are freed before the arrays are cut, so none
    // of them is lost.
    if (capacity < fcapacity)
        clearRows(capacity, fcapacity);
    // Each column is resized on its own; if one fails, the ones already grown simply hold more
    // slots than used.
    for (Column& column : fcolumns)
        column.cells = resizeGridSlots(column.cells, static_cast<std::size_t>(capacity));
    fcapacity = capacity;
    releaseArenaWhenUnused();
}

void TGridColumns::releaseArenaWhenUnused()
{
    if (fcolumns.empty() || fcapacity == 0)
        farena = TGridCellArena{};
}

void TGridColumns::clearRows(int from, int to)
{
    for (Column& column : fcolumns)
        clearColumn(column, from, to);
}

void TGridColumns::setCell(int column, int row, std::string_view bytes)
{
    TGridCell& slot = fcolumns[column].cells[row];
    // The new cell is made before the old one is freed, so a std::bad_alloc leaves the slot as it
    // was.
    const TGridCell replacement = makeGridCell(bytes);
    freeGridCell(slot);
    slot = replacement;
    markUsed(fcolumns[column], row);
}

void TGridColumns::fillCell(int column, int row, std::string_view bytes)
{
    // The slot is overwritten without being freed, so it must be empty, as putCell checks.
    fcolumns[column].cells[row] = farena.makeCell(bytes);
    markUsed(fcolumns[column], row);
}

void TGridColumns::putCell(int column, int row, std::string_view bytes)
{
    if (fcolumns[column].cells[row] == 0)
        fillCell(column, row, bytes);
    else
        setCell(column, row, bytes);
}

bool TGridColumns::columnFilled(int column, int rows) const
{
    const Column& cells = fcolumns[column];
    // A column cannot be filled beyond its used rows. For rows 0 the answer is true.
    if (rows > cells.usedRows)
        return false;
    return std::all_of(cells.cells, cells.cells + rows, [](TGridCell cell) { return cell != 0; });
}

// Replaces the slot array of `column` with source's, resized to this table's capacity. Source gets
// a fresh empty array of its own capacity, and this table's arena is replaced by source's. The old
// arena is safe to drop only because this table holds no cell.
void TGridColumns::takeOnlyColumn(int column, TGridColumns& source)
{
    // Both allocations first, so that a failure changes nothing.
    TGridCell* left = allocateGridSlots(static_cast<std::size_t>(source.fcapacity));
    Column& taken = source.fcolumns[0];
    try {
        taken.cells = resizeGridSlots(taken.cells, static_cast<std::size_t>(fcapacity));
    } catch (...) {
        freeGridSlots(left);
        throw;
    }
    // Only the array is freed here; by the precondition it holds no cells.
    freeGridSlots(fcolumns[column].cells);
    fcolumns[column] = taken;
    taken = Column{left, 0};
    farena = std::move(source.farena);
}
