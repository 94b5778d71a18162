/*
 * Implements TdynGrid's size, cell access and bulk transfers over TGridColumns. Each public method
 * takes fcs_Base (shared to read, exclusive to write), decides the result or a RangeError inside,
 * and only after release shows warnings and calls syncview or repaintrow. All changes of the row
 * count go through applyRowCountLocked, which keeps ferc, the block size and the capacity of
 * fdaten in step.
 */
#include "storage/dyn_grid.h"

#include "platform/notifier.h"
#include "storage/case_insensitive_key.h"
#include "storage/grid_growth.h"

#include <utility>

namespace {
const QString kOutOfRange = QStringLiteral("Außerhalb Bereich");
}  // namespace

TdynGrid::TdynGrid(const QString& debugname, TdynGridView* drawgrid)
    : fdebugname(debugname),
      fdatamemblockcurrent(kInitialGridBlock),
      fdrawgrid_columnsubseparator(QStringLiteral(","))
{
    if (drawgrid)
        setdrawgrid(drawgrid);
}

// Clears the view's cell source so the view no longer refers to this table.
TdynGrid::~TdynGrid()
{
    if (fdrawgrid)
        fdrawgrid->setCellSource(nullptr);
}

void TdynGrid::setdebugname(const QString& debugname)
{
    std::unique_lock lock(fcs_Base);
    fdebugname = debugname;
}

QString TdynGrid::debugname() const
{
    std::shared_lock lock(fcs_Base);
    return fdebugname;
}

// debugname() takes fcs_Base shared, so this runs only after the caller's lock is released, as
// every caller here does.
QString TdynGrid::withSource(const QString& text) const { return text + "\n\r" + "Quelle:" + debugname(); }

// Names the index that failed: getcell(2, 7) on five rows gives "TdynGrid: getcell: r (7)
// Außerhalb Bereich" plus the source line.
QString TdynGrid::rangeWarning(const char* operation, RangeError error, int c, int r) const
{
    const QString index =
        error == RangeError::Column ? QStringLiteral("c (%1) ").arg(c) : QStringLiteral("r (%1) ").arg(r);
    return withSource(QStringLiteral("TdynGrid: ") + operation + ": " + index + kOutOfRange);
}

void TdynGrid::warnNoColumns() const
{
    showWarning(withSource(QStringLiteral("TdynGrid: setrowcount(): Keine Rows vorhanden da Colcount 0!")));
}

void TdynGrid::clearall()
{
    TGridColumns dropped;  // freed after the lock is released
    {
        std::unique_lock lock(fcs_Base);
        dropped = std::exchange(fdaten, TGridColumns{});
        fdatamemblockcurrent = kInitialGridBlock;
        ferc = 0;
        fhlrow = -1;
    }
    syncview();
}

void TdynGrid::clearlikestringgrid()
{
    TGridColumns dropped;
    bool rowsWithoutColumns;
    {
        std::unique_lock lock(fcs_Base);
        const int columns = fdaten.columnCount();
        dropped = std::exchange(fdaten, TGridColumns{});
        fdatamemblockcurrent = kInitialGridBlock;
        ferc = 0;
        fhlrow = -1;
        fdaten.setColumnCount(columns);
        // With zero columns, the one row has nowhere to go; the no-columns warning is shown after
        // the lock is released.
        rowsWithoutColumns = !applyRowCountLocked(1);
    }
    if (rowsWithoutColumns)
        warnNoColumns();
    syncview();
}

int TdynGrid::colcount() const
{
    std::shared_lock lock(fcs_Base);
    return fdaten.columnCount();
}

void TdynGrid::setcolcount(int value)
{
    if (value < 0) {
        showWarning(withSource(QStringLiteral("TdynGrid: setcolcount(): Wert unterschreitet 0!")));
        return;
    }
    {
        std::unique_lock lock(fcs_Base);
        // An unchanged count returns before syncview, so the view is not refreshed.
        if (value == fdaten.columnCount())
            return;
        fdaten.setColumnCount(value);
    }
    syncview();
}

// ferc can be nonzero without columns: setrowcount(5) on a table of zero columns stores 5, and
// this still reports 0.
int TdynGrid::rowcountLocked() const { return fdaten.columnCount() == 0 ? 0 : ferc; }

int TdynGrid::rowcount() const
{
    std::shared_lock lock(fcs_Base);
    return rowcountLocked();
}

bool TdynGrid::applyRowCountLocked(int value)
{
    const int block = gridBlockFor(value, fdatamemblockcurrent);
    const int capacity = gridCapacityFor(value, block);
    // Dropped rows are emptied before the capacity changes, so rows that come back by growing are
    // empty.
    if (value < ferc)
        fdaten.clearRows(value, ferc);
    const bool capacityChanges = capacity != fdaten.capacity();
    fdaten.setCapacity(capacity);
    fdatamemblockcurrent = block;
    ferc = value;
    // False only when the capacity changed while there are no columns; a count that fits the
    // current capacity never warns.
    return !capacityChanges || fdaten.columnCount() > 0;
}

void TdynGrid::setrowcount(int value)
{
    if (value < 0) {
        showWarning(withSource(QStringLiteral("TdynGrid: setrowcount(): Wert unterschreitet 0!")));
        return;
    }
    bool rowsWithoutColumns;
    {
        std::unique_lock lock(fcs_Base);
        // The same count returns early, with neither a warning nor a view update.
        if (value == ferc)
            return;
        rowsWithoutColumns = !applyRowCountLocked(value);
    }
    if (rowsWithoutColumns)
        warnNoColumns();
    syncview();
}

