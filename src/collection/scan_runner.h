#pragma once

#include <QString>

#include <functional>

// Runs the directory scanner for the directory step: the desktop program in a worker thread behind
// its modal scanner window (Tsubdirectory), the command line and the tests in the calling thread.
class TDirectoryScanRunner {
public:
    virtual ~TDirectoryScanRunner() = default;
    // Scans one start directory into scannerTables() (see scanDirectoryTree); warns when it does not
    // exist.
    virtual void Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz,
                                 bool leereverzentfernen, bool debugaktiv) = 0;
};

extern const QString startDirectoryMissingText;

// True while a runner scans. Everything that would empty or read the file list refuses meanwhile.
bool isDirectoryScanActive();

// Marks a scan as running for its lifetime.
class TScanActivity {
public:
    TScanActivity();
    ~TScanActivity();
    TScanActivity(const TScanActivity&) = delete;
    TScanActivity& operator=(const TScanActivity&) = delete;
};

// The scan in the calling thread; its log lines go to logSink.
class TDirectScanRunner : public TDirectoryScanRunner {
public:
    explicit TDirectScanRunner(std::function<void(const QString&)> logSink);
    void Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz, bool leereverzentfernen,
                         bool debugaktiv) override;

private:
    std::function<void(const QString&)> logSink_;
};
