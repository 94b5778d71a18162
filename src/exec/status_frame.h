#pragma once

#include <QString>
#include <QtGlobal>

// What a running function needs from the status frame: progress, the action label, the log of skipped
// files, and the user's pause and abort. The desktop program installs its window; without one a
// headless frame keeps the flags and writes the log to stderr.
//
// Every method is called in the GUI thread, except checkpaused and checkabbruch, which worker threads
// poll.

// Whether showing the frame starts a new log (a new function) or keeps the lines of the earlier
// phases of the same function.
enum class StatusLog { Clear, Keep };

class iStatusFrame {
public:
    virtual ~iStatusFrame() = default;

    // Shows the frame with the caption; the next pos with akt <= 1 starts a run.
    virtual void showframe(const QString& caption, StatusLog log = StatusLog::Clear) = 0;
    virtual void setaktion(const QString& aktionsbezeichnung) = 0;
    // Adds a file and its problem to the log; a non-empty log keeps the frame open at the end.
    virtual void addlog(const QString& datei, const QString& meldung) = 0;
    // Shows the progress (2147483647 = unknown). The first call with akt <= 1 after showframe or
    // closeframe starts the run: flags, statistics and buttons are reset once. exp selects the pairwise
    // remaining-time estimate. Returns whether the frame was visible; loops stop when it was closed.
    virtual bool pos(qint32 akt, qint32 max, bool handlemessages, bool exp, const QString& datei) = 0;
    virtual bool checkpaused() const = 0;
    virtual bool checkabbruch() const = 0;
    // End of a run: the frame closes itself when the log is empty, otherwise it stays for reading.
    virtual void closeframe() = 0;
};

// The process-wide status frame.
iStatusFrame& statusframe();
// Installs the frame of the desktop program (not owned; nullptr restores the headless one).
void installStatusFrame(iStatusFrame* frame);
