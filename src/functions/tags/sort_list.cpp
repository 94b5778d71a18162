/*
 * Keeps the pending files of the sorting functions in a grid table, with a hash from the
 * normalised group folder to that group's row numbers in the order they were added. The
 * constructor empties the table, so row numbers in the index line up with the table from row 0.
 * ar_sortlist_add writes a row and indexes it. ar_sortlist_exists and groupFolder only consult the
 * index. ar_sortlist_flush walks a group's rows, moves each file through the journal and blanks
 * its source and target cells. Index entries are never removed, so a flushed group still counts as
 * existing.
 */
#include "functions/tags/sort_list.h"

#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "storage/dyn_grid.h"

namespace {
constexpr int folderColumn = 0;
constexpr int sourceColumn = 1;
constexpr int targetColumn = 2;
}  // namespace

// Clearing here means an add made before construction would not survive in the table.
TSortList::TSortList(TdynGrid& table) : table_(table) { table_.clearlikestringgrid(); }

// Two spellings such as " /musik/abba " and "/MUSIK/ABBA" give the same key and so the same group.
QString TSortList::normalised(const QString& zielordner) { return UpperDE(zielordner.trimmed()); }

void TSortList::ar_sortlist_add(const QString& zielordner, const QString& quelle, const QString& ziel)
{
    // The lock covers both reading the row count and writing the row, so two concurrent adds
    // cannot choose the same row.
    const std::lock_guard guard(addLock_);
    // An empty table holds one empty row, which the first file fills.
    const bool empty = table_.rowcount() <= 1 && table_.getcell(folderColumn, 0).isEmpty();
    // A cleared table with one blank row gives row 0 and keeps the count at 1; a table of 3 rows
    // gives row 3 and grows to 4.
    const int row = empty ? 0 : table_.rowcount();
    if (table_.rowcount() <= row)
        table_.setrowcount(row + 1);
    table_.setcell(folderColumn, row, zielordner);
    table_.setcell(sourceColumn, row, quelle);
    table_.setcell(targetColumn, row, ziel);
    // Rows are appended in add order, so first() is the row that opened the group.
    rowsByFolder_[normalised(zielordner)].append(row);
}

bool TSortList::ar_sortlist_exists(const QString& zielordner) const
{
    return rowsByFolder_.contains(normalised(zielordner));
}

QString TSortList::groupFolder(const QString& zielordner) const
{
    const auto rows = rowsByFolder_.constFind(normalised(zielordner));
    // The first row's spelling is returned even when later rows spelled the folder differently.
    return rows == rowsByFolder_.cend() ? zielordner : table_.getcell(folderColumn, rows->first());
}

bool TSortList::ar_sortlist_flush(const QString& zielordner, MoveJournal& journal, QString& fehler)
{
    const auto rows = rowsByFolder_.constFind(normalised(zielordner));
    if (rows == rowsByFolder_.cend())
        return true;
    for (const int row : *rows) {
        const QString source = table_.getcell(sourceColumn, row);
        const QString target = table_.getcell(targetColumn, row);
        // Rows already moved have both cells blank, so flushing a group a second time moves
        // nothing again.
        if (source.isEmpty() || target.isEmpty())
            continue;
        const QString folder = FolderOf(target);
        // The target's folder is made with all missing parents.
        if (!journal.folderExists(folder) && !journal.makeFolder(folder, true)) {
            fehler += QStringLiteral("Pfad anlegen:") + folder + QStringLiteral("; ");
            // Rows already moved in this pass stay blanked; this row and the later ones keep their
            // cells and stay pending.
            return false;
        }
        if (!MoveFileJournaled(journal, source, target)) {
            fehler += QStringLiteral("Verschieben:") + FolderOf(source) + QStringLiteral("; ");
            return false;
        }
        // The cells are blanked only after a successful move, which marks the row as done for
        // later flushes.
        table_.setcell(sourceColumn, row, QString());
        table_.setcell(targetColumn, row, QString());
    }
    return true;
}
