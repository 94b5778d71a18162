/*
 * Exercises scanDirectoryTree against real temporary trees built by TTestTree, reading each result
 * back from the first column of the ScannerTables grids sd_dateien and sd_verzeichnisse. The
 * ScannerTest fixture fills one root with regular files, excluded folder names, empty folders,
 * special files, symlinks and names the file list cannot hold. TLog is the observer handed to the
 * scanner: it gathers log lines and, from directoryEntered, can raise the cancel flag passed
 * alongside it. A random wide tree checks that repeated scans list exactly what sequentialWalk
 * lists, in the same order. runUnprivileged lets the permission test work even under root, and the
 * last tests check the excluded-folder, storable-name and scan-filter helpers on their own.
 */
#include "collection/directory_scanner.h"

#include "collection/excluded_folders.h"
#include "collection/scan_filter.h"
#include "collection/scanner_tables.h"
#include "collection/storable_name.h"
#include "media/file_types.h"
#include "test_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dirent.h>
#include <functional>
#include <sys/wait.h>

namespace {
// Column 0 holds the path in both scanner tables, so this gives the found directories or files in
// table order, one entry per row.
QStringList column(const TdynGrid& table)
{
    QStringList cells;
    for (int r = 0; r < table.rowcount(); ++r)
        cells << table.getcell(0, r);
    return cells;
}

// Order-free comparison; duplicates collapse, so tests that care about order or counts compare
// column() directly.
QSet<QString> asSet(const QStringList& list) { return QSet<QString>(list.begin(), list.end()); }

class TLog : public TScanObserver {
public:
    void logLine(const QString& line) override { lines << line; }
    void directoryEntered(const QString&) override
    {
        // The post-increment compares the count before this call, so cancelAfter 0 cancels on the
        // first directory entered, 1 on the second, and a negative value never cancels.
        if (cancelAfter >= 0 && entered++ == cancelAfter)
            cancel = true;
    }
    QStringList lines;
    int cancelAfter = -1;
    int entered = 0;
    // The same flag is passed to scanDirectoryTree as its stop request, which lets a callback stop
    // the scan it is called from.
    std::atomic<bool> cancel{false};
};

// A collection with every kind of entry the scanner must tell apart.
struct ScannerTest : ::testing::Test {
    QTemporaryDir dir;
    // Canonical form with a trailing slash, the form in which the scanner reports directories, so
    // expected paths compare equal even if the temporary location sits behind a symlink.
    QString root = QFileInfo(dir.path()).canonicalFilePath() + '/';
    TTestTree tree{QFileInfo(dir.path()).canonicalFilePath()};
    ScannerTables tables;
    TLog log;

    void SetUp() override
    {
        // Mixed-case extensions, a trailing space, excluded folder names in several spellings,
        // folders that stay empty or hold only an excluded folder, and names the tests expect to
        // be logged as unstorable rather than listed.
        for (const char* name : {"a.mp3",
                                 "b.FLAC",
                                 "c.jpg",
                                 "readme",
                                 "song.Mp3 ",
                                 "sub/d.mp3",
                                 "sub/e.avi",
                                 "sub/Program Files/x.mp3",
                                 "PROGRAM FILES/y.mp3",
                                 ".Trash-1000/t.mp3",
                                 ".trash/u.mp3",
                                 "lost+found/l.mp3",
                                 "deep/1/2/z.mp3",
                                 "empty/",
                                 "nest/inner/",
                                 "onlyexcluded/Windows/",
                                 "Übersicht/ä.mp3",
                                 "x\xC2\xA1y.mp3",
                                 "line\nbreak.mp3",
                                 "bad\xFF.mp3",
                                 "ctl\x01/f.mp3"})
            tree.add(name);
        // Each of these carries an audio name or points at a real file or folder, so only the
        // entry type keeps them out; following linkdir would list sub a second time.
        tree.addFifo("fifo.mp3");
        tree.addSocket("socket.mp3");
        tree.addSymlink("a.mp3", "link.mp3");
        tree.addSymlink("sub", "linkdir");
    }
    // The three flags select recursion into subdirectories, removal of empty directories and debug
    // logging, in the way the tests below use them.
    ScanOutcome scan(const QString& filter, bool unterverz = true, bool leere = false, bool debug = false)
    {
        return scanDirectoryTree({root, filter, unterverz, leere, debug}, tables, log, log.cancel);
    }
    QSet<QString> files() const { return asSet(column(tables.sd_dateien)); }
    // Builds absolute expected paths from relative UTF-8 names; an empty name yields the root
    // itself.
    QSet<QString> paths(std::initializer_list<const char*> relative) const
    {
        QSet<QString> set;
        for (const char* r : relative)
            set << root + QString::fromUtf8(r);
        return set;
    }
};
}  // namespace

