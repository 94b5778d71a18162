#pragma once

#include "storage/dyn_grid.h"

// The result tables of the directory scanner, one column each: "sd_Verzeichnisse" holds the start
// directory and every directory found below it in breadth-first order, "sd_Dateien" the full paths of
// the files found. The caller copies what it needs and then calls clear(); the shell's full memory
// release clears them too.
struct ScannerTables {
    ScannerTables();
    // clearlikestringgrid on both tables.
    void clear();

    TdynGrid sd_verzeichnisse;
    TdynGrid sd_dateien;
};
