/*
 * Encodes composition entries and decodes them back: "/music/" read with subdirectories becomes
 * "!/music/" and decodes back to "/music/".
 */
#include "collection/composition_entry.h"

QString compositionEntry(const QString& folder, bool withSubdirectories)
{
    return withSubdirectories ? QLatin1Char('!') + folder : folder;
}

bool readsSubdirectories(const QString& entry) { return entry.startsWith(QLatin1Char('!')); }

QString compositionFolder(const QString& entry)
{
    return readsSubdirectories(entry) ? (QLatin1Char(' ') + entry.mid(1)).trimmed() : entry;
}
