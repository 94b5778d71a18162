#pragma once

#include <QString>

#include <optional>
#include <vector>

// An opened missing list shown as a folder tree one level at a time, with the megabytes and the
// number of files below each folder. Paths are POSIX paths: the top level (the empty level) lists
// the folders directly under "/".

struct MissingEntry {
    QString path;
    qint64 size = 0;
};

// One row of the level grid: a folder of the shown level, or the back row ("<--", "..").
struct LevelRow {
    QString name;  // "[Musik]"
    QString path;  // the key: the folder's full path
    double megabytes = 0;
    qint64 files = 0;
    bool isBack() const { return path == QLatin1String(".."); }
};

// The rows of a missing list file; empty after the warning when it cannot be read.
std::optional<std::vector<MissingEntry>> loadMissingList(const QString& file);
// A list whose only row has no path: no missing files were found.
bool isEmptyMissingList(const std::vector<MissingEntry>& entries);
// Warns when the list is empty; true then.
bool warnIfEmptyMissingList(const std::vector<MissingEntry>& entries);

// Relates a file path to a level (a folder path without trailing "/", empty for the top). False when
// the path does not lie below the level. Otherwise, with auflisten, the folder of the next level that
// holds it ("/media/usb", "[usb]"), both empty when the file lies directly in the level.
bool ebene_ermitteln(const QString& pfad, const QString& ebene, QString& ordnerpfad, QString& ordnername,
                     bool auflisten);
// The folders of the next level below `level` with their sums, in the order of their first file;
// below the top level the back row comes first.
std::vector<LevelRow> levelRows(const std::vector<MissingEntry>& entries, const QString& level);
// Warns when the rows are only the back row: the level has no folders to choose. True then.
bool warnWithoutSubfolders(const std::vector<LevelRow>& rows);
// The level above (the top above a folder directly under "/").
QString levelAbove(const QString& level);

// "%.6f" with "." as the decimal separator whatever the locale.
QString formatLevelMegabytes(double megabytes);
// Whole megabytes, halves to even, + " MB".
QString roundedMegabytesLabel(double megabytes);
double megabytesOf(qint64 bytes);

// The error message of a new source root, empty when it is usable.
QString rerootInputError(const QString& newRoot);
// Puts the entries under a new root (in memory only): when `restriction` is given only entries
// containing it change, and a restriction the path starts with is replaced by the root; otherwise
// the first folder of the path is ("/media/usb/x.mp3" with "/mnt/" gives "/mnt/usb/x.mp3").
void rerootEntries(std::vector<MissingEntry>& entries, const QString& newRoot, const QString& restriction);
