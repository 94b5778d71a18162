#include "collection/dir_stream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TDirStream::TDirStream(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    dir_ = ::fdopendir(fd);
    if (dir_ == nullptr) {
        error_ = errno;
        ::close(fd);
    }
}

TDirStream::~TDirStream()
{
    if (dir_ != nullptr)
        ::closedir(dir_);
}

bool TDirStream::next(std::string_view& name, Kind& kind)
{
    if (dir_ == nullptr)
        return false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir_);
        if (entry == nullptr) {
            error_ = errno;
            return false;
        }
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        name = n;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(::dirfd(dir_), n, &st, AT_SYMLINK_NOFOLLOW) != 0)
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
