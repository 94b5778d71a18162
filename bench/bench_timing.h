#pragma once

// Timing and tool helpers shared by the benchmarks.

#include <QByteArray>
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
