#pragma once

#include <QString>
#include <QStringList>

class TdynGrid;

// Files of the list that are gone by the time a function starts (deleted, moved, a drive no longer
// mounted), so that the start can say so instead of silently finding nothing in them.
struct MissingInput {
    int listedFiles = 0;
    int missingFiles = 0;
    QStringList missingFolders;  // the outermost folders that no longer exist, sorted
};
MissingInput findMissingInput(const TdynGrid& list);

// When files of the list are missing: tells how many (and which folders) and asks whether to go on
// with the files that are there. True when nothing is missing or the user goes on.
bool confirmMissingInput(const TdynGrid& list);
