/*
 * Drives the creation of an inventory. askInventoryName gathers and cleans a name, and
 * startInventoryCreation begins a FunctionRun and passes it to bestand_erstellen. That function
 * has the executor fill the comparison columns for the rows of the file list. The session's
 * SyncRunOutcome is reset at the start and written only in the final status callback, so a caller
 * waiting for the end never sees a result left from an earlier run.
 */
#include "functions/sync/inventory_run.h"

#include "collection/comparison_text.h"
#include "exec/debug_log.h"
#include "functions/sync/inventory_files.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>

std::optional<QString> askInventoryName(int k)
{
    // An empty first cell in column 0 is taken to mean that no directory was chosen.
    if (tables().ar_Dateien.getcell(0, 0).isEmpty()) {
        showInformation(QCoreApplication::translate(
            "InventoryRun",
            "Bitte wählen Sie mindestens ein Verzeichnis aus für das eine Bestandsdatei erstellt werden soll!"));
        return std::nullopt;
    }
    const std::optional<QString> typed =
        askText(QCoreApplication::translate("InventoryRun", "Bestand einlesen"),
                QCoreApplication::translate("InventoryRun", "Bitte Namen für Bestandsliste eingeben:"),
                QStringLiteral("Bestand_") + QString::number(k));
    if (!typed)
        return std::nullopt;
    // Cleaning can leave nothing, for example when only spaces were typed; that case is refused
    // below.
    const QString name = cleanListName(*typed);
    if (name.isEmpty()) {
        showWarning(QCoreApplication::translate("InventoryRun", "Es muss ein Name angegeben werden"));
        return std::nullopt;
    }
    return name;
}

bool bestand_erstellen(const std::shared_ptr<FunctionRun>& run, const QString& name,
                       const SimilarSearchOptions& options)
{
    session().state<SyncRunOutcome>() = {};
    run->showPhase(QCoreApplication::translate("InventoryRun", "Lese Dateien - Bitte warten"),
                   QCoreApplication::translate("InventoryRun", "Daten einlesen"), tables().ar_Dateien.rowcount());
    DebugLog(QStringLiteral("AutoSyn_Bestanderstellen()"));
    const bool useTags = options.useTags;
    // Rows are numbered from 1 to rowcount here; the last lambda turns that number back into a
    // table row with row - 1.
    McaRun phase{.threads = options.threads, .istart = 1, .istop = tables().ar_Dateien.rowcount()};
    phase.initdata.intpar[0] = options.percent;
    // The minimum size is passed in bytes: 64 KiB becomes 65536.
    phase.initdata.intpar[1] = static_cast<qint64>(options.minKiB) * 1024;
    phase.initdata.intpar[2] = useTags ? 1 : 0;
    phase.inftext = name;
    phase.cbexec = FunctionRun::rowWork(
        [useTags](int row, Rthreadrundata& data) { fillComparisonColumns(tables().ar_Dateien, row, useTags, data); },
        [](int row) { return tables().ar_Dateien.getcell(0, row); });
    return run->runPhase(
        std::move(phase), RemainingTime::Linear,
        [name](bool finished, bool failed) {
            // A cancelled or failed run saves nothing, and the outcome keeps its reset state with
            // saved false.
            if (!finished || failed)
                return;
            DebugLog(QStringLiteral("Autosyn: Bestand speichern"));
            const QString path = dataListPath(name, inventorySuffix);
            SyncRunOutcome& outcome = session().state<SyncRunOutcome>();
            // The path is stored even when saving fails, so only saved tells the caller whether
            // the file was written.
            outcome = {tables().ar_Dateien.savetofile(path, inventoryIdentifier), path};
            if (outcome.saved)
                showInformation(
                    QCoreApplication::translate("InventoryRun", "Bestandsdatei erstellt und gespeichert als %1 in %2")
                        .arg(name, path));
            else
                showWarning(QCoreApplication::translate("InventoryRun", "Fehler beim Speichern der Bestandsdatei"));
        },
        [](qint32 row) { return tables().ar_Dateien.getcell(0, row - 1); });
}

bool startInventoryCreation(const QString& name, const SimilarSearchOptions& options)
{
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin();
    if (run && bestand_erstellen(run, name, options))
        return true;
    showWarning(QCoreApplication::translate("InventoryRun", "Es ist ein Fehler aufgetreten ") + QStringLiteral(": ")
                + QCoreApplication::translate("InventoryRun", "Funktion kann nicht gestartet werden!"));
    // FunctionRun::begin may return null; only a run that actually began is ended here.
    if (run)
        run->end(true);
    return false;
}
