#pragma once

#include <cstdint>
#include <limits>

// Rows are allocated in blocks so that appending one row at a time rarely reallocates. The block
// grows with the requested row count and never shrinks (only clearing the table resets it).
constexpr int kInitialGridBlock = 10000;

constexpr int gridBlockFor(int rows, int currentBlock)
{
    const int wanted = rows > 1000000 ? 1000000
        : rows > 500000               ? 500000
        : rows > 100000               ? 100000
        : rows > 50000                ? 50000
                                      : kInitialGridBlock;
    return wanted > currentBlock ? wanted : currentBlock;
}

// The smallest multiple of block that holds rows (limited to the largest row count there is).
constexpr int gridCapacityFor(int rows, int block)
{
    const std::int64_t blocks = (static_cast<std::int64_t>(rows) + block - 1) / block;
    const std::int64_t capacity = blocks * block;
    return capacity > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(capacity);
}
