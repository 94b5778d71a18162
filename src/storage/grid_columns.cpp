#include "storage/grid_columns.h"

#include "storage/grid_slot_memory.h"

#include <algorithm>
#include <utility>

namespace {
void freeCells(TGridCell* column, int from, int to)
{
    for (int row = from; row < to; ++row) {
        freeGridCell(column[row]);
        column[row] = 0;
    }
}
}  // namespace

TGridColumns::~TGridColumns() { freeAll(); }

TGridColumns::TGridColumns(TGridColumns&& other) noexcept
    : fcolumns(std::exchange(other.fcolumns, {})),
      fcapacity(std::exchange(other.fcapacity, 0)),
      fusedRows(std::exchange(other.fusedRows, 0)),
      farena(std::move(other.farena))
{}

TGridColumns& TGridColumns::operator=(TGridColumns&& other) noexcept
{
    if (this != &other) {
        freeAll();
        fcolumns = std::exchange(other.fcolumns, {});
        fcapacity = std::exchange(other.fcapacity, 0);
        fusedRows = std::exchange(other.fusedRows, 0);
        farena = std::move(other.farena);
    }
    return *this;
}

void TGridColumns::freeAll()
{
    for (TGridCell* column : fcolumns) {
        if (column)
            freeCells(column, 0, fusedRows);
        freeGridSlots(column);
    }
    fcolumns.clear();
    fusedRows = 0;
}

void TGridColumns::setColumnCount(int count)
{
    while (columnCount() > count) {
        TGridCell* column = fcolumns.back();
        if (column)
            freeCells(column, 0, fusedRows);
        freeGridSlots(column);
        fcolumns.pop_back();
    }
    fcolumns.reserve(static_cast<std::size_t>(count));
    while (columnCount() < count)
        fcolumns.push_back(allocateGridSlots(static_cast<std::size_t>(fcapacity)));
    releaseArenaWhenUnused();
}

void TGridColumns::setCapacity(int capacity)
{
    if (capacity == fcapacity)
        return;
    if (capacity < fcapacity)
        clearRows(capacity, fcapacity);
    // Each column is resized on its own; if one fails, the ones already grown simply hold more
    // slots than used.
    for (TGridCell*& column : fcolumns)
        column = resizeGridSlots(column, static_cast<std::size_t>(capacity));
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
    to = std::min(to, fusedRows);
    if (from >= to)
        return;
    for (TGridCell* column : fcolumns)
        freeCells(column, from, to);
    if (to == fusedRows)
        fusedRows = from;
}

void TGridColumns::setCell(int column, int row, std::string_view bytes)
{
    TGridCell& slot = fcolumns[column][row];
    const TGridCell replacement = makeGridCell(bytes);
    freeGridCell(slot);
    slot = replacement;
    fusedRows = std::max(fusedRows, row + 1);
}

void TGridColumns::fillCell(int column, int row, std::string_view bytes)
{
    fcolumns[column][row] = farena.makeCell(bytes);
    fusedRows = std::max(fusedRows, row + 1);
}

void TGridColumns::putCell(int column, int row, std::string_view bytes)
{
    if (fcolumns[column][row] == 0)
        fillCell(column, row, bytes);
    else
        setCell(column, row, bytes);
}
