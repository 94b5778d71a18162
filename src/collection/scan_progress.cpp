/*
 * Each observer callback replaces one field under the mutex, except log lines, which are appended.
 * take copies everything but clears only the log lines. Directory, status and spinner therefore
 * persist across polls, while each log line is handed out once.
 */
#include "collection/scan_progress.h"

void TScanProgress::directoryEntered(const QString& dir)
{
    const std::lock_guard lock(mutex_);
    state_.directory = dir;
}

void TScanProgress::statusChanged(const QString& text)
{
    const std::lock_guard lock(mutex_);
    state_.status = text;
}

void TScanProgress::spinnerChanged(const QString& text)
{
    const std::lock_guard lock(mutex_);
    state_.spinner = text;
}

void TScanProgress::logLine(const QString& line)
{
    const std::lock_guard lock(mutex_);
    state_.newLogLines << line;
}

TScanProgress::Snapshot TScanProgress::take()
{
    const std::lock_guard lock(mutex_);
    Snapshot snapshot = state_;
    state_.newLogLines.clear();
    return snapshot;
}

void TScanProgress::reset()
{
    const std::lock_guard lock(mutex_);
    state_ = Snapshot{};
}
