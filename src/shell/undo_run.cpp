/*
 * Undoes a run recorded in the journal folder. findRun picks the run, either by exact id or as the
 * newest undoable one. undoRenamingRun asks for confirmation unless runs are being previewed, and
 * holds a FunctionRun while undoJournalRun works. Each file line goes to the caller's report. The
 * closing information gives the counts and at most twenty of the files that were not moved back.
 */
#include "shell/undo_run.h"

#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/run_journal.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
std::optional<JournalRun> findRun(const QString& id)
{
    // An empty id asks lastUndoableRun for the newest run. Any other id is searched among all
    // journal runs by exact match, so a run that was already undone can also be found.
    if (id.isEmpty())
        return lastUndoableRun(journalFolder());
    const std::vector<JournalRun> runs = journalRuns(journalFolder());
    const auto run = std::find_if(runs.begin(), runs.end(), [&](const JournalRun& r) { return r.id == id; });
    return run == runs.end() ? std::nullopt : std::optional(*run);
}

QString timeText(const JournalRun& run) { return run.time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }
}  // namespace

QString journalRunLine(const JournalRun& run)
{
    return run.id + QStringLiteral("  ") + timeText(run) + QStringLiteral("  ") + run.title
        + QCoreApplication::translate("UndoRun", "  (%1 Dateien)").arg(run.steps)
        + (run.undone ? QCoreApplication::translate("UndoRun", "  rückgängig gemacht") : QString());
}

UndoTally undoRenamingRun(const QString& id, const UndoReport& report)
{
    const std::optional<JournalRun> run = findRun(id);
    // The message tells "no undoable run at all" (empty id) apart from "no run with this id". In
    // both cases an empty tally is returned.
    if (!run) {
        showInformation(id.isEmpty() ? QCoreApplication::translate(
                            "UndoRun",
                            "Es gibt keine Umbenennung oder Verschiebung, die rückgängig gemacht "
                            "werden kann.")
                                     : QCoreApplication::translate("UndoRun", "Es gibt keinen Vorgang %1.").arg(id));
        return {};
    }
    // In preview mode no question is asked. undoJournalRun is told to preview, so nothing on disk
    // changes.
    const bool preview = previewingRuns();
    if (!preview
        && !askYesNo(QCoreApplication::translate("UndoRun", "Wollen Sie \"%1\" vom %2 (%3 Dateien) rückgängig machen?")
                         .arg(run->title, timeText(*run))
                         .arg(run->steps)))
        return {};
    // If FunctionRun::begin gives no run, nothing is undone and no message is shown.
    const std::shared_ptr<FunctionRun> active = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    if (!active)
        return {};
    QStringList notBack;
    const UndoTally tally = undoJournalRun(
        journalFolder(), run->id,
        [&](const QString& line, bool movedBack) {
            // Lines that were not moved back are collected for the summary. Every line, moved back
            // or not, still goes to report.
            if (!movedBack)
                notBack << line;
            report(line, movedBack);
        },
        preview);
    active->end(false);
    // The list is capped for the message box. With 25 lines left alone, the first 20 are kept plus
    // "...", while the headline's counts still cover all 25.
    constexpr int shownLines = 20;
    if (notBack.size() > shownLines)
        notBack = notBack.mid(0, shownLines) << QStringLiteral("...");
    // The headline is put in front of the file lines. A preview gives would-be counts without
    // failures, and a real run adds the failure count.
    if (preview)
        notBack.prepend(QCoreApplication::translate(
                            "UndoRun", "Vorschau, nichts wurde geändert. Zurückbenannt würden: %1, übersprungen: %2")
                            .arg(tally.restored)
                            .arg(tally.leftAlone));
    else
        notBack.prepend(QCoreApplication::translate("UndoRun", "Zurückbenannt: %1, übersprungen: %2, Fehler: %3")
                            .arg(tally.restored)
                            .arg(tally.leftAlone)
                            .arg(tally.failed));
    showInformation(notBack.join(QStringLiteral("\n\r")));
    return tally;
}
