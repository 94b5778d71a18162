#pragma once

#include <QString>

// What every duplicate search does before and after its phases.

inline const QString pendingResultFile = QStringLiteral("dp_work.tmp");
inline const QString autoSelectionListFile = QStringLiteral("dp_autowahl_log.txt");
inline const QString duplicateResultIdentifier = QStringLiteral("#DOPPELT");
inline const QString resultStepForm = QStringLiteral("TDI_dpAuswerten");

// Deletes the pending result and the list of the automatic selection, starts the manual evaluation
// at group 1 again and empties the duplicate table. False (after a warning) when a file could not
// be deleted: the search must not start.
bool prepareDuplicateSearch();

// Saves the groups found (without the trailing empty row) as the pending result; warns when that
// fails. After a finished search the result step is shown.
void finishDuplicateSearch(bool finished);
