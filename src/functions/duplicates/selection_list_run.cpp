/*
 * Applies the selection list to the disk: each listed file that may go is deleted, or moved into a
 * target folder. applyList reads the list, asks the user, marks the function active and builds a
 * ListRun. The walk passed by the delete or move entry point sends each path through ListRun::walk
 * to deleteWithCompanion or moveInto. Which paths are skipped is decided by KeptFiles, built once
 * from all blocks, and by a check of the block's kept file made per path. The tally counts each
 * outcome; completed is set only when the walk ends without an exception, after which the list
 * file is unlinked unless runs are previews.
 */
#include "functions/duplicates/selection_list_run.h"

#include "exec/debug_log.h"
#include "exec/file_identity.h"
#include "exec/move_journal.h"
#include "functions/duplicates/auto_selection_directories.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/result_step.h"
#include "functions/duplicates/selection_list_file.h"
#include "platform/notifier.h"
#include "session/file_deletion.h"
#include "session/function_run.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <exception>
#include <set>
#include <stdexcept>
#include <unistd.h>

namespace {
// The highest number tried for a free name in a flat move: name, then name(2) up to name(25).
constexpr int maxNameNumber = 25;

// The kept files of every block, by name and by identity: a file one block keeps never goes as a
// duplicate of another block, under whatever name the list gives it.
class KeptFiles {
public:
    // A kept path that is not a regular file at this moment contributes only its name, not its
    // identity.
    explicit KeptFiles(const std::vector<SelectionListBlock>& blocks)
    {
        for (const SelectionListBlock& block : blocks) {
            if (!block.kept)
                continue;
            paths_.insert(*block.kept);
            if (const std::optional<FileFacts> facts = regularFileFacts(*block.kept))
                identities_.insert(facts->identity);
        }
    }
    // Looks first at the exact path string, then at identity, so the same file under another name,
    // as regularFileFacts identifies it, is also found. A path that is not a regular file matches
    // only by name.
    bool contains(const QString& path) const
    {
        if (paths_.contains(path))
            return true;
        const std::optional<FileFacts> facts = regularFileFacts(path);
        return facts && identities_.count(facts->identity) > 0;
    }

private:
    QSet<QString> paths_;
    std::set<FileIdentity> identities_;
};

class ListRun {
public:
    ListRun(iListRunLog& log, const std::vector<SelectionListBlock>& blocks, FileRemover& remover)
        : log_(log),
          blocks_(blocks),
          kept_(blocks),
          remover_(remover)
    {}

    // Hands every listed file that may go to act, block by block; throws when the user stops.
    void walk(const std::function<void(const QString& path)>& act)
    {
        for (const SelectionListBlock& block : blocks_) {
            // Once the kept-file check fails, every remaining path of the block is counted as
            // skipped without further checks. Until then the check runs for each path, so a kept
            // file that disappears partway through stops the rest of the block.
            bool blockSkipped = false;
            for (const QString& path : block.paths) {
                if (blockSkipped) {
                    ++tally.skipped;
                } else if (block.kept && !keptFileStays(*block.kept, path)) {
                    blockSkipped = true;
                    ++tally.skipped;
                } else if (kept_.contains(path)) {
                    skip(QCoreApplication::translate("SelectionListRun", "Übersprungen, behaltene Datei:") + " "
                         + path);
                } else {
                    act(path);
                }
                // advance() is called after every path, skipped or not, so progress matches the
                // total given to log.begin. A false result ends the walk through the exception,
                // and tally.completed stays false.
                if (!log_.advance())
                    throw std::runtime_error("Vorgang von Benutzr abgebrochen");
            }
        }
    }

    void deleteWithCompanion(const QString& path)
    {
        deleteIfThere(path);
        // A leftover of an interrupted replacement may wait beside the file under this name.
        const QString companion = path + QStringLiteral("(D)");
        // The companion is looked at only when it exists as a regular file, and like any listed
        // file it is spared when it is a kept file.
        if (!regularFileFacts(companion))
            return;
        if (kept_.contains(companion))
            skip(QCoreApplication::translate("SelectionListRun", "Übersprungen, behaltene Datei:") + " " + companion);
        else
            deleteIfThere(companion);
    }

