/*
 * Runs one worker thread that waits on the shared ExecutorSignal until it is set to run or told to
 * end. It then calls the row callback for each row of the run last stored by setup() and reports
 * the outcome in its status. A caller stores a run while the worker is not running and starts it
 * with setStatus(mcaRun). Each end of a run is announced through signal_.notify().
 */
#include "exec/multicore_executer.h"

#include "exec/debug_log.h"
#include "exec/executor_signal.h"
#include "platform/gui_thread.h"
#include "platform/notifier.h"

#include <QCoreApplication>

#include <exception>

namespace {
// Stop requested still counts as running: a row is in work, so setup() stays refused and the
// thread does not sleep.
bool running(int status) { return status == mcaRun || status == mcaStopRequested; }
}  // namespace

// thread_ is the last member, so every other member is built before threadLoop starts on the new
// thread.
Tmulticoreexecuter::Tmulticoreexecuter(ExecutorSignal& signal, TExtCriticalSection& cs)
    : signal_(signal),
      cs_(cs),
      thread_([this] { threadLoop(); })
{}

Tmulticoreexecuter::~Tmulticoreexecuter()
{
    // Wakes the thread if it waits; a run in progress ends before its next row, so join returns
    // after the row in work.
    setBeenden();
    thread_.join();
}

bool Tmulticoreexecuter::setup(qint32 istart, qint32 istop, PcbSynExec cbsynexec, PcbExec cbexec,
                               const Rthreadinitdata& threadinitdata, qint32 iinc)
{
    {
        std::lock_guard guard(signal_.mutex);
        // Allowed when idle, finished or failed. setup() does not start the run; it only stores it
        // for the next setStatus(mcaRun).
        if (!running(Fstatus.load())) {
            Fsetup = Run{istart, istop, iinc, std::move(cbexec), std::move(cbsynexec)};
            Fiexec = istart;
            for (std::size_t i = 0; i < threadinitdata.intpar.size(); ++i) {
                Fthreadrundata.intpar[i] = static_cast<qint32>(threadinitdata.intpar[i]);
                Fthreadrundata.strpar[i] = threadinitdata.strpar[i];
            }
            return true;
        }
    }
    showWarning(QStringLiteral("Tmulticoreexecuter.setup() ")
                + QCoreApplication::translate("MulticoreExecuter", "Funktion nicht im Status Run möglich"));
    return false;
}

void Tmulticoreexecuter::setStatus(int status)
{
    {
        std::lock_guard guard(signal_.mutex);
        // Storing under the lock that the waiting thread holds between testing its condition and
        // sleeping means the notify below can't be missed.
        Fstatus.store(status);
    }
    signal_.changed.notify_all();
}

void Tmulticoreexecuter::requestStop()
{
    int expected = mcaRun;
    Fstatus.compare_exchange_strong(expected, mcaStopRequested);
}

void Tmulticoreexecuter::setBeenden()
{
    Fbeenden = true;
    signal_.notify();
}

void Tmulticoreexecuter::threadLoop()
{
    for (;;) {
        Run run;
        {
            std::unique_lock guard(signal_.mutex);
            // A finished or failed worker sleeps until setStatus starts it again; that repeats the
            // last setup when no new one came in between.
            signal_.changed.wait(guard, [this] { return Fbeenden.load() || running(Fstatus.load()); });
            if (Fbeenden)
                break;
            run = Fsetup;  // the callbacks stay valid even if the run's last callback sets up the next run
        }
        finish(execute(run));
    }
    // Ending while set to run leaves no one to finish the run, so the status is made failed and no
    // longer reads as running.
    if (running(Fstatus.load()))
        Fstatus = mcaFailed;
    exited_ = true;
    signal_.notify();
}

int Tmulticoreexecuter::execute(const Run& run)
{
    int result = mcaFailed;
    // Counting in 64 bits keeps current + step from wrapping. Example: start 0, stop 5, step 2
    // runs rows 0, 2 and 4; then 6 > 5 stores 5 in Fiexec and the run is finished. A start above
    // stop runs no row and finishes.
    for (qint64 current = run.start;; current += run.step) {
        if (Fbeenden.load(std::memory_order_relaxed) || Fstatus.load(std::memory_order_acquire) == mcaStopRequested)
            break;  // a stop request is honoured after the row in work
        if (current > run.stop) {
            Fiexec.store(static_cast<qint32>(run.stop), std::memory_order_relaxed);
            result = mcaFinished;
            break;
        }
        Fiexec.store(static_cast<qint32>(current), std::memory_order_relaxed);
        if (!executeRow(run, static_cast<qint32>(current)))
            break;
    }
    Fthreadrundata.Objects.clear();  // before the run ends: nothing of it outlives the final report
    return result;
}

bool Tmulticoreexecuter::executeRow(const Run& run, qint32 row)
{
    bool dosynexec = false;
    bool ok = false;
    // An exception must not end the program: the row is reported like any failed row and the run fails.
    const auto report = [&](const QString& message) {
        QString& datei = Fthreadrundata.strpar[slotDatei];
        if (datei.isEmpty())
            datei = QCoreApplication::translate("MulticoreExecuter", "Zeile %1").arg(row);
        Fthreadrundata.strpar[slotMeldung] = message;
        dosynexec = true;
    };
    try {
        // The callback returns the row's success. It sets dosynexec when it wants cbsynexec called
        // on the GUI thread with the filled run data.
        ok = run.cbexec(row, cs_, Fthreadrundata, dosynexec);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QCoreApplication::translate("MulticoreExecuter", "Unbekannter Fehler"));
    }
    if (!dosynexec)
        return ok;
    if (run.cbsynexec) {
        try {
            runInGuiThread([&] { run.cbsynexec(row, Fthreadrundata); });
        } catch (const std::exception& e) {
            DebugLog(QStringLiteral("Tmulticoreexecuter: Fehler in der Synchronisation: ")
                     + QString::fromUtf8(e.what()));
            ok = false;
        } catch (...) {
            DebugLog(QStringLiteral("Tmulticoreexecuter: Fehler in der Synchronisation"));
            ok = false;
        }
    }
    // Reported once: the next request must not log this message again.
    for (int slot : {slotDatei, slotMeldung, slotAktionsbezeichnung})
        Fthreadrundata.strpar[slot].clear();
    return ok;
}

void Tmulticoreexecuter::finish(int result)
{
    int expected = mcaRun;
    // Only a finished run whose status is still Run becomes finished. A stop request, a failed row
    // or an end makes the run failed.
    if (result != mcaFinished || !Fstatus.compare_exchange_strong(expected, mcaFinished))
        Fstatus = mcaFailed;  // failed, or asked to stop just as the last row ended
    signal_.notify();
}
