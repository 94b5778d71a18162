#pragma once

#include <QString>

class QMimeData;

// Puts one file on the clipboard the way file managers expect it, so that "paste" in a file manager
// copies the file: as a file address, in the GNOME list form, and as plain text.
void FileToClipboard(const QString& path);
QMimeData* fileListMimeData(const QString& path);
