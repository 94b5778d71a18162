// Times saving and loading a file-list sized table (500,000 rows x 5 columns) against a plain
// read-and-split loop over the same file, and measures the memory the loaded table takes.
//   build/bench/dyn_grid_bench [rows] [folder]
#include "bench_timing.h"
#include "storage/dyn_grid.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Artist and word lists hold umlauts and ß, so the saved text includes multibyte UTF-8.
const QStringList kArtists = {"Die Ärzte",      "Herbert Grönemeyer", "Böhse Onkelz",    "Wolfgang Petry",
                              "Helene Fischer", "Kraftwerk",          "Die Toten Hosen", "Nena",
                              "Rammstein",      "Udo Lindenberg",     "Peter Maffay",    "Münchener Freiheit",
                              "Fettes Brot",    "Element of Crime",   "Tocotronic"};
const QStringList kWords = {"Über",  "Nacht",    "Sommer",   "Träume",     "Straße", "Regen",
                            "Feuer", "Liebe",    "Zeit",     "Größenwahn", "Himmel", "Wüste",
                            "Licht", "Schatten", "Fröhlich", "Weg",        "Herz"};

// Picks `count` words with replacement and joins them with single spaces.
QString words(QRandomGenerator& random, int count)
{
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked << kWords[random.bounded(static_cast<int>(kWords.size()))];
    return picked.join(' ');
}

// The fixed seed gives the same table on every run. Columns 0 to 3 are filled and column 4 stays
// empty. The track number is r % 20 + 1 padded to two digits: row 0 gives "01", row 19 gives "20".
void fillFileList(TdynGrid& grid, int rows)
{
    QRandomGenerator random(4711);
    grid.setcolcount(5);
    grid.setrowcount(rows);
    for (int r = 0; r < rows; ++r) {
        const QString artist = kArtists[random.bounded(static_cast<int>(kArtists.size()))];
        const QString album = words(random, 2);
        const QString title = words(random, 3 + random.bounded(2));
        grid.setcell(0, r,
                     QString("/home/nutzer/Musik/%1/%2/%3 - %4.mp3")
                         .arg(artist, album)
                         .arg(r % 20 + 1, 2, 10, QChar('0'))
                         .arg(title));
        grid.setcell(1, r, (artist + " " + title).toUpper());
        // A number from 2,000,000 to 13,999,999.
        grid.setcell(2, r, QString::number(2000000 + random.bounded(12000000)));
        // A 32-bit random value as 8 uppercase hex digits, zero padded.
        grid.setcell(3, r, QString("%1").arg(random.generate(), 8, 16, QChar('0')).toUpper());
    }
}

using Rows = std::vector<std::vector<std::string>>;

// The peer: what a plain program does to read such a file.
std::size_t readAndSplit(const std::string& path, Rows* keep = nullptr)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::vector<std::string> fields;
    std::size_t total = 0;
    while (std::getline(in, line)) {
        fields.clear();
        std::size_t start = 0;
        // start = at + 2 steps past both bytes of the separator.
        for (std::size_t at; (at = line.find("\xC2\xA1", start)) != std::string::npos; start = at + 2)
            fields.emplace_back(line, start, at - start);
        total += fields.size();
        if (keep)
            keep->push_back(fields);
    }
    return total;
}

// The peer of saving: the same lines joined and written with stdio, synced like the table's save.
void joinAndWrite(const std::string& path, const Rows& rows)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fputs("\xEF\xBB\xBF", out);
    for (const std::vector<std::string>& row : rows) {
        for (const std::string& cell : row) {
            std::fwrite(cell.data(), 1, cell.size(), out);
            std::fputs("\xC2\xA1", out);
        }
        std::fputs("\r\n", out);
    }
    // fsync only reaches data the kernel already holds, so stdio's buffer is flushed first.
    std::fflush(out);
    ::fsync(fileno(out));
    std::fclose(out);
}

// glibc's count of bytes in use: arena blocks (uordblks) plus blocks mapped on their own (hblkhd).
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }
}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 500000;
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/dyn_grid_bench-XXXXXX" : QString());
    const QString file = dir.filePath("ar_Dateien.txt");
    constexpr int kRuns = 3;

    TdynGrid source("bench_source");
    std::printf("generating %d x 5 table ...\n", rows);
    fillFileList(source, rows);

    // Each of the three saves overwrites the same file; the fastest is kept.
    const double save = best(kRuns, [&] { source.savetofile(file, "#DATEIEN"); });
    const double fileBytes = static_cast<double>(QFileInfo(file).size());

    // Memory of a table freshly loaded. The generated table (1.5 million blocks of its own) is
    // dropped first, and the allocator is made to sort its freed blocks now: otherwise it does so
    // at the first large allocation, which would bill the load for freeing the other table.
    const double release = seconds([&] {
        source.clearall();
        malloc_trim(0);
    });
    std::size_t growth = 0;
    double firstLoad = 0;
    double load = 0;
    {
        // The loaded table lives only in this block, so its memory is freed before the peer is
        // timed.
        TdynGrid loaded("bench_loaded");
        loaded.setcolcount(5);
        // Memory growth is measured only around the first load, which fills an empty table.
        const std::size_t before = heapInUse();
        firstLoad = seconds([&] { loaded.loadfromfile(file, "#DATEIEN"); });
        growth = heapInUse() - before;
        if (loaded.rowcount() != rows)
            std::printf("ERROR: loaded %d rows\n", loaded.rowcount());
        // The first load and two more give three loads in all, the same count as the other
        // timings.
        load = std::min(firstLoad, best(kRuns - 1, [&] { loaded.loadfromfile(file, "#DATEIEN"); }));
    }

    std::size_t fields = 0;
    const double peer = best(kRuns, [&] { fields = readAndSplit(file.toStdString()); });
    if (fields != static_cast<std::size_t>(rows) * 5)
        std::printf("ERROR: the peer split %zu fields\n", fields);
    Rows kept;
    // An untimed read that keeps the split rows as input for the save peer.
    readAndSplit(file.toStdString(), &kept);
    const double savePeer = best(kRuns, [&] { joinAndWrite(dir.filePath("peer.txt").toStdString(), kept); });

    std::printf("file:      %.1f MB, %d rows x 5 columns\n", megabytes(fileBytes), rows);
    std::printf("save:      %.3f s  (including fsync)\n", save);
    std::printf("save peer: %.3f s  (the same lines joined and written with stdio, fsync)\n", savePeer);
    std::printf("save/peer: %.2f  (goal <= 2)\n", save / savePeer);
    std::printf("release:   %.3f s  (dropping the generated table)\n", release);
    std::printf("load:      %.3f s  (first load into fresh memory: %.3f s)\n", load, firstLoad);
    std::printf("peer:      %.3f s  (std::ifstream + std::getline + split into std::vector<std::string>)\n", peer);
    std::printf("load/peer: %.2f  (goal <= 2)\n", load / peer);
    // Example: a 100 MB file whose loaded table takes 150 MB gives 1.50.
    std::printf("memory:    %.1f MB for the loaded table = %.2f x the file size (goal <= 2)\n", megabytes(growth),
                growth / fileBytes);
    return 0;
}
