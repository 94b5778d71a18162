/*
 * Supplies the callbacks that functions on the executor share. One is a row check that polls the
 * status frame for pause and abort. Another is a GUI-thread call that forwards the reporting slots
 * to the frame. The last is a factory for status callbacks that drive the progress and, at the
 * run's end, the function's end work.
 */
#include "session/executor_glue.h"

#include "exec/executor.h"
#include "exec/status_frame.h"
#include "session/memory_release.h"
#include "session/shell_state.h"

#include <chrono>
#include <thread>

namespace {
constexpr std::chrono::milliseconds pausePoll{50};
}

bool mca_mayprocessrow()
{
    const iStatusFrame& frame = statusframe();
    // Polls every 50 ms; an abort during a pause ends the wait at once.
    while (frame.checkpaused() && !frame.checkabbruch())
        std::this_thread::sleep_for(pausePoll);
    return !frame.checkabbruch();
}

bool mca_standardsynexec(qint32 iexec, Rthreadrundata& threadrundata)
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

PcbSynstat mca_standardsynstat(bool exp, McaRunEnd onEnd)
{
    return [exp, onEnd = std::move(onEnd)](qint32 akt, qint32 max, const QString&, bool finished, bool failed,
                                          const QString&) {
        iStatusFrame& frame = statusframe();
        frame.pos(akt, max, false, exp, QString());
        // Progress reports return here; only the final report, finished or failed, goes on to the
        // end work.
        if (!finished && !failed)
            return;
        frame.closeframe();
        const auto endFunction = [&frame](bool aborted) {
            if (aborted)
                frame.setaktion(QStringLiteral("Abgebrochen"));
            Speicherfreigabe(false, QStringLiteral("Funktionsende"));
            SetFunctionInactive();
        };
        try {
            if (onEnd)
                onEnd(finished, failed);
        } catch (...) {
            endFunction(true);  // a failing end must not leave the program in the running state
            throw;
        }
        // mca_runactive is checked after onEnd, so a next phase started inside onEnd keeps the
        // function active.
        if (!mca_runactive())  // else the next phase runs and the function goes on
            endFunction(failed);
    };
}
