#pragma once

#include "collection/directory_scanner.h"

#include <QString>
#include <QStringList>

#include <mutex>

// What a scan in a worker thread has reported, kept for the window that polls it: the latest
// directory, status and activity sign, and the log lines not yet taken.
class TScanProgress : public TScanObserver {
public:
    struct Snapshot {
        QString directory;
        QString status;
        QString spinner;
        QStringList newLogLines;
    };

    void directoryEntered(const QString& dir) override;
    void statusChanged(const QString& text) override;
    void spinnerChanged(const QString& text) override;
    void logLine(const QString& line) override;

    // The current state; the log lines are handed out once. Empty texts: nothing reported yet.
    Snapshot take();
    // Forgets everything, before the next scan.
    void reset();

private:
    std::mutex mutex_;
    Snapshot state_;
};
