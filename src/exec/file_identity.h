#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

// A file as the file system knows it: two paths with the same device and inode are one file (hard
// links, a folder reached through a link or a bind mount). Two names of one file are never copies of
// each other, and removing one of them may remove "both".
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

struct FileFacts {
    FileIdentity identity;
    qint64 size = 0;
    quint64 links = 1;  // names of the file
};

// The facts of the regular file at path (links followed); empty when there is none.
std::optional<FileFacts> regularFileFacts(const QString& path);

// Whether two paths name one file (links followed). False when either cannot be reached.
bool SameFile(const QString& a, const QString& b);

// The operating system's text for an error number.
QString SystemErrorText(int error);
