/*
 * Returns the device and inode, the size and the link count of a path only when it is a regular
 * file after symbolic links are followed. Otherwise, including for an empty path or a failed stat,
 * it returns nothing.
 */
#include "functions/duplicates/file_identity.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileFacts> regularFileFacts(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileFacts{{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)}, static_cast<qint64>(info.st_size),
                     static_cast<quint64>(info.st_nlink)};
}
