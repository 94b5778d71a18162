#pragma once

#include <QString>

// An entry of a composition (the shell's verzeichnisliste and the saved letztezusammenstellung): a
// folder with its trailing '/', marked with a leading '!' when it was read with its subdirectories,
// or the entry for hand-picked and dropped files (manualSelectionEntry, file_list.h).

QString compositionEntry(const QString& folder, bool withSubdirectories);
bool readsSubdirectories(const QString& entry);
// The folder of an entry: the mark replaced by a blank and trimmed.
QString compositionFolder(const QString& entry);
