// The fingerprint memory at collection size: a memory file of 500,000 fingerprints (4-minute
// songs, 956 values per series) is opened, then every path is looked up once, in random order.
// Goals: open in under 30 s, 500,000 lookups in under 1 s. Reading the file with cat is shown
// beside the opening as the floor any loader has.
//   build/bench/afp_memory_bench [rows] [folder]
#include "bench_timing.h"
#include "fingerprint/afp_memory.h"
#include "fingerprint/afp_series_codec.h"
#include "storage/db_file_format.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <random>
#include <vector>

namespace {
QString pathOf(int i)
{
    return QStringLiteral("/musik/Interpret %1/Album %2/%3 - Titel Nummer %4.mp3")
        .arg(i / 120)
        .arg(i / 12)
        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg(i);
}

// The file as a long run of adds leaves it, written in one pass.
void writeMemory(const QString& file, int rows)
{
    QString error;
    DbHeader header{rows, {1, 0, 0, 0}, QStringLiteral("#AFPINF"), {QStringLiteral("AFPREV=6")}};
    std::ofstream out(file.toStdString(), std::ios::binary);
    const QByteArray head = buildDbHeader(header, error);
    out.write(head.constData(), head.size());
    QRandomGenerator random(7);
    RAFPValArray p1(956), p2(956);
    for (int i = 0; i < rows; ++i) {
        for (size_t k = 0; k < p1.size(); ++k) {
            p1[k] = static_cast<std::uint8_t>(40 + random.bounded(60));
            p2[k] = static_cast<std::uint8_t>(30 + random.bounded(70));
        }
        const QByteArray record = buildDbRecord(
            i + 1, {pathOf(i), QStringLiteral("A|4000000|1700000000000"), encodeAfpSeries(p1), encodeAfpSeries(p2)});
        out.put(dbRecordSeparator);
        out.write(record.constData(), record.size());
    }
}
}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 500000;
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/afp-memory-bench-XXXXXX"
                               : QDir::tempPath() + "/afp-memory-bench-XXXXXX");
    const QString file = dir.filePath(TAFPmemory::memoryFileName());
    writeMemory(file, rows);
    std::printf("memory file: %d rows, %.0f MB\n", rows, QFileInfo(file).size() / 1e6);

    const double cat = seconds([&] { runTool("sh", {"-c", "cat \"$0\" > /dev/null", file}); });
    const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
    TAFPmemory memory;
    const double open = seconds([&] {
        if (!memory.Init(dir.path()))
            std::printf("open failed\n");
    });
    const std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;

    std::vector<QString> paths;
    paths.reserve(rows);
    for (int i = 0; i < rows; ++i)
        paths.push_back(pathOf(i));
    std::shuffle(paths.begin(), paths.end(), std::mt19937(11));
    qint64 found = 0;
    const double lookups = seconds([&] {
        for (const QString& path : paths)
            found += memory.Find(path) >= 0 ? 1 : 0;
    });
    std::printf("open %.2f s (goal < 30 s; cat of the file %.2f s, ratio %.2f), memory %.0f MB\n", open, cat,
                open / cat, (after - before) / 1e6);
    std::printf("%d lookups %.3f s (goal < 1 s), %lld found\n", rows, lookups, static_cast<long long>(found));
    return found == rows ? 0 : 1;
}
