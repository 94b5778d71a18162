#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The entries of one directory with the kind the file system reports, without following symbolic
// links: the d_type of getdents64, and fstatat only where the file system leaves the kind unknown.
// Reads the directory straight into a buffer of its own (no DIR stream and its extra system calls).
class TDirStream {
public:
    // Symbolic links, FIFOs, sockets, device nodes and entries that vanished meanwhile are Other.
    enum class Kind { RegularFile, Directory, Other };

    // Opens the directory; path is UTF-8 (or whatever bytes the file system uses).
    explicit TDirStream(const std::string& path);
    ~TDirStream();
    TDirStream(const TDirStream&) = delete;
    TDirStream& operator=(const TDirStream&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // errno of a failed open, or of a failed read after next() returned false; 0 otherwise.
    int error() const { return error_; }

    // The next entry other than "." and ".."; false at the end or on an error. The name is valid
    // until the next call.
    bool next(std::string_view& name, Kind& kind);

private:
    static constexpr std::size_t kBufferBytes = 32 * 1024;

    int fd_ = -1;
    int error_ = 0;
    bool ended_ = false;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;  // the next entry in buffer_
    std::size_t end_ = 0;  // the bytes the last read put into buffer_
};
