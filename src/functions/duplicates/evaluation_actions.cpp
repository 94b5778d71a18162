/*
 * Carries out the evaluation's actions on one file of a duplicate group: open it, show its folder,
 * copy its path, edit its tags, delete it, move it, keep only it, or replace it by another copy.
 * Each action first checks that the file still exists and warns when it does not. Questions go
 * through answers_, which takes an id under which an answer can be remembered; id 0 is used where
 * the question must always be asked. The "other copies" of a file are the group's members with
 * another path that exist and are not the same file under another name. changed_ is set whenever
 * files on disk were changed.
 */
#include "functions/duplicates/evaluation_actions.h"

#include "exec/debug_log.h"
#include "exec/file_helpers.h"
#include "exec/file_identity.h"
#include "exec/path_helpers.h"
#include "platform/notifier.h"
#include "session/file_deletion.h"
#include "session/run_journal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <exception>

namespace {
// Separates a question from its shortcut hint.
const QString twoLines = QStringLiteral("\n\r\n\r");

void logAction(const char* name, const QString& path) { DebugLog(QString::fromUtf8(name) + QLatin1Char(' ') + path); }

bool existsOrIsLink(const QString& path)
{
    const QFileInfo info(path);
    // A dangling link still occupies the name, so a move onto it must ask before replacing it.
    return info.exists() || info.isSymLink();
}

QString inFolder(const QString& folder, const QString& name)
{
    // Example: "/a/" or "/a" with "x" both give "/a/x".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}
}  // namespace

TEvaluationActions::TEvaluationActions(const TEvaluationResult& result, TEvaluationServices services)
    : result_(result),
      services_(std::move(services)),
      answers_(services_.messageDialog)
{}

bool TEvaluationActions::present(const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    showWarning(QCoreApplication::translate(
                    "EvaluationActions",
                    "Datei \"%1\" wurde nicht gefunden, möglicherweise wurde sie gelöscht oder verschoben!")
                    .arg(path));
    return false;
}

QStringList TEvaluationActions::otherCopies(const QString& path, int group) const
{
    QStringList others;
    for (const REvaluationFile& member : result_.group(group))
        if (member.path != path && QFileInfo::exists(member.path) && !SameFile(member.path, path))
            others << member.path;
    return others;
}

bool TEvaluationActions::deleteFile(FileRemover& remover, const QString& path)
{
    const RemovedFile removed = remover.remove(path);
    if (!removed.removed) {
        showWarning(QCoreApplication::translate("EvaluationActions", "Fehler beim Löschen der Datei %1").arg(path)
                    + QLatin1Char('\r') + SystemErrorText(removed.error));
        return false;
    }
    // Set only after a successful removal, so a failed deletion leaves the result unchanged.
    changed_ = true;
    return true;
}

bool TEvaluationActions::oeffnen(const QString& path)
{
    logAction("E_abspielen", path);
    if (!present(path))
        return false;
    if (!services_.openFile(path)) {
        showWarning(QCoreApplication::translate(
                        "EvaluationActions",
                        "Datei \"%1\" konnte nicht geöffnet werden, es wurde kein Programm zum Öffnen gefunden!")
                        .arg(path));
        return false;
    }
    return true;
}

void TEvaluationActions::verzeichnis(const QString& path)
{
    logAction("E_verzeichnis", path);
    if (present(path) && !services_.openFolder(FolderOf(path)))
        showWarning(
            QCoreApplication::translate("EvaluationActions",
                                        "Verzeichnis \"%1\" konnte nicht angezeigt werden, es wurde kein Dateimanager "
                                        "gefunden!")
                .arg(FolderOf(path)));
}

void TEvaluationActions::zwischenablage(const QString& path)
{
    logAction("E_inzwischenabl", path);
    if (present(path))
        services_.toClipboard(path);
}

QString TEvaluationActions::tageditor(const QString& path)
{
    logAction("E_tageditor", path);
    if (!present(path) || !services_.editTags)
        return {};
    // A non-empty result is taken as a change on disk; an empty one as no change.
    const QString renamed = services_.editTags(path);
    if (!renamed.isEmpty())
        changed_ = true;
    return renamed;
}

bool TEvaluationActions::loeschen(const QString& path, int group)
{
    logAction("E_löschen", path);
    if (!present(path))
        return false;
    // The last copy of a group is always asked for, whatever the user chose to have remembered.
    const int id = otherCopies(path, group).isEmpty() ? 0 : idLoeschen;
    FileRemover remover = settingsFileRemover();
    const QString what = remover.permanently()
        ? QCoreApplication::translate("EvaluationActions", "Wollen Sie \"%1\" wirklich unwiederruflich löschen?")
        : QCoreApplication::translate("EvaluationActions", "Wollen Sie \"%1\" wirklich in den Papierkorb verschieben?");
    if (answers_.confirm(
            what.arg(path) + twoLines + QCoreApplication::translate("EvaluationActions", "(Shortcut:ENTF-Taste)"), id))
        deleteFile(remover, path);
    // True once the question was asked, whether the user declined or the deletion failed.
    return true;
}

bool TEvaluationActions::verschieben(const QString& path)
{
    if (!present(path))
        return false;
    QString folder = fZielPfad_;
    // With a remembered answer the last chosen folder, fZielPfad_, is reused without a dialog.
    if (!answers_.answersAtOnce(idVerschieben)) {
        folder = services_.chooseFolder(QCoreApplication::translate("EvaluationActions", "Bitte Verzeichnis wählen"),
                                        fZielPfad_);
        if (folder.isEmpty())
            return false;
        fZielPfad_ = folder;
    }
    const QString target = inFolder(folder, QFileInfo(path).fileName());
    // Compares both the path string and the file identity, so a link to the same folder is refused
    // too.
    if (target == path || SameFile(path, target)) {
        showInformation(QCoreApplication::translate(
            "EvaluationActions",
            "Datei kann nicht auf sich selbst geschoben werden, bitte wählen Sie einen anderen Ordner"));
        return false;
    }
    if (!answers_.confirm(
            QCoreApplication::translate("EvaluationActions", "Wollen Sie die Datei wirklich nach %1 verschieben?")
                .arg(folder),
            idVerschieben))
        return false;
    // Journaled as every move, so that "rückgängig machen" can bring the file back.
    const std::unique_ptr<MoveJournal> journal = runJournal(QStringLiteral("Auswerten: Datei verschieben"));
    bool moved = false;
    if (existsOrIsLink(target)) {
        if (!answers_.confirm(
                QCoreApplication::translate("EvaluationActions",
                                            "Zieldatei: \"%1\" existiert bereits, wollen Sie die Datei ersetzen?")
                    .arg(target),
                idVerschiebenErsetzen))
            return true;
        // One rename over the target: the moved file can come back, the replaced one cannot.
        moved = journal->record(path, target) && MoveFileSafe(path, target, false);
    } else {
        moved = MoveFileJournaled(*journal, path, target);
    }
    if (moved)
        changed_ = true;
    else
        showWarning(QCoreApplication::translate("EvaluationActions", "Datei konnte nicht verschoben werden!")
                    + SystemErrorText(errno));
    // Returns true once the user reached a decision, even when the move failed.
    return true;
}

bool TEvaluationActions::behalten(const QString& path, int group)
{
    if (!present(path))
        return false;
    const QStringList others = otherCopies(path, group);
    // Keeping the only remaining copy would delete nothing.
    if (others.isEmpty()) {
        showWarning(QCoreApplication::translate("EvaluationActions", "Es existiert bereits nurnoch diese eine Datei!"));
        return false;
    }
    FileRemover remover = settingsFileRemover();
    const QString others_go = remover.permanently()
        ? QCoreApplication::translate("EvaluationActions", "unwiederruflich löschen?")
        : QCoreApplication::translate("EvaluationActions", "in den Papierkorb verschieben?");
    if (!answers_.confirm(QCoreApplication::translate("EvaluationActions",
                                                      "Wollen Sie wirklich nur dieses Datei behalten und die anderen ")
                              + others_go + twoLines
                              + QCoreApplication::translate("EvaluationActions", "(Shortcut:EINF-Taste)"),
                          idBehalten))
        return true;
    for (const QString& other : others) {
        if (!present(path))  // the file to keep must still be there before anything else goes
            break;
        // Each other copy is checked again, since an earlier deletion or an outside change may
        // have removed it or made it the kept file.
        if (QFileInfo::exists(other) && !SameFile(other, path))
            deleteFile(remover, other);
    }
    return true;
}

bool TEvaluationActions::ersetzen(const QString& path, int group, TErsetzenOption option, bool writeunicode)
{
    logAction("E_ersetzen", path);
    if (!present(path))
        return false;
    const QList<REvaluationFile> members = result_.group(group);
    // Only a group of exactly two may use a remembered answer; larger groups ask for each
    // candidate in turn.
    const int id = members.size() == 2 ? idErsetzenZweiDateien : 0;
    QString source;
    // The first member the user confirms becomes the source; declining every member leaves source
    // empty and returns false.
    for (const REvaluationFile& member : members) {
        if (member.path == path || !QFileInfo::exists(member.path) || SameFile(member.path, path))
            continue;
        const QString question =
            QCoreApplication::translate("EvaluationActions",
                                        "Wollen Sie mit den unten angegebenen Optionen folgende Dateien ersetzen?")
            + QStringLiteral("\n\r\"") + path + QCoreApplication::translate("EvaluationActions", "\"\n\rdurch\n\r\"")
            + member.path + QLatin1Char('"');
        if (answers_.confirm(question, id)) {
            source = member.path;
            break;
        }
    }
    if (source.isEmpty() || !present(path))  // gone while the user was asked
        return false;
    try {
        const RReplaceOutcome outcome = ReplaceEvaluationFile(path, source, option, writeunicode);
        // changed_ is never cleared here, so an earlier change in this session stays recorded.
        changed_ = changed_ || outcome.changed;
        if (outcome.complete)
            showInformation(QStringLiteral("OK !"));
    } catch (const std::exception& e) {
        // A failure is shown as an error and the action still returns true.
        showError(QCoreApplication::translate("EvaluationActions", "Fehler") + QString::fromLocal8Bit(e.what()));
    }
    return true;
}
