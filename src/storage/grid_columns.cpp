#include "storage/grid_columns.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {
TGridCell* allocateEmpty(int slots)
{
    if (slots == 0)
        return nullptr;
    auto* column = static_cast<TGridCell*>(std::calloc(static_cast<std::size_t>(slots), sizeof(TGridCell)));
    if (!column)
        throw std::bad_alloc();
    return column;
}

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
      farena(std::move(other.farena))
{}

TGridColumns& TGridColumns::operator=(TGridColumns&& other) noexcept
{
    if (this != &other) {
        freeAll();
        fcolumns = std::exchange(other.fcolumns, {});
        fcapacity = std::exchange(other.fcapacity, 0);
        farena = std::move(other.farena);
    }
    return *this;
}

void TGridColumns::freeAll()
{
    for (TGridCell* column : fcolumns) {
        if (column)
            freeCells(column, 0, fcapacity);
        std::free(column);
    }
    fcolumns.clear();
}

void TGridColumns::setColumnCount(int count)
{
    while (columnCount() > count) {
        TGridCell* column = fcolumns.back();
        if (column)
            freeCells(column, 0, fcapacity);
        std::free(column);
        fcolumns.pop_back();
    }
    fcolumns.reserve(static_cast<std::size_t>(count));
    while (columnCount() < count)
        fcolumns.push_back(allocateEmpty(fcapacity));
    releaseArenaWhenUnused();
}

void TGridColumns::setCapacity(int capacity)
{
    if (capacity == fcapacity)
        return;
    if (capacity < fcapacity)
        clearRows(capacity, fcapacity);
    // Each column is resized on its own; if one fails, the ones already grown simply hold more
    // slots than used, and their new slots are zeroed again by the next successful growth.
    for (TGridCell*& column : fcolumns) {
        if (capacity == 0) {
            std::free(column);
            column = nullptr;
            continue;
        }
        auto* resized =
            static_cast<TGridCell*>(std::realloc(column, static_cast<std::size_t>(capacity) * sizeof(TGridCell)));
        if (!resized)
            throw std::bad_alloc();
        if (capacity > fcapacity)
            std::memset(resized + fcapacity, 0, static_cast<std::size_t>(capacity - fcapacity) * sizeof(TGridCell));
        column = resized;
    }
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
    for (TGridCell* column : fcolumns)
        freeCells(column, from, to);
}

void TGridColumns::setCell(int column, int row, std::string_view bytes)
{
    TGridCell& slot = fcolumns[column][row];
    const TGridCell replacement = makeGridCell(bytes);
    freeGridCell(slot);
    slot = replacement;
}

void TGridColumns::fillCell(int column, int row, std::string_view bytes)
{
    fcolumns[column][row] = farena.makeCell(bytes);
}

void TGridColumns::putCell(int column, int row, std::string_view bytes)
{
    if (fcolumns[column][row] == 0)
        fillCell(column, row, bytes);
    else
        setCell(column, row, bytes);
}
