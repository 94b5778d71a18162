#include "platform/file_replacement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // some file systems refuse to sync a folder, which loses nothing
        ::close(fd);
    }
}
}  // namespace

QByteArray ReplacementDestination(const QString& target)
{
    const QFileInfo info(target);
    return QFile::encodeName(info.isSymLink() && info.exists() ? info.canonicalFilePath() : target);
}

QByteArray FolderOfPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray("./") : path.left(slash + 1);
}

int CreateExclusiveFile(const QByteArray& path, mode_t mode)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

bool ReplaceFileAtomically(const QByteArray& replacement, const QByteArray& destination)
{
    const int fd = ::open(replacement.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat old {};
    if (::stat(destination.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Best effort: only root may give a file away, and some file systems keep no owners or modes.
        // The owner first: a change of owner clears the set-id bits the mode then restores.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    }
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        errno = syncError;
        return false;
    }
    if (::rename(replacement.constData(), destination.constData()) != 0)
        return false;
    syncFolder(FolderOfPath(destination));
    return true;
}
