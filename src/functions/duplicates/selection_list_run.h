#pragma once

#include "exec/list_run_log.h"

#include <QString>

#include <functional>

// "Duplikate löschen" and "Duplikate verschieben": every file named in the list of the automatic
// selection is deleted, or moved into a chosen folder. The list may be older than the disk or edited
// by hand, so every file is checked at the moment it goes: a block whose kept file has gone, or is
// the very file about to go, is skipped, and no kept file of any block is ever deleted or moved.

struct ListRunTally {
    bool completed = false;  // every line was read and the list removed
    int done = 0;            // files deleted or moved (companions included)
    int failed = 0;          // files the system refused
    int skipped = 0;         // listed files left alone to protect a kept file
};

// Both ask first and run only after the user's yes; the move run then asks chooseTarget for the
// folder (empty = cancel). With keepStructure a file's folder path is recreated below the target,
// otherwise a taken name becomes "name(2).ext" .. "name(25).ext". Nothing is ever replaced.
ListRunTally deleteListedDuplicates(iListRunLog& log);
ListRunTally moveListedDuplicates(iListRunLog& log, const std::function<QString()>& chooseTarget, bool keepStructure);
