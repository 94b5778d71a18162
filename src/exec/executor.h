#pragma once

#include "exec/thread_data.h"

#include <QString>

// The parallel executor: runs a function's row callback over rows istart..istop (inclusive) on a pool
// of reusable worker threads, rows interleaved (with 4 threads worker 0 takes 1, 5, 9 ..., worker 1
// takes 2, 6, 10 ...). A monitor reports the progress to the GUI thread about ten times a second and
// once at the end, after every worker has stopped. A failed row stops all workers after their current
// row. Only one run is active at a time: from mca_start until its final status call.

// Starts a run; false (and nothing changes) while another run is active. threads <= 0 means one per
// processor; at most 128; fewer rows than threads run on one worker.
bool mca_start(int threads, const Rthreadinitdata& initdata, qint32 istart, const QString& inftext,
               PcbSynstat cbsynstat, PcbSynExec cbsynexec, PcbExec cbexec, qint32 istop);
int mca_processorcount();
// Whether a run is active (it ends with its final status call).
bool mca_runactive();
// At the program end: stops the monitor and every worker after its current row and joins them. GUI-thread
// calls that the threads still make are served meanwhile. Later runs start with new threads.
void mca_stopall();