int TdynGrid::getmrc() const
{
    std::shared_lock lock(fcs_Base);
    return fdaten.capacity();
}

TdynGrid::RangeError TdynGrid::checkRange(int c, int r) const
{
    if (c < 0 || c >= fdaten.columnCount())
        return RangeError::Column;
    if (r < 0 || r >= ferc)
        return RangeError::Row;
    return RangeError::None;
}

QByteArray TdynGrid::getcellRaw(int c, int r) const
{
    RangeError error;
    {
        std::shared_lock lock(fcs_Base);
        error = checkRange(c, r);
        if (error == RangeError::None) {
            // The view into fdaten is valid only while the table does not change, so the copy is
            // made before the shared lock is released.
            const std::string_view bytes = fdaten.cell(c, r);
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    showWarning(rangeWarning("getcell", error, c, r));
    return {};
}

QString TdynGrid::getcell(int c, int r) const
{
    RangeError error;
    {
        std::shared_lock lock(fcs_Base);
        error = checkRange(c, r);
        if (error == RangeError::None) {
            const std::string_view bytes = fdaten.cell(c, r);
            return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    showWarning(rangeWarning("getcell", error, c, r));
    return {};
}

void TdynGrid::setcell(int c, int r, const QString& strdaten)
{
    // Encoded before the lock is taken; utf8 outlives the call, so the view passed on stays valid.
    const QByteArray utf8 = strdaten.toUtf8();
    setcellRaw(c, r, {utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

void TdynGrid::setcellRaw(int c, int r, std::string_view utf8)
{
    RangeError error;
    {
        std::unique_lock lock(fcs_Base);
        error = checkRange(c, r);
        if (error == RangeError::None)
            fdaten.setCell(c, r, utf8);
    }
    if (error != RangeError::None) {
        showWarning(rangeWarning("setcell", error, c, r));
        return;
    }
    // The size is unchanged, so repainting the one row is enough.
    repaintrow(r);
}

// visit runs under the shared lock, so it must not call back into this table.
void TdynGrid::forEachCellRaw(int c, const std::function<void(int r, std::string_view utf8)>& visit) const
{
    RangeError error;
    {
        std::shared_lock lock(fcs_Base);
        error = checkRange(c, 0);
        if (error == RangeError::None) {
            for (int r = 0; r < ferc; ++r)
                visit(r, fdaten.cell(c, r));
            return;
        }
    }
    // checkRange(c, 0) reports Row only when ferc is 0.
    if (error != RangeError::Row)  // an empty table has nothing to visit
        showWarning(rangeWarning("getcell", error, c, 0));
}

void TdynGrid::setcellsRaw(int c, int firstRow, const std::vector<std::string_view>& cells)
{
    // Needed: for an empty vector, lastRow would be firstRow - 1 and the range check would reject
    // a valid call.
    if (cells.empty())
        return;
    const int lastRow = firstRow + static_cast<int>(cells.size()) - 1;
    RangeError error;
    {
        std::unique_lock lock(fcs_Base);
        error = checkRange(c, firstRow);
        // Both ends are checked, so no cell is written unless the whole span fits. The warning
        // names firstRow even when lastRow is the one out of range.
        if (error == RangeError::None)
            error = checkRange(c, lastRow);
        if (error == RangeError::None)
            for (std::size_t i = 0; i < cells.size(); ++i)
                fdaten.putCell(c, firstRow + static_cast<int>(i), cells[i]);
    }
    if (error != RangeError::None) {
        showWarning(rangeWarning("setcell", error, c, firstRow));
        return;
    }
    syncview();
}

bool TdynGrid::takeFilledColumn(int c, TdynGrid& source)
{
    // Locking the one mutex twice would deadlock.
    if (&source == this)
        return false;
    {
        // Both tables exclusively, always in the same order.
        std::unique_lock first(this < &source ? fcs_Base : source.fcs_Base);
        std::unique_lock second(this < &source ? source.fcs_Base : fcs_Base);
        const int rows = source.rowcountLocked();
        if (rows == 0 || ferc > 1 || c < 0 || c >= fdaten.columnCount() || !fdaten.holdsNoCell()
            || source.fdaten.columnCount() != 1 || !source.fdaten.columnFilled(0, rows))
            return false;
        const int previousRows = ferc;
        const int previousBlock = fdatamemblockcurrent;
        // Sized before the move so this table's capacity holds source's rows. On an exception the
        // old block is restored first, so the rollback sizes from the block the table had.
        applyRowCountLocked(rows);
        try {
            fdaten.takeOnlyColumn(c, source.fdaten);
        } catch (...) {
            fdatamemblockcurrent = previousBlock;
            applyRowCountLocked(previousRows);
            throw;
        }
    }
    // Both views are brought up to date: this table grew, and source's cells are now empty.
    syncview();
    source.syncview();
    return true;
}

int TdynGrid::indexofCIS(const QString& ssearchkey, int column) const
{
    // The key is built before the lock. A bad column gives -1 without a warning, unlike getcell.
    const TCaseInsensitiveKey key(ssearchkey);
    std::shared_lock lock(fcs_Base);
    if (column < 0 || column >= fdaten.columnCount())
        return -1;
    for (int r = 0; r < ferc; ++r) {
        if (key.matches(fdaten.cell(column, r)))
            return r;
    }
    return -1;
}
