/*
 * Checks the sort target, builds the base folder of the group folders, and places one file. A
 * group's first file waits in the TSortList unless single files move or the folder already exists.
 * A later file of the group makes the folder, flushes the waiting files through the MoveJournal,
 * and then moves itself. Every failure goes to the run log rather than stopping the run, and the
 * status frame shows the current action.
 */
#include "functions/tags/sort_placement.h"

#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "functions/tags/sort_list.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<StartRefusal> sortTargetRefusal(SortTarget& target)
{
    // With each file's own folder as base there is nothing to check.
    if (target.usequell)
        return std::nullopt;
    // The trimmed value is written back, so sortBaseFolder later builds paths from it.
    target.zielverzeichnis = target.zielverzeichnis.trimmed();
    if (target.zielverzeichnis.isEmpty() || !QFileInfo(target.zielverzeichnis).isDir())
        return StartRefusal{
            MessageKind::Warning,
            QCoreApplication::translate("SortPlacement", "Das von Ihnen angegebene Zielverzeichnis existiert nicht!")};
    return std::nullopt;
}

QString sortBaseFolder(const SortTarget& target, const QString& path)
{
    const QString base = target.usequell ? FolderOf(path) : target.zielverzeichnis;
    // "D:/Musik" becomes "D:/Musik/"; "D:/Musik/" stays as it is.
    return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

void placeSortedFile(TSortList& list, MoveJournal& journal, TagRunLog& log, const SortTarget& target,
                     const SortPlacement& placement, const QString& path, const QString& zielordner,
                     const QString& ziel)
{
    // A file waits only when all three hold. For example, the first file of a new group whose
    // folder is missing waits. The second file finds the group pending and moves both.
    if (!list.ar_sortlist_exists(zielordner) && !target.einzeldateiensortieren && !journal.folderExists(zielordner)) {
        list.ar_sortlist_add(zielordner, path, ziel);
        return;
    }
    iStatusFrame& frame = statusframe();
    frame.setaktion(placement.createAktion);
    // A failure to make the folder is logged, and the check below then ends the call.
    if (!journal.folderExists(zielordner) && !journal.makeFolder(zielordner, placement.createParents))
        log.add(zielordner, QCoreApplication::translate("SortPlacement", "Fehler beim Anlegen des Verzeichnisses!"));
    // When the folder is still missing, this file is neither moved nor added to the pending table,
    // and the group's waiting files stay pending.
    if (!journal.folderExists(zielordner))
        return;
    frame.setaktion(QCoreApplication::translate("SortPlacement", "Datei verschieben"));
    QString fehler;
    // A flush failure is logged, but this file's own move is still tried.
    if (!list.ar_sortlist_flush(zielordner, journal, fehler))
        log.add(zielordner, fehler);
    if (!MoveFileJournaled(journal, path, ziel))
        log.add(path,
                QCoreApplication::translate("SortPlacement", "Fehler beim Verschieben der Datei %1 nach %2")
                    .arg(path, ziel));
}
