#include "storage/dyn_grid.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Long enough to live outside the cell handle, so a reader of freed memory would notice.
QString rowText(int r) { return QString("row %1 of a table that keeps growing").arg(r); }
}  // namespace

// Readers must see either an empty cell or a complete value while another thread appends rows
// (reallocating every column at each block) and a third rewrites cells and saves the table.
TEST(TdynGridConcurrency, ReadersStayCorrectWhileTheTableGrows)
{
    constexpr int kRows = 30000;  // reallocates the columns twice
    TdynGrid grid("ar_test");
    grid.setcolcount(2);
    std::atomic<bool> done = false;
    std::atomic<int> badReads = 0;

    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int r = 0; r < kRows; ++r) {
            grid.setrowcount(r + 1);
            grid.setcell(0, r, rowText(r));
        }
        done = true;
    });
    threads.emplace_back([&] {
        QTemporaryDir dir;
        for (int pass = 0; !done; ++pass) {
            const int rows = grid.rowcount();
            for (int r = 0; r < rows; r += 97)
                grid.setcell(1, r, QString::number(pass));
            if (pass % 20 == 0)
                grid.savetofile(dir.filePath("t.txt"));
        }
    });
    for (int reader = 0; reader < 2; ++reader) {
        threads.emplace_back([&, reader] {
            for (int pass = 0; !done; ++pass) {
                const int rows = grid.rowcount();
                for (int r = reader; r < rows; r += 13) {
                    const QString text = grid.getcell(0, r);
                    if (!text.isEmpty() && text != rowText(r))
                        ++badReads;
                }
                if (pass % 16 == 0)
                    grid.indexofCIS(rowText(rows / 2).toUpper(), 0);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(badReads, 0);
    ASSERT_EQ(grid.rowcount(), kRows);
    EXPECT_EQ(grid.indexofCIS(rowText(kRows - 1).toUpper(), 0), kRows - 1);
}