TEST_F(ScannerTest, CollectsRegularFilesOnlyAndLeavesExcludedFoldersOut)
{
    ASSERT_EQ(scan(QString()), ScanOutcome::Completed);
    // No filter, so readme and the name with a trailing space count; everything under excluded
    // folders, the FIFO, the socket, both symlinks and the unstorable names stay out.
    EXPECT_EQ(files(),
              paths({"a.mp3", "b.FLAC", "c.jpg", "readme", "song.Mp3 ", "sub/d.mp3", "sub/e.avi", "deep/1/2/z.mp3",
                     "Übersicht/ä.mp3"}));

    const QStringList directories = column(tables.sd_verzeichnisse);
    ASSERT_FALSE(directories.isEmpty());
    // The start directory comes first and keeps its trailing slash.
    EXPECT_EQ(directories.first(), root);
    // onlyexcluded/ is listed although its only child is excluded; the excluded folders themselves
    // never appear.
    EXPECT_EQ(asSet(directories),
              paths({"", "sub/", "deep/", "deep/1/", "deep/1/2/", "empty/", "nest/", "nest/inner/", "onlyexcluded/",
                     "Übersicht/"}));
    // breadth-first: a directory never comes before one that is less deep
    for (qsizetype i = 1; i < directories.size(); ++i)
        EXPECT_LE(directories[i - 1].count('/'), directories[i].count('/')) << directories[i].toStdString();

    // only the names the file list cannot hold are logged; excluded folders only in debug mode
    EXPECT_EQ(log.lines.size(), 4);
    // An unstorable folder name is logged as the folder itself, and neither it nor the file inside
    // reaches the tables.
    EXPECT_TRUE(log.lines.contains(unstorableNameLogLine("x¡y.mp3", root)));
    // Bytes that cannot be shown appear as \xNN in the log line.
    EXPECT_TRUE(log.lines.contains(unstorableNameLogLine("line\\x0Abreak.mp3", root)));
    EXPECT_TRUE(log.lines.contains(unstorableNameLogLine("bad\\xFF.mp3", root)));
    EXPECT_TRUE(log.lines.contains(unstorableNameLogLine("ctl\\x01", root)));
}

TEST_F(ScannerTest, KindFilterNonRecursiveAndDebugLog)
{
    // Matching ignores the case and the trailing space of the extension; c.jpg, readme and e.avi
    // drop out.
    scan(ft_audio);
    EXPECT_EQ(files(), paths({"a.mp3", "b.FLAC", "song.Mp3 ", "sub/d.mp3", "deep/1/2/z.mp3", "Übersicht/ä.mp3"}));

    scan(ft_image, false);
    EXPECT_EQ(files(), paths({"c.jpg"}));
    // Without recursion only the start directory is listed.
    EXPECT_EQ(column(tables.sd_verzeichnisse), QStringList{root});

    log.lines.clear();
    // Debug mode adds one line per excluded folder, naming it and its parent; the kind filter does
    // not change which folders are excluded.
    scan(ft_video, true, false, true);
    for (const auto& [name, folder] : {std::pair{"PROGRAM FILES", ""},
                                       {"Program Files", "sub/"},
                                       {".Trash-1000", ""},
                                       {".trash", ""},
                                       {"lost+found", ""},
                                       {"Windows", "onlyexcluded/"}})
        EXPECT_TRUE(log.lines.contains(
            QStringLiteral("Hinweis: \"%1\" in \"%2\" wird nicht erfasst (ausgeschlossen wegen Namen)")
                .arg(name, root + folder)))
            << name;
}

