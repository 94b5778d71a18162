#pragma once

#include <QChar>
#include <QString>

// Path and file-name helpers of the tag and file-name functions. Paths are POSIX paths.

// The file name without folder and without its extension (text from the last '.').
QString NameWithoutExt(const QString& path);
// A text made usable as one file name: control characters dropped, the characters
// " * / : < > ? \ | and a leading and a trailing '.' replaced by `replacement`, trimmed.
// The result is never a name made only of dots.
QString SafeFileName(const QString& text, QChar replacement);
// The folder of a path without the trailing "/" ("/" itself for a file in the root).
QString FolderOf(const QString& path);
// The file-name part of a path, trimmed.
QString FileNameOf(const QString& path);
// The name of the file's folder, or of its parent when the folder is a disc folder ("CD2", "Disc 1" ...).
QString AlbumFolderName(const QString& path);
// A picture beside the file: the first entry of its folder (by name, ignoring case) matching `mask`, or
// with an empty mask the first "*.png", else "*.jpg", else "*.bmp"; searched in the parent folder too
// when the folder is a disc folder. Empty when there is none.
QString FindFolderImage(const QString& file, const QString& mask);
