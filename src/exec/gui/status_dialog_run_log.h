#pragma once

#include "exec/list_run_log.h"

#include <QElapsedTimer>
#include <QStringList>

class TStatusdlg;

// A run over a list of files (delete, move, copy) shown in the status dialog: closing the dialog stops the run. Lines
// and progress reach the window a few times a second, so a list of many thousand files is not slowed down by painting
// every line.
class StatusDialogRunLog : public iListRunLog {
public:
    explicit StatusDialogRunLog(TStatusdlg& dialog);
    ~StatusDialogRunLog() override;

    void begin(int pathCount) override;
    void AddLog(const QString& line) override;
    bool advance() override;

private:
    void flush();

    TStatusdlg& dialog_;
    QStringList pending_;
    int progress_ = 0;
    QElapsedTimer sinceFlush_;
};