    void moveInto(const QString& path, const QString& target, bool keepStructure)
    {
        // A path that is no longer a regular file is passed over silently and is not counted in
        // the tally.
        if (!regularFileFacts(path))
            return;
        const QString clean = QDir::cleanPath(path);
        const QString name = clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1);
        QString folder = directoryEntry(target);
        if (keepStructure) {
            // "/music/a/x.mp3" goes to TARGET/music/a/x.mp3.
            folder += clean.mid(1, clean.size() - name.size() - 1);
            // A failed folder creation is only logged; the move is still tried and then gives its
            // own report.
            if (!journal_->folderExists(folder) && !journal_->makeFolder(folder, true))
                log_.AddLog(
                    QCoreApplication::translate("SelectionListRun", "Fehler beim Verzeichnis anlegen: %1").arg(folder));
            report(MoveFileJournaled(*journal_, path, folder + name),
                   QCoreApplication::translate("SelectionListRun", "Fehler beim Verschieben/Umbenennen"), path);
            return;
        }
        // Because dot must be greater than 0, a leading dot belongs to the base: ".hidden" has no
        // extension and its second name is ".hidden(2)". "x.tar.gz" splits at its last dot into
        // "x.tar" and ".gz".
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString base = dot > 0 ? name.left(dot) : name;
        const QString extension = dot > 0 ? name.mid(dot) : QString();
        int error = EEXIST;
        // The loop ends at the first successful move, after name(25), or as soon as a move fails
        // with an error other than EEXIST.
        for (int number = 1; number <= maxNameNumber && error == EEXIST; ++number) {
            const QString candidate =
                folder + (number == 1 ? name : base + QStringLiteral("(%1)").arg(number) + extension);
            // Names that exist, that are symbolic links (exists misses a dangling one) or that the
            // journal already claimed are passed over without an attempt; continue leaves error at
            // EEXIST.
            if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink() || journal_->claimed(candidate))
                continue;
            if (MoveFileJournaled(*journal_, path, candidate)) {
                report(true, {}, path);
                return;
            }
            // Only a name taken meanwhile lets the next name be tried: after any other failure a
            // copy may already stand at the target.
            error = errno;
        }
        // When all 25 names were taken, error is still EEXIST, and the report shows that reason.
        errno = error;
        report(false, QCoreApplication::translate("SelectionListRun", "Fehler beim Verschieben/Umbenennen"), path);
    }

    ListRunTally tally;

private:
    void deleteIfThere(const QString& path)
    {
        if (!regularFileFacts(path))
            return;
        const RemovedFile removed = remover_.remove(path);
        // errno is set from the remover's result so that report reads the remover's reason and not
        // whatever the last call left behind.
        errno = removed.error;
        report(removed.removed, QCoreApplication::translate("SelectionListRun", "Fehler beim Löschen"), path);
    }

    // Logs the path of a file done, or the failure with the system's reason (errno).
    void report(bool ok, const QString& failure, const QString& path)
    {
        // errno is saved first, because building the log text may change it.
        const int error = errno;
        if (ok) {
            log_.AddLog(path);
            ++tally.done;
        } else {
            log_.AddLog(failure + " " + SystemErrorText(error) + " " + path);
            ++tally.failed;
        }
    }

    void skip(const QString& line)
    {
        log_.AddLog(line);
        ++tally.skipped;
    }

    // Checked at the moment a file of the block is to go: the kept file is still there and is not
    // that very file under another name.
    bool keptFileStays(const QString& kept, const QString& path)
    {
        const std::optional<FileFacts> keptFacts = regularFileFacts(kept);
        if (!keptFacts) {
            log_.AddLog(QCoreApplication::translate("SelectionListRun", "Gruppe übersprungen, behaltene Datei fehlt:")
                        + " " + kept);
            return false;
        }
        const std::optional<FileFacts> facts = regularFileFacts(path);
        // The same identity means the listed path is the kept file under another name, and letting
        // it go would remove the file the block keeps.
        if (facts && facts->identity == keptFacts->identity) {
            log_.AddLog(
                QCoreApplication::translate("SelectionListRun", "Gruppe übersprungen, Datei ist die behaltene Datei:")
                + " " + path);
            return false;
        }
        return true;
    }

    iListRunLog& log_;
    const std::vector<SelectionListBlock>& blocks_;
    // Built from all blocks when the run is constructed, before any file is touched.
    const KeptFiles kept_;
    FileRemover& remover_;
    // Holds the folders made and the names claimed by this run's moves, which moveInto consults
    // before it tries a name.
    const std::unique_ptr<MoveJournal> journal_ = runJournal(QStringLiteral("Duplikate verschieben"));
};

