/*
 * Checks the geometry that keeps windows on screen and places one window beside another. It also
 * checks how a window's placement is stored in the ini file and turned back into a size at a given
 * DPI.
 */
#include "session/window_placement.h"

#include "storage/ini_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WindowPlacement, FitIntoWorkArea)
{
    const QRect work(0, 0, 1920, 1040);
    struct Case {
        QRect window;
        QPoint expected;
    } cases[] = {
        {{100, 100, 1000, 620}, {100, 100}},    // inside: unchanged
        {{-50, -20, 1000, 620}, {0, 0}},        // left/top raised to the work area
        {{1500, 900, 1000, 620}, {920, 420}},   // right/bottom edge moved inside
        {{3000, 2000, 1000, 620}, {920, 420}},  // on a monitor that is gone
        {{100, 100, 2500, 1200}, {0, 0}},       // too big: the title bar stays reachable
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitIntoWorkArea(c.window, work).topLeft(), c.expected) << c.window.x() << "," << c.window.y();
    // A second monitor to the right with its own origin.
    EXPECT_EQ(fitIntoWorkArea(QRect(1900, 10, 1000, 620), QRect(1920, 0, 1280, 1024)).topLeft(), QPoint(1920, 10));
}

TEST(WindowPlacement, BesideAnotherWindow)
{
    const QRect work(0, 0, 1920, 1040);
    const QSize status(520, 420);
    // A gap of 8 is left beside the window. Right of it, x is right() 1099 + 8 = 1107; left of it,
    // x is 800 - 520 - 8 = 272.
    EXPECT_EQ(besideWindow(QRect(100, 50, 1000, 620), status, work).topLeft(), QPoint(1107, 50));    // right
    EXPECT_EQ(besideWindow(QRect(800, 50, 1000, 620), status, work).topLeft(), QPoint(272, 50));     // left
    // Neither side has room, so the status window goes to the bottom-right corner of the work
    // area: 1920 - 520 = 1400 and 1040 - 420 = 620.
    EXPECT_EQ(besideWindow(QRect(300, 800, 1400, 620), status, work).topLeft(), QPoint(1400, 620));  // over it
}

TEST(WindowPlacement, StoredPlacementRoundTripAndSizes)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("x.ini"));
    // Nothing is stored yet, so the position defaults to 100, 100 and the default size is used.
    const WindowPlacement none = readWindowPlacement(ini, "Mainform", true);
    EXPECT_EQ(none.top, 100);
    EXPECT_EQ(none.left, 100);
    EXPECT_EQ(restoredWindowSize(none, QSize(1000, 620), false, 96), QSize(1000, 620));

    WindowPlacement p;
    p.maximized = true;
    p.monitor = 1;
    p.top = 20;
    p.left = 30;
    p.height = 400;
    p.width = 500;
    p.dpi = 96;
    p.scaled = true;
    writeWindowPlacement(ini, "Dialog", p);
    // A maximized window is stored as state 2. A scaled size goes under the _SCALED keys only.
    EXPECT_EQ(ini.readInteger("FORM_Dialog", "WINDOWSTATE", -1), 2);
    EXPECT_EQ(ini.readInteger("FORM_Dialog", "HEIGHT_SCALED", -1), 400);
    EXPECT_FALSE(ini.hasKey("FORM_Dialog", "HEIGHT"));

    const WindowPlacement read = readWindowPlacement(ini, "Dialog", true);
    EXPECT_TRUE(read.maximized);
    EXPECT_EQ(read.monitor, 1);
    EXPECT_EQ(read.top, 20);
    EXPECT_EQ(read.left, 30);
    // 500 x 400 stored at 96 DPI, shown at 144 DPI, is scaled by 1.5 to 750 x 600.
    EXPECT_EQ(restoredWindowSize(read, QSize(1, 1), false, 144), QSize(750, 600));       // stored at 96 dpi
    // A fixed window ignores the stored size and keeps the size it is given.
    EXPECT_EQ(restoredWindowSize(read, QSize(1000, 620), true, 144), QSize(1000, 620));  // fixed window
}
