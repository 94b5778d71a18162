/*
 * Builds and frees the 8-byte cell handles described in grid_cell.h. Texts of up to 7 bytes are
 * packed into the handle with no allocation. makeGridCell puts longer texts into a malloc block of
 * their own, while TGridCellArena::makeCell carves them out of shared chunks and tags the handle
 * with the low bits 10. freeGridCell frees only untagged block handles; arena cells go all at once
 * when the arena releases its chunks.
 */
#include "storage/grid_cell.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

namespace {
// The low bits 10 mark an arena block, which freeGridCell leaves alone, while 00 marks a block of
// its own and a set low bit marks an inline cell.
constexpr TGridCell kArenaTag = 2;
// Chunks double from small to large, so a small table does not hold a large chunk.
constexpr std::size_t kFirstArenaChunkBytes = 64 << 10;
// The chunk size doubles from 64 KiB to 128 KiB and so on up to 4 MiB, then stays at 4 MiB.
constexpr std::size_t kLargestArenaChunkBytes = 4 << 20;

bool fitsInline(std::string_view bytes) { return bytes.size() <= kInlineCellBytes; }

TGridCell makeInlineCell(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    // For "abc" the low byte is (3 << 1) | 1 = 7, and the three bytes occupy bytes 1 to 3 of the
    // handle.
    TGridCell cell = (bytes.size() << 1) | 1;
    std::memcpy(reinterpret_cast<char*>(&cell) + 1, bytes.data(), bytes.size());
    return cell;
}

std::uint32_t blockLength(std::string_view bytes)
{
    // The stored length is 32 bits, so longer texts are refused as an allocation failure.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    return static_cast<std::uint32_t>(bytes.size());
}

void writeBlock(char* block, std::uint32_t length, std::string_view bytes)
{
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, bytes.data(), bytes.size());
}
}  // namespace

TGridCell makeGridCell(std::string_view bytes)
{
    if (fitsInline(bytes))
        return makeInlineCell(bytes);
    const std::uint32_t length = blockLength(bytes);
    // malloc returns memory aligned for any fundamental type, which leaves the handle's low two
    // bits at 00, the own-block tag.
    auto* block = static_cast<char*>(std::malloc(sizeof length + bytes.size()));
    if (!block)
        throw std::bad_alloc();
    writeBlock(block, length, bytes);
    return reinterpret_cast<TGridCell>(block);
}

void freeGridCell(TGridCell cell)
{
    // Zero, inline handles (low bit 1) and arena handles (low bits 10) are skipped. Only a handle
    // with low bits 00 was made by makeGridCell's malloc.
    if (cell != 0 && (cell & 3) == 0)
        std::free(reinterpret_cast<void*>(cell));
}

TGridCellArena::~TGridCellArena() { release(); }

TGridCellArena::TGridCellArena(TGridCellArena&& other) noexcept
    : fchunks(std::exchange(other.fchunks, {})),
      fnext(std::exchange(other.fnext, nullptr)),
      fend(std::exchange(other.fend, nullptr)),
      fchunksize(std::exchange(other.fchunksize, 0))
{}

TGridCellArena& TGridCellArena::operator=(TGridCellArena&& other) noexcept
{
    if (this != &other) {
        // The chunks held so far are freed before others are taken over, so handles made by this
        // arena become invalid.
        release();
        fchunks = std::exchange(other.fchunks, {});
        fnext = std::exchange(other.fnext, nullptr);
        fend = std::exchange(other.fend, nullptr);
        fchunksize = std::exchange(other.fchunksize, 0);
    }
    return *this;
}

void TGridCellArena::release()
{
    for (char* chunk : fchunks)
        std::free(chunk);
    fchunks.clear();
    fnext = fend = nullptr;
    fchunksize = 0;
}

TGridCell TGridCellArena::makeCell(std::string_view bytes)
{
    if (fitsInline(bytes))
        return makeInlineCell(bytes);
    const std::uint32_t length = blockLength(bytes);
    // Blocks start at multiples of 4, which keeps the two low bits free for the tag.
    const std::size_t needed = (sizeof length + bytes.size() + 3) & ~std::size_t{3};
    // When the rest of the current chunk is too small it is left unused and a new chunk is
    // started.
    if (static_cast<std::size_t>(fend - fnext) < needed) {
        const std::size_t chunkBytes =
            fchunks.empty() ? kFirstArenaChunkBytes : std::min(2 * fchunksize, kLargestArenaChunkBytes);
        // A cell larger than the normal chunk size gets a chunk of exactly its size. fchunksize
        // still records the normal size, so the doubling is not skewed by it.
        const std::size_t size = std::max(needed, chunkBytes);
        // Reserving first means push_back cannot throw after malloc has succeeded, so the new
        // chunk cannot be lost.
        fchunks.reserve(fchunks.size() + 1);
        auto* chunk = static_cast<char*>(std::malloc(size));
        if (!chunk)
            throw std::bad_alloc();
        fchunks.push_back(chunk);
        fnext = chunk;
        fend = chunk + size;
        fchunksize = chunkBytes;
    }
    char* block = fnext;
    fnext += needed;
    writeBlock(block, length, bytes);
    return reinterpret_cast<TGridCell>(block) | kArenaTag;
}
