#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The steps every "write the new version beside the file, then swap it in" shares: the new version
// is created exclusively next to the file it replaces and renamed over it only once it is on disk,
// so the old version stays intact until the new one is complete.

// The path a replacement of `target` is renamed over: the target itself, or the file a symbolic
// link points to, so that the link stays a link. Its folder is where the replacement is written.
QByteArray ReplacementDestination(const QString& target);

// The folder part of a native path, with its trailing '/' ("./" for a bare name).
QByteArray FolderOfPath(const QByteArray& path);

// Creates a new file for writing with `mode` (less the umask); an existing file is never opened
// (O_EXCL). -1 with errno set.
int CreateExclusiveFile(const QByteArray& path, mode_t mode);

// Syncs `replacement` to disk, gives it the owner (where allowed) and mode of `destination` (when
// that exists) and renames it
// over `destination`, then syncs the folder so the rename survives a crash. False with errno set
// when a step fails; `replacement` is then left where it was and `destination` untouched.
bool ReplaceFileAtomically(const QByteArray& replacement, const QByteArray& destination);
