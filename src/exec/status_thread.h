#pragma once

#include "exec/multicore_executer.h"

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

class iMcaWaitWindow;

struct ExecutorSignal;

// Monitor statuses.
enum : int {
    monitorIdle = 0,
    monitorRunning = 10,
    monitorFinished = 100,
    monitorFailed = 101,
};

// The monitor of a run: reports the progress of the selected workers to the GUI thread about ten times
// a second, spreads a failure to every worker, and reports once more when all of them have stopped.
class Tstatusthread {
public:
    // waitWindow: shown while the workers of an ended run finish their row (may hold nullptr).
    Tstatusthread(ExecutorSignal& signal, const std::atomic<iMcaWaitWindow*>& waitWindow);
    ~Tstatusthread();  // leaves the loop and joins the thread

    // Refused with a warning while a run is monitored.
    bool setup(qint32 max, PcbSynstat cbsynstat, const QString& InfText, Rexecuterthreadsinf& ethreads);
    int status() const { return Fstatus.load(); }
    void setStatus(int status);
    // Asks the workers of the run to stop after their current row.
    void setStopworker() { Fstopworker = true; }
    void setBeenden();
    bool exited() const { return exited_.load(); }

private:
    struct Snapshot {
        std::vector<Tmulticoreexecuter*> workers;
        qint32 max = 0;
        PcbSynstat cbsynstat;
        QString inftext;
    };
    struct Progress {
        qint32 akt = 0;
        QString posdetails;
        bool finished = false;
        bool failed = false;
    };
    void threadLoop();
    void monitorRun();
    Snapshot snapshot();
    static Progress measure(const std::vector<Tmulticoreexecuter*>& workers);
    void waitUntilStopped(const std::vector<Tmulticoreexecuter*>& workers);
    void report(const Snapshot& run, const Progress& progress);

    ExecutorSignal& signal_;
    const std::atomic<iMcaWaitWindow*>& waitWindow_;
    std::atomic<int> Fstatus{monitorIdle};
    std::atomic<bool> Fstopworker{false};
    std::atomic<bool> Fbeenden{false};
    std::atomic<bool> exited_{false};
    // Guarded by the signal's lock.
    qint32 Fmax = 0;
    PcbSynstat Fcbsynstat;
    QString Finftext;
    Rexecuterthreadsinf* Fethreads = nullptr;
    std::thread thread_;
};
