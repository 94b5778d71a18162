#pragma once

#include "exec/list_run_log.h"

// The status log of a run over a list of files, line by line on the standard output.
class PrintedRunLog : public iListRunLog {
public:
    void begin(int) override {}
    void AddLog(const QString& line) override;
    bool advance() override { return true; }
};
