#pragma once

#include <QString>

// What a properties dialog shows of a file, one fact a line ("Name: value"): name, folder, kind
// (with the target of a symbolic link), size, the times, owner and group, and the access rights.
// For a path that does not exist, a line saying so.
QString fileFactsText(const QString& file);
