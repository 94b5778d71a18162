#pragma once

#include "exec/thread_data.h"

#include <QString>

#include <atomic>
#include <memory>

class iMcaWaitWindow;

// The parallel executor: runs a function's row callback over rows istart..istop (inclusive) on a pool
// of reusable worker threads, rows interleaved (with 4 threads worker 0 takes 1, 5, 9 ..., worker 1
// takes 2, 6, 10 ...). A monitor reports the progress to the GUI thread about ten times a second and
// once at the end, after every worker has stopped. A failed row stops all workers after their current
// row. Only one run is active at a time: from start until its final status call.

// One run: which rows, on how many threads, and the three callbacks.
struct McaRun {
    int threads = 0;  // <= 0: one per processor; at most 128; fewer rows than threads run on one worker
    Rthreadinitdata initdata;
    qint32 istart = 1;
    qint32 istop = 0;
    QString inftext;  // handed to every status call
    PcbSynstat cbsynstat;
    PcbSynExec cbsynexec;
    PcbExec cbexec;
};

class TExecutor {
public:
    TExecutor();
    ~TExecutor();  // stops and joins every thread
    TExecutor(const TExecutor&) = delete;
    TExecutor& operator=(const TExecutor&) = delete;

    // False (and nothing changes) while another run is active or the threads are being stopped.
    bool start(McaRun run);
    // Whether a run is active (it ends with its final status call).
    bool runActive();
    // At the program end: stops the monitor and every worker after its current row and joins them.
    // GUI-thread calls that the threads still make are served meanwhile. Later runs start with new
    // threads.
    void stopAll();
    // The window shown while an ended run's workers finish their row (not owned; nullptr removes it).
    void installWaitWindow(iMcaWaitWindow* window) { waitWindow_ = window; }
    iMcaWaitWindow* waitWindow() const { return waitWindow_.load(); }

private:
    struct Pool;
    std::atomic<iMcaWaitWindow*> waitWindow_{nullptr};
    std::unique_ptr<Pool> pool_;
};

int mca_processorcount();
