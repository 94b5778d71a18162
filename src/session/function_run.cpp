/*
 * Implements the lifetime of one function run. begin refuses a second run, and the constructor
 * marks the function active and releases memory. runPhase hooks executor callbacks that end the
 * run after the last phase. end and finish record the outcome in session state, release memory and
 * clear the active mark. The status callback holds a shared_ptr, so the run lives until the
 * executor drops it, and the destructor ends a run nobody ended.
 */
#include "session/function_run.h"

#include "session/memory_release.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <thread>

namespace {
constexpr std::chrono::milliseconds pausePoll{50};

// Kept in session state, so the outcome outlives the FunctionRun object.
struct LastRun {
    RunOutcome outcome = RunOutcome::None;
};
}  // namespace

RunOutcome lastRunOutcome() { return session().state<LastRun>().outcome; }

void clearLastRunOutcome() { session().state<LastRun>().outcome = RunOutcome::None; }

bool FunctionRun::logReports(qint32, Rthreadrundata& threadrundata)
{
    iStatusFrame& frame = statusframe();
    const QString& datei = threadrundata.strpar[slotDatei];
    const QString& meldung = threadrundata.strpar[slotMeldung];
    if (!datei.isEmpty() && !meldung.isEmpty())
        frame.addlog(datei, meldung);
    const QString& aktion = threadrundata.strpar[slotAktionsbezeichnung];
    if (!aktion.isEmpty())
        frame.setaktion(aktion);
    return true;
}

std::shared_ptr<FunctionRun> FunctionRun::begin(Releases releases)
{
    if (IsFunctionActive())
        return nullptr;
    return std::shared_ptr<FunctionRun>(new FunctionRun(std::move(releases)));
}

FunctionRun::FunctionRun(Releases releases) : releases_(std::move(releases))
{
    SetFunctionActive();
    if (releases_.atStart.isEmpty())
        RefreshAllCW();
    else
        Speicherfreigabe(false, releases_.atStart);  // refreshes the forms too
}

FunctionRun::~FunctionRun()
{
    if (!ended_)
        finish(RunOutcome::Completed);
}

void FunctionRun::showPhase(const QString& caption, const QString& aktion, qint32 max)
{
    iStatusFrame& frame = statusframe();
    if (phaseShown_)
        frame.setaktion(QCoreApplication::translate("FunctionRun", "Abgeschlossen"));
    frame.showframe(caption, phaseShown_ ? StatusLog::Keep : StatusLog::Clear);
    if (!aktion.isEmpty())
        frame.setaktion(aktion);
    frame.pos({.akt = 0, .max = max});
    phaseShown_ = true;
}

bool FunctionRun::runPhase(McaRun run, RemainingTime estimate, PhaseEnd onEnd, RowFile rowFile)
{
    run.cbsynexec = logReports;
    // The captured shared_ptr keeps the run alive until the executor releases its status callback,
    // even after the caller's own pointer is gone.
    run.cbsynstat = [self = shared_from_this(), estimate, onEnd = std::move(onEnd), rowFile = std::move(rowFile)](
                        qint32 akt, qint32 max, const QString&, bool finished, bool failed, const QString&) {
        iStatusFrame& frame = statusframe();
        // rowFile is asked only for rows 1..max, so a report with akt 0 shows no file.
        const QString datei = rowFile && akt >= 1 && akt <= max ? rowFile(akt) : QString();
        frame.pos({.akt = akt, .max = max, .datei = datei, .estimate = estimate});
        if (!finished && !failed)
            return;
        frame.closeframe();
        // Cleared before onEnd, so only a runPhase call made inside onEnd sets it again and keeps
        // the run going.
        self->phaseStarted_ = false;
        try {
            if (onEnd)
                onEnd(finished, failed);
        } catch (...) {
            self->end(true);  // a failing end must not leave the program in the running state
            throw;
        }
        if (!self->phaseStarted_)
            self->end(failed);
    };
    if (!mca_start(std::move(run)))
        return false;
    phaseStarted_ = true;
    return true;
}

PcbExec FunctionRun::rowWork(std::function<void(int row, Rthreadrundata& data)> work,
                             std::function<QString(int row)> fileOfRow)
{
    return [work = std::move(work), fileOfRow = std::move(fileOfRow)](qint32 iexec, TExtCriticalSection&,
                                                                      Rthreadrundata& data, bool& dosynexec) {
        if (!mayProcessRow())
            return false;
        // iexec is 1-based; work and fileOfRow get 0-based rows, so iexec 1 is row 0.
        const int row = iexec - 1;
        try {
            work(row, data);
        } catch (const std::exception& e) {
            data.strpar[slotDatei] = fileOfRow(row);
            data.strpar[slotMeldung] = QString::fromLocal8Bit(e.what());
            dosynexec = true;
        }
        return true;
    };
}

bool FunctionRun::mayProcessRow()
{
    const iStatusFrame& frame = statusframe();
    while (frame.checkpaused() && !frame.checkabbruch())
        std::this_thread::sleep_for(pausePoll);
    return !frame.checkabbruch();
}

bool FunctionRun::step(const StatusPosition& position)
{
    iStatusFrame& frame = statusframe();
    StatusPosition serving = position;
    // serveEvents is forced on for every step, whatever the caller passed.
    serving.serveEvents = true;
    if (!frame.pos(serving))
        return false;
    // Paused in the GUI thread: the windows go on reacting (the pause button among them).
    while (frame.checkpaused() && !frame.checkabbruch()) {
        // A local event loop quit by a 50 ms timer waits without blocking the GUI thread, so the
        // pause button stays usable.
        QEventLoop wait;
        QTimer::singleShot(pausePoll, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return !frame.checkabbruch();
}

void FunctionRun::end(bool aborted)
{
    if (ended_)
        return;
    RunOutcome outcome = RunOutcome::Completed;
    if (aborted) {
        iStatusFrame& frame = statusframe();
        frame.setaktion(QCoreApplication::translate("FunctionRun", "Abgebrochen"));
        // Counted as Aborted only when the status frame reports the user's abort; any other
        // aborted end counts as Failed.
        outcome = frame.checkabbruch() ? RunOutcome::Aborted : RunOutcome::Failed;
    }
    finish(outcome);
}

void FunctionRun::finish(RunOutcome outcome)
{
    // Set first, so a later end call or the destructor does nothing a second time.
    ended_ = true;
    session().state<LastRun>().outcome = outcome;
    if (!releases_.atEnd.isEmpty())
        Speicherfreigabe(false, releases_.atEnd);
    SetFunctionInactive();
}

void waitForFunctionEnd()
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!IsFunctionActive() && !mca_runactive())
            loop.quit();
    });
    // Checks every 2 ms; the loop keeps serving GUI-thread calls until both the active mark and
    // the executor run are gone.
    poll.start(2);
    loop.exec();
}
