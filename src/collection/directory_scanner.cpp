/*
 * Scans a directory tree breadth-first into the scanner's two tables. scanDirectoryTree checks the
 * start directory, then TTreeScan::run takes listings from TDirectoryReadAhead in the order they
 * were added. handleDirectory sorts each entry into a file row, or into a directory row plus a
 * pending subdirectory. Rows are written and subdirectories queued only after each directory is
 * finished, which keeps the breadth-first order. Paths stay UTF-8 bytes throughout, and QStrings
 * are built only for the observer's messages.
 */
#include "collection/directory_scanner.h"

#include "collection/directory_read_ahead.h"
#include "collection/excluded_folders.h"
#include "collection/scan_filter.h"
#include "collection/scanner_tables.h"
#include "collection/storable_name.h"
#include "exec/file_identity.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kSpinnerInterval = std::chrono::microseconds(432000);
// Reading the clock for every entry would cost more than handling the entry, so only every 64th
// entry checks the spinner interval.
constexpr int kEntriesBetweenClockReads = 64;
const QString kSpinnerSteps[] = {QStringLiteral("---"), QStringLiteral(" /"), QStringLiteral("---"),
                                 QStringLiteral(" \\")};

// The rows a directory adds to a table, kept as the file system's bytes (which are UTF-8, as every
// stored name was checked) and written in one go after the directory has been read.
class TTableAppender {
public:
    explicit TTableAppender(TdynGrid& table) : table_(table) {}
    void add(std::string_view path)
    {
        // ends_ holds cumulative offsets: adding "a/" then "bc" gives bytes_ "a/bc" and ends_ {2,
        // 4}.
        ends_.push_back(bytes_.size() + path.size());
        bytes_.append(path);
    }
    // The single empty row of the emptied table is filled first, then rows are added.
    void flush()
    {
        if (ends_.empty())
            return;
        // filled_ counts the rows already written. A first flush of 3 paths sets 3 rows and writes
        // from row 0, overwriting the empty row. A second flush of 2 sets 5 rows and writes from
        // row 3.
        table_.setrowcount(static_cast<int>(filled_ + ends_.size()));
        cells_.clear();
        std::size_t begin = 0;
        for (std::size_t end : ends_) {
            // These views point into bytes_, which is cleared only after setcellsRaw has returned.
            cells_.push_back(std::string_view(bytes_).substr(begin, end - begin));
            begin = end;
        }
        table_.setcellsRaw(0, static_cast<int>(filled_), cells_);
        filled_ += ends_.size();
        ends_.clear();
        bytes_.clear();
    }

private:
    TdynGrid& table_;
    std::string bytes_;
    std::vector<std::size_t> ends_;
    std::vector<std::string_view> cells_;
    std::size_t filled_ = 0;
};

class TTreeScan {
public:
    TTreeScan(const ScanRequest& request, ScannerTables& tables, TScanObserver& observer,
              const std::atomic<bool>& cancel)
        : request_(request),
          filter_(request.scanextfilter),
          observer_(observer),
          cancel_(cancel),
          directories_(tables.sd_verzeichnisse),
          files_(tables.sd_dateien),
          readAhead_(request.unterverz ? TDirectoryReadAhead::workersFor(request.verz.toStdString()) : 0, cancel)
    {}

    ScanOutcome run(const QString& start)
    {
        // The start already ends in '/', so every child path is just the directory followed by the
        // name.
        std::string first = start.toUtf8().toStdString();
        directories_.add(first);
        directories_.flush();
        readAhead_.add({std::move(first)});
        while (readAhead_.hasNext() && !cancel_.load(std::memory_order_relaxed)) {
            const TDirListing listing = readAhead_.next();
            const QString dirText = QString::fromUtf8(listing.path);
            observer_.directoryEntered(dirText);
            try {
                // An exception from one directory is logged and the walk goes on with the next
                // listing.
                handleDirectory(listing, dirText);
            } catch (const std::exception& e) {
                observer_.logLine(QStringLiteral("Exception \"%1\"").arg(dirText) + QStringLiteral("\n\r")
                                  + QString::fromLocal8Bit(e.what()));
            }
            // Flushing after every directory means a cancel keeps everything found so far in the
            // tables.
            files_.flush();
            directories_.flush();
            // Queued behind every directory added earlier, which gives breadth-first order. The
            // vector is cleared because a moved-from vector is only guaranteed to be valid, not
            // empty.
            readAhead_.add(std::move(subdirectories_));
            subdirectories_.clear();
            if (!request_.unterverz)
                break;
        }
        // Checked again here, so a cancel during the last directory still reports Cancelled.
        return cancel_.load() ? ScanOutcome::Cancelled : ScanOutcome::Completed;
    }

private:
    void handleDirectory(const TDirListing& listing, const QString& dirText)
    {
        // Returns before the removal check, so a directory that could not be opened is never
        // removed.
        if (!listing.opened) {
            observer_.logLine(
                QCoreApplication::translate("DirectoryScanner", "Hinweis \"%1\" wird nicht erfasst.").arg(dirText)
                + errorSuffix(listing.error));
            return;
        }
        observer_.statusChanged(
            QCoreApplication::translate("DirectoryScanner", "Dateien und Unterverzeichnisse werden ermittelt..."));
        const std::string& dir = listing.path;
        int state = 0;  // 0 before the first entry, 1 enumerating, 99 ended
        std::size_t entries = 0;
        std::string_view name;
        try {
            for (; entries < listing.size() && !cancel_.load(std::memory_order_relaxed); ++entries) {
                state = 1;
                name = listing.name(entries);
                const TDirStream::Kind kind = listing.kinds[entries];
                if (kind == TDirStream::Kind::RegularFile)
                    addFile(dir, dirText, name);
                else if (kind == TDirStream::Kind::Directory && request_.unterverz)
                    addDirectory(dir, dirText, name);
                if ((entries + 1) % kEntriesBetweenClockReads == 0)
                    advanceSpinner();
            }
            // A failure recorded during the read is rethrown only after the entries read before it
            // have been handled. It is then logged by the handler below, with state 1 (or 0 if
            // there were no entries) and the last name handled.
            if (!listing.failure.empty())
                throw std::runtime_error(listing.failure);
            state = 99;
            // A directory removed while it was read simply ends.
            if (listing.error != 0 && listing.error != ENOENT)
                observer_.logLine(excludedByName(name, dirText) + QStringLiteral(" : ") + errorSuffix(listing.error));
        } catch (const std::exception& e) {
            observer_.logLine(QCoreApplication::translate("DirectoryScanner",
                                                          "Fehler beim Einlesen (Status %1 ) von \"%2\" bei \"%3\"")
                                  .arg(state)
                                  .arg(dirText, printableName(name))
                              + QStringLiteral("\n\r") + QString::fromLocal8Bit(e.what()));
        }
        observer_.spinnerChanged(QString());
        // entries counts every entry handled, filtered-out files and excluded folders included. A
        // folder holding only unmatched files is therefore never removed, and a cancelled scan
        // removes nothing.
        if (entries == 0 && request_.leereverzentfernen && !cancel_.load())
            removeEmptyDirectory(dir, dirText);
    }

