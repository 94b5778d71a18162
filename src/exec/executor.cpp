/*
 * Keeps a reusable pool of worker threads and one monitor thread, built on first need and kept for
 * later runs. start, under startMutex, picks the thread count and marks the slots taking part with
 * sel. It sets up each worker with its first row and the stride, then sets them running and starts
 * the monitor. runActive reads thread states under the shared signal mutex. stopAll asks every
 * thread to end, waits on the signal's condition until all have exited, then destroys them.
 */
#include "exec/executor.h"

#include "exec/executor_signal.h"
#include "exec/ext_critical_section.h"
#include "exec/multicore_executer.h"
#include "exec/status_thread.h"
#include "exec/system_info.h"
#include "platform/gui_thread.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

struct TExecutor::Pool {
    std::mutex startMutex;  // one start or stop at a time
    // Set while the threads are being stopped: a status call served meanwhile may try to start a next
    // phase in the thread that holds startMutex.
    std::atomic<bool> stopping{false};
    ExecutorSignal signal;
    TExtCriticalSection cs{QStringLiteral("mca cs")};
    Rexecuterthreadsinf threads;
    std::unique_ptr<Tstatusthread> monitor;

    explicit Pool(const std::atomic<iMcaWaitWindow*>& waitWindow) : waitWindow(waitWindow) {}
    ~Pool() { stopAll(); }

    const std::atomic<iMcaWaitWindow*>& waitWindow;

    bool runActive()
    {
        std::lock_guard guard(signal.mutex);
        if (monitor && monitor->status() == monitorRunning)
            return true;
        for (const Rmulticoreexecuterthreadinf& slot : threads)
            if (slot.Multicoreexecuter) {
                const int status = slot.Multicoreexecuter->status();
                // A worker asked to stop is still busy with its row, so the run still counts as
                // active.
                if (status == mcaRun || status == mcaStopRequested)
                    return true;
            }
        return false;
    }

    bool allExited()
    {
        if (monitor && !monitor->exited())
            return false;
        for (const Rmulticoreexecuterthreadinf& slot : threads)
            if (slot.Multicoreexecuter && !slot.Multicoreexecuter->exited())
                return false;
        return true;
    }

    void stopAll()
    {
        if (monitor) {
            monitor->setStopworker();
            monitor->setBeenden();
        }
        for (Rmulticoreexecuterthreadinf& slot : threads)
            if (slot.Multicoreexecuter)
                slot.Multicoreexecuter->setBeenden();
        // A thread may be waiting for a GUI-thread call; in the GUI thread those calls are served here.
        const bool serveCalls = isGuiThread() && QCoreApplication::instance() != nullptr;
        // Waits in 10 ms slices so the GUI thread can serve events between them; each slice checks
        // allExited under the signal mutex.
        for (;;) {
            if (serveCalls)
                QCoreApplication::processEvents();
            std::unique_lock guard(signal.mutex);
            if (signal.changed.wait_for(guard, std::chrono::milliseconds(10), [this] { return allExited(); }))
                break;
        }
        // Threads are destroyed only after all have exited, so the next run builds new ones.
        monitor.reset();
        for (Rmulticoreexecuterthreadinf& slot : threads) {
            slot.Multicoreexecuter.reset();
            slot.sel = false;
        }
    }
};

// waitWindow_ is declared before pool_, so it is already built when Pool keeps a reference to it.
TExecutor::TExecutor() : pool_(std::make_unique<Pool>(waitWindow_)) {}

TExecutor::~TExecutor() = default;

bool TExecutor::start(McaRun run)
{
    Pool& p = *pool_;
    // Checked before taking startMutex. A status call served by stopAll's event loop runs in the
    // thread that already holds startMutex and would otherwise block on it.
    if (p.stopping)
        return false;
    std::lock_guard start(p.startMutex);
    if (p.runActive())
        return false;

    int threads = run.threads;
    if (threads <= 0)
        threads = mca_processorcount();
    threads = std::min(threads, mcaMaxThreads);
    // Computed in 64 bits so a wide row range cannot overflow. Example: threads 0 on 8 processors
    // gives 8, but rows 1..5 are fewer than 8, so one worker runs them all.
    if (qint64(run.istop) - run.istart + 1 < threads)
        threads = 1;

    {
        // Slots and the monitor change under the signal mutex, the same lock runActive and
        // allExited read them under.
        std::lock_guard guard(p.signal.mutex);
        for (Rmulticoreexecuterthreadinf& slot : p.threads)
            slot.sel = false;
        for (int k = 0; k < threads; ++k) {
            Rmulticoreexecuterthreadinf& slot = p.threads[static_cast<std::size_t>(k)];
            if (!slot.Multicoreexecuter)
                slot.Multicoreexecuter = std::make_unique<Tmulticoreexecuter>(p.signal, p.cs);
            slot.sel = true;
        }
        if (!p.monitor)
            p.monitor = std::make_unique<Tstatusthread>(p.signal, p.waitWindow);
    }
    // Every worker gets its first row istart + k before any is set running; the monitor is set
    // running last.
    for (int k = 0; k < threads; ++k) {
        Tmulticoreexecuter& worker = *p.threads[static_cast<std::size_t>(k)].Multicoreexecuter;
        worker.setStatus(mcaIdle);
        worker.setup(static_cast<qint32>(run.istart + k), run.istop, run.cbsynexec, run.cbexec, run.initdata, threads);
    }
    for (int k = 0; k < threads; ++k)
        p.threads[static_cast<std::size_t>(k)].Multicoreexecuter->setStatus(mcaRun);
    p.monitor->setup(run.istop, std::move(run.cbsynstat), run.inftext, p.threads);
    p.monitor->setStatus(monitorRunning);
    return true;
}

int mca_processorcount() { return GetProcessorCount(); }

bool TExecutor::runActive() { return pool_->runActive(); }

void TExecutor::stopAll()
{
    Pool& p = *pool_;
    // Set before waiting for startMutex, so start calls made meanwhile return false at once
    // instead of blocking.
    p.stopping = true;
    {
        std::lock_guard start(p.startMutex);
        p.stopAll();
    }
    p.stopping = false;
}
