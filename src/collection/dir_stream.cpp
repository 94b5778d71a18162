/*
 * Lists one directory with raw getdents64 calls into a single 32 KiB buffer. The constructor opens
 * a descriptor. next() refills the buffer whenever its position reaches the bytes of the last
 * read, then steps through the records by their d_reclen.
 */
#include "collection/dir_stream.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TDirStream::TDirStream(const std::string& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        error_ = errno;
    else
        buffer_ = std::make_unique<char[]>(kBufferBytes);
}

TDirStream::~TDirStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TDirStream::next(std::string_view& name, Kind& kind)
{
    if (fd_ < 0)
        return false;
    for (;;) {
        if (pos_ >= end_) {
            if (ended_)
                return false;
            const ssize_t got = ::getdents64(fd_, buffer_.get(), kBufferBytes);
            // An interrupted read is retried and is not taken as the end of the directory.
            if (got < 0 && errno == EINTR)
                continue;
            // A result of 0 is the normal end and clears error_, while a negative result keeps
            // errno. ended_ stops any further getdents64 call.
            if (got <= 0) {
                error_ = got < 0 ? errno : 0;
                ended_ = true;
                return false;
            }
            pos_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const auto* entry = reinterpret_cast<const dirent64*>(buffer_.get() + pos_);
        pos_ += entry->d_reclen;
        const char* n = entry->d_name;
        // Skips exactly "." and "..", so names such as ".hidden" or "..x" are still returned.
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        name = n;
        unsigned char type = entry->d_type;
        // AT_SYMLINK_NOFOLLOW makes a link report as a link, which becomes Other. If fstatat
        // fails, for example because the entry vanished, the type stays unknown and also maps to
        // Other.
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd_, n, &st, AT_SYMLINK_NOFOLLOW) != 0)
                type = DT_UNKNOWN;
            else if (S_ISREG(st.st_mode))
                type = DT_REG;
            else if (S_ISDIR(st.st_mode))
                type = DT_DIR;
        }
        kind = type == DT_REG ? Kind::RegularFile : type == DT_DIR ? Kind::Directory : Kind::Other;
        return true;
    }
}
