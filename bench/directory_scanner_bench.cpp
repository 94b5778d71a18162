// Scanning a collection must not be slower than listing it with find: generates 200,000 files in
// 2,000 folders, warms the cache, and times in the same run, interleaved:
//   find DIR -type f > /dev/null                       (the peer)
//   the scanner into its tables (every file, and with the Audio+Video filter)
//   AddDirectory: the scan plus the file list
//   veltrasond-cli scan --all DIR > /dev/null           (the whole command, beside find)
// then the whole command beside find on 50,000 files in 500 folders, 40 rounds, where the start of
// the program weighs most.
//   build/bench/directory_scanner_bench [folder]
#include "bench_timing.h"
#include "collection/add_directory.h"
#include "collection/directory_scanner.h"
#include "collection/file_collection.h"
#include "collection/file_list.h"
#include "collection/scan_runner.h"
#include "collection/scanner_tables.h"
#include "media/file_types.h"
#include "storage/dyn_grid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// posix_spawnp below passes this environment on to the child.
extern char** environ;

namespace {
// Each top folder counts as a folder itself and holds `subfoldersEach` album folders. Every folder
// holds `filesPerFolder` files.
struct TreeShape {
    int topFolders;
    int subfoldersEach;
    int filesPerFolder;
    // Counts the top folders plus their subfolders. For kLarge: 40 × (1 + 49) = 2,000 folders, and
    // 2,000 × 100 = 200,000 files.
    int folders() const { return topFolders * (1 + subfoldersEach); }
    int files() const { return folders() * filesPerFolder; }
};
constexpr TreeShape kLarge{40, 49, 100};  // 40 + 40 * 49 = 2,000 folders, 200,000 files
constexpr TreeShape kSmall{10, 49, 100};  // 500 folders, 50,000 files
constexpr int kRounds = 5;
constexpr int kCommandRounds = 40;
// Picked by f % 4, so a folder of 100 files holds 25 files of each extension.
const char* const kExtensions[] = {"mp3", "flac", "jpg", "txt"};

// Creates an empty file, or leaves an existing one as it is (there is no O_TRUNC). A failed open
// is ignored.
void touch(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

// mkdir failures are ignored, so running again on an existing root adds to or reuses that tree.
void generateTree(const std::string& root, const TreeShape& shape)
{
    ::mkdir(root.c_str(), 0755);
    for (int top = 0; top < shape.topFolders; ++top) {
        const std::string artist = root + "/Interpret " + std::to_string(top);
        std::vector<std::string> folders{artist};
        for (int sub = 0; sub < shape.subfoldersEach; ++sub)
            folders.push_back(artist + "/Album " + std::to_string(sub));
        for (const std::string& folder : folders) {
            ::mkdir(folder.c_str(), 0755);
            for (int f = 0; f < shape.filesPerFolder; ++f)
                touch(folder + "/" + std::to_string(f) + " - Titel Nummer " + std::to_string(f) + "."
                      + kExtensions[f % 4]);
        }
    }
}

// Runs a program with its output to /dev/null.
void runQuiet(const std::vector<std::string>& argv)
{
    // The pointers point into the caller's strings, so `argv` must live until the spawn returns.
    // The nullptr ends the list, as posix_spawn requires.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes to /dev/null; standard error stays with the benchmark.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    // posix_spawnp searches PATH for a bare name such as "find". The child's exit status is not
    // checked, and a failed spawn skips the wait.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status;
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

// Drops every log line, so producing log output takes no time in the timed scans.
class TNoLog : public TScanObserver {
public:
    void logLine(const QString&) override {}
};

// Keeps the fastest sample and every sample, for the median.
struct Best {
    const char* label;
    double value = 1e9;
    std::vector<double> all;
    void add(double s)
    {
        value = std::min(value, s);
        all.push_back(s);
    }
    // For an even count this picks the upper middle: 40 samples give sorted[20], the 21st. With no
    // samples it gives 0.
    double median() const
    {
        std::vector<double> sorted = all;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

// The whole command beside find on a tree of its own, interleaved round by round.
void compareCommand(const std::string& cli, const std::string& root)
{
    generateTree(root, kSmall);
    Best find{"find DIR -type f > /dev/null"}, command{"veltrasond-cli scan --all > /dev/null"};
    // One untimed run first, so the first timed round does not read the new tree from disk.
    runQuiet({"find", root, "-type", "f"});  // warm the cache
    // Alternating the two commands each round makes drift in machine load fall on both alike.
    for (int round = 0; round < kCommandRounds; ++round) {
        find.add(seconds([&] { runQuiet({"find", root, "-type", "f"}); }));
        command.add(seconds([&] { runQuiet({cli, "scan", "--all", root}); }));
    }
    std::printf("%d files in %d folders, %d rounds: best / median\n", kSmall.files(), kSmall.folders(), kCommandRounds);
    // Both ratios are taken against find: best against best, median against median.
    for (const Best* b : {&find, &command})
        std::printf("  %-40s %.1f / %.1f ms   ratio to find %.2f / %.2f\n", b->label, 1000 * b->value,
                    1000 * b->median(), b->value / find.value, b->median() / find.median());
}
}  // namespace

int main(int argc, char** argv)
{
    // An empty template makes QTemporaryDir use its default place in the temp folder. The tree
    // goes away with the folder when dir is destroyed.
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/scanner_bench-XXXXXX" : QString());
    const std::string root = dir.path().toStdString() + "/large";
    // The command is looked for one folder above the benchmark's own binary.
    const std::string cli =
        QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath().toStdString() + "/../veltrasond-cli";
    // Without an executable command there, the command rows and the small-tree comparison are
    // skipped.
    const bool haveCli = ::access(cli.c_str(), X_OK) == 0;
    std::printf("generating %d files in %d folders in %s ...\n", kLarge.files(), kLarge.folders(), root.c_str());
    generateTree(root, kLarge);

    TNoLog observer;
    // The cancel flag the scans get; nothing ever sets it.
    const std::atomic<bool> never{false};
    const ScanRequest all{QString::fromStdString(root), QString(), true, false, false};
    // Differs from `all` only in the file-type filter.
    const ScanRequest media{QString::fromStdString(root), ft_audio + ft_video, true, false, false};
    TdynGrid list(QStringLiteral("ar_Dateien"));
    list.setcolcount(5);
    FileCollection files(list);
    TDirectScanRunner runner(files, [](const QString&) {});
    runQuiet({"find", root, "-type", "f"});  // warm the cache
    // One untimed scan before the rounds, so the first timed round does not pay for the scanner's
    // first use of its tables.
    scanDirectoryTree(all, files.scanner, observer, never);

    Best find{"find DIR -type f > /dev/null"}, scan{"scanner, every file"}, scanMedia{"scanner, Audio+Video"},
        add{"AddDirectory (scan + file list)"}, command{"veltrasond-cli scan --all > /dev/null"};
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
        find.add(seconds([&] { runQuiet({"find", root, "-type", "f"}); }));
        scan.add(seconds([&] { scanDirectoryTree(all, files.scanner, observer, never); }));
        // Read right after the unfiltered scan, before the filtered scan runs on the same scanner.
        found = files.scanner.sd_dateien.rowcount();
        scanMedia.add(seconds([&] { scanDirectoryTree(media, files.scanner, observer, never); }));
        // Runs outside the timed lambda, so it does not count toward AddDirectory's time.
        VerzeichniswahlZuruecksetzen(files);
        add.add(seconds([&] { AddDirectory(runner, all.verz, true, false, QString()); }));
        if (haveCli)
            command.add(seconds([&] { runQuiet({cli, "scan", "--all", root}); }));
    }
    std::printf("files found: %d, in the file list: %d\n", found, list.rowcount());
    std::printf("best of %d rounds (warm cache):\n", kRounds);
    for (const Best* b : {&find, &scan, &scanMedia, &add})
        std::printf("  %-40s %.3f s   ratio to find %.2f\n", b->label, b->value, b->value / find.value);
    if (haveCli)
        std::printf("  %-40s %.3f s   ratio to find %.2f\n", command.label, command.value, command.value / find.value);
    if (haveCli)
        compareCommand(cli, dir.path().toStdString() + "/small");
    std::printf("goal: the scanner and the whole command no slower than find (ratio <= 1)\n");
    // Returns 0 whatever the ratios are; the goal is only printed.
    return 0;
}
