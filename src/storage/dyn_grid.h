#pragma once

#include "storage/dyn_grid_cell_painter.h"
#include "storage/dyn_grid_view.h"
#include "storage/grid_columns.h"
#include "storage/writer_preferring_shared_mutex.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <vector>

class TTextFileReader;

// The universal in-memory table of text cells, stored as UTF-8 in 8-byte cell handles, growing in
// blocks of rows. Reads and writes are range-checked: a bad index shows a warning and gives an
// empty value or writes nothing. The table saves to and loads from a UTF-8 text file (every cell
// followed by '¡', an optional identifier line) and can be shown in a TdynGridView.
//
// Thread safety: every operation may be called from any thread. Reads take fcs_Base shared;
// writes and changes of the size take it exclusively, so a reader never sees memory that a growing
// table has just freed; a waiting writer goes before new readers. A caller that appends rows from several threads must
// still serialise its own sequence "read rowcount, raise it, write the new row". Warnings are shown only after every
// lock of the table has been released.
class TdynGrid {
public:
    explicit TdynGrid(const QString& debugname = {}, TdynGridView* drawgrid = nullptr);
    ~TdynGrid();
    TdynGrid(const TdynGrid&) = delete;
    TdynGrid& operator=(const TdynGrid&) = delete;

    void setdebugname(const QString& debugname);
    QString debugname() const;
    // Detaches the old view, attaches the new one (or none) and brings it to the table's size.
    void setdrawgrid(TdynGridView* drawgrid);

    // Drops all columns and rows and resets the allocation block.
    void clearall();
    // Empties the table but keeps its columns, leaving one empty row.
    void clearlikestringgrid();

    int colcount() const;
    void setcolcount(int value);
    int rowcount() const;  // 0 when there are no columns
    // Shrinking empties the dropped rows, so growing again never shows old values.
    void setrowcount(int value);
    int getmrc() const;  // rows allocated per column

    QString getcell(int c, int r) const;
    QByteArray getcellRaw(int c, int r) const;
    void setcell(int c, int r, const QString& strdaten);
    // The same with the cell's UTF-8 bytes, for callers that hold them already.
    void setcellRaw(int c, int r, std::string_view utf8);
    // Visits column c of every row under one lock, in row order; a view is valid until the table
    // changes. For reading a whole column (a file list of 100,000 paths) without a copy per cell.
    void forEachCellRaw(int c, const std::function<void(int r, std::string_view utf8)>& visit) const;
    // Writes column c of the rows firstRow, firstRow + 1, ... under one lock.
    void setcellsRaw(int c, int firstRow, const std::vector<std::string_view>& cells);

    // Moves the cells of source, a table of one column whose rows all hold a cell, into column c of
    // this table, an empty one (no cell, at most one row): this table then has source's rows, and
    // source keeps its rows, all empty. False, nothing changed, when the tables are not like that.
    // For handing a large list on without copying it.
    bool takeFilledColumn(int c, TdynGrid& source);

    // The first row whose cell in column equals ssearchkey ignoring case; -1 if there is none.
    int indexofCIS(const QString& ssearchkey, int column) const;

    bool checkfileidentifier(const QString& datei, const QString& identifier) const;
    // Replaces the content with the rows of the file; the columns stay as they are, so the caller
    // sets colcount first. Returns false with a warning, the table unchanged, when it cannot.
    bool loadfromfile(const QString& datei, const QString& optionalidentifier = {});
    // Writes the table through a temporary file renamed over datei only when complete, so a
    // failure leaves the previous file as it was.
    bool savetofile(const QString& datei, const QString& optionalidentifier = {}) const;

    // The number of trailing columns the view does not show.
    int invisiblecols() const;
    void setinvisiblecols(int value);
    int highlightrow() const;  // -1: none
    void sethighlightrow(int value);
    bool drawgridautorepaint() const;
    void setdrawgridautorepaint(bool value);
    bool drawgrid_columnsubmode() const;
    void setdrawgrid_columnsubmode(bool value);
    QString drawgrid_columnsubseparator() const;
    void setdrawgrid_columnsubseparator(const QString& value);
    colinf drawgrid_columnsubinf() const;
    void setdrawgrid_columnsubinf(const colinf& value);
    // The view's cursor; -1 without a view.
    int row() const;
    void setrow(int value);
    int col() const;
    void setcol(int value);

    // The draw-cell event of the attached view: what to draw for view cell (c, r).
    std::vector<TdynGridTextSegment> drawcell(int c, int r, const TdynGridCellArea& area) const;

private:
    enum class RangeError { None, Column, Row };

    // Callers hold fcs_Base.
    int rowcountLocked() const;
    RangeError checkRange(int c, int r) const;
    // Sets the row count; false when there are no columns to hold the rows (a warning case).
    bool applyRowCountLocked(int value);

    QString withSource(const QString& text) const;
    QString rangeWarning(const char* operation, RangeError error, int c, int r) const;
    void warnNoColumns() const;
    void syncview() const;
    void repaintrow(int r) const;
    // Reads the data lines of reader into a new table of colcount columns and puts it in place.
    void loadRows(TTextFileReader& reader);

    mutable std::mutex fcs_FileIO;
    mutable std::mutex fcs_Graphic;
    mutable TWriterPreferringSharedMutex fcs_Base;
    QString fdebugname;        // fcs_Base
    TGridColumns fdaten;       // fcs_Base; its capacity is fmrc
    int fdatamemblockcurrent;  // fcs_Base
    int ferc = 0;              // fcs_Base
    std::atomic<int> fccinvis = 0;
    std::atomic<int> fhlrow = -1;
    TdynGridView* fdrawgrid = nullptr;  // fcs_Graphic
    std::atomic<bool> fdrawgrid_autorepaint = false;
    std::atomic<bool> fdrawgrid_columnsubmode = false;
    QString fdrawgrid_columnsubseparator;  // fcs_Base
    colinf fdrawgrid_columnsubinf{};       // fcs_Base
};
