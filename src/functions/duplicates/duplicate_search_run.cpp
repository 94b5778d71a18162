#include "functions/duplicates/duplicate_search_run.h"

#include "exec/executor.h"
#include "session/executor_glue.h"
#include "functions/duplicates/duplicate_table.h"
#include "platform/notifier.h"
#include "session/global_tables.h"
#include "session/memory_release.h"
#include "session/shell_state.h"

#include <QFile>

#include <exception>

bool beginDuplicateSearch(bool optionsComplete, const std::function<bool()>& run)
{
    if (tables().ar_Dateien.getcell(0, 0).size() < 2) {
        showInformation(QStringLiteral("Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!"));
        return false;
    }
    if (!optionsComplete) {
        showInformation(QStringLiteral("Bitte Eingabe (Zusatzoptionen) vervollständigen"));
        return false;
    }
    if (!askYesNo(QStringLiteral("Wollen die gewählte Funktion jetzt starten?")))
        return false;
    SetFunctionActive();
    Speicherfreigabe(false, QStringLiteral("Funktionsstart"));
    try {
        return run();
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: \n\r") + QString::fromLocal8Bit(e.what()));
    }
    if (!mca_runactive())
        SetFunctionInactive();
    return false;
}

bool prepareDuplicateSearch()
{
    for (const QString& name : {pendingResultFile, autoSelectionListFile}) {
        QFile file(shell().startpfad_write + QLatin1Char('/') + name);
        if (file.exists() && !file.remove()) {
            showWarning(QStringLiteral("Fehler beim löschen der Datei %1").arg(name));
            return false;
        }
    }
    shell().settings.dpabfragepos = 1;
    ar_doppelt_clear();
    return true;
}

PcbExec fileListRowWork(std::function<void(int row, Rthreadrundata& data)> work)
{
    return [work = std::move(work)](qint32 iexec, TExtCriticalSection&, Rthreadrundata& data, bool& dosynexec) {
        if (!mca_mayprocessrow())
            return false;
        const int row = iexec - 1;
        try {
            work(row, data);
        } catch (const std::exception& e) {
            data.strpar[slotDatei] = tables().ar_Dateien.getcell(0, row);
            data.strpar[slotMeldung] = QString::fromLocal8Bit(e.what());
            dosynexec = true;
        }
        return true;
    };
}

void finishDuplicateSearch(bool finished)
{
    TdynGrid& table = tables().ar_doppelt;
    if (table.rowcount() > 0)
        table.setrowcount(table.rowcount() - 1);
    if (table.rowcount() > 0
        && !table.savetofile(shell().startpfad_write + QLatin1Char('/') + pendingResultFile, duplicateResultIdentifier))
        showWarning(QStringLiteral("Prozess konnte nicht gespeichert werden!"));
    if (finished)
        ShowStepForm(resultStepForm);
}
