/*
 * Checks how TdynGrid drives a view and paints its cells. FakeView records the size, repaints,
 * cursor and cell source the table hands it, and the tests compare those records with the table's
 * state. Attaching a view, whether through the constructor or setdrawgrid, registers the table as
 * the view's cell source and sets the view's size, leaving out the invisible columns. drawcell
 * turns a cell into positioned text segments, split at sub-column separators when sub-column mode
 * is on.
 */
#include "storage/dyn_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Records what the table asks of its view.
class FakeView : public TdynGridView {
public:
    int rowCount() const override { return rows; }
    int colCount() const override { return cols; }
    void setSize(int r, int c) override
    {
        rows = r;
        cols = c;
        ++resizes;
    }
    int topRow() const override { return top; }
    int visibleRowCount() const override { return visible; }
    void invalidate() override { ++invalidations; }
    int currentRow() const override { return cursorRow; }
    int currentCol() const override { return cursorCol; }
    void setCurrentRow(int r) override { cursorRow = r; }
    void setCurrentCol(int c) override { cursorCol = c; }
    void setCellSource(TdynGrid* grid) override { source = grid; }

    // resizes counts setSize calls, so a call that changes nothing can be detected.
    int rows = 0, cols = 0, resizes = 0;
    // With top 10 and 5 visible rows, the repaint test finds that rows 10 through 15 count as
    // visible.
    int top = 10, visible = 5, invalidations = 0;
    int cursorRow = 0, cursorCol = 0;
    TdynGrid* source = nullptr;
};
}  // namespace

TEST(TdynGridView, ViewFollowsTheSizeWithoutTheHiddenColumns)
{
    FakeView view;
    TdynGrid grid("ar_test", &view);
    EXPECT_EQ(view.source, &grid);
    grid.setcolcount(5);
    grid.setrowcount(7);
    EXPECT_EQ(view.rows, 7);
    EXPECT_EQ(view.cols, 5);
    grid.setinvisiblecols(2);
    // Five columns minus two invisible ones leaves three.
    EXPECT_EQ(view.cols, 3);
    grid.clearlikestringgrid();
    EXPECT_EQ(view.rows, 1);
    const int resizes = view.resizes;
    grid.setrowcount(1);
    // An unchanged size does not resize the view again.
    EXPECT_EQ(view.resizes, resizes);

    FakeView other;
    grid.setdrawgrid(&other);
    // Switching views unregisters the table from the old one and sizes the new one.
    EXPECT_EQ(view.source, nullptr);
    EXPECT_EQ(other.source, &grid);
    EXPECT_EQ(other.cols, 3);
}

TEST(TdynGridView, WritesRepaintOnlyWithAutoRepaintAndVisibleRows)
{
    FakeView view;
    TdynGrid grid("ar_test", &view);
    grid.setcolcount(1);
    grid.setrowcount(30);
    struct Case {
        bool autorepaint;
        int row;
        bool repaints;
    };
    // Each case sets autorepaint and a row, and says whether a write to that row or highlighting
    // it repaints. Rows 9 and 16 lie just outside the visible range.
    const std::vector<Case> cases = {
        {false, 12, false}, {true, 9, false}, {true, 10, true}, {true, 15, true}, {true, 16, false},
    };
    for (const Case& c : cases) {
        grid.setdrawgridautorepaint(c.autorepaint);
        view.invalidations = 0;
        grid.setcell(0, c.row, "x");
        EXPECT_EQ(view.invalidations, c.repaints ? 1 : 0) << "row " << c.row;
        view.invalidations = 0;
        grid.sethighlightrow(c.row);
        EXPECT_EQ(view.invalidations, c.repaints ? 1 : 0) << "highlight " << c.row;
    }
    view.invalidations = 0;
    grid.sethighlightrow(-1);  // removing the highlight repaints wherever it was
    EXPECT_EQ(view.invalidations, 1);
}

