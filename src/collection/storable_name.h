#pragma once

#include <QString>

#include <string_view>

// Whether a file name can be kept in the file list. The table file format has no escaping: control
// characters (its line breaks among them) and '¡' (its cell separator) would be stored as blanks, and
// a name that is not valid UTF-8 could only be stored altered. An altered path may name a different
// file later, so such names are skipped with a log line instead.

// utf8: the name as the file system gives it.
bool isStorableName(std::string_view utf8);
bool isStorableName(const QString& name);

// The name as a log line can show it: control characters and bytes that are not UTF-8 as \xNN.
QString printableName(std::string_view utf8);

// The log line for a name that is skipped for the reason above; folder with its trailing '/'.
QString unstorableNameLogLine(const QString& printableFileName, const QString& folder);
// The message that lists skipped names of a drop or of a hand-picked folder, one per line.
QString unstorableNamesMessage(const QStringList& printableNames);
