/*
 * Names both grids, gives each one column, and starts them empty through clear.
 */
#include "collection/scanner_tables.h"

ScannerTables::ScannerTables()
    : sd_verzeichnisse(QStringLiteral("sd_Verzeichnisse")),
      sd_dateien(QStringLiteral("sd_Dateien"))
{
    sd_verzeichnisse.setcolcount(1);
    sd_dateien.setcolcount(1);
    clear();
}

void ScannerTables::clear()
{
    sd_verzeichnisse.clearlikestringgrid();
    sd_dateien.clearlikestringgrid();
}
