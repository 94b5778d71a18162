#pragma once

#include <QString>
#include <QStringList>

class TdynGrid;
struct FileCollection;

// The file list "ar_Dateien" that every function reads: column 0 holds one full path per row. An
// empty list is one row with an empty column 0.

inline const QString manualSelectionEntry = QStringLiteral("[manuelle Dateiauswahl]");

// True when the list holds no file (cell 0,0 trimmed is empty).
bool isFileListEmpty(const TdynGrid& list);
// Appends a path: into the last row when its column 0 is still empty, else into a new row.
// No duplicate check is made.
void appendToFileList(TdynGrid& list, const QString& path);
// The same for many paths at once, in order.
void appendToFileList(TdynGrid& list, const QStringList& paths);
// The same for the non-empty cells of column 0 of another table (the scanner's files), which may
// be left empty: into an empty list its cells are moved instead of copied.
void moveToFileList(TdynGrid& list, TdynGrid& paths);
// "Neu beginnen" of the directory step: forgets the folder dialog's last folder, empties the list
// and the current composition.
void VerzeichniswahlZuruecksetzen(FileCollection& files);
