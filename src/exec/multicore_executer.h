#pragma once

#include "exec/thread_data.h"

#include <array>
#include <atomic>
#include <memory>
#include <thread>

class TExtCriticalSection;
struct ExecutorSignal;

// Worker statuses.
enum : int {
    mcaIdle = 0,
    mcaRun = 10,
    mcaStopRequested = 50,
    mcaFinished = 100,
    mcaFailed = 101,
};

// A worker of the executor: a thread that, once set up and set to run, calls the row callback for
// its rows (start, start + step, ... up to stop) and then waits idle for the next run.
class Tmulticoreexecuter {
public:
    Tmulticoreexecuter(ExecutorSignal& signal, TExtCriticalSection& cs);
    ~Tmulticoreexecuter();  // leaves the loop and joins the thread

    // Refused with a warning while the worker runs.
    bool setup(qint32 istart, qint32 istop, PcbSynExec cbsynexec, PcbExec cbexec, const Rthreadinitdata& threadinitdata,
               qint32 iinc);
    // The row in work (the last row once the run has finished).
    qint32 iexec() const { return Fiexec.load(std::memory_order_relaxed); }
    int status() const { return Fstatus.load(std::memory_order_acquire); }
    void setStatus(int status);
    // Run -> stop requested; a worker that has already ended keeps its status.
    void requestStop();
    void setBeenden();
    bool exited() const { return exited_.load(); }

private:
    struct Run {
        qint64 start = 0;
        qint64 stop = 0;
        qint64 step = 1;
        PcbExec cbexec;
        PcbSynExec cbsynexec;
    };
    void threadLoop();
    int execute(const Run& run);
    bool executeRow(const Run& run, qint32 row);
    void finish(int result);

    ExecutorSignal& signal_;
    TExtCriticalSection& cs_;
    alignas(64) std::atomic<int> Fstatus{mcaIdle};
    std::atomic<qint32> Fiexec{0};
    std::atomic<bool> Fbeenden{false};
    std::atomic<bool> exited_{false};
    alignas(64) Run Fsetup;  // guarded by the signal's lock
    Rthreadrundata Fthreadrundata;
    std::thread thread_;
};

// The pool: 128 slots; a worker is made when a run first needs its slot and kept for later runs.
struct Rmulticoreexecuterthreadinf {
    std::unique_ptr<Tmulticoreexecuter> Multicoreexecuter;
    bool sel = false;  // takes part in the current run
};
inline constexpr int mcaMaxThreads = 128;
using Rexecuterthreadsinf = std::array<Rmulticoreexecuterthreadinf, mcaMaxThreads>;
