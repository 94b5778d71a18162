#include "storage/grid_slot_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Sizes across the border between arrays from the heap and mapped ones, growing and shrinking both
// ways, to nothing and from nothing.
TEST(GridSlotMemory, ResizingKeepsTheFirstSlotsAndTheAddedOnesAreZero)
{
    const std::vector<std::size_t> sizes = {10, 100, 9000, 20000, 300000, 50, 0, 30000, 9000, 5, 0};
    TGridCell* array = nullptr;
    std::size_t count = 0;
    for (const std::size_t size : sizes) {
        array = resizeGridSlots(array, size);
        ASSERT_EQ(array == nullptr, size == 0) << size;
        for (std::size_t i = 0; i < size; ++i)
            ASSERT_EQ(array[i], i < std::min(count, size) ? i + 1 : 0) << "slot " << i << " of " << size;
        for (std::size_t i = 0; i < size; ++i)
            array[i] = i + 1;
        count = size;
    }
    freeGridSlots(allocateGridSlots(70000));
    freeGridSlots(nullptr);
}
