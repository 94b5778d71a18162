#pragma once

#include "functions/tags/tag_function_run.h"

#include <QString>

#include <optional>

class MoveJournal;
class TSortList;

// What both sorting functions share: where the group folders go, whether a group's only file moves,
// and the step that places one file.

struct SortTarget {
    bool usequell = true;                 // the folders go into each file's own folder
    QString zielverzeichnis;              // otherwise into this one
    bool einzeldateiensortieren = false;  // a group's only file moves too
};

// With another base folder it must exist ("Das von Ihnen angegebene Zielverzeichnis existiert
// nicht!"); it is trimmed.
std::optional<StartRefusal> sortTargetRefusal(SortTarget& target);

// The base folder of a file's group folders, with a trailing "/".
QString sortBaseFolder(const SortTarget& target, const QString& path);

struct SortPlacement {
    QString createAktion;       // "Verzeichnis anlegen" / "Verzeichnis erstellen"
    bool createParents = true;  // the group folder is made with all missing parents, else one level
};

// Places one file into its group folder Z (target path T): the group's first file waits in the
// pending table unless single files move or Z exists; otherwise Z is made, the waiting files of the
// group are moved, then this file. Nothing is ever replaced; every failure is logged; every move is
// recorded in the run's journal first.
void placeSortedFile(TSortList& list, MoveJournal& journal, TagRunLog& log, const SortTarget& target,
                     const SortPlacement& placement, const QString& path, const QString& zielordner,
                     const QString& ziel);
