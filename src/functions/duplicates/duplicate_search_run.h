#pragma once

#include "exec/executor.h"
#include "session/function_run.h"

#include <QString>

#include <functional>
#include <memory>

// What every duplicate search does before and after its phases.

inline const QString pendingResultFile = QStringLiteral("dp_work.tmp");
inline const QString autoSelectionListFile = QStringLiteral("dp_autowahl_log.txt");
inline const QString duplicateResultIdentifier = QStringLiteral("#DOPPELT");
inline const QString resultStepForm = QStringLiteral("TDI_dpAuswerten");

// The start button of a duplicate search: refuses without a file list or with incomplete options,
// asks, begins the function's run and starts the search in it (which returns whether it started).
// An exception is shown; the run never stays active by mistake.
using DuplicateSearchStart = std::function<bool(const std::shared_ptr<FunctionRun>& run)>;
bool beginDuplicateSearch(bool optionsComplete, const DuplicateSearchStart& start);

// Deletes the pending result and the list of the automatic selection, starts the manual evaluation
// at group 1 again and empties the duplicate table. False (after a warning) when a file could not
// be deleted: the search must not start.
bool prepareDuplicateSearch();

// The row callback of a search phase over the file list: stops when the user aborted, waits while
// paused, runs the row's work and logs a failure with the row's file (the run goes on).
PcbExec fileListRowWork(std::function<void(int row, Rthreadrundata& data)> work);

// One phase of a search over every row of the file list, on the threads the options chose.
McaRun fileListPhase(int threads, PcbExec work);
// The path of a row of such a phase (1-based), shown as the last processed file.
QString fileListPathOfRow(qint32 row);

// The end of a search once its pairs are in the duplicate table: the action label, the groups saved
// (without the trailing empty row) as the pending result (after an abort or a failure, what was found
// so far), a warning when that fails, and the result step, which tells how the search ended.
void finishDuplicateSearch(bool finished);

// How the last duplicate search of this session ended; None before the first one and once its result
// was finished.
RunOutcome lastSearchOutcome();
void clearLastSearchOutcome();
