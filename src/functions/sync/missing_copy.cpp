/*
 * Copies the chosen entries of a missing list one at a time. copyMissingFiles checks the target,
 * walks every entry, filters by chosen folder and hands each match to copyOne. copyOne derives the
 * folder with copyTargetFolder, creates it through the journal, and refuses existing targets,
 * missing sources and self-copies before a journaled copy. Each refusal or exception is logged and
 * counted as a problem without ending the loop. Only the log's advance() can stop early, and
 * completed is set only after every entry has been passed.
 */
#include "functions/sync/missing_copy.h"

#include "exec/debug_log.h"
#include "exec/file_helpers.h"
#include "exec/list_run_log.h"
#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "platform/notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <exception>
#include <sys/stat.h>

namespace {
constexpr QChar delimiter = QLatin1Char('/');

// Adds the slash only when it is missing, so "A" and "A/" both give "A/".
QString withDelimiter(const QString& folder) { return folder.endsWith(delimiter) ? folder : folder + delimiter; }

bool isChosen(const QString& path, const QStringList& folders)
{
    QString folder, name;
    // An entry counts as chosen when ebene_ermitteln accepts it for any chosen folder; an empty
    // folder list chooses nothing.
    for (const QString& chosen : folders)
        if (ebene_ermitteln(path, chosen, folder, name, false))
            return true;
    return false;
}

// The same file under two names: equal ignoring case (a case-blind file system) or one inode.
bool sameFile(const QString& source, const QString& target)
{
    // Compared case-blind first, so "a/B.txt" and "A/b.txt" count as one file even on a
    // case-sensitive file system.
    if (UpperDE(source) == UpperDE(target))
        return true;
    struct stat a {
    }, b{};
    // Both paths must stat successfully; if either cannot be read, only the name comparison above
    // decides.
    return ::stat(QFile::encodeName(source).constData(), &a) == 0
        && ::stat(QFile::encodeName(target).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString speedText(qint64 bytes, qint64 nanoseconds)
{
    if (nanoseconds <= 0)
        return QStringLiteral("--");
    // Megabytes from megabytesOf divided by elapsed seconds; a zero clock gives "--" instead of
    // dividing by zero.
    return QString::asprintf("%.2f", megabytesOf(bytes) / (static_cast<double>(nanoseconds) / 1e9));
}

// Copies one chosen file; true when it was copied.
bool copyOne(const MissingEntry& entry, const MissingCopyRequest& request, MoveJournal& journal, iListRunLog& log)
{
    const QString& source = entry.path;
    const QString folder = copyTargetFolder(source, request);
    if (folder.isEmpty()) {
        log.AddLog(
            QCoreApplication::translate("MissingCopy", "Pfad führt aus dem Zielverzeichnis heraus: %1").arg(source));
        return false;
    }
    // A folder that cannot be created is only logged here; the second check below then refuses the
    // file.
    if (!journal.folderExists(folder)) {
        log.AddLog(QCoreApplication::translate("MissingCopy", "Verzeichnis anlegen: %1").arg(folder));
        if (!journal.makeFolder(folder, true))
            log.AddLog(QCoreApplication::translate("MissingCopy", "Fehler beim Verzeichnis anlegen: %1").arg(folder));
    }
    const QString target = folder + FileNameOf(source);
    if (!journal.folderExists(folder)) {
        log.AddLog(QCoreApplication::translate("MissingCopy", "Zielverzeichnis existiert nicht: %1").arg(folder));
        return false;
    }
    // The symlink test also catches a dangling link at the target name, which exists() does not
    // see because it follows links.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        log.AddLog(QCoreApplication::translate("MissingCopy", "Zieldatei existiert schon: %1").arg(target));
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        log.AddLog(QCoreApplication::translate("MissingCopy", "Quelldatei existiert nicht: %1").arg(source));
        return false;
    }
    if (sameFile(source, target)) {
        log.AddLog(QCoreApplication::translate("MissingCopy", "Datei kann nicht auf sich selbst kopiert werden: %1")
                       .arg(source));
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    if (!CopyFileJournaled(journal, source, target)) {
        log.AddLog(
            QCoreApplication::translate("MissingCopy", "Fehler beim kopieren der Datei %1 => %2").arg(source, target));
        return false;
    }
    if (!journal.previewing())  // a preview has shown the copy and has no speed
        log.AddLog(source + QStringLiteral(" (") + speedText(GetFileSize64(target), clock.nsecsElapsed())
                   + QStringLiteral("MB/s)"));
    return true;
}
}  // namespace

QString copyTargetFolder(const QString& source, const MissingCopyRequest& request)
{
    const QString target = withDelimiter(request.target);
    if (!request.keepStructure)
        return target;
    // The file's folder below the shown level; at the top everything after the leading "/".
    const QString rest = source.mid(request.level.size() + 1);
    const qsizetype slash = rest.lastIndexOf(delimiter);
    // A file lying directly in the level goes straight into the target.
    if (slash < 0)
        return target;
    QString relative = rest.left(slash);
    // Colons are dropped, so a drive part such as "C:" becomes an ordinary folder named "C".
    relative.remove(QLatin1Char(':'));
    QStringList parts;
    // SkipEmptyParts ignores doubled slashes, so "a//b" gives the parts "a" and "b".
    for (const QString& part : relative.split(delimiter, Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return {};  // a crafted list must not reach outside the target
        parts << part;
    }
    return parts.isEmpty() ? target : target + parts.join(delimiter) + delimiter;
}

MissingCopyTally copyMissingFiles(const std::vector<MissingEntry>& entries, const MissingCopyRequest& request,
                                  iListRunLog& log, MoveJournal& journal)
{
    MissingCopyTally tally;
    DebugLog(QStringLiteral("Fehlbestand kopieren start"));
    // The progress is sized before the target check, so even an early return has started the log.
    log.begin(static_cast<int>(entries.size()));
    if (!QFileInfo(request.target).isDir()) {
        showWarning(request.target + QCoreApplication::translate("MissingCopy", " existiert nicht!"));
        return tally;
    }
    log.AddLog(QCoreApplication::translate("MissingCopy", "Kopiere Fehlbestand nach %1").arg(request.target));
    if (request.keepStructure)
        log.AddLog(QCoreApplication::translate("MissingCopy", "Verzeichnisstuktur des Quelllaufwerks wird erzeugt"));
    log.AddLog(QString());
    for (const MissingEntry& entry : entries) {
        // Empty or unchosen entries copy nothing but still advance the progress below.
        if (!entry.path.isEmpty() && isChosen(entry.path, request.folders)) {
            try {
                if (copyOne(entry, request, journal, log))
                    ++tally.copied;
                else
                    ++tally.problems;
            } catch (const std::exception& e) {
                ++tally.problems;
                log.AddLog(QCoreApplication::translate("MissingCopy", "Es ist ein Fehler aufgetreten ")
                           + QStringLiteral(": ") + entry.path + QStringLiteral(" > ")
                           + QString::fromLocal8Bit(e.what()));
            }
        }
        // A false result from advance() is taken as a stop request; the counts so far are returned
        // with completed still false.
        if (!log.advance()) {
            DebugLog(QStringLiteral("Fehlbestand kopieren abgebrochen"));
            log.AddLog(QStringLiteral("abgebrochen"));
            return tally;
        }
    }
    DebugLog(QStringLiteral("Fehlbestand kopieren fertig"));
    log.AddLog(QStringLiteral("abgeschlossen"));
    tally.completed = true;
    return tally;
}
