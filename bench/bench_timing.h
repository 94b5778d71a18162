#pragma once

// Timing and tool helpers shared by the benchmarks.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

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

// `count` copies of `bytes` in `folder`, named 00000.<extension> and on, the `marker` in each
// replaced by markerOf(number); their names, one a line, also go to folder/files.txt for the peer.
// Empty when the marker is missing or a write fails.
inline QStringList writeNumberedCopies(const QByteArray& bytes, const QByteArray& marker,
                                       const std::function<QByteArray(int)>& markerOf, const QString& folder,
                                       const QString& extension, int count)
{
    const qsizetype at = bytes.indexOf(marker);
    QStringList files;
    for (int i = 0; i < count && at >= 0; ++i) {
        const QString file = QStringLiteral("%1/%2.%3").arg(folder).arg(i, 5, 10, QLatin1Char('0')).arg(extension);
        QByteArray copy = bytes;
        copy.replace(at, marker.size(), markerOf(i));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(copy) != copy.size())
            return {};
        files << file;
    }
    QFile listing(folder + "/files.txt");
    listing.open(QIODevice::WriteOnly);
    listing.write(files.join('\n').toUtf8());
    return files;
}

// Runs the peer script (beside the benchmark's source file) on folder/files.txt; what it measured.
inline std::optional<MeasuredReads> runReadPeer(const char* sourceFile, const char* script, const QString& folder)
{
    QByteArray output;
    const QString path = QFileInfo(QString::fromLocal8Bit(sourceFile)).absolutePath() + "/" + script;
    if (!runTool("/usr/bin/python3", {path, folder + "/files.txt"}, &output))
        return std::nullopt;
    const QList<QByteArray> peer = output.trimmed().split(' ');
    return MeasuredReads{peer.value(0).toDouble(), peer.value(1).toDouble()};
}

// Prints both measurements, the ratio and the goal.
inline void printReadComparison(qsizetype files, const char* ourWork, const MeasuredReads& ours, const char* peerWork,
                                const MeasuredReads& peer, const char* goal)
{
    std::printf("  ours:    %.3f s  (%.0f files/s, %s), %.0f bytes read per file\n", ours.seconds,
                double(files) / ours.seconds, ourWork, ours.bytesPerFile);
    std::printf("  mutagen: %.3f s  (%.0f files/s, %s), %.0f bytes read per file\n", peer.seconds,
                double(files) / peer.seconds, peerWork, peer.bytesPerFile);
    std::printf("  ours is %.1fx as fast as mutagen\ngoal: %s\n", peer.seconds / ours.seconds, goal);
}
