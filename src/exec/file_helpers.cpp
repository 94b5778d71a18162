#include "exec/file_helpers.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a failed close can mean lost data).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EPERM; }

// Renames without ever replacing an existing target. File systems without the flag get link +
// unlink; those without hard links (FAT, some network shares) a check right before the rename.
bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!unsupported(errno))
        return false;
    if (::link(from.constData(), to.constData()) == 0)
        return ::unlink(from.constData()) == 0;
    if (!unsupported(errno))
        return false;
    struct stat existing {};
    if (::lstat(to.constData(), &existing) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

bool copyContents(int in, int out)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        break;  // not supported here: plain read/write from where it stopped
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += w;
        }
    }
}

// Copies source into a new, exclusively created temporary file in the target's folder, synced to
// disk, with the source's mode and times. Returns the temporary path, empty on failure.
QByteArray copyToTemporary(const QByteArray& source, const QByteArray& target, const QByteArray& suffix = ".tmp")
{
    FileDescriptor in(::open(source.constData(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!in.valid() || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp =
            folder + ".veltrasond-" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt) + suffix;
        FileDescriptor out(::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!out.valid()) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        const bool ok = copyContents(in.get(), out.get()) && ::fchmod(out.get(), info.st_mode & 07777) == 0
            && ::futimens(out.get(), times) == 0 && ::fsync(out.get()) == 0 && out.close();
        if (ok)
            return temp;
        ::unlink(temp.constData());
        return {};
    }
    return {};
}

bool placeTemporary(const QByteArray& temp, const QByteArray& target, bool mayReplace)
{
    const bool placed =
        mayReplace ? ::rename(temp.constData(), target.constData()) == 0 : renameNoReplace(temp, target);
    if (!placed)
        ::unlink(temp.constData());
    return placed;
}
}  // namespace

qint64 GetFileSize64(const QString& file)
{
    // stat, not open: opening a FIFO waits for a writer.
    struct stat info {};
    if (::stat(native(file).constData(), &info) != 0)
        return -1;
    return static_cast<qint64>(info.st_size);
}

bool MoveFileSafe(const QString& source, const QString& target, bool plainmove)
{
    const QByteArray from = native(source);
    const QByteArray to = native(target);
    const bool moved = plainmove ? renameNoReplace(from, to) : ::rename(from.constData(), to.constData()) == 0;
    if (moved)
        return true;
    if (errno != EXDEV)
        return false;
    // Another file system: the source goes only once its copy is in place.
    const QByteArray temp = copyToTemporary(from, to);
    if (temp.isEmpty() || !placeTemporary(temp, to, !plainmove))
        return false;
    return ::unlink(from.constData()) == 0;
}

QString CopyToTemporaryFile(const QString& source, const QString& target, const QString& suffix)
{
    return QFile::decodeName(copyToTemporary(native(source), native(target), native(suffix)));
}

bool CopyFileSafe(const QString& source, const QString& target, bool failifexists)
{
    const QByteArray to = native(target);
    if (failifexists && ::access(to.constData(), F_OK) == 0)
        return false;
    const QByteArray temp = copyToTemporary(native(source), to);
    return !temp.isEmpty() && placeTemporary(temp, to, !failifexists);
}
