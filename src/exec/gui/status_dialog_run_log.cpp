/*
 * Collects log lines and the progress count and hands them to the status dialog in one flush at
 * most every 100 ms and once more on destruction. At each of these flushes advance also runs the
 * event loop, so the dialog stays responsive and closing it stops the run.
 */
#include "exec/gui/status_dialog_run_log.h"

#include "exec/gui/status_dialog.h"

#include <QCoreApplication>

namespace {
constexpr qint64 flushMilliseconds = 100;
}

StatusDialogRunLog::StatusDialogRunLog(TStatusdlg& dialog) : dialog_(dialog) { sinceFlush_.start(); }

StatusDialogRunLog::~StatusDialogRunLog() { flush(); }

void StatusDialogRunLog::begin(int pathCount)
{
    dialog_.Clear(false);
    dialog_.setProgressMax(pathCount);
    dialog_.setProgress(0);
    progress_ = 0;
    dialog_.show();
    dialog_.raise();
}

void StatusDialogRunLog::AddLog(const QString& line) { pending_ << line; }

bool StatusDialogRunLog::advance()
{
    ++progress_;
    if (sinceFlush_.elapsed() >= flushMilliseconds) {
        flush();
        // Events run only after a flush, so the user's click on close is seen here, and isVisible
        // then makes advance return false.
        QCoreApplication::processEvents();
    }
    return dialog_.isVisible();
}

void StatusDialogRunLog::flush()
{
    sinceFlush_.restart();
    if (!pending_.isEmpty())
        dialog_.AddLog(pending_.join(QLatin1Char('\n')));
    pending_.clear();
    dialog_.setProgress(progress_);
}
