/*
 * Builds folder entries ending in '/' and tests paths by plain prefix; an empty entry matches no
 * path.
 */
#include "functions/duplicates/auto_selection_directories.h"

QString directoryEntry(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool liesInDirectory(const QString& path, const QString& entry) { return !entry.isEmpty() && path.startsWith(entry); }
