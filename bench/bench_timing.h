#pragma once

// Timing and tool helpers shared by the benchmarks.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

// Wall-clock seconds of one run of work.
inline double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of `runs` runs.
inline double best(int runs, const std::function<void()>& work)
{
    double fastest = seconds(work);
    for (int i = 1; i < runs; ++i)
        fastest = std::min(fastest, seconds(work));
    return fastest;
}

// Runs a tool to its end; false (with its error output printed) when it fails.
inline bool runTool(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Bytes this process has read through read() and its kin so far (rchar of /proc/self/io).
inline qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

struct MeasuredReads {
    double seconds = 0;
    double bytesPerFile = 0;
};

// One warm-up pass over `files` files, then the fastest of three timed passes and the bytes one
// pass reads per file.
inline MeasuredReads measureReads(qsizetype files, const std::function<void()>& pass)
{
    pass();
    MeasuredReads measured{1e300, 0};
    for (int i = 0; i < 3; ++i) {
        const qint64 before = bytesRead();
        measured.seconds = std::min(measured.seconds, seconds(pass));
        measured.bytesPerFile = double(bytesRead() - before) / double(files);
    }
    return measured;
}
