#pragma once

#include <QString>

#include <functional>

struct FileCollection;

// Runs the directory scanner for the directory step: the desktop program in a worker thread behind
// its modal scanner window (Tsubdirectory), the command line and the tests in the calling thread.
class TDirectoryScanRunner {
public:
    explicit TDirectoryScanRunner(FileCollection& files) : files_(files) {}
    virtual ~TDirectoryScanRunner() = default;
    FileCollection& files() { return files_; }
    // Scans one start directory into the collection's scanner tables (see scanDirectoryTree); warns
    // when it does not exist.
    virtual void Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz,
                                 bool leereverzentfernen, bool debugaktiv) = 0;

private:
    FileCollection& files_;
};

QString startDirectoryMissingText();

// True while a runner scans. Everything that would empty or read the file list refuses meanwhile.
bool isDirectoryScanActive(const FileCollection& files);

// Marks a scan of the collection as running for its lifetime.
class TScanActivity {
public:
    explicit TScanActivity(FileCollection& files);
    ~TScanActivity();
    TScanActivity(const TScanActivity&) = delete;
    TScanActivity& operator=(const TScanActivity&) = delete;

private:
    FileCollection& files_;
};

// The scan in the calling thread; its log lines go to logSink.
class TDirectScanRunner : public TDirectoryScanRunner {
public:
    TDirectScanRunner(FileCollection& files, std::function<void(const QString&)> logSink);
    void Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz, bool leereverzentfernen,
                         bool debugaktiv) override;

private:
    std::function<void(const QString&)> logSink_;
};
