/*
 * Runs a background thread that sleeps until the status becomes monitorRunning and then watches
 * one run. Each pass snapshots the selected workers under the signal's mutex, averages their
 * positions and reports through the callback in the GUI thread, waking at least every 100 ms. A
 * failure or a stop request makes it ask every worker to stop. Once all workers have finished or
 * one has failed, it waits for the running ones to stop, showing the wait window meanwhile. It
 * then sets the final status and makes one last report in the same GUI-thread call. Fbeenden ends
 * the loop; the destructor sets it and joins.
 */
#include "exec/status_thread.h"

#include "exec/debug_log.h"
#include "exec/executor_signal.h"
#include "exec/mca_wait_window.h"
#include "platform/gui_thread.h"
#include "platform/notifier.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <exception>

namespace {
constexpr std::chrono::milliseconds reportInterval{100};

// A worker asked to stop still counts as running until its own status changes.
bool running(int status) { return status == mcaRun || status == mcaStopRequested; }

bool anyRunning(const std::vector<Tmulticoreexecuter*>& workers)
{
    for (const Tmulticoreexecuter* w : workers)
        if (running(w->status()))
            return true;
    return false;
}

// The run is over for the monitor when every worker has finished or one has failed.
bool runEnded(const std::vector<Tmulticoreexecuter*>& workers)
{
    bool allFinished = true;
    for (const Tmulticoreexecuter* w : workers) {
        const int status = w->status();
        if (status == mcaFailed)
            return true;
        allFinished = allFinished && status == mcaFinished;
    }
    return allFinished;
}

void inGuiThread(const std::function<void()>& call)
{
    // Exceptions reaching here are logged and swallowed so a failing report cannot end the monitor
    // thread.
    try {
        runInGuiThread(call);
    } catch (const std::exception& e) {
        DebugLog(QStringLiteral("Tstatusthread: Fehler im Statusaufruf: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        DebugLog(QStringLiteral("Tstatusthread: Fehler im Statusaufruf"));
    }
}
}  // namespace

// thread_ is declared last, so every other member is initialized before threadLoop can run.
Tstatusthread::Tstatusthread(ExecutorSignal& signal, const std::atomic<iMcaWaitWindow*>& waitWindow)
    : signal_(signal),
      waitWindow_(waitWindow),
      thread_([this] { threadLoop(); })
{}

Tstatusthread::~Tstatusthread()
{
    // Must come before join; otherwise the thread could wait on the condition forever.
    setBeenden();
    thread_.join();
}

bool Tstatusthread::setup(qint32 max, PcbSynstat cbsynstat, const QString& InfText, Rexecuterthreadsinf& ethreads)
{
    {
        std::lock_guard guard(signal_.mutex);
        // Fields change only outside a monitored run, under the lock snapshot reads them with.
        // Fstopworker is reset so a stop request from the previous run cannot end the new one at
        // once.
        if (Fstatus.load() != monitorRunning) {
            Fstopworker = false;
            Fmax = max;
            Fcbsynstat = std::move(cbsynstat);
            Finftext = InfText;
            Fethreads = &ethreads;
            return true;
        }
    }
    showWarning(QStringLiteral("Tstatusthread.setup() ")
                + QCoreApplication::translate("StatusThread", "Funktion nicht im Status Run möglich"));
    return false;
}

void Tstatusthread::setStatus(int status)
{
    {
        std::lock_guard guard(signal_.mutex);
        // Stored under the mutex so threadLoop cannot miss the change between testing its
        // predicate and blocking.
        Fstatus.store(status);
    }
    signal_.changed.notify_all();
}

void Tstatusthread::setBeenden()
{
    Fbeenden = true;
    signal_.notify();
}

void Tstatusthread::threadLoop()
{
    for (;;) {
        {
            std::unique_lock guard(signal_.mutex);
            // A finished or failed status keeps the thread here until setStatus(monitorRunning)
            // starts the next run.
            signal_.changed.wait(guard, [this] { return Fbeenden.load() || Fstatus.load() == monitorRunning; });
            if (Fbeenden)
                break;
        }
        monitorRun();
    }
    // Lets whoever polls exited() learn that the thread has left its loop.
    exited_ = true;
    signal_.notify();
}

void Tstatusthread::monitorRun()
{
    for (;;) {
        // Copies the workers, callback and text under the lock, so reports run without holding it.
        const Snapshot run = snapshot();
        const Progress progress = measure(run.workers);
        // Repeated on every pass while the condition holds.
        if (progress.failed || Fstopworker)
            for (Tmulticoreexecuter* w : run.workers)
                w->requestStop();
        if (!progress.finished && !progress.failed) {
            report(run, progress);
            std::unique_lock guard(signal_.mutex);
            // Wakes early when the run ends, otherwise after 100 ms.
            signal_.changed.wait_for(guard, reportInterval, [&] { return Fbeenden.load() || runEnded(run.workers); });
            if (Fbeenden)
                return;
            continue;
        }
        waitUntilStopped(run.workers);
        if (Fbeenden)
            return;
        // Positions are measured again after the stop, but finished and failed come from the pass
        // that detected the end.
        Progress last = measure(run.workers);
        last.finished = progress.finished;
        last.failed = progress.failed;
        // The run ends inside the GUI-thread call, right before its last report: no other start can
        // come in between, and a next phase started by that report finds the executor free. After it
        // this thread leaves the status alone, since it may already belong to the next run.
        inGuiThread([&] {
            // Set before the callback, so a next phase started from it finds the monitor no longer
            // running.
            Fstatus = last.finished ? monitorFinished : monitorFailed;
            if (run.cbsynstat)
                run.cbsynstat(last.akt, run.max, last.posdetails, last.finished, last.failed, run.inftext);
        });
        return;
    }
}

Tstatusthread::Snapshot Tstatusthread::snapshot()
{
    std::lock_guard guard(signal_.mutex);
    Snapshot run;
    // Before any setup the list is empty; measure then counts the run as finished, so it ends at
    // once with akt 0.
    if (Fethreads)
        for (Rmulticoreexecuterthreadinf& slot : *Fethreads)
            if (slot.sel && slot.Multicoreexecuter)
                run.workers.push_back(slot.Multicoreexecuter.get());
    run.max = Fmax;
    run.cbsynstat = Fcbsynstat;
    run.inftext = Finftext;
    return run;
}

Tstatusthread::Progress Tstatusthread::measure(const std::vector<Tmulticoreexecuter*>& workers)
{
    Progress p;
    p.finished = true;
    qint64 sum = 0;
    for (const Tmulticoreexecuter* w : workers) {
        const int status = w->status();
        const qint32 current = w->iexec();
        sum += current;
        p.posdetails += QString::number(current) + QLatin1Char('/') + QString::number(status) + QStringLiteral("; ");
        p.finished = p.finished && status == mcaFinished;
        p.failed = p.failed || status == mcaFailed;
    }
    if (p.failed)
        p.finished = false;
    if (sum != 0 && !workers.empty())
        p.akt = static_cast<qint32>(std::nearbyint(static_cast<double>(sum) / static_cast<double>(workers.size())));
    return p;
}

void Tstatusthread::waitUntilStopped(const std::vector<Tmulticoreexecuter*>& workers)
{
    {
        std::lock_guard guard(signal_.mutex);
        // The wait window is skipped when every worker has already stopped.
        if (!anyRunning(workers))
            return;
    }
    // Read once, so show and close reach the same window.
    iMcaWaitWindow* window = waitWindow_.load();
    if (window)
        inGuiThread([window] { window->showWait(); });
    {
        std::unique_lock guard(signal_.mutex);
        // An end request also releases the wait, and the window is still closed.
        signal_.changed.wait(guard, [&] { return Fbeenden.load() || !anyRunning(workers); });
    }
    if (window)
        inGuiThread([window] { window->closeWait(); });
}

void Tstatusthread::report(const Snapshot& run, const Progress& progress)
{
    if (run.cbsynstat)
        inGuiThread([&] { run.cbsynstat(progress.akt, run.max, progress.posdetails, false, false, run.inftext); });
}
