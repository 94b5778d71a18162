#pragma once

#include <QChar>
#include <QString>

// Texts that become one file or folder name.

// SafeFileName of the text; a text of nothing but dots and blanks gives an empty name, as a name
// made of dots would name a folder itself or its parent.
QString FileNameFromText(const QString& text, QChar replacement);

// The extension of a path's file-name part, with its dot ("" without one): a dot in a folder's
// name never counts.
QString ExtensionOf(const QString& path);

// The path of a file named `name` + `extension` in the folder of `path`.
QString SiblingPath(const QString& path, const QString& nameWithExtension);

// A path names an existing entry (a dangling symbolic link included), so nothing may be put there.
bool PathTaken(const QString& path);
