/*
 * Allocates, resizes and frees the slot arrays of table columns. Each array is preceded by a
 * header holding its count and whether it was mapped. resizeGridSlots uses that header to choose
 * between mremap, realloc and an allocate-copy-free move when the size crosses the mapping
 * threshold. Every array starts out zeroed, so new slots are empty cells.
 */
#include "storage/grid_slot_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {
// Kept in front of the slots; 16 bytes keep the slots aligned as malloc's blocks are.
struct alignas(16) SlotHeader {
    // The slot count, from which the byte size is recomputed for mremap and munmap.
    std::size_t count;
    bool mapped;
};
constexpr std::size_t kHeader = sizeof(SlotHeader);
// From here on an array is mapped: below, the rounding to whole pages would waste too much.
constexpr std::size_t kMapFromBytes = 64 * 1024;

std::size_t bytesFor(std::size_t count)
{
    // The check rejects counts whose byte size would overflow size_t.
    if (count > (SIZE_MAX - kHeader) / sizeof(TGridCell))
        throw std::bad_alloc();
    return kHeader + count * sizeof(TGridCell);
}

SlotHeader* headerOf(TGridCell* array)
{
    return reinterpret_cast<SlotHeader*>(reinterpret_cast<char*>(array) - kHeader);
}

TGridCell* slotsOf(void* block, std::size_t count, bool mapped)
{
    auto* header = static_cast<SlotHeader*>(block);
    header->count = count;
    header->mapped = mapped;
    return reinterpret_cast<TGridCell*>(static_cast<char*>(block) + kHeader);
}

void* mapZeroed(std::size_t bytes)
{
    // Anonymous mappings arrive zero-filled, so no memset is needed and untouched pages cost
    // nothing.
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}
}  // namespace

TGridCell* allocateGridSlots(std::size_t count)
{
    if (count == 0)
        return nullptr;
    const std::size_t bytes = bytesFor(count);
    // With the 16-byte header, 8190 slots need 65536 bytes and are mapped, while 8189 slots need
    // 65528 bytes and come from calloc.
    if (bytes >= kMapFromBytes)
        return slotsOf(mapZeroed(bytes), count, true);
    void* block = std::calloc(1, bytes);
    if (!block)
        throw std::bad_alloc();
    return slotsOf(block, count, false);
}

TGridCell* resizeGridSlots(TGridCell* array, std::size_t count)
{
    if (!array)
        return allocateGridSlots(count);
    if (count == 0) {
        freeGridSlots(array);
        return nullptr;
    }
    SlotHeader* header = headerOf(array);
    const std::size_t oldCount = header->count;
    const std::size_t oldBytes = bytesFor(oldCount);
    const std::size_t bytes = bytesFor(count);
    const bool mapped = bytes >= kMapFromBytes;
    // Both old and new sizes are mapped, so the array grows or shrinks in place, or moves without
    // copying page contents.
    if (mapped && header->mapped) {
        // The kernel moves the pages and hands out zero pages for the added part.
        void* block = ::mremap(header, oldBytes, bytes, MREMAP_MAYMOVE);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        return slotsOf(block, count, true);
    }
    if (!mapped && !header->mapped) {
        // realloc leaves the old block intact on failure, so throwing keeps the array valid. Only
        // the added tail needs zeroing.
        void* block = std::realloc(header, bytes);
        if (!block)
            throw std::bad_alloc();
        TGridCell* resized = slotsOf(block, count, false);
        if (count > oldCount)
            std::memset(resized + oldCount, 0, (count - oldCount) * sizeof(TGridCell));
        return resized;
    }
    // Crossing the threshold in either direction moves the array. If the allocation throws, the
    // old array is untouched.
    TGridCell* moved = allocateGridSlots(count);
    std::memcpy(moved, array, std::min(oldCount, count) * sizeof(TGridCell));
    freeGridSlots(array);
    return moved;
}

void freeGridSlots(TGridCell* array)
{
    if (!array)
        return;
    SlotHeader* header = headerOf(array);
    // The mapping length is recomputed from the stored count, which must match what was mapped.
    if (header->mapped)
        ::munmap(header, bytesFor(header->count));
    else
        std::free(header);
}