TEST_F(ScannerTest, RemovesOnlyDirectoriesThatWereEmptyWhenRead)
{
    // empty and nest/inner had no entries when read and are removed; nest still held inner when
    // read, and onlyexcluded/Windows is never entered, so both stay.
    scan(ft_audio, true, true);
    EXPECT_FALSE(QFileInfo::exists(root + "empty"));
    EXPECT_FALSE(QFileInfo::exists(root + "nest/inner"));
    EXPECT_TRUE(QFileInfo::exists(root + "nest"));  // became empty only during this scan
    EXPECT_TRUE(QFileInfo::exists(root + "onlyexcluded/Windows"));
    EXPECT_TRUE(QFileInfo::exists(root + "sub"));
}

TEST_F(ScannerTest, CancelKeepsWhatWasFound)
{
    log.cancelAfter = 1;  // set as the first subdirectory is entered
    EXPECT_EQ(scan(QString()), ScanOutcome::Cancelled);
    // Only the root's files remain: the flag is raised on entering the second directory, before
    // any of its files are stored, and what was found so far is kept.
    EXPECT_EQ(files(), paths({"a.mp3", "b.FLAC", "c.jpg", "readme", "song.Mp3 "}));
}

TEST_F(ScannerTest, MissingOrEmptyStart)
{
    // A first scan fills the tables, so the checks below show that a missing start resets them.
    scan(QString());
    const std::atomic<bool> never{false};
    EXPECT_EQ(scanDirectoryTree({root + "gone", {}, true, false, false}, tables, log, never),
              ScanOutcome::StartMissing);
    // The reset leaves one row with an empty cell, not zero rows.
    EXPECT_EQ(column(tables.sd_dateien), QStringList{""});
    EXPECT_EQ(column(tables.sd_verzeichnisse), QStringList{""});
    // An empty start path is reported with its own outcome, separate from a path that does not
    // exist.
    EXPECT_EQ(scanDirectoryTree({QString(), {}, true, false, false}, tables, log, never),
              ScanOutcome::NoStartDirectory);
}

// The straightforward walk the scanner must equal, order included: breadth-first, each directory's
// entries as readdir lists them.
std::pair<QStringList, QStringList> sequentialWalk(const QString& start)
{
    // directories doubles as the queue: the index walks it while subdirectories are appended,
    // which gives breadth-first order.
    QStringList directories{start}, files;
    for (qsizetype i = 0; i < directories.size(); ++i) {
        DIR* dir = ::opendir(directories[i].toUtf8().constData());
        while (const dirent* entry = ::readdir(dir)) {
            const QString name = QString::fromUtf8(entry->d_name);
            if (name == "." || name == "..")
                continue;
            // The decision rests on d_type alone, so symlinks, FIFOs and sockets fall into neither
            // branch and links are never followed.
            if (entry->d_type == DT_DIR)
                directories << directories[i] + name + '/';
            else if (entry->d_type == DT_REG)
                files << directories[i] + name;
        }
        ::closedir(dir);
    }
    return {directories, files};
}

