// TdynGrid: the attached view (size, repaint, cursor) and the properties of its painting.
#include "storage/dyn_grid.h"

#include <algorithm>

// The old view is detached and the new one attached under fcs_Graphic. syncview then runs after
// that block, because it takes fcs_Base and fcs_Graphic itself.
void TdynGrid::setdrawgrid(TdynGridView* drawgrid)
{
    {
        std::lock_guard lock(fcs_Graphic);
        if (fdrawgrid)
            fdrawgrid->setCellSource(nullptr);
        fdrawgrid = drawgrid;
        if (fdrawgrid)
            fdrawgrid->setCellSource(this);
    }
    syncview();
}

// The view shows the column count minus the invisible columns, never below 0. With 5 columns and
// fccinvis 2 it gets 3, so the two highest columns have no view column. setSize is called only
// when the rows or columns differ.
void TdynGrid::syncview() const
{
    int rows;
    int columns;
    {
        std::shared_lock lock(fcs_Base);
        rows = rowcountLocked();
        columns = std::max(0, fdaten.columnCount() - fccinvis);
    }
    std::lock_guard lock(fcs_Graphic);
    if (fdrawgrid && (fdrawgrid->rowCount() != rows || fdrawgrid->colCount() != columns))
        fdrawgrid->setSize(rows, columns);
}

// A negative row invalidates the whole view. Otherwise only rows from topRow through topRow +
// visibleRowCount count as visible. With top 100 and 20 visible rows, rows 100 to 120 qualify,
// including a partly shown last row.
void TdynGrid::repaintrow(int r) const
{
    if (!fdrawgrid_autorepaint)
        return;
    std::lock_guard lock(fcs_Graphic);
    if (!fdrawgrid)
        return;
    const int top = fdrawgrid->topRow();
    if (r < 0 || (r >= top && r <= top + fdrawgrid->visibleRowCount()))
        fdrawgrid->invalidate();
}

int TdynGrid::invisiblecols() const { return fccinvis; }

void TdynGrid::setinvisiblecols(int value)
{
    fccinvis = value;
    syncview();
}

int TdynGrid::highlightrow() const { return fhlrow; }

void TdynGrid::sethighlightrow(int value)
{
    // The new row is repainted when it is visible. A negative value such as -1 invalidates the
    // whole view.
    fhlrow = value;
    repaintrow(value);
}

bool TdynGrid::drawgridautorepaint() const { return fdrawgrid_autorepaint; }
void TdynGrid::setdrawgridautorepaint(bool value) { fdrawgrid_autorepaint = value; }
bool TdynGrid::drawgrid_columnsubmode() const { return fdrawgrid_columnsubmode; }
void TdynGrid::setdrawgrid_columnsubmode(bool value) { fdrawgrid_columnsubmode = value; }

QString TdynGrid::drawgrid_columnsubseparator() const
{
    std::shared_lock lock(fcs_Base);
    return fdrawgrid_columnsubseparator;
}

void TdynGrid::setdrawgrid_columnsubseparator(const QString& value)
{
    std::unique_lock lock(fcs_Base);
    fdrawgrid_columnsubseparator = value;
}

colinf TdynGrid::drawgrid_columnsubinf() const
{
    std::shared_lock lock(fcs_Base);
    return fdrawgrid_columnsubinf;
}

void TdynGrid::setdrawgrid_columnsubinf(const colinf& value)
{
    std::unique_lock lock(fcs_Base);
    fdrawgrid_columnsubinf = value;
}

// Without an attached view the cursor is reported as -1, and setrow and setcol do nothing.
int TdynGrid::row() const
{
    std::lock_guard lock(fcs_Graphic);
    return fdrawgrid ? fdrawgrid->currentRow() : -1;
}

void TdynGrid::setrow(int value)
{
    std::lock_guard lock(fcs_Graphic);
    if (fdrawgrid)
        fdrawgrid->setCurrentRow(value);
}

int TdynGrid::col() const
{
    std::lock_guard lock(fcs_Graphic);
    return fdrawgrid ? fdrawgrid->currentCol() : -1;
}

void TdynGrid::setcol(int value)
{
    std::lock_guard lock(fcs_Graphic);
    if (fdrawgrid)
        fdrawgrid->setCurrentCol(value);
}

std::vector<TdynGridTextSegment> TdynGrid::drawcell(int c, int r, const TdynGridCellArea& area) const
{
    std::shared_lock lock(fcs_Base);
    TdynGridCellPaint paint;
    paint.c = c;
    paint.r = r;
    paint.visiblecols = fdaten.columnCount() - fccinvis;
    paint.rowcount = rowcountLocked();
    if (checkRange(c, r) == RangeError::None) {
        const std::string_view bytes = fdaten.cell(c, r);
        paint.cell = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    paint.highlightrow = fhlrow;
    paint.submode = fdrawgrid_columnsubmode;
    paint.subseparator = fdrawgrid_columnsubseparator;
    paint.subinf = &fdrawgrid_columnsubinf;
    paint.area = area;
    return paintdyngridcell(paint);
}
