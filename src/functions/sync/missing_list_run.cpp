/*
 * Builds a missing list from two inventory files. A name is settled, the two files are checked and
 * loaded into the global grids, the rows of one become candidates and the rows of the other feed a
 * MissingFinder. The candidates are then checked on the executor's threads, each writing only its
 * own slot of a shared Comparison, and only a run that finished without failure writes the flagged
 * rows, in candidate order, to the list file. startMissingList wraps this in a begun FunctionRun
 * and ends it when nothing started, or when an exception leaves no run active.
 */
#include "functions/sync/missing_list_run.h"

#include "exec/debug_log.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/missing_finder.h"
#include "functions/sync/sync_workflow.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {
QString differentInventories()
{
    return QCoreApplication::translate("MissingListRun", "Bitte wählen Sie zwei unterschiedliche Bestandsdateien aus!");
}

// Held by shared_ptr in every callback, so it lives until the executor drops the last one;
// candidates points into the global grids, which must keep their rows until the save.
struct Comparison {
    QString name;
    TdynGrid* candidates = nullptr;
    std::vector<InventoryRow> candidateRows;
    std::unique_ptr<MissingFinder> finder;
    // char rather than bool, because std::vector<bool> packs bits and concurrent writes to
    // neighbouring rows would touch the same byte.
    std::vector<char> missing;  // per candidate row
};

std::optional<QString> missingListName(const QString& bestand1, const QString& bestand2, int fnr,
                                       const std::optional<QString>& givenName)
{
    // A given name is used as is; otherwise the dialog asks. A cancelled dialog does not stop the
    // run: it falls back to "Fehlbestand" plus a timestamp.
    std::optional<QString> typed = givenName;
    if (!typed)
        typed = askText(QCoreApplication::translate("MissingListRun", "Fehlbestand einlesen"),
                        QCoreApplication::translate("MissingListRun", "Bitte Namen für Fehlbestandsliste eingeben:"),
                        defaultMissingListName(bestand1, bestand2, fnr));
    if (!typed)
        typed =
            QStringLiteral("Fehlbestand") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    const QString name = cleanListName(*typed);
    if (name.isEmpty()) {
        showWarning(QCoreApplication::translate("MissingListRun", "Es muss ein Name angegeben werden"));
        return std::nullopt;
    }
    return name;
}

bool inventoriesUsable(const QString& bestand1, const QString& bestand2, int fnr)
{
    // Only 1 and 2 are valid directions.
    if (fnr != 1 && fnr != 2) {
        showWarning(QStringLiteral("interner Fehler: fnr kann nur 1 oder 2 sein!"));
        return false;
    }
    if (bestand1.trimmed().isEmpty() || bestand2.trimmed().isEmpty()) {
        showWarning(QCoreApplication::translate("MissingListRun",
                                                "Bestand1, Bestand2 oder Ziel Fehlbestand ist nicht definiert!"));
        return false;
    }
    // The trimmed paths are compared as text only, so two different spellings of one file pass.
    if (bestand1.trimmed() == bestand2.trimmed()) {
        showWarning(differentInventories());
        return false;
    }
    if (!QFileInfo(bestand1.trimmed()).isFile() || !QFileInfo(bestand2.trimmed()).isFile()) {
        showWarning(QCoreApplication::translate("MissingListRun", "Beide Bestandsdateien müssen existieren!"));
        return false;
    }
    return true;
}

bool loadInventories(const QString& bestand1, const QString& bestand2)
{
    GlobalTables& t = tables();
    // The result grid is cleared too, so no earlier list remains in it.
    for (TdynGrid* table : {&t.ar_Dateien2_1, &t.ar_Dateien2_2, &t.ar_Dateien_copy})
        table->clearlikestringgrid();
    DebugLog(QStringLiteral("Autosyn: Bestände laden"));
    // Both inventories are loaded with the column count of the first grid.
    const int columns = t.ar_Dateien2_1.colcount();
    if (loadListTable(t.ar_Dateien2_1, columns, bestand1.trimmed(), inventoryIdentifier)
        && loadListTable(t.ar_Dateien2_2, columns, bestand2.trimmed(), inventoryIdentifier))
        return true;
    // After any failure both grids are emptied, so no half-loaded pair remains.
    t.ar_Dateien2_1.clearlikestringgrid();
    t.ar_Dateien2_2.clearlikestringgrid();
    showWarning(QCoreApplication::translate("MissingListRun", "Fehler beim Laden der Bestandsdatei"));
    return false;
}

// The missing rows in the order of the candidates, whatever order the threads found them in.
void saveMissingList(const Comparison& comparison)
{
    DebugLog(QStringLiteral("Autosyn: Fehlbestand speichern"));
    TdynGrid& list = tables().ar_Dateien_copy;
    list.clearlikestringgrid();
    int rows = 0;
    for (size_t r = 0; r < comparison.missing.size(); ++r) {
        if (!comparison.missing[r])
            continue;
        // The grid grows by one row per missing candidate.
        list.setrowcount(rows + 1);
        const InventoryRow& row = comparison.candidateRows[r];
        list.setcell(0, rows, row.path);
        list.setcell(1, rows, row.text);
        // The size is copied as the original cell text, so a size that did not parse keeps its
        // text here although it counted as 0.
        list.setcell(2, rows, comparison.candidates->getcell(2, static_cast<int>(r)));
        ++rows;
    }
    const QString path = dataListPath(comparison.name, missingListSuffix);
    SyncRunOutcome& outcome = session().state<SyncRunOutcome>();
    // The outcome holds whether the save succeeded and the path; it was reset at the start of the
    // run.
    outcome = {list.savetofile(path, missingListIdentifier), path};
    if (outcome.saved)
        showInformation(
            QCoreApplication::translate("MissingListRun", "Bestandsdatei erstellt und gespeichert als %1 in %2")
                .arg(comparison.name, path));
    else
        showWarning(QCoreApplication::translate("MissingListRun", "Fehler beim Speichern der Fehlbestandsdatei"));
}
}  // namespace

