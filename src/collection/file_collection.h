#pragma once

#include "collection/scanner_tables.h"

#include <QString>
#include <QStringList>

#include <atomic>

class TdynGrid;

// The file list and how it was composed: what the directory step builds and every function reads.
// The session owns one; the list itself is its global table "ar_Dateien".
struct FileCollection {
    explicit FileCollection(TdynGrid& list) : ar_Dateien(list) {}
    FileCollection(const FileCollection&) = delete;
    FileCollection& operator=(const FileCollection&) = delete;

    // Column 0 holds one full path per row; columns 1 to 4 are the functions' work columns. An empty
    // list is one row with an empty column 0.
    TdynGrid& ar_Dateien;
    QStringList verzeichnisliste;  // the directories of the current composition
    QString lastChosenFolder;      // where the folder dialog of the directory step opens
    QString handPickFolder;        // where the hand-pick dialog opens
    ScannerTables scanner;         // what the running or last scan found
    std::atomic<int> activeScans{0};
};
