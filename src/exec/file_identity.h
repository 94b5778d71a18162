#pragma once

#include <QString>

// Whether two paths name one file: the same device and inode, symbolic links followed. Two names
// of one file (a hard link, a bind mount, a linked folder) are never copies of each other, and
// removing one of them may remove the other. False when either cannot be reached.
bool SameFile(const QString& a, const QString& b);

// The operating system's text for an error number.
QString SystemErrorText(int error);
