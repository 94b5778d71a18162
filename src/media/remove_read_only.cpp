/*
 * Adds the owner's write bit to a regular file that lacks it, keeping all its other mode bits.
 */
#include "media/remove_read_only.h"

#include <QFile>

#include <sys/stat.h>

void RemoveReadOnly(const QString& filename)
{
    const QByteArray path = QFile::encodeName(filename);
    struct stat info {};
    if (::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        ::chmod(path.constData(), (info.st_mode & 07777) | S_IWUSR);
}
