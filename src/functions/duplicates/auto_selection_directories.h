#pragma once

#include <QString>
#include <QStringList>

// The three directory lists that steer the automatic selection. Every entry ends with '/' and stands
// for the folder and everything below it. They start empty and are kept for the session
// (session().state<AutoSelectionDirectories>()).
struct AutoSelectionDirectories {
    QStringList verz_bevorzugt;        // delete here first; the first entry has the highest priority
    QStringList verz_moeglichstnicht;  // delete here only when no other copy can go
    QStringList verz_nicht;            // never delete here
    QString lastChosenFolder;          // where the folder dialog opens next
};

// The entry form of a folder: with a trailing '/', so that "/music/a/" never matches "/music/ab/".
QString directoryEntry(const QString& folder);
// Whether path lies in the folder entry or below it. Compared exactly: two spellings of a folder are
// two folders on this system.
bool liesInDirectory(const QString& path, const QString& entry);
