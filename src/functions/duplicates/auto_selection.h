#pragma once

#include "exec/file_identity.h"

#include <QString>

#include <optional>

class FunctionRun;
#include <vector>

// The automatic selection: in every group of the duplicate table it keeps the one best file and
// writes the others into the list file of the data folder. Nothing is deleted here.
//
// Column 4 of a row becomes its deletion priority: 0 in no listed folder, N..1 in the N folders to
// delete from first (the first folder gives N), -1 in a folder to spare, -99 in a folder never to
// delete from. A group keeps, among its existing files of the lowest priority, the largest; on equal
// sizes the one with more names (deleting one name of a hard-linked file frees nothing and leaves its
// other names beside the kept copy), then the earlier row. Files of priority -99 are never listed.

struct SelectionCandidate {
    QString path;
    qint64 size = 0;
    int priority = 0;
    std::optional<FileIdentity> identity;  // empty: the file does not exist
    quint64 links = 1;
};

struct GroupSelection {
    int kept = -1;               // index of the kept member, -1 when the group is skipped
    std::vector<int> deletable;  // indexes, in table order
};

// The choice within one group. A group with at most one existing file is skipped; a member that is
// the kept file under another name is never listed.
GroupSelection selectInGroup(const std::vector<SelectionCandidate>& members);

enum class AutoSelectionOutcome {
    Completed,
    NotStarted,      // the old list could not be deleted
    Aborted,         // by the user; the list holds the groups done so far
    ListIncomplete,  // a line could not be written: the list was removed
};

struct AutoSelectionResult {
    AutoSelectionOutcome outcome = AutoSelectionOutcome::NotStarted;
    int count = 0;     // files listed
    qint64 total = 0;  // their bytes
};

// Bytes as megabytes with two decimals, in the manner of the list's summary ("12,50").
QString megabytes(qint64 bytes);

// Runs the selection in the function's run over groups 1..maxgruppe of the duplicate table (loaded,
// without its trailing empty row), with the status frame showing progress and offering pause and
// abort.
AutoSelectionResult autowahl_starten(FunctionRun& run, int maxgruppe);
