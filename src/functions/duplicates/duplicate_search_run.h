#pragma once

#include "exec/thread_data.h"

#include <QString>

#include <functional>

// What every duplicate search does before and after its phases.

inline const QString pendingResultFile = QStringLiteral("dp_work.tmp");
inline const QString autoSelectionListFile = QStringLiteral("dp_autowahl_log.txt");
inline const QString duplicateResultIdentifier = QStringLiteral("#DOPPELT");
inline const QString resultStepForm = QStringLiteral("TDI_dpAuswerten");

// The start button of a duplicate search: refuses without a file list or with incomplete options,
// asks, marks the function active, releases the working memory and runs the search (which returns
// whether it started). An exception is shown; the function never stays marked active by mistake.
bool beginDuplicateSearch(bool optionsComplete, const std::function<bool()>& run);

// Deletes the pending result and the list of the automatic selection, starts the manual evaluation
// at group 1 again and empties the duplicate table. False (after a warning) when a file could not
// be deleted: the search must not start.
bool prepareDuplicateSearch();

// The row callback of a search phase over the file list: stops when the user aborted, waits while
// paused, runs the row's work and logs a failure with the row's file (the run goes on).
PcbExec fileListRowWork(std::function<void(int row, Rthreadrundata& data)> work);

// Saves the groups found (without the trailing empty row) as the pending result; warns when that
// fails. After a finished search the result step is shown.
void finishDuplicateSearch(bool finished);