// The common frame of both runs: the question, the optional target, the function marked active,
// the log, the list removed once every line is done.
ListRunTally applyList(iListRunLog& log, const QString& debugText, const QString& question,
                       const std::function<QString()>& chooseTarget,
                       const std::function<void(ListRun& run, const QString& target)>& walk)
{
    DebugLog(debugText);
    const QString listPath = dataFolderFile(autoSelectionListFile);
    // Without the list there is nothing to apply: the missing-result message is shown and an empty
    // tally is returned.
    if (!QFile::exists(listPath)) {
        showInformation(missingResultText());
        return {};
    }
    // Read first, so that the question can say how many files it is about.
    QString error;
    const std::optional<std::vector<SelectionListBlock>> blocks = readSelectionList(listPath, &error);
    if (!blocks) {
        showWarning(QStringLiteral("Exception: ") + error);
        return {};
    }
    // The count includes paths that will later be skipped, and it is also the total handed to
    // log.begin.
    int paths = 0;
    for (const SelectionListBlock& block : *blocks)
        paths += static_cast<int>(block.paths.size());
    if (!askYesNo(question + "\n\r\n\r"
                  + QCoreApplication::translate("SelectionListRun", "Betroffene Dateien: %1").arg(paths)))
        return {};
    // The delete run passes no chooser. In the move run an empty target means the user cancelled.
    const QString target = chooseTarget ? chooseTarget() : QString();
    if (chooseTarget && target.isEmpty())
        return {};
    const std::shared_ptr<FunctionRun> active =
        FunctionRun::begin({.atStart = {}, .atEnd = QStringLiteral("dpauswertung abgeschlossen")});
    // A null result ends the run before any file is touched, with an empty tally.
    if (!active)
        return {};
    log.begin(paths);
    log.AddLog(QCoreApplication::translate("SelectionListRun", "Vorgang läuft ..."));
    FileRemover remover = settingsFileRemover();
    ListRun run(log, *blocks, remover);
    // On any exception, including the user's stop, the partial tally is returned with completed
    // false, and the list stays on disk.
    try {
        walk(run, target);
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        return run.tally;
    }
    // A preview keeps the list for the real run.
    if (!previewingRuns() && ::unlink(QFile::encodeName(listPath).constData()) != 0)
        showWarning(QCoreApplication::translate("SelectionListRun", "Fehler beim Löschen der Prozessdatei/Logdatei!")
                    + "\r" + SystemErrorText(errno));
    log.AddLog(QString());
    log.AddLog(QCoreApplication::translate("SelectionListRun", "*** Vorgang abgeschlossen"));
    run.tally.completed = true;
    return run.tally;
}
}  // namespace

ListRunTally deleteListedDuplicates(iListRunLog& log)
{
    // The setting chooses only the warning text; the removal itself is done by the remover that
    // applyList takes from settingsFileRemover.
    const QString where = shell().settings.endgueltigloeschen
        ? QCoreApplication::translate("SelectionListRun",
                                      "ACHTUNG: Die Dateien werden NICHT in den Papierkorb geschoben!")
        : QCoreApplication::translate("SelectionListRun", "Die Dateien werden in den Papierkorb geschoben.");
    const QString question =
        QCoreApplication::translate(
            "SelectionListRun", "Diese Funktion löscht alle Dateien die als doppelt erkannt worden sind. (Inhalt %1)")
            .arg(autoSelectionListFile)
        + "\n\r" + "\n\r" + "\n\r" + where + "\n\r"
        + QCoreApplication::translate("SelectionListRun", "Wollen Sie jetzt diese Funktion jetzt starten?");
    // No target chooser is passed, so applyList asks for no folder.
    return applyList(
        log, QStringLiteral("Spezialfunktionenmenü: autom. Abschließen: löschen"), question, {},
        [](ListRun& run, const QString&) { run.walk([&](const QString& path) { run.deleteWithCompanion(path); }); });
}

ListRunTally moveListedDuplicates(iListRunLog& log, const std::function<QString()>& chooseTarget, bool keepStructure)
{
    const QString question =
        QCoreApplication::translate(
            "SelectionListRun",
            "Diese Funktion verschiebt alle Dateien die als doppelt erkannt worden sind. (Inhalt %1)")
            .arg(autoSelectionListFile)
        + "\n" + "\r"
        + QCoreApplication::translate("SelectionListRun", "Wollen Sie jetzt diese Funktion jetzt starten?");
    return applyList(log, QStringLiteral("Spezialfunktionenmenü: autom. Abschließen: verschieben"), question,
                     chooseTarget, [keepStructure](ListRun& run, const QString& target) {
                         run.walk([&](const QString& path) { run.moveInto(path, target, keepStructure); });
                     });
}
