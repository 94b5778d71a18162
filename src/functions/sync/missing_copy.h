#pragma once

#include "functions/sync/missing_levels.h"

#include <QString>
#include <QStringList>

class iListRunLog;
class MoveJournal;

// Copies the files of a missing list that lie below the chosen folders into a target folder, with
// their folder path below the shown level recreated or all into the target itself. Nothing is ever
// replaced: a taken target name is reported and left as it is, and a copy appears under its final
// name only once it is complete.

struct MissingCopyRequest {
    QString target;
    QStringList folders;  // full paths of chosen folders of the shown level
    QString level;        // the shown level; the structure kept is the one below it
    bool keepStructure = true;
};

struct MissingCopyTally {
    bool completed = false;  // not stopped by the user, the target was there
    int copied = 0;
    int problems = 0;  // files reported and not copied
};

// Every copy is recorded in the journal first (undo puts the copies into the trash).
MissingCopyTally copyMissingFiles(const std::vector<MissingEntry>& entries, const MissingCopyRequest& request,
                                  iListRunLog& log, MoveJournal& journal);

// The folder a file goes into (with trailing "/"), empty when its path would leave the target.
QString copyTargetFolder(const QString& source, const MissingCopyRequest& request);
