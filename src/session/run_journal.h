#pragma once

#include "exec/move_journal.h"

#include <QString>

#include <functional>
#include <memory>

// The journals of the runs that rename or move files lie in the data folder, one file per run; empty
// before the data folder is known.
QString journalFolder();

// While the session wants a preview (the command line's --dry-run), runs change nothing: every step
// they would take is shown as a line ("old -> new", "Papierkorb: file" ...).
struct RunPreview {
    std::function<void(const QString& line)> show;  // empty: no preview
    int firstFiles = 0;                             // a file-by-file run stops after so many; 0: all
};
bool previewingRuns();
void showPreviewLine(const QString& line);

// The journal of a run titled after its function, or a preview's.
std::unique_ptr<MoveJournal> runJournal(const QString& title);
