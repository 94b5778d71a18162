#pragma once

#include "exec/journal_undo.h"

#include <QString>

// "Letzte Umbenennung/Verschiebung rückgängig machen": the run with this id (the newest not undone
// when id is empty) is named and asked for, then undone file by file while no function runs; every
// file moved back or left alone goes to report; the information at the end gives the sums and the
// files left alone. Without such a run an information says so; nothing happens on No.
UndoTally undoRenamingRun(const QString& id, const UndoReport& report);

// The line of a run in a list of runs: id, time, title, number of files, whether undone.
QString journalRunLine(const JournalRun& run);
