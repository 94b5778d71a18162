#include "storage/grid_cell.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

TGridCell makeGridCell(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    if (bytes.size() <= kInlineCellBytes) {
        TGridCell cell = (bytes.size() << 1) | 1;
        std::memcpy(reinterpret_cast<char*>(&cell) + 1, bytes.data(), bytes.size());
        return cell;
    }
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    const auto length = static_cast<std::uint32_t>(bytes.size());
    auto* block = static_cast<char*>(std::malloc(sizeof length + bytes.size()));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, bytes.data(), bytes.size());
    return reinterpret_cast<TGridCell>(block);
}

void freeGridCell(TGridCell cell)
{
    if (cell != 0 && (cell & 1) == 0)
        std::free(reinterpret_cast<void*>(cell));
}
