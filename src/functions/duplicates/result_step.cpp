#include "functions/duplicates/result_step.h"

#include "exec/debug_log.h"
#include "exec/file_helpers.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/memory_release.h"
#include "session/session.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <exception>

namespace {
AutoSelectionResult selectOverLoadedResult(FunctionRun& run)
{
    DebugLog(QStringLiteral("Auswerten: start"));
    DebugLog(QStringLiteral("doppelte suchen (max trnr suchen)"));
    const int maxgruppe = highestGroupNumber(tables().ar_doppelt);
    if (maxgruppe == 0) {
        Speicherfreigabe(false, QStringLiteral("tauswerten.start():keine daten"));
        showInformation(QStringLiteral("Funktion abgeschlossen - keine Dateien gefunden!"));
        return {};
    }
    return autowahl_starten(run, maxgruppe);
}
}  // namespace

QString dataFolderFile(const QString& name) { return shell().startpfad_write + QLatin1Char('/') + name; }

ResultStepState resultStepState()
{
    return {QFile::exists(dataFolderFile(pendingResultFile)), QFile::exists(dataFolderFile(autoSelectionListFile))};
}

int highestGroupNumber(const TdynGrid& table)
{
    int highest = 0;
    for (int r = 0; r < table.rowcount(); ++r)
        highest = std::max(highest, table.getcell(3, r).trimmed().toInt());
    return highest;
}

bool loadPendingResult()
{
    if (!QFile::exists(dataFolderFile(pendingResultFile))) {
        showInformation(missingResultText);
        return false;
    }
    ar_doppelt_clear();
    TdynGrid& table = tables().ar_doppelt;
    if (!table.loadfromfile(dataFolderFile(pendingResultFile), duplicateResultIdentifier)) {
        showWarning(QStringLiteral("Fehler beim Laden des Prozesses!"));
        return false;
    }
    const int last = table.rowcount() - 1;
    if (last >= 0 && table.getcell(0, last).isEmpty())
        table.setrowcount(last);
    return true;
}

AutoSelectionResult startAutoSelection()
{
    DebugLog(QStringLiteral("Spezialfunktionenmenü: Verarbeitung fortsetzen! (manuell)"));
    if (!loadPendingResult())
        return {};
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    if (!run)
        return {};
    try {
        return selectOverLoadedResult(*run);
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: \n\r") + QString::fromUtf8(e.what()));
    }
    return {};
}

QString listToView()
{
    DebugLog(QStringLiteral("Spezialfunktionenmenü: Undo Liste betrachten!"));
    const QString list = dataFolderFile(autoSelectionListFile);
    if (QFile::exists(list))
        return list;
    showInformation(missingResultText);
    return {};
}

bool finishEvaluation(const QDateTime& now)
{
    if (!askYesNo(QStringLiteral("Auswertung abschließen (Fortsetzen nicht mehr möglich)?") + "\n\r"
                  + "(wenn Sie später fortsetzen wollen, schließen Sie das Menü einfach)"))
        return false;
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QDir(shell().startpfad_write).mkpath(QStringLiteral("Backup"));
    for (const QString& name : {pendingResultFile, autoSelectionListFile}) {
        const QString file = dataFolderFile(name);
        if (QFile::exists(file) && !MoveFileSafe(file, dataFolderFile(QStringLiteral("Backup/") + name + stamp), true))
            showWarning(QStringLiteral("Fehler beim Verschieben/Umbenennen") + "\r" + name + " !");
    }
    Speicherfreigabe(false, QStringLiteral("Auswertung abschließen"));
    return true;
}
