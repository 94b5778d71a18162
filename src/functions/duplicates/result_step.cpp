/*
 * Runs the result step of the duplicate search on the two files in the data folder. It reports the
 * step's state and status line, loads the pending result into the duplicate table and runs the
 * automatic selection over it, returns the list for viewing, and on finishing moves both files
 * into Backup. The counts of the pending result are cached in session state against the file's
 * modification time and size, so repeated state queries do not read an unchanged file again.
 */
#include "functions/duplicates/result_step.h"

#include "exec/debug_log.h"
#include "exec/file_helpers.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/memory_release.h"
#include "session/session.h"
#include "storage/dyn_grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {
AutoSelectionResult selectOverLoadedResult(FunctionRun& run)
{
    DebugLog(QStringLiteral("Auswerten: start"));
    DebugLog(QStringLiteral("doppelte suchen (max trnr suchen)"));
    // 0 means no row carries a group number.
    const int maxgruppe = highestGroupNumber(tables().ar_doppelt);
    if (maxgruppe == 0) {
        Speicherfreigabe(false, QStringLiteral("tauswerten.start():keine daten"));
        showInformation(QCoreApplication::translate("ResultStep", "Funktion abgeschlossen - keine Dateien gefunden!"));
        return {};
    }
    return autowahl_starten(run, maxgruppe);
}
}  // namespace

QString dataFolderFile(const QString& name) { return shell().startpfad_write + QLatin1Char('/') + name; }

ResultCounts countResult(const TdynGrid& table)
{
    ResultCounts counts;
    QSet<QString> groups;
    for (int r = 0; r < table.rowcount(); ++r) {
        const QString path = table.getcell(0, r);
        if (path.isEmpty())
            continue;
        ++counts.files;
        groups.insert(table.getcell(3, r).trimmed());
        bool noted = false;
        const qint64 size = table.getcell(2, r).toLongLong(&noted);
        // The noted size is used only when it parses and is positive. Example: a cell "2048"
        // counts 2048 bytes, while an empty cell or "0" counts the size on disk. The max keeps a
        // negative size reported by QFileInfo from being counted.
        counts.bytes += noted && size > 0 ? size : std::max<qint64>(QFileInfo(path).size(), 0);
    }
    counts.groups = static_cast<int>(groups.size());
    return counts;
}

namespace {
// The counts of the pending result, kept while its file is unchanged.
struct PendingResultCounts {
    QDateTime modified;
    qint64 fileSize = -1;
    ResultCounts counts;
};

ResultCounts pendingResultCounts()
{
    const QFileInfo file(dataFolderFile(pendingResultFile));
    PendingResultCounts& cached = session().state<PendingResultCounts>();
    // A fileSize of -1 can never match a real file, so the first call always reads.
    if (cached.modified != file.lastModified() || cached.fileSize != file.size()) {
        cached.counts = {};
        // Only a file that is a result is read: the table would warn about anything else, and the
        // step reports what it cannot read when it is used.
        QFile head(file.filePath());
        // The file must start with a UTF-8 byte order mark followed by the result identifier.
        const QByteArray expected = QByteArray("\xEF\xBB\xBF") + duplicateResultIdentifier.toUtf8();
        TdynGrid table;
        table.setcolcount(duplicateTableColumns);
        if (head.open(QIODevice::ReadOnly) && head.read(expected.size()) == expected
            && table.loadfromfile(file.filePath(), duplicateResultIdentifier))
            cached.counts = countResult(table);
        // The time and size are stored even when reading fails, so a file that cannot be read is
        // not tried again until it changes.
        cached.modified = file.lastModified();
        cached.fileSize = file.size();
    }
    return cached.counts;
}
}  // namespace

ResultStepState resultStepState()
{
    ResultStepState state{QFile::exists(dataFolderFile(pendingResultFile)),
                          QFile::exists(dataFolderFile(autoSelectionListFile)),
                          lastSearchOutcome(),
                          {}};
    if (state.resultPending)
        state.counts = pendingResultCounts();
    return state;
}

