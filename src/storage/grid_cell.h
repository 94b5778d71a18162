#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// One table cell in 8 bytes. Zero is the empty cell. Texts of up to 7 UTF-8 bytes live inside the
// handle itself: the low byte holds (length << 1) | 1 and the bytes follow it in memory. Longer
// texts live in a heap block of a 32-bit length and the bytes; the handle is its address, whose
// low bit is always 0 because malloc aligns to at least 8.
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
    const auto* block = reinterpret_cast<const char*>(slot);
    std::uint32_t length;
    __builtin_memcpy(&length, block, sizeof length);
    return {block + sizeof length, length};
}
