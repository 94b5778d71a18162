/*
 * Reads the journals MoveJournal writes and reverses one run step by step. readJournal turns a
 * file into the run's facts (id, title, time, count of file steps, undone flag from the suffix)
 * and its steps. journalRuns lists and sorts them, lastUndoableRun picks the newest usable one,
 * and undoJournalRun walks the steps backwards. Before anything moves, each file step is checked
 * against the disk by size and modification time. A preview keeps in goneInPreview the paths it
 * would have emptied, so it can judge folder removal without touching the disk; after a real undo
 * the file takes the undone suffix.
 */
#include "exec/journal_undo.h"

#include "exec/file_helpers.h"
#include "exec/file_identity.h"
#include "exec/file_removal.h"
#include "exec/move_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// The undone suffix ends in the open one, so the "*.txt" listing finds both kinds of file.
const QString openSuffix = QStringLiteral(".txt");
const QString undoneSuffix = QStringLiteral(".undone.txt");

struct JournalFile {
    JournalRun run;
    std::vector<JournalStep> steps;
};

// Nullopt only when the file cannot be opened; lines that do not parse are skipped, so a damaged
// file still gives a run with fewer steps.
std::optional<JournalFile> readJournal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header(journalHeader);
    JournalFile journal;
    bool first = true;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (!line.endsWith('\n'))
            break;  // a line cut short when the run was: its step never happened
        line.chop(1);
        // The header counts only on the first line; a later line that starts the same way goes to
        // parseJournalLine.
        if (first && line.startsWith(header))
            journal.run.title = QString::fromUtf8(line.mid(header.size()));
        else if (const std::optional<JournalStep> step = parseJournalLine(QString::fromUtf8(line)))
            journal.steps.push_back(*step);
        first = false;
    }
    const QString name = QFileInfo(path).fileName();
    journal.run.undone = name.endsWith(undoneSuffix);
    // The id is the file name without its suffix: NAME-2.undone.txt gives NAME-2. Its first 15
    // characters are the yyyyMMdd-HHmmss stamp.
    journal.run.id = name.left(name.size() - (journal.run.undone ? undoneSuffix : openSuffix).size());
    journal.run.time = QDateTime::fromString(journal.run.id.left(15), QStringLiteral("yyyyMMdd-HHmmss"));
    // Only file steps count, not folder lines, so a run that only made folders has 0 steps and
    // lastUndoableRun skips it.
    journal.run.steps = static_cast<int>(std::count_if(journal.steps.begin(), journal.steps.end(),
                                                       [](const JournalStep& step) { return !step.folder; }));
    return journal;
}

QString journalPath(const QString& folder, const QString& id)
{
    // The open file wins. When it is missing, the undone name is returned whether it exists or
    // not, and readJournal then fails on a missing one.
    const QString open = folder + QLatin1Char('/') + id + openSuffix;
    return QFileInfo::exists(open) ? open : folder + QLatin1Char('/') + id + undoneSuffix;
}

qint64 modifiedMs(const struct stat& facts)
{
    // Milliseconds, truncated, computed as MoveJournal::record does, so recorded and current
    // values compare exactly.
    return qint64(facts.st_mtim.tv_sec) * 1000 + facts.st_mtim.tv_nsec / 1000000;
}

