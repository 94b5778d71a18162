#pragma once

class TdynGrid;

// A grid widget that a TdynGrid can show itself in. The table keeps the view's size in step with
// its own, invalidates it after writes to visible rows and paints its cells: the view routes its
// draw-cell event to TdynGrid::drawcell of the table set with setCellSource.
// Implementations on widgets must be called in the GUI thread or marshal there themselves.
class TdynGridView {
public:
    virtual ~TdynGridView() = default;

    virtual int rowCount() const = 0;
    virtual int colCount() const = 0;
    virtual void setSize(int rows, int cols) = 0;

    virtual int topRow() const = 0;
    virtual int visibleRowCount() const = 0;
    virtual void invalidate() = 0;

    // The cursor cell.
    virtual int currentRow() const = 0;
    virtual int currentCol() const = 0;
    virtual void setCurrentRow(int row) = 0;
    virtual void setCurrentCol(int col) = 0;

    // The table whose cells the view paints; nullptr detaches.
    virtual void setCellSource(TdynGrid* grid) = 0;
};
