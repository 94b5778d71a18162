/*
 * Builds the shared tables with their names and column counts, and empties each through
 * clearlikestringgrid.
 */
#include "session/global_tables.h"

namespace {
void prepare(TdynGrid& table, int columns)
{
    table.setcolcount(columns);
    table.clearlikestringgrid();
}
}  // namespace

GlobalTables::GlobalTables()
    : ar_Dateien(QStringLiteral("ar_Dateien")),
      ar_doppelt(QStringLiteral("ar_doppelt")),
      ar_sortlist(QStringLiteral("ar_sortlist")),
      ar_Dateien2_1(QStringLiteral("ar_Dateien2")),
      ar_Dateien2_2(QStringLiteral("ar_Dateien2")),
      ar_Dateien_copy(QStringLiteral("ar_Dateien_copy"))
{
    prepare(ar_Dateien, 5);
    prepare(ar_doppelt, 6);
    prepare(ar_sortlist, 3);
    // Both comparison inventories carry the same name ar_Dateien2 and four columns.
    prepare(ar_Dateien2_1, 4);
    prepare(ar_Dateien2_2, 4);
    prepare(ar_Dateien_copy, 4);
}
