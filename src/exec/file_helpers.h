#pragma once

#include <QString>

// File operations that never lose a file: a target is replaced only when the caller asked for it,
// and a source is removed only after its copy is complete and synced.

// Size of the file, or -1 when it does not exist or cannot be looked at. Never opens it (a FIFO
// would block).
qint64 GetFileSize64(const QString& file);
// plainmove = true never replaces an existing target; false replaces it (atomically).
// Across file systems the file is copied into the target folder first, then the source is removed.
bool MoveFileSafe(const QString& source, const QString& target, bool plainmove);
// Copies source into a new hidden file in target's folder whose name ends in suffix (so that a tag
// writer picks the target's format), synced, with the source's mode and times; nothing is ever
// replaced. Returns its path, empty on failure. The caller renames or removes it.
QString CopyToTemporaryFile(const QString& source, const QString& target, const QString& suffix);
// Copies through a temporary file beside the target; keeps mode and modification time.
bool CopyFileSafe(const QString& source, const QString& target, bool failifexists);
