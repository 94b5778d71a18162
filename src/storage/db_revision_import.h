#pragma once

#include <QString>

// Record table files of the revisions "A" and "B" (a text layout: records ended by CR, fields by
// 0xA1, sub-fields by 0xBF, Latin-1 bytes) are converted in place into the current layout before
// they are loaded. The file as it was is kept beside it as "<name>.oldrevision<yyyyMMddhhmmsszzz>".
class TDBdyngridimport {
public:
    TDBdyngridimport() = delete;

    // Reads the revision letter; false (after a warning) when the file is missing or no table file.
    // istkonvertierbaredatei: the file has revision "A" or "B".
    static bool checkheaderrevision(const QString& datei, bool& istkonvertierbaredatei);
    // Renames datei to its backup name and writes the live records of the backup into a new file
    // under the old name. Failures are reported as warnings; after a failure behind the rename the
    // new file holds the records converted so far and the backup is untouched.
    static bool convert(const QString& datei);
};
