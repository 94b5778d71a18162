#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// One table cell in 8 bytes. Zero is the empty cell. Texts of up to 7 UTF-8 bytes live inside the
// handle itself: the low byte holds (length << 1) | 1 and the bytes follow it in memory. Longer
// texts live in a block of a 32-bit length and the bytes, and the handle is the block's address:
// as it is (low bits 00) for a block of its own from malloc, or with the low bits 10 for a block
// inside a TGridCellArena.
//
// A million empty rows thus cost 8 MB per column, and most short cells (sizes, flags, group
// numbers) need no allocation at all.
using TGridCell = std::uint64_t;

static_assert(std::endian::native == std::endian::little, "inline cell bytes follow the tag byte");

constexpr std::size_t kInlineCellBytes = 7;

// A new cell holding a copy of bytes. Throws std::bad_alloc when memory runs out.
TGridCell makeGridCell(std::string_view bytes);
void freeGridCell(TGridCell cell);

// The bytes of the cell stored in slot; valid while the slot is not changed.
inline std::string_view gridCellBytes(const TGridCell& slot)
{
    if (slot == 0)
        return {};
    if (slot & 1)
        return {reinterpret_cast<const char*>(&slot) + 1, static_cast<std::size_t>((slot & 0xff) >> 1)};
    const auto* block = reinterpret_cast<const char*>(slot & ~TGridCell{3});
    std::uint32_t length;
    std::memcpy(&length, block, sizeof length);
    return {block + sizeof length, length};
}

// Cells of a table read from a file, packed one after another into large chunks: no allocation
// and no allocator overhead for each cell, and the chunks go at once when the table is dropped.
// A cell that is overwritten later leaves its bytes unused in the chunk until then.
class TGridCellArena {
public:
    TGridCellArena() = default;
    ~TGridCellArena();
    TGridCellArena(const TGridCellArena&) = delete;
    TGridCellArena& operator=(const TGridCellArena&) = delete;
    TGridCellArena(TGridCellArena&& other) noexcept;
    TGridCellArena& operator=(TGridCellArena&& other) noexcept;

    // A cell of bytes; short texts stay inline and take no arena space.
    TGridCell makeCell(std::string_view bytes);

private:
    void release();

    std::vector<char*> fchunks;
    char* fnext = nullptr;
    char* fend = nullptr;
    std::size_t fchunksize = 0;  // of the last chunk, without a single oversized cell
};