bool taken(const QString& path)
{
    // lstat, so a dangling symlink at the old name also counts as taken.
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

enum class StepOutcome { Restored, NeverHappened, LeftAlone, Failed };

// The regular file at path, as size and modification time; false when there is none.
bool fileFacts(const QString& path, struct stat& facts)
{
    // stat follows symlinks; a folder or any other non-regular file counts as absent.
    return ::stat(QFile::encodeName(path).constData(), &facts) == 0 && S_ISREG(facts.st_mode);
}

bool matches(const struct stat& facts, const JournalStep& step)
{
    return facts.st_size == step.size && modifiedMs(facts) == step.modified;
}

// A copy goes into the trash while its original is still there (never the last copy of a file).
StepOutcome undoCopy(const JournalStep& step, bool preview, QString& line)
{
    // The copy is removed only while the original is a file, so the data survives in one place.
    if (!QFileInfo(step.from).isFile()) {
        line = QCoreApplication::translate("JournalUndo", "Übersprungen, Original fehlt: %1").arg(step.from);
        return StepOutcome::LeftAlone;
    }
    if (!preview) {
        FileRemover trash(false, {});
        const RemovedFile removed = trash.remove(step.to);
        if (!removed.removed) {
            line = QCoreApplication::translate("JournalUndo", "Fehler beim Entfernen der Kopie: %1 %2")
                       .arg(SystemErrorText(removed.error), step.to);
            return StepOutcome::Failed;
        }
    }
    line = QCoreApplication::translate("JournalUndo", "Kopie in den Papierkorb: %1").arg(step.to);
    return StepOutcome::Restored;
}

StepOutcome undoStep(const JournalStep& step, bool preview, QString& line)
{
    struct stat facts {};
    // For a move, a file at the old path with the recorded size and time means the file is still
    // there, e.g. the journal line was synced but the move never happened. A copy's original stays
    // in place, so copies skip this check.
    if (!step.copy && fileFacts(step.from, facts) && matches(facts, step))
        return StepOutcome::NeverHappened;  // the step failed, or was undone before
    // Both kinds then need a regular file at the new path with the recorded facts; anything else
    // is left alone.
    if (!fileFacts(step.to, facts)) {
        line = QCoreApplication::translate("JournalUndo", "Übersprungen, Datei ist nicht mehr dort: %1").arg(step.to);
        return StepOutcome::LeftAlone;
    }
    if (!matches(facts, step)) {
        line =
            QCoreApplication::translate("JournalUndo", "Übersprungen, Datei wurde seitdem verändert: %1").arg(step.to);
        return StepOutcome::LeftAlone;
    }
    if (step.copy)
        return undoCopy(step, preview, line);
    // Nothing is replaced: an occupied old name leaves the file where it is.
    if (taken(step.from)) {
        line = QCoreApplication::translate("JournalUndo", "Übersprungen, alter Name ist belegt: %1").arg(step.from);
        return StepOutcome::LeftAlone;
    }
    const QString folder = QFileInfo(step.from).path();
    // A vanished old folder is made again. A preview touches neither folder nor file and reports
    // the step as restored.
    if (!preview && (!QDir().mkpath(folder) || !MoveFileSafe(step.to, step.from, true))) {
        line = QCoreApplication::translate("JournalUndo", "Fehler beim Zurückverschieben: %1 %2")
                   .arg(SystemErrorText(errno), step.to);
        return StepOutcome::Failed;
    }
    // The report line reads new -> old.
    line = step.to + QStringLiteral(" -> ") + step.from;
    return StepOutcome::Restored;
}

// A folder the run made goes again once empty; rmdir refuses one that holds anything. A preview counts
// what it would have moved out as gone.
bool removeMadeFolder(const QString& folder, bool preview, const QSet<QString>& goneInPreview)
{
    // rmdir fails on a folder that still holds anything, even a file left alone, so such a folder
    // stays.
    if (!preview)
        return ::rmdir(QFile::encodeName(folder).constData()) == 0;
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        return false;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // An empty folder gives an empty list, and all_of on it is true.
    return std::all_of(names.begin(), names.end(),
                       [&](const QString& name) { return goneInPreview.contains(dir.filePath(name)); });
}
}  // namespace

std::vector<JournalRun> journalRuns(const QString& folder)
{
    std::vector<JournalRun> runs;
    // A journal that cannot be read is left out.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*") + openSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (const std::optional<JournalFile> journal = readJournal(folder + QLatin1Char('/') + name))
            runs.push_back(journal->run);
    // By time, and a second run of the same second ("-2", "-3" ...) after the first.
    const auto order = [](const JournalRun& run) { return std::pair(run.id.left(15), run.id.mid(16).toInt()); };
    std::sort(runs.begin(), runs.end(), [&](const JournalRun& a, const JournalRun& b) { return order(a) > order(b); });
    return runs;
}

std::optional<JournalRun> lastUndoableRun(const QString& folder)
{
    // journalRuns is newest first, so the first match is the newest run not undone that has at
    // least one file step.
    for (const JournalRun& run : journalRuns(folder))
        if (!run.undone && run.steps > 0)
            return run;
    return std::nullopt;
}

UndoTally undoJournalRun(const QString& folder, const QString& id, const UndoReport& report, bool preview)
{
    UndoTally tally;
    const QString path = journalPath(folder, id);
    const std::optional<JournalFile> journal = readJournal(path);
    // A missing or unreadable journal gives found false and every count 0.
    if (!journal)
        return tally;
    tally.found = true;
    QSet<QString> goneInPreview;
    // Backwards, so a chain of renames unwinds in order, and a file moved into a folder the run
    // made is out again before that folder's line comes.
    for (auto step = journal->steps.rbegin(); step != journal->steps.rend(); ++step) {
        if (step->folder) {
            if (removeMadeFolder(step->from, preview, goneInPreview)) {
                ++tally.foldersRemoved;
                // Matters only in a preview: the folder's own parent, made by the run, then sees
                // it as gone.
                goneInPreview.insert(QDir::cleanPath(step->from));
                report(QCoreApplication::translate("JournalUndo", "Leeren Ordner entfernen: %1").arg(step->from), true);
            }
            continue;
        }
        QString line;
        const StepOutcome outcome = undoStep(*step, preview, line);
        switch (outcome) {
            case StepOutcome::Restored:
                ++tally.restored;
                // A restored file leaves its new path, whether moved back or a copy put in the
                // trash; the preview check of removeMadeFolder relies on this.
                goneInPreview.insert(QDir::cleanPath(step->to));
                break;
            case StepOutcome::LeftAlone:
                ++tally.leftAlone;
                break;
            case StepOutcome::Failed:
                ++tally.failed;
                break;
            // A step that never took effect gives no count and no line.
            case StepOutcome::NeverHappened:
                break;
        }
        if (!line.isEmpty())
            report(line, outcome == StepOutcome::Restored);
    }
    // Renamed once after all steps, even when some failed or were left alone; a later undo reads
    // the undone file and moves back only what is still left.
    if (!journal->run.undone && !preview)
        QFile::rename(path, folder + QLatin1Char('/') + id + undoneSuffix);
    return tally;
}
