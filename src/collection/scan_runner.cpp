/*
 * TScanActivity counts running scans in the collection's counter, and isDirectoryScanActive reads
 * it. TDirectScanRunner runs scanDirectoryTree in the calling thread with a cancel flag that is
 * never set. It forwards the log lines to its sink and warns when the start directory is missing.
 */
#include "collection/scan_runner.h"

#include "collection/directory_scanner.h"
#include "collection/file_collection.h"
#include "platform/notifier.h"

#include <QCoreApplication>

#include <atomic>

namespace {
class TLogForwarder : public TScanObserver {
public:
    explicit TLogForwarder(const std::function<void(const QString&)>& sink) : sink_(sink) {}
    void logLine(const QString& line) override { sink_(line); }

private:
    // A reference to the runner's sink, so a forwarder must not outlive its runner.
    // Leseverzeichnis keeps it local for exactly that reason.
    const std::function<void(const QString&)>& sink_;
};
}  // namespace

QString startDirectoryMissingText()
{
    return QCoreApplication::translate("ScanRunner", "Übergebenes Startverzeichnis muss existieren!");
}

bool isDirectoryScanActive(const FileCollection& files) { return files.activeScans.load() > 0; }

// Increments on construction and decrements in the destructor, so the count drops even when the
// scan leaves by an exception.
TScanActivity::TScanActivity(FileCollection& files) : files_(files) { ++files_.activeScans; }

TScanActivity::~TScanActivity() { --files_.activeScans; }

TDirectScanRunner::TDirectScanRunner(FileCollection& files, std::function<void(const QString&)> logSink)
    : TDirectoryScanRunner(files),
      logSink_(std::move(logSink))
{}

void TDirectScanRunner::Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz,
                                        bool leereverzentfernen, bool debugaktiv)
{
    const TScanActivity active(files());
    TLogForwarder observer(logSink_);
    // Never set, so a direct scan cannot be cancelled.
    const std::atomic<bool> never{false};
    if (scanDirectoryTree({verz, scanextfilter, unterverz, leereverzentfernen, debugaktiv}, files().scanner, observer,
                          never)
        == ScanOutcome::StartMissing)
        showWarning(startDirectoryMissingText());
}
