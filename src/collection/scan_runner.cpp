#include "collection/scan_runner.h"

#include "collection/directory_scanner.h"
#include "collection/scanner_tables.h"
#include "platform/notifier.h"

#include <atomic>

namespace {
std::atomic<int> activeScans{0};

class TLogForwarder : public TScanObserver {
public:
    explicit TLogForwarder(const std::function<void(const QString&)>& sink) : sink_(sink) {}
    void logLine(const QString& line) override { sink_(line); }

private:
    const std::function<void(const QString&)>& sink_;
};
}  // namespace

const QString startDirectoryMissingText = QStringLiteral("Übergebenes Startverzeichnis muss existieren!");

bool isDirectoryScanActive() { return activeScans.load() > 0; }

TScanActivity::TScanActivity() { ++activeScans; }

TScanActivity::~TScanActivity() { --activeScans; }

TDirectScanRunner::TDirectScanRunner(std::function<void(const QString&)> logSink) : logSink_(std::move(logSink)) {}

void TDirectScanRunner::Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz,
                                        bool leereverzentfernen, bool debugaktiv)
{
    const TScanActivity active;
    TLogForwarder observer(logSink_);
    const std::atomic<bool> never{false};
    if (scanDirectoryTree({verz, scanextfilter, unterverz, leereverzentfernen, debugaktiv}, scannerTables(), observer, never)
        == ScanOutcome::StartMissing)
        showWarning(startDirectoryMissingText);
}
