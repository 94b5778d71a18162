#pragma once

#include "storage/dyn_grid.h"

// The tables every function shares; made with the session and emptied rather than freed.
struct GlobalTables {
    GlobalTables();

    TdynGrid ar_Dateien;       // the file list: path, comparison text, size, checksum, free
    TdynGrid ar_doppelt;       // duplicate groups
    TdynGrid ar_sortlist;      // sorting into folders
    TdynGrid ar_Dateien2_1;    // inventory 1 while comparing
    TdynGrid ar_Dateien2_2;    // inventory 2 while comparing
    TdynGrid ar_Dateien_copy;  // the missing list
};
