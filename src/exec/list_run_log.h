#pragma once

#include <QString>

// Where a run over a list of files in the GUI thread reports: the status dialog of the program, the
// output of the command line, a test.
class iListRunLog {
public:
    virtual ~iListRunLog() = default;
    // The run starts: an empty log, the progress at 0 of pathCount, the log shown.
    virtual void begin(int pathCount) = 0;
    virtual void AddLog(const QString& line) = 0;
    // One more path done; lets the window react. False when the user closed the log to stop the run.
    virtual bool advance() = 0;
};