TEST(ScannerOrder, ReadingAheadOnSeveralThreadsListsAsASequentialWalkDoes)
{
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath() + '/';
    TTestTree tree{QFileInfo(dir.path()).canonicalFilePath()};
    // Wide and deep, with directories of very different sizes, so that the readers finish out of order.
    unsigned seed = 7;
    // A fixed-seed linear congruential generator keeps the tree the same on every run; the low 16
    // bits are dropped before the modulo.
    const auto next = [&seed](unsigned range) { return (seed = seed * 1103515245u + 12345u) / 65536u % range; };
    QStringList folders{""};
    for (int d = 0; d < 400; ++d) {
        // Each new folder goes below a random earlier one, the root being folders[0], so the tree
        // grows both wide and deep.
        const QString folder = folders[static_cast<qsizetype>(next(static_cast<unsigned>(folders.size())))]
            + QStringLiteral("d%1/").arg(d);
        folders << folder;
        tree.add(folder.toUtf8());
        // The count is drawn once: about one folder in five gets 300 files, the others 0 to 7.
        for (unsigned f = 0, count = next(5) == 0 ? 300 : next(8); f < count; ++f)
            tree.add((folder + QStringLiteral("f%1.mp3").arg(f)).toUtf8());
    }
    const auto [directories, files] = sequentialWalk(root);
    ScannerTables tables;
    TLog log;
    // Repeating the scan into the same tables also shows that each scan starts from cleared tables
    // rather than appending.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(scanDirectoryTree({root, QString(), true, false, false}, tables, log, log.cancel),
                  ScanOutcome::Completed);
        EXPECT_EQ(column(tables.sd_verzeichnisse), directories);
        EXPECT_EQ(column(tables.sd_dateien), files);
    }
    // The tree holds only storable names, so nothing is logged.
    EXPECT_TRUE(log.lines.isEmpty());
}

