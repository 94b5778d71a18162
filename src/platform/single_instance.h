#pragma once

#include <QString>

// Keeps the program to one running instance per user: an exclusive lock on a file named after the
// executable in the user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder). The lock
// goes with the process, also after a crash.
class SingleInstance {
public:
    explicit SingleInstance(const QString& executableName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock; false when another instance runs or the lock file
    // could not be opened.
    bool acquired() const { return fd_ >= 0; }
    const QString& lockFile() const { return lockFile_; }
    // Why this instance may not run, for the warning: "Anwendung "<name>" läuft bereits!" when
    // another holds the lock, the lock file and the system's reason when it could not be opened;
    // empty when the lock is held.
    QString refusal() const;

private:
    QString executableName_;
    QString lockFile_;
    int fd_ = -1;
    int openError_ = 0;  // errno of a failed open; 0 when the file opened
};