TEST(TdynGridView, CursorIsTheViewsAndMinusOneWithoutView)
{
    TdynGrid grid("ar_test");
    // Without a view, the cursor reads as -1 in both directions.
    EXPECT_EQ(grid.row(), -1);
    EXPECT_EQ(grid.col(), -1);
    grid.setrow(3);
    FakeView view;
    grid.setdrawgrid(&view);
    grid.setrow(4);
    grid.setcol(2);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 2);
    grid.setdrawgrid(nullptr);
    EXPECT_EQ(grid.row(), -1);
}

TEST(TdynGridView, SubColumnPropertiesAreKeptWhole)
{
    TdynGrid grid("ar_test");
    colinf widths{};
    widths[0] = 10;
    // Index 499 is kept as well, so the whole array is copied.
    widths[499] = 99;
    grid.setdrawgrid_columnsubinf(widths);
    grid.setdrawgrid_columnsubmode(true);
    grid.setdrawgrid_columnsubseparator(" | ");
    EXPECT_EQ(grid.drawgrid_columnsubinf(), widths);
    EXPECT_TRUE(grid.drawgrid_columnsubmode());
    EXPECT_EQ(grid.drawgrid_columnsubseparator(), " | ");
}

TEST(TdynGridView, CellsPaintAsTextSegments)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(12);
    grid.setrowcount(3);
    grid.setinvisiblecols(1);
    grid.sethighlightrow(1);
    grid.setcell(0, 0, QString::fromUtf8("a¿b"));
    grid.setcell(0, 1, "plain");
    grid.setcell(10, 0, QString::fromUtf8("x¿¿y"));
    grid.setcell(11, 0, "hidden");
    colinf widths{};
    widths[0] = 30;
    widths[1] = 40;
    grid.setdrawgrid_columnsubinf(widths);
    const TdynGridCellArea area{100, 50, 21, 14, false};  // y = 50 + round(10.5 - 7) = 54

    using Segments = std::vector<TdynGridTextSegment>;
    // Outside sub-column mode, '¿' is shown as the sub-column separator ",", and the text starts 2
    // pixels inside the cell. The last field is true only for the highlighted row 1.
    EXPECT_EQ(grid.drawcell(0, 0, area), (Segments{{QString::fromUtf8("a,b"), 102, 54, -1, false}}));
    EXPECT_EQ(grid.drawcell(0, 1, area), (Segments{{"plain", 102, 54, -1, true}}));
    // With the last flag of the area set, the highlight is not marked.
    EXPECT_EQ(grid.drawcell(0, 1, {100, 50, 23, 14, true}), (Segments{{"plain", 102, 54, -1, false}}));  // 4.5 -> 4
    // Column 11 is the hidden one, and the empty column 1 and row 3, which lies beyond the rows,
    // also draw nothing.
    EXPECT_EQ(grid.drawcell(11, 0, area), Segments{});
    EXPECT_EQ(grid.drawcell(1, 0, area), Segments{});
    EXPECT_EQ(grid.drawcell(0, 3, area), Segments{});

    grid.setdrawgrid_columnsubmode(true);
    // Each segment starts its width plus 5 after the previous one: 102 + 30 + 5 = 137. In column
    // 10 the empty middle part draws nothing but still takes 45 + 5, so "y" starts at 102 + 2 × 50
    // = 202.
    EXPECT_EQ(grid.drawcell(0, 0, area), (Segments{{"a", 102, 54, 30, false}, {"b", 137, 54, 40, false}}));
    EXPECT_EQ(grid.drawcell(10, 0, area), (Segments{{"x", 102, 54, 45, false}, {"y", 202, 54, 45, false}}));
    // A cell without a separator stays a single segment with no width.
    EXPECT_EQ(grid.drawcell(0, 1, area), (Segments{{"plain", 102, 54, -1, true}}));

    QString many;
    for (int k = 0; k < 60; ++k)
        many += QString::number(k) + QChar(kSubColumnSeparator);
    grid.setcell(0, 2, many);
    const Segments parts = grid.drawcell(0, 2, area);
    // Of the 60 parts only the first 50 are drawn.
    ASSERT_EQ(parts.size(), 50u);
    EXPECT_EQ(parts.back().text, "49");
}
