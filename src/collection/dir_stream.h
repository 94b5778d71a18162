#pragma once

#include <QString>

#include <dirent.h>
#include <string>
#include <string_view>

// The entries of one directory with the kind the file system reports, without following symbolic
// links: readdir's d_type, and fstatat only where the file system leaves the kind unknown.
class TDirStream {
public:
    // Symbolic links, FIFOs, sockets, device nodes and entries that vanished meanwhile are Other.
    enum class Kind { RegularFile, Directory, Other };

    // Opens the directory; path is UTF-8 (or whatever bytes the file system uses).
    explicit TDirStream(const std::string& path);
    ~TDirStream();
    TDirStream(const TDirStream&) = delete;
    TDirStream& operator=(const TDirStream&) = delete;

    bool isOpen() const { return dir_ != nullptr; }
    // errno of a failed open, or of a failed read after next() returned false; 0 otherwise.
    int error() const { return error_; }

    // The next entry other than "." and ".."; false at the end or on an error. The name is valid
    // until the next call.
    bool next(std::string_view& name, Kind& kind);

private:
    DIR* dir_ = nullptr;
    int error_ = 0;
};