ResultStepStatus resultStepStatus(const ResultStepState& state)
{
    const QString choose = QCoreApplication::translate("ResultStep", "wählen Sie eine der folgenden Möglichkeiten:");
    QString ending;
    if (state.search == RunOutcome::Aborted)
        ending = QCoreApplication::translate("ResultStep", "Die Suche wurde abgebrochen!");
    else if (state.search == RunOutcome::Failed)
        ending = QCoreApplication::translate(
            "ResultStep", "Die Suche ist fehlgeschlagen, Einzelheiten stehen im Protokoll des Statusfensters!");
    ResultStepStatus status;
    // After a normal end, attention is false only when there is no pending result. After an abort
    // or a failure, the text always asks for attention and says whether a partial result was kept.
    if (ending.isEmpty())
        status = state.resultPending
            ? ResultStepStatus{QCoreApplication::translate("ResultStep", "Duplikate gefunden, ") + choose, true}
            : ResultStepStatus{QCoreApplication::translate("ResultStep", "Es wurden keine Duplikate gefunden!"), false};
    else
        status = {
            ending + QLatin1Char('\n')
                + (state.resultPending
                       ? QCoreApplication::translate(
                             "ResultStep", "Die bis dahin gefundenen Duplikate wurden als Teilergebnis behalten, ")
                           + choose
                       : QCoreApplication::translate(
                           "ResultStep",
                           "Bis dahin wurden keine Duplikate gefunden, es wurde kein Teilergebnis "
                           "behalten.")),
            true};
    // Example: "3 Gruppen mit 7 Dateien, zusammen …", where the megabytes come from the byte
    // count.
    if (state.resultPending && state.counts.files > 0)
        status.text += QLatin1Char('\n')
            + QCoreApplication::translate("ResultStep", "%1 Gruppen mit %2 Dateien, zusammen %3 MB")
                  .arg(state.counts.groups)
                  .arg(state.counts.files)
                  .arg(megabytes(state.counts.bytes));
    return status;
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
        showInformation(missingResultText());
        return false;
    }
    ar_doppelt_clear();
    TdynGrid& table = tables().ar_doppelt;
    if (!table.loadfromfile(dataFolderFile(pendingResultFile), duplicateResultIdentifier)) {
        showWarning(QCoreApplication::translate("ResultStep", "Fehler beim Laden des Prozesses!"));
        return false;
    }
    // Only the last row is checked; an empty path there is removed.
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
    // A null run means the function could not be marked active, so nothing runs.
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    if (!run)
        return {};
    // An exception from the selection is shown as a warning, and an empty result is returned.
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
    showInformation(missingResultText());
    return {};
}

bool finishEvaluation(const QDateTime& now)
{
    if (!askYesNo(QCoreApplication::translate("ResultStep", "Auswertung abschließen (Fortsetzen nicht mehr möglich)?")
                  + "\n\r"
                  + QCoreApplication::translate("ResultStep",
                                                "(wenn Sie später fortsetzen wollen, schließen Sie das Menü einfach)")))
        return false;
    // The time is appended after the file name as year-month-day_hour-minute-second.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QDir(shell().startpfad_write).mkpath(QStringLiteral("Backup"));
    for (const QString& name : {pendingResultFile, autoSelectionListFile}) {
        const QString file = dataFolderFile(name);
        // A failed move only warns; the other file is still moved and the step still finishes.
        if (QFile::exists(file) && !MoveFileSafe(file, dataFolderFile(QStringLiteral("Backup/") + name + stamp), true))
            showWarning(QCoreApplication::translate("ResultStep", "Fehler beim Verschieben/Umbenennen") + "\r" + name
                        + " !");
    }
    // Memory is released and the search outcome cleared even if a move failed, so the step then
    // reports no pending search.
    Speicherfreigabe(false, QStringLiteral("Auswertung abschließen"));
    clearLastSearchOutcome();
    return true;
}
