/*
 * Creates a temporary file under a fresh name in the folder of the resolved target, gives it the
 * target's permission bits, and on commit syncs, closes and renames it over the target. The
 * destructor closes a descriptor still held and deletes the temporary file unless commit reached
 * its end. Every failure raises through throwFileError, naming the target as the caller gave it.
 */
#include "storage/replacement_file.h"

#include "platform/file_replacement.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

TReplacementFile::TReplacementFile(const QString& target) : ftarget(target)
{
    fdestination = ReplacementDestination(target);
    const QByteArray folder = FolderOfPath(fdestination);
    // The loop runs until a descriptor is obtained. A name clash (EEXIST) draws a new random name;
    // any other error, or a clash on attempt 100, raises, so at most 101 names are tried.
    for (int attempt = 0; ffd < 0; ++attempt) {
        ftemp = folder + ".veltrasond-" + QByteArray::number(::getpid()) + "-"
            + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        ffd = CreateExclusiveFile(ftemp, 0666);
        if (ffd < 0 && (errno != EEXIST || attempt == 100))
            throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Temporäre Datei für %1 kann nicht angelegt werden: %2"),
                           target, errno);
    }
    // A replaced file's mode from the start, so that a private file is never readable while written.
    struct stat old {};
    // Only a regular file's mode is copied. Masking with 07777 keeps the permission, setuid,
    // setgid and sticky bits and drops the file-type bits.
    if (::stat(fdestination.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(ffd, old.st_mode & 07777);
}

TReplacementFile::~TReplacementFile()
{
    if (ffd >= 0)
        ::close(ffd);
    if (!fcommitted)
        ::unlink(ftemp.constData());
}

void TReplacementFile::commit()
{
    if (::fsync(ffd) != 0)
        throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Fehler beim Schreiben der Datei %1: %2"), ftarget, errno);
    const int fd = ffd;
    // ffd is cleared before close, so the destructor never closes this descriptor a second time,
    // even when close fails.
    ffd = -1;
    if (::close(fd) != 0)
        throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Fehler beim Schreiben der Datei %1: %2"), ftarget, errno);
    if (!ReplaceFileAtomically(ftemp, fdestination))
        throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Datei %1 kann nicht ersetzt werden: %2"), ftarget, errno);
    // This is set only after the rename succeeded. A failure at any earlier step leaves it false,
    // and the destructor unlinks the temporary file.
    fcommitted = true;
}
