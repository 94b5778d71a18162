#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Listing the journals of the renaming and moving runs (move_journal.h) and undoing one of them.

struct JournalRun {
    QString id;  // "20261213-115012", the name of its file without ".txt"
    QString title;
    QDateTime time;
    int steps = 0;
    bool undone = false;  // undone once already (its file is then ID.undone.txt)
};

// Every run of the journal folder, newest first.
std::vector<JournalRun> journalRuns(const QString& folder);
// The newest run not undone yet.
std::optional<JournalRun> lastUndoableRun(const QString& folder);

struct UndoTally {
    bool found = false;      // the run exists
    int restored = 0;        // files back under their old name
    int leftAlone = 0;       // changed or moved by someone else since, or their old name taken
    int failed = 0;          // the system refused to move them back
    int foldersRemoved = 0;  // folders the run made, empty again
};

// Undoes a run's steps, the last first. A file goes back only while it is still where the run left
// it (its new path, with the size and modification time it had) and its old name is free; nothing is
// ever replaced. The folders the run made go again once empty. Every file moved back or left alone and
// every folder removed gives report a line (movedBack: false for a file left alone).
// Afterwards the run counts as undone; undoing it again moves back only what is still left. A
// preview reports the same and changes nothing.
using UndoReport = std::function<void(const QString& line, bool movedBack)>;
UndoTally undoJournalRun(const QString& folder, const QString& id, const UndoReport& report, bool preview = false);
