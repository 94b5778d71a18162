#pragma once

#include "functions/duplicates/auto_selection.h"
#include "session/function_run.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class TdynGrid;

// What the result step of a duplicate search does, without its window: its state comes from the two
// files of the data folder, the pending result and the list of the automatic selection.

inline QString missingResultText()
{
    return QCoreApplication::translate(
        "ResultStep",
        "Keine Daten für die gewählte Verarbeitung gefunden, möglicherweise wurde die vorherige Funktion nicht ausgeführt oder "
        "lieferte kein Ergebnis.");
}

QString dataFolderFile(const QString& name);

// How much a result holds.
struct ResultCounts {
    int groups = 0;
    int files = 0;
    qint64 bytes = 0;  // the sizes the search noted, else those on disk
};
ResultCounts countResult(const TdynGrid& table);

struct ResultStepState {
    bool resultPending = false;            // "dp_work.tmp": the groups can be evaluated
    bool listPresent = false;              // the list of the automatic selection can be viewed and applied
    RunOutcome search = RunOutcome::None;  // how the last search of this session ended
    ResultCounts counts;                   // of the pending result (read again only when its file changed)
};
ResultStepState resultStepState();

// The line above the step's choices and whether it calls for the user's attention. After an aborted
// or failed search it says so, and whether what was found until then was kept; a pending result's
// counts follow on a line of their own.
struct ResultStepStatus {
    QString text;
    bool attention = false;
};
ResultStepStatus resultStepStatus(const ResultStepState& state);

// The largest group number of the table (cells that are no number count as 0).
int highestGroupNumber(const TdynGrid& table);

// Loads the pending result into the duplicate table, without its trailing empty row. False after
// telling why when there is none or it cannot be read.
bool loadPendingResult();

// "Autom. Auswahl starten": loads the pending result into the duplicate table and runs the automatic
// selection over it while the function is marked active.
AutoSelectionResult startAutoSelection();

// The path of the list to show, or empty after telling that there is none.
QString listToView();

// "Abschließen": after the user's yes, the pending result and the list go into the "Backup" folder
// under their name and the time, never replacing a file there. False when the user said no.
bool finishEvaluation(const QDateTime& now);
