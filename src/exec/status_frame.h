#pragma once

#include "exec/status_estimate.h"

#include <QString>
#include <QtGlobal>

// What a running function needs from the status frame: progress, the action label, the log of skipped
// files, and the user's pause and abort. The desktop program installs its window in the session;
// without one a headless frame keeps the flags and writes the log to stderr.
//
// Every method is called in the GUI thread, except checkpaused and checkabbruch, which worker threads
// poll.

// Whether showing the frame starts a new log (a new function) or keeps the lines of the earlier
// phases of the same function.
enum class StatusLog { Clear, Keep };

// How the remaining time is estimated: every item costs the same, or item i is compared with every
// item after it.
enum class RemainingTime { Linear, Pairwise };

// One progress report.
struct StatusPosition {
    qint32 akt = 0;
    qint32 max = unknownCount;
    QString datei;  // the file in work, shown as the last processed one
    RemainingTime estimate = RemainingTime::Linear;
    // For work in the GUI thread: lets the windows react (at most ten times a second).
    bool serveEvents = false;
};

class iStatusFrame {
public:
    virtual ~iStatusFrame() = default;

    // Shows the frame with the caption; the next pos with akt <= 1 starts a run.
    virtual void showframe(const QString& caption, StatusLog log = StatusLog::Clear) = 0;
    virtual void setaktion(const QString& aktionsbezeichnung) = 0;
    // Adds a file and its problem to the log; a non-empty log keeps the frame open at the end.
    virtual void addlog(const QString& datei, const QString& meldung) = 0;
    // Shows the progress. The first call with akt <= 1 after showframe or closeframe starts the run:
    // flags, statistics and buttons are reset once. Returns whether the frame was visible; loops stop
    // when it was closed.
    virtual bool pos(const StatusPosition& position) = 0;
    virtual bool checkpaused() const = 0;
    virtual bool checkabbruch() const = 0;
    // End of a run: the frame closes itself when the log is empty, otherwise it stays for reading.
    virtual void closeframe() = 0;
};
