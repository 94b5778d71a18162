/*
 * Wraps every duplicate search: the checks and questions before the start, the clearing of the
 * previous result, the phase and row callback over the file list, and the end that saves the
 * duplicate table. beginDuplicateSearch opens a FunctionRun and hands it to the search's start
 * callback. When that callback returns false, or throws before any phase is active, the run is
 * ended here. The outcome of the last search lives in session state; it is set when a search ends
 * and cleared by prepareDuplicateSearch.
 */
#include "functions/duplicates/duplicate_search_run.h"

#include "collection/missing_input.h"
#include "exec/debug_log.h"
#include "functions/duplicates/duplicate_table.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFile>

#include <exception>

namespace {
struct LastSearch {
    RunOutcome outcome = RunOutcome::None;
};

void setLastSearchOutcome(RunOutcome outcome) { session().state<LastSearch>().outcome = outcome; }
}  // namespace

RunOutcome lastSearchOutcome() { return session().state<LastSearch>().outcome; }

void clearLastSearchOutcome() { setLastSearchOutcome(RunOutcome::None); }

bool beginDuplicateSearch(bool optionsComplete, const DuplicateSearchStart& start)
{
    // The first cell of the file list must hold at least two characters; an empty or one-character
    // cell counts as no file list.
    if (tables().ar_Dateien.getcell(0, 0).size() < 2) {
        showInformation(QCoreApplication::translate(
            "DuplicateSearchRun", "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!"));
        return false;
    }
    if (!optionsComplete) {
        showInformation(
            QCoreApplication::translate("DuplicateSearchRun", "Bitte Eingabe (Zusatzoptionen) vervollständigen"));
        return false;
    }
    if (!confirmMissingInput(tables().ar_Dateien))
        return false;
    // prepareDuplicateSearch deletes this file, so an unevaluated result needs the user's consent
    // before it is lost.
    if (QFile::exists(shell().startpfad_write + QLatin1Char('/') + pendingResultFile)
        && !askYesNo(QCoreApplication::translate(
            "DuplicateSearchRun",
            "Das Ergebnis der vorherigen Duplikatsuche wurde noch nicht ausgewertet und wird "
            "beim Start verworfen, trotzdem fortfahren?")))
        return false;
    if (!askYesNo(QCoreApplication::translate("DuplicateSearchRun", "Wollen die gewählte Funktion jetzt starten?")))
        return false;
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin();
    if (!run)
        return false;
    try {
        if (start(run))
            return true;
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: \n\r") + QString::fromLocal8Bit(e.what()));
        // Returning here leaves the run's end to the active phase, so the run is not ended twice.
        if (mca_runactive())  // a phase started before the failure ends the run itself
            return false;
    }
    // Ended before a phase ran on the executor: aborted in a phase in the GUI thread, or failed.
    run->end(true);
    // The outcome comes from the run that was just ended, so an abort in a GUI-thread phase is
    // recorded as such.
    setLastSearchOutcome(lastRunOutcome());
    ShowStepForm(resultStepForm);
    return false;
}

bool prepareDuplicateSearch()
{
    for (const QString& name : {pendingResultFile, autoSelectionListFile}) {
        QFile file(shell().startpfad_write + QLatin1Char('/') + name);
        if (file.exists() && !file.remove()) {
            showWarning(
                QCoreApplication::translate("DuplicateSearchRun", "Fehler beim löschen der Datei %1").arg(name));
            return false;
        }
    }
    shell().settings.dpabfragepos = 1;
    ar_doppelt_clear();
    clearLastSearchOutcome();
    return true;
}

PcbExec fileListRowWork(std::function<void(int row, Rthreadrundata& data)> work)
{
    return FunctionRun::rowWork(std::move(work), [](int row) { return tables().ar_Dateien.getcell(0, row); });
}

McaRun fileListPhase(int threads, PcbExec work)
{
    // fileListPathOfRow maps phase row r to file list row r - 1, so phase row 1 is the first file.
    return McaRun{.threads = threads, .istart = 1, .istop = tables().ar_Dateien.rowcount(), .cbexec = std::move(work)};
}

QString fileListPathOfRow(qint32 row) { return tables().ar_Dateien.getcell(0, row - 1); }

void finishDuplicateSearch(bool finished)
{
    iStatusFrame& frame = statusframe();
    frame.setaktion(finished ? QCoreApplication::translate("DuplicateSearchRun", "Abgeschlossen")
                             : QCoreApplication::translate("DuplicateSearchRun", "Abgebrochen"));
    // Not finished splits by the status frame's abort flag: set gives Aborted, otherwise Failed.
    setLastSearchOutcome(finished ? RunOutcome::Completed
                                  : (frame.checkabbruch() ? RunOutcome::Aborted : RunOutcome::Failed));
    DebugLog(QStringLiteral("doppelte suchen (fertig) "));
    TdynGrid& table = tables().ar_doppelt;
    // The trailing empty row is dropped before saving and not restored afterwards.
    if (table.rowcount() > 0)
        table.setrowcount(table.rowcount() - 1);
    // With no data rows nothing is saved, so no pending result file exists after an empty search,
    // since prepareDuplicateSearch already deleted it.
    if (table.rowcount() > 0
        && !table.savetofile(shell().startpfad_write + QLatin1Char('/') + pendingResultFile, duplicateResultIdentifier))
        showWarning(QCoreApplication::translate("DuplicateSearchRun", "Prozess konnte nicht gespeichert werden!"));
    ShowStepForm(resultStepForm);
}