QString defaultMissingListName(const QString& bestand1, const QString& bestand2, int fnr)
{
    // Direction 1 names bestand1 first and bestand2 second; direction 2 swaps them.
    const QString first = listBaseName(fnr == 2 ? bestand2 : bestand1);
    const QString second = listBaseName(fnr == 2 ? bestand1 : bestand2);
    return QStringLiteral("Fehlbestand_%1_zu_%2").arg(first, second);
}

bool fehlbestand_erstellen(const std::shared_ptr<FunctionRun>& run, const QString& bestand1, const QString& bestand2,
                           int fnr, bool komplex, const SimilarSearchOptions& options,
                           const std::optional<QString>& givenName)
{
    // Reset first, so a refused or failed run leaves no earlier outcome.
    session().state<SyncRunOutcome>() = {};
    const std::optional<QString> name = missingListName(bestand1, bestand2, fnr, givenName);
    // The name dialog comes before the checks, so an unusable pair is reported only after a name
    // was given.
    if (!name || !inventoriesUsable(bestand1, bestand2, fnr) || !loadInventories(bestand1, bestand2))
        return false;
    DebugLog(QStringLiteral("Autosyn: Fehlbestand ermitteln"));
    GlobalTables& t = tables();
    auto comparison = std::make_shared<Comparison>();
    comparison->name = *name;
    // Direction 1 checks inventory 2 against inventory 1; direction 2 the reverse.
    comparison->candidates = fnr == 1 ? &t.ar_Dateien2_2 : &t.ar_Dateien2_1;
    const TdynGrid& others = fnr == 1 ? t.ar_Dateien2_1 : t.ar_Dateien2_2;
    const MissingComparisonOptions comparisonOptions{.percent = options.percent,
                                                     .limitBytes = static_cast<qint64>(options.minKiB) * 1024,
                                                     .useTags = options.useTags,
                                                     .complex = komplex};
    comparison->candidateRows = inventoryRows(*comparison->candidates);
    comparison->finder = std::make_unique<MissingFinder>(inventoryRows(others), comparisonOptions);
    // One slot per candidate, all 0 before any thread starts.
    comparison->missing.assign(comparison->candidateRows.size(), 0);

    run->showPhase(QCoreApplication::translate("MissingListRun", "Vergleiche Dateien - Bitte warten"),
                   QCoreApplication::translate("MissingListRun", "Daten Vergleichen"),
                   static_cast<qint32>(comparison->candidateRows.size()));
    DebugLog(QStringLiteral("AutoSyn_FehlBestanderstellen()"));
    McaRun phase{
        .threads = options.threads, .istart = 1, .istop = static_cast<qint32>(comparison->candidateRows.size())};
    phase.initdata.intpar = {options.percent, comparisonOptions.limitBytes, options.useTags ? 1 : 0, komplex ? 1 : 0,
                             fnr};
    phase.inftext = *name;
    phase.cbexec = FunctionRun::rowWork(
        [comparison](int row, Rthreadrundata&) {
            const auto r = static_cast<size_t>(row);
            // Each call writes only its own slot and isMissing is const, so the threads share no
            // written state.
            comparison->missing[r] = comparison->finder->isMissing(comparison->candidateRows[r]);
        },
        [comparison](int row) { return comparison->candidateRows[static_cast<size_t>(row)].path; });
    return run->runPhase(
        std::move(phase), RemainingTime::Linear,
        [comparison](bool finished, bool failed) {
            // A cancelled or failed run saves nothing, and the outcome stays reset.
            if (finished && !failed)
                saveMissingList(*comparison);
        },
        [comparison](qint32 row) { return comparison->candidateRows[static_cast<size_t>(row - 1)].path; });
}

bool startMissingList(const QString& bestand1, const QString& bestand2, int fnr, bool komplex,
                      const SimilarSearchOptions& options, const std::optional<QString>& givenName)
{
    // These checks come before a function is begun, so a refusal leaves nothing to end.
    if (bestand1.trimmed().isEmpty() || bestand2.trimmed().isEmpty()) {
        showInformation(QCoreApplication::translate("MissingListRun",
                                                    "Bitte zunächst beide Bestandsdateien erstellen oder laden!"));
        return false;
    }
    if (bestand1.trimmed() == bestand2.trimmed()) {
        showInformation(differentInventories());
        return false;
    }
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin();
    // No run is given while another function is active.
    if (!run) {
        showInformation(functionActiveText());
        return false;
    }
    try {
        if (fehlbestand_erstellen(run, bestand1, bestand2, fnr, komplex, options, givenName))
            return true;
        run->end(false);  // refused before anything ran
        return false;
    } catch (const std::exception& e) {
        showWarning(QCoreApplication::translate("MissingListRun", "Es ist ein Fehler aufgetreten ")
                    + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
        // While a run is still active the function is not ended here.
        if (mca_runactive())
            return false;
    }
    // Reached only after an exception when no run is active.
    run->end(true);
    return false;
}
