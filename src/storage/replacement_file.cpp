#include "storage/replacement_file.h"

#include "storage/text_file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(slash + 1);
}

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // makes the rename durable; some file systems refuse, which loses nothing
        ::close(fd);
    }
}
}  // namespace

TReplacementFile::TReplacementFile(const QString& target) : ftarget(target)
{
    const QFileInfo info(target);
    fdestination = QFile::encodeName(info.isSymLink() && info.exists() ? info.canonicalFilePath() : target);
    const QByteArray folder = folderOf(fdestination);
    for (int attempt = 0; ffd < 0; ++attempt) {
        ftemp = folder + ".veltrasond-" + QByteArray::number(::getpid()) + "-"
                + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        ffd = ::open(ftemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (ffd < 0 && (errno != EEXIST || attempt == 100))
            throwFileError("Temporäre Datei für %1 kann nicht angelegt werden: %2", target, errno);
    }
    struct stat old {};
    if (::stat(fdestination.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(ffd, old.st_mode & 07777);  // best effort: some file systems keep no modes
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
        throwFileError("Fehler beim Schreiben der Datei %1: %2", ftarget, errno);
    const int fd = ffd;
    ffd = -1;
    if (::close(fd) != 0)
        throwFileError("Fehler beim Schreiben der Datei %1: %2", ftarget, errno);
    if (::rename(ftemp.constData(), fdestination.constData()) != 0)
        throwFileError("Datei %1 kann nicht ersetzt werden: %2", ftarget, errno);
    fcommitted = true;
    syncFolder(folderOf(fdestination));
}
