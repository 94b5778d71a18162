/*
 * FileRemover::remove chooses per path between refusal, preview, unlink and the trash. Folders are
 * refused, a preview callback takes the place of any removal, the permanent setting unlinks, and
 * otherwise the file goes to the trash, falling back to unlink only with the user's consent. That
 * answer is asked once and kept in consented_ for every later file of the same remover.
 */
#include "exec/file_removal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {
RemovedFile unlinkFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return {true, {}, 0};
    // errno is read at once, before any other call can overwrite it.
    return {false, {}, errno};
}
}  // namespace

FileRemover::FileRemover(bool permanently, PermanentConsent consent, std::function<void(const QString& path)> preview)
    : permanently_(permanently),
      consent_(std::move(consent)),
      preview_(std::move(preview))
{}

RemovedFile FileRemover::remove(const QString& path)
{
    const QFileInfo info(path);
    // A symbolic link to a folder passes this test and is removed as a link.
    if (info.isDir() && !info.isSymLink())
        return {false, {}, EISDIR};  // only files; the trash would take a whole folder
    if (preview_) {
        preview_(path);
        return {true, {}, 0};
    }
    if (permanently_)
        return unlinkFile(path);
    if (!info.exists() && !info.isSymLink())
        return {false, {}, ENOENT};
    // The home trash is made inside the data folder, which a new account may not have yet.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QFile file(path);
    errno = 0;
    if (file.moveToTrash())
        return {true, file.fileName(), 0};
    // errno is cleared before moveToTrash, and a failure that left it at 0 is reported as EXDEV.
    const int error = errno != 0 ? errno : EXDEV;
    // The consent callback is asked only on the first refusal; an empty callback counts as no, and
    // either answer holds for the rest of this remover's files.
    if (!consented_)
        consented_ = consent_ && consent_(path);
    if (!*consented_)
        return {false, {}, error};
    return unlinkFile(path);
}

QString noTrashQuestion(const QString& path)
{
    return QCoreApplication::translate("FileRemoval", "Der Papierkorb kann \"%1\" nicht aufnehmen.").arg(path)
        + QStringLiteral("\n\r")
        + QCoreApplication::translate("FileRemoval", "Wollen Sie die Datei stattdessen endgültig löschen?");
}
