#pragma once

#include "exec/executor.h"
#include "exec/status_frame.h"

#include <QString>

#include <functional>
#include <memory>

// How the last function run ended. Only a completed run counts as done; after an abort or a failure
// the windows say so instead of showing what was found so far as the result.
enum class RunOutcome { None, Completed, Aborted, Failed };
RunOutcome lastRunOutcome();
// Forgets the outcome (a new beginning of the wizard).
void clearLastRunOutcome();

// One run of a function, from its start to its end, the same for every function: marked active
// while it runs (the wizard and the forms start nothing else meanwhile; a second start is refused),
// the working memory released at the start and at the end, its phases shown in the status frame and
// run on the executor or item by item in the GUI thread, the user's pause and abort honoured, and
// every way out (an exception, an early return) ends it.
class FunctionRun : public std::enable_shared_from_this<FunctionRun> {
public:
    // The reasons the working memory is released with at the start and at the end (the debug log
    // names them); an empty reason releases nothing.
    struct Releases {
        QString atStart = QStringLiteral("Funktionsstart");
        QString atEnd = QStringLiteral("Funktionsende");
    };

    // Marks the function active and releases the working memory. nullptr while another function is
    // active.
    static std::shared_ptr<FunctionRun> begin(Releases releases);
    static std::shared_ptr<FunctionRun> begin() { return begin(Releases{}); }
    // A run that was not ended is ended here, without touching the status frame.
    ~FunctionRun();
    FunctionRun(const FunctionRun&) = delete;
    FunctionRun& operator=(const FunctionRun&) = delete;

    // Shows a phase in the status frame: its caption and action label (unless empty), progress 0 of
    // max. The first
    // phase starts a new log; a later one marks the one before "Abgeschlossen" and keeps the log.
    void showPhase(const QString& caption, const QString& aktion, qint32 max = unknownCount);

    // What a phase on the executor does at its end, in the GUI thread: save results, or start the
    // next phase.
    using PhaseEnd = std::function<void(bool finished, bool failed)>;
    // The file a row of the phase works on, shown as the last processed file.
    using RowFile = std::function<QString(qint32 row)>;
    // Runs a phase on the executor with the standard status and GUI-thread calls (the file and the
    // message of the reporting slots go to the log, the action label to the frame). At its end the
    // frame is closed and onEnd runs; unless that started the next phase, the run ends (aborted after
    // a failure). False when the executor refused the start.
    bool runPhase(McaRun run, RemainingTime estimate, PhaseEnd onEnd, RowFile rowFile = {});

    // The standard GUI-thread call of a row: logs the file and the message of the reporting slots
    // when both are set, and shows the action label when it is set.
    static bool logReports(qint32 iexec, Rthreadrundata& threadrundata);

    // The row callback of a phase on the executor: stops when the user aborted, waits while paused,
    // runs the row's work (row 0-based) and reports a failure with the row's file; the run goes on.
    static PcbExec rowWork(std::function<void(int row, Rthreadrundata& data)> work,
                           std::function<QString(int row)> fileOfRow);

    // The first step of a row callback on the executor: waits while the user pauses; false when the
    // user aborted (the callback then returns false).
    static bool mayProcessRow();

    // One item of work in the GUI thread: shows the progress, lets the windows react, waits while
    // the user pauses. False when the user aborted or closed the frame.
    bool step(const StatusPosition& position);

    // Ends the run: the action label "Abgebrochen" after an abort, the working memory released, the
    // function no longer active. Only the first call counts. An unfinished run counts as aborted when
    // the user aborted it in the status frame, else as failed.
    void end(bool aborted);
    bool ended() const { return ended_; }

private:
    explicit FunctionRun(Releases releases);
    void finish(RunOutcome outcome);

    Releases releases_;
    bool ended_ = false;
    bool phaseShown_ = false;
    bool phaseStarted_ = false;  // set by runPhase: an end callback that starts the next phase keeps the run
};

// Serves the GUI-thread calls of the executor until no function is active and no run is left (for
// a program without a window that started a function and waits for its end).
void waitForFunctionEnd();
