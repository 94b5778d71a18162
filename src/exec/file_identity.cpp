/*
 * Reads a regular file's identity, size and link count with stat, tells whether two paths reach
 * the same device and inode, and turns an errno into the system's message.
 */
#include "exec/file_identity.h"

#include <QFile>

#include <cstring>
#include <sys/stat.h>

std::optional<FileFacts> regularFileFacts(const QString& path)
{
    struct stat info {};
    // An empty path returns nothing without calling stat; folders, FIFOs and devices are refused
    // like missing files.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileFacts{{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)},
                     static_cast<qint64>(info.st_size),
                     static_cast<quint64>(info.st_nlink)};
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

QString SystemErrorText(int error)
{
    char buffer[256];
    // The returned pointer is used, not buffer: this form of strerror_r may return a fixed string
    // and leave buffer untouched.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}
