#pragma once

#include <QString>

#include <atomic>

struct ScannerTables;

struct ScanRequest {
    QString verz;                     // the start directory
    QString scanextfilter;            // concatenated kind lists (file_types.h); empty = every file
    bool unterverz = true;            // descend into subdirectories
    bool leereverzentfernen = false;  // remove directories that are empty when read
    bool debugaktiv = false;          // log the folders left out because of their name
};

// What a running scan reports, called in the scanning thread.
class TScanObserver {
public:
    virtual ~TScanObserver() = default;
    virtual void directoryEntered(const QString& dir) {}
    virtual void statusChanged(const QString& text) {}
    // The activity sign, advanced at most every 0.432 seconds; empty after each directory.
    virtual void spinnerChanged(const QString& text) {}
    virtual void logLine(const QString& line) = 0;
};

enum class ScanOutcome { NoStartDirectory, StartMissing, Completed, Cancelled };

// Walks the tree below request.verz breadth-first into tables (emptied first): every directory read
// goes to sd_verzeichnisse (the start first, with a trailing '/'), every matching file to sd_dateien,
// in the order the file system lists them. Only regular files are collected; symbolic links, FIFOs,
// sockets and device nodes are passed over and links are never followed. Excluded folders
// (excluded_folders.h) are not entered. Names the file list cannot hold (storable_name.h), unreadable
// directories and failed removals produce log lines and never stop the scan. A set cancel flag ends
// the scan after the current entry; what was found so far stays in the tables.
ScanOutcome scanDirectoryTree(const ScanRequest& request, ScannerTables& tables, TScanObserver& observer,
                              const std::atomic<bool>& cancel);

// The start directory with its trailing '/'.
QString withTrailingSlash(const QString& path);
