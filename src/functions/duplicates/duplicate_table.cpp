/*
 * Keeps the duplicate table's group numbers consistent through a path-to-group index held in
 * session state beside the table. Clearing and adding both take the index's mutex, so they may be
 * called from several search threads. An add looks up both paths, appends rows into the trailing
 * empty row and updates the index in step. When the table's data row count differs from the count
 * the index last saw, the index is rebuilt by a full scan before the lookup.
 */
#include "functions/duplicates/duplicate_table.h"

#include "session/session.h"

#include <QHash>

#include <algorithm>
#include <mutex>

namespace {
constexpr int columns = duplicateTableColumns;
const QString searchPriority = QStringLiteral("9999");

// The groups already known, so that an add does not scan the whole table. Rebuilt from the table
// whenever its row count shows that someone else changed it (a load, a release of memory). The
// session keeps it beside its table.
struct GroupIndex {
    std::mutex lock;
    QHash<QString, int> groupOfPath;
    int maxGroup = 0;
    // -1 matches no table, so an index that was never built is always rebuilt on the first add.
    int indexedRows = -1;  // data rows (without the trailing empty row) the index covers
};

GroupIndex& index() { return session().state<GroupIndex>(); }

int dataRows(const TdynGrid& table) { return std::max(0, table.rowcount() - 1); }

void rebuild(GroupIndex& idx, const TdynGrid& table)
{
    idx.groupOfPath.clear();
    idx.maxGroup = 0;
    for (int r = 0; r < table.rowcount(); ++r) {
        bool valid = false;
        // Rows without a numeric group cell, such as the trailing empty row, are skipped.
        const int group = table.getcell(3, r).trimmed().toInt(&valid);
        if (!valid)
            continue;
        idx.maxGroup = std::max(idx.maxGroup, group);
        const QString path = table.getcell(0, r);
        // A path listed twice keeps the group of its first row.
        if (!path.isEmpty() && !idx.groupOfPath.contains(path))
            idx.groupOfPath.insert(path, group);
    }
    idx.indexedRows = dataRows(table);
}

void appendRow(GroupIndex& idx, TdynGrid& table, const QString& path, const QString& info, const QString& size,
               int group, const QString& vglinfo)
{
    // The new row is written into the trailing empty row and the count grows by one. Example:
    // rowcount 5 (four files and the empty row) writes row 4 and sets rowcount 6.
    const int last = table.rowcount() - 1;
    const QString cells[columns] = {path, info, size, QString::number(group), searchPriority, vglinfo};
    for (int c = 0; c < columns; ++c)
        table.setcell(c, last, cells[c]);
    table.setrowcount(last + 2);
    idx.groupOfPath.insert(path, group);
    idx.maxGroup = std::max(idx.maxGroup, group);
    idx.indexedRows = dataRows(table);
}
}  // namespace

void ar_doppelt_init()
{
    TdynGrid& table = tables().ar_doppelt;
    table.setcolcount(columns);
    ar_doppelt_clear();
}

void ar_doppelt_clear()
{
    GroupIndex& idx = index();
    std::lock_guard guard(idx.lock);
    tables().ar_doppelt.clearlikestringgrid();
    rebuild(idx, tables().ar_doppelt);
}

void ar_doppelt_add(const QString& datei1, const QString& info1, const QString& groesse1, const QString& datei2,
                    const QString& info2, const QString& groesse2, const QString& vglinfo1, const QString& vglinfo2)
{
    // Only identical path strings are caught here; the same file under another name would still be
    // added.
    if (!datei2.isEmpty() && datei2 == datei1)
        return;
    GroupIndex& idx = index();
    TdynGrid& table = tables().ar_doppelt;
    std::lock_guard guard(idx.lock);
    if (idx.indexedRows != dataRows(table))
        rebuild(idx, table);
    // 0 means the path is not in the table yet.
    const int group1 = datei1.isEmpty() ? 0 : idx.groupOfPath.value(datei1, 0);
    const int group2 = datei2.isEmpty() ? 0 : idx.groupOfPath.value(datei2, 0);
    if (group1 == 0 && group2 == 0) {
        // Example: both unknown and maxGroup 3, so both rows get group 4; with datei2 empty,
        // datei1 alone opens group 4.
        const int newGroup = idx.maxGroup + 1;
        if (!datei1.trimmed().isEmpty())
            appendRow(idx, table, datei1, info1, groesse1, newGroup, vglinfo1);
        if (!datei2.trimmed().isEmpty())
            appendRow(idx, table, datei2, info2, groesse2, newGroup, vglinfo2);
    } else if (group1 > 0 && group2 == 0 && !datei2.trimmed().isEmpty()) {
        appendRow(idx, table, datei2, info2, groesse2, group1, vglinfo2);
    } else if (group2 > 0 && group1 == 0 && !datei1.trimmed().isEmpty()) {
        appendRow(idx, table, datei1, info1, groesse1, group2, vglinfo1);
    }
}