// Runs work in a child process without root's right to read every directory; returns its log.
QStringList runUnprivileged(const std::function<QStringList()>& work)
{
    // Without root the permission bits already apply, so the work runs in this process.
    if (::geteuid() != 0)
        return work();
    int channel[2];
    if (::pipe(channel) != 0)
        return {"pipe failed"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group is given up before the user, since a process that has dropped root can no
        // longer change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        // The child's log comes back as newline-joined text; exit codes 2 and 3 mark a failed id
        // change and a short write, which the parent's status check turns into a failure.
        const QByteArray out = work().join('\n').toUtf8();
        const ssize_t written = ::write(channel[1], out.constData(), static_cast<std::size_t>(out.size()));
        ::_exit(written == out.size() ? 0 : 3);
    }
    ::close(channel[1]);
    QByteArray out;
    char buffer[4096];
    // Reading ends at end of file, which only comes once the child has exited, as the parent
    // closed its own write end first.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // SkipEmptyParts turns an empty reply into an empty list rather than one empty line.
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

TEST_F(ScannerTest, UnreadableDirectoryIsLoggedAndTheScanGoesOn)
{
    tree.add("locked/secret.mp3");
    // Mode 0 makes locked unreadable; the temporary root is opened to 0755 so the unprivileged
    // child can still enter it.
    ASSERT_EQ(::chmod(tree.bytes("locked").constData(), 0), 0);
    ::chmod(dir.path().toUtf8().constData(), 0755);
    const QStringList lines = runUnprivileged([&] {
        scan(ft_audio);
        QStringList seen = log.lines;
        // The child's tables live in its own memory, so what it found is reported back as a marker
        // line.
        if (files().contains(root + "sub/d.mp3") && !files().contains(root + "locked/secret.mp3"))
            seen << "found the rest";
        return seen;
    });
    ::chmod(tree.bytes("locked").constData(), 0755);
    // The line names the directory with its trailing slash, then the system error text and number.
    EXPECT_TRUE(lines.contains("Hinweis \"" + root + "locked/\" wird nicht erfasst.Permission denied (13)"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("found the rest"));
}

TEST(ExcludedFolders, NamesAtAnyCaseAndSystemFoldersByPath)
{
    // Names match regardless of case; .Trash matches on its own or followed by a dash and
    // anything.
    for (const char* name : {"program files", "PROGRAMME", "$recycle.bin", "System Volume Information", "lost+found",
                             ".Trash", ".Trash-1000", ".trash-", "windows nt"})
        EXPECT_TRUE(isExcludedFolderName(name)) << name;
    // Otherwise a name must match a whole entry: a longer or shorter name, or an added word, is no
    // match.
    for (const char* name : {"Program", "Windows 95", "Trash", ".Trashcan", "lost+found2", "Musik"})
        EXPECT_FALSE(isExcludedFolderName(name)) << name;
    for (const char* path : {"/proc/", "/sys/", "/dev/", "/run/"})
        EXPECT_TRUE(isExcludedSystemFolder(path)) << path;
    // System folders match only as the whole path with its trailing slash, not as a prefix or
    // without the slash.
    for (const char* path : {"/home/proc/", "/run/media/", "/proc", "/devices/"})
        EXPECT_FALSE(isExcludedSystemFolder(path)) << path;
}

TEST(StorableName, ControlCharactersSeparatorAndInvalidUtf8)
{
    struct Case {
        QByteArray name;
        bool storable;
        const char* printable;
    } cases[] = {
        {"Track 01 - Intro.mp3", true, "Track 01 - Intro.mp3"},
        {"Über Größe ñ €.flac", true, "Über Größe ñ €.flac"},
        {"\xF0\x9F\x8E\xB5 note.ogg", true, "\xF0\x9F\x8E\xB5 note.ogg"},
        {"¡Hola!.mp3", false, "¡Hola!.mp3"},
        {"a long ascii name\nwith a line break.mp3", false, "a long ascii name\\x0Awith a line break.mp3"},
        {"tab\there", false, "tab\\x09here"},
        {"del\x7F", false, "del\\x7F"},
        {"c1 \xC2\x85 next line", false, "c1 \\xC2\\x85 next line"},
        {"latin1 \xE9t\xE9.mp3", false, "latin1 \\xE9t\\xE9.mp3"},
        {"overlong \xC0\xAF", false, "overlong \\xC0\\xAF"},
        {"cut \xE2\x82", false, "cut \\xE2\\x82"},
        {"surrogate \xED\xA0\x80", false, "surrogate \\xED\\xA0\\x80"},
    };
    for (const Case& c : cases) {
        const std::string_view bytes(c.name.constData(), static_cast<std::size_t>(c.name.size()));
        EXPECT_EQ(isStorableName(bytes), c.storable) << c.printable;
        EXPECT_EQ(printableName(bytes), QString::fromUtf8(c.printable));
        // Only names that survive a UTF-8 round trip reach the QString overload, since decoding
        // would replace invalid bytes.
        if (QString::fromUtf8(c.name).toUtf8() == c.name) {  // representable as text at all
            EXPECT_EQ(isStorableName(QString::fromUtf8(c.name)), c.storable) << c.printable;
        }
    }
    // A lone surrogate in a QString has no UTF-8 form and is refused.
    EXPECT_FALSE(isStorableName(QString(QChar(0xD800)) + "x"));
}

TEST(ScanFilter, AnswersAsIsFileTypeDoes)
{
    // Edge cases for the extension: case, spaces, brackets, no dot, a leading dot, double
    // extensions, commas that could fake a list entry, and characters whose upper case is ASCII
    // (dotless i, long s) or that look like a space.
    const QStringList names = {"a.mp3",
                               "A.MP3",
                               "b.Mp3 ",
                               "c. flac",
                               "d.mp3(d)",
                               "e.MP",
                               "f.",
                               "g",
                               ".mp3",
                               "h.tar.gz",
                               "i.jpeg",
                               "j.m4v",
                               "k.mp3,.wav",
                               "l.wav,",
                               "m.ı",
                               "n.ſf",
                               "o.mp3\u00A0",
                               "p.aiff",
                               "q.averyveryverylongextension"};
    // Filters with a leading space, lower case, a dotted odd entry and trailing commas check that
    // parsing agrees with IsFileType.
    const QStringList filters = {ft_audio + ft_video, ft_image, ft_mp3, ".mp3,.wav,", " .FLAC, ", ".X.Y,.MP3,"};
    for (const QString& filter : filters) {
        const TScanFilter scanFilter(filter);
        for (const QString& name : names) {
            const QByteArray bytes = name.toUtf8();
            // TScanFilter gets the raw filter and the name as raw bytes, while IsFileType gets the
            // filter upper-cased and trimmed; both must agree for every pair.
            EXPECT_EQ(scanFilter.matches({bytes.constData(), static_cast<std::size_t>(bytes.size())}),
                      IsFileType(name, filter.toUpper().trimmed()))
                << name.toStdString() << " in " << filter.toStdString();
        }
    }
}
