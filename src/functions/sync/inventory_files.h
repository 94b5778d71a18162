#pragma once

#include <QString>

class TdynGrid;

// The files of the synchronisation in the data folder: inventories ("NAME.Bestand") and missing
// lists ("NAME.Fehlbestand"), and the names the user gives them.

inline const QString inventoryIdentifier = QStringLiteral("#BESTAND");
inline const QString missingListIdentifier = QStringLiteral("#FEHLBESTAND");
inline const QString inventorySuffix = QStringLiteral(".Bestand");
inline const QString missingListSuffix = QStringLiteral(".Fehlbestand");
inline const QString emptyInventoryName = QStringLiteral("neu");

// The path of a list in the data folder.
QString dataListPath(const QString& name, const QString& suffix);
// A name as the user typed it, made usable as a file name; empty when nothing usable is left.
QString cleanListName(const QString& typed);
// Whether the file exists and starts with the identification line.
bool hasListIdentifier(const QString& path, const QString& identifier);
// The file name without folder and extension, as a default name shows it.
QString listBaseName(const QString& path);

// Writes "neu.Bestand": the file list's columns and one empty row. Its path, empty after a warning.
QString writeEmptyInventory();

// What the last inventory or comparison run saved, for a caller that waits for its end (the session
// keeps one: session().state<SyncRunOutcome>()).
struct SyncRunOutcome {
    bool saved = false;
    QString path;
};

// Loads an inventory or a missing list into a table of `columns` columns (extra columns of the file
// are dropped). False (table empty) when the file has not the identification line or cannot be read.
bool loadListTable(TdynGrid& table, int columns, const QString& path, const QString& identifier);
