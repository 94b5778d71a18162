#pragma once

#include <QSet>
#include <QString>

#include <mutex>
#include <utility>

// Where the output of a conversion goes.

// The input's file name with its extension (from the last '.', not a leading one) replaced by the
// format, in the input's folder or, when outDir is not empty, in outDir.
QString conversionOutputPath(const QString& input, const QString& format, const QString& outDir);

// The output names of one run. No output ever replaces a file: a name taken by a file from before
// the run is skipped; a name another input of the same run produces (two sources of one name into
// one folder) becomes the next free "name (n).ext". Any thread.
class OutputNames {
public:
    enum class Outcome { Free, Renamed, Taken };
    // The name this row writes to (Free: as wanted; Renamed: the next free one), or Taken.
    std::pair<Outcome, QString> reserve(const QString& wanted);
    // Gives a name back after the row produced nothing.
    void release(const QString& name);

private:
    std::mutex mutex_;
    QSet<QString> reserved_;
};