    void addFile(const std::string& dir, const QString& dirText, std::string_view name)
    {
        if (!filter_.matches(name))
            return;
        // Checked after the filter, so names the filter rejects never produce a log line.
        if (!isStorableName(name)) {
            observer_.logLine(unstorableNameLogLine(printableName(name), dirText));
            return;
        }
        // path_ is reused, so its capacity carries over from file to file.
        path_.assign(dir).append(name);
        files_.add(path_);
    }

    void addDirectory(const std::string& dir, const QString& dirText, std::string_view name)
    {
        if (!isStorableName(name)) {
            observer_.logLine(unstorableNameLogLine(printableName(name), dirText));
            return;
        }
        std::string path = dir;
        path.append(name).push_back('/');
        // The full path with its trailing '/' is what the system-folder check receives, the same
        // form that is stored in sd_verzeichnisse.
        if (isExcludedFolderName(name) || isExcludedSystemFolder(path)) {
            if (request_.debugaktiv)
                observer_.logLine(excludedByName(name, dirText));
            return;
        }
        directories_.add(path);
        subdirectories_.push_back(std::move(path));
    }

    void removeEmptyDirectory(const std::string& dir, const QString& dirText)
    {
        observer_.statusChanged(QCoreApplication::translate("DirectoryScanner", "entferne leeres Verzeichnis"));
        // rmdir removes only an empty directory. A failure is logged and the scan continues, and
        // the directory's row stays in sd_verzeichnisse.
        if (::rmdir(dir.c_str()) != 0)
            observer_.logLine(
                QCoreApplication::translate("DirectoryScanner", "Fehler beim Entfernen von Verzeichnis \"%1\"")
                    .arg(dirText));
        observer_.statusChanged(QStringLiteral("- -"));
    }

    void advanceSpinner()
    {
        const Clock::time_point now = Clock::now();
        // Calls that arrive within 0.432 seconds of the last step are dropped, so fast scans do
        // not flood the observer.
        if (now - lastSpin_ < kSpinnerInterval)
            return;
        lastSpin_ = now;
        // Cycles through the four steps 0, 1, 2, 3, 0 and so on.
        spinnerStep_ = (spinnerStep_ + 1) % 4;
        observer_.spinnerChanged(kSpinnerSteps[spinnerStep_]);
    }

    static QString excludedByName(std::string_view name, const QString& dirText)
    {
        return QStringLiteral("Hinweis: \"%1\" in \"%2\" wird nicht erfasst (ausgeschlossen wegen Namen)")
            .arg(printableName(name), dirText);
    }

    // The system's text for the error followed by its number in parentheses.
    static QString errorSuffix(int code) { return SystemErrorText(code) + QStringLiteral(" (%1)").arg(code); }

    const ScanRequest& request_;
    const TScanFilter filter_;
    TScanObserver& observer_;
    const std::atomic<bool>& cancel_;
    TTableAppender directories_;
    TTableAppender files_;
    TDirectoryReadAhead readAhead_;            // the directories to read, as the file system names them
    std::vector<std::string> subdirectories_;  // found in the directory at hand, read after those before
    std::string path_;
    Clock::time_point lastSpin_ = Clock::now();
    int spinnerStep_ = 0;
};
}  // namespace

QString withTrailingSlash(const QString& path)
{
    // "/music" becomes "/music/", and "/music/" is returned unchanged.
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

ScanOutcome scanDirectoryTree(const ScanRequest& request, ScannerTables& tables, TScanObserver& observer,
                              const std::atomic<bool>& cancel)
{
    // The tables are emptied even when the start is rejected below, so an earlier scan's results
    // never remain.
    tables.clear();
    if (request.verz.isEmpty())
        return ScanOutcome::NoStartDirectory;
    const QString start = withTrailingSlash(request.verz);
    // QFileInfo follows links, so a start that is a link to a directory passes, and open() then
    // reads that directory through the link.
    if (!QFileInfo(start).isDir())
        return ScanOutcome::StartMissing;
    // An unstorable start is logged and reported as Completed, leaving both tables empty.
    if (!isStorableName(start)) {
        observer.logLine(unstorableNameLogLine(start, QStringLiteral("/")));
        return ScanOutcome::Completed;
    }
    return TTreeScan(request, tables, observer, cancel).run(start);
}
