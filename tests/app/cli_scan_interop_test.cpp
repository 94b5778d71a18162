/*
 * Builds a tree of awkward names, special files and symbolic links in a temporary folder. The
 * first test runs scan --all and compares its list with the output of find, which prunes the
 * folders named in excludedNames. The second test checks kind filtering, non-recursive scans, JSON
 * output, a name that is not valid UTF-8 and the exit codes for bad input. run starts any program
 * and waits at most 60 seconds.
 */
#include "collection/test_tree.h"
#include "support/test_environment.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

ToolRun cli(const QStringList& args) { return run(QStringLiteral(VELTRASOND_BUILD_DIR "/veltrasond-cli"), args); }

QStringList sortedLines(const QString& text)
{
    // Empty parts are dropped so the trailing LF adds no empty entry. Sorting makes the comparison
    // independent of traversal order.
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

// find matches these with -iname, so case is ignored. ".Trash-*" is a glob and also matches
// ".Trash-1000" in the tree.
const char* const excludedNames[] = {"System Volume Information",
                                     "Recycled",
                                     "$Recycle.Bin",
                                     "Recycler",
                                     "Recycle",
                                     "Windows",
                                     "Windows NT",
                                     "Programme",
                                     "Program Files (x86)",
                                     "Program Files",
                                     "ProgramData",
                                     "Program Data",
                                     "Recovery",
                                     "Perflog",
                                     "Perflogs",
                                     "Config.Msi",
                                     "ElevatedDiagnostics",
                                     "lost+found",
                                     ".Trash",
                                     ".Trash-*"};

struct CliScanTest : ::testing::Test {
    QTemporaryDir dir;
    // The canonical path lets the paths printed by the tool and by find start with the same root,
    // even when the temporary folder lies behind a symbolic link.
    QString root = QFileInfo(dir.path()).canonicalFilePath();
    TTestTree tree{root};

    void SetUp() override
    {
        // The names include quotes, a leading dash, glob characters and hidden entries. Some
        // folder names match excludedNames only in another case ("WINDOWS", "program files
        // (x86)"), and one only partly ("Recycle Bin").
        for (const char* name :
             {"Musik/Die Ärzte/01 - Schrei nach Liebe.mp3", "Musik/Die Ärzte/cover.jpg", "Musik/\"quoted\" 'name'.flac",
              "Musik/-leading dash.ogg", "Musik/star*and?question.mp3", "Musik/.hidden.mp3", "Musik/.versteckt/a.wav",
              "Musik/README", "Musik/WINDOWS/setup.mp3", "Musik/Alben/program files (x86)/x.mp3",
              "Musik/Alben/Tief/Recycle/y.mp3", "Musik/Alben/Tief/Recycle Bin/bleibt.mp3", ".Trash-1000/files/t.mp3",
              "lost+found/#1234", "Video/clip.mkv", "Video/leer/"})
            tree.add(name);
        // A FIFO, a socket and links named like media files; find's -type f skips all of them, so
        // the scan must list none of them.
        tree.addFifo("Musik/fifo.mp3");
        tree.addSocket("Musik/socket.mp3");
        tree.addSymlink("01 - Schrei nach Liebe.mp3", "Musik/Die Ärzte/link.mp3");
        tree.addSymlink("../Video", "Musik/videolink");
        tree.addSymlink("nowhere", "Musik/dangling.mp3");
    }
};
}  // namespace

TEST_F(CliScanTest, ListsWhatFindListsOutsideTheExcludedFolders)
{
    const QString find = findTool("find");
    if (find.isEmpty())
        GTEST_SKIP() << "find is not installed";
    // Builds the expression root ( -type d ( -iname N1 -o -iname N2 ... ) -prune ) -o -type f
    // -print. removeLast drops the "-o" left after the last name.
    QStringList findArgs{root, "("};
    findArgs << "-type"
             << "d"
             << "(";
    for (const char* name : excludedNames)
        findArgs << "-iname" << name << "-o";
    findArgs.removeLast();
    findArgs << ")"
             << "-prune"
             << ")"
             << "-o"
             << "-type"
             << "f"
             << "-print";
    const ToolRun expected = run(find, findArgs);
    ASSERT_EQ(expected.exitCode, 0) << expected.err.toStdString();

    const ToolRun scanned = cli({"scan", "--all", root});
    ASSERT_EQ(scanned.exitCode, 0) << scanned.err.toStdString();
    EXPECT_EQ(sortedLines(scanned.out), sortedLines(expected.out));
    // Ten files remain. Five sit directly in Musik, two in Die Ärzte, plus .versteckt/a.wav,
    // Recycle Bin/bleibt.mp3 and Video/clip.mkv. WINDOWS, program files (x86), Recycle,
    // .Trash-1000 and lost+found are pruned.
    EXPECT_EQ(sortedLines(scanned.out).size(), 10);
    EXPECT_TRUE(scanned.err.isEmpty()) << scanned.err.toStdString();
}

TEST_F(CliScanTest, KindsRecursionJsonAndErrors)
{
    // With --no-recursive and the image and video kinds, Die Ärzte yields only cover.jpg and Video
    // only clip.mkv. The output follows the order of the folders given.
    const ToolRun images =
        cli({"scan", "--kinds", "image,video", "--no-recursive", root + "/Musik/Die Ärzte", root + "/Video"});
    EXPECT_EQ(images.out, root + "/Musik/Die Ärzte/cover.jpg\n" + root + "/Video/clip.mkv\n");

    // The byte 0xFF makes this name invalid UTF-8. It is added after SetUp and is visible to the
    // scans below.
    tree.add("Musik/bad\xFF.mp3");
    const ToolRun json = cli({"scan", "--json", root + "/Musik/Alben/"});
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The recursive scan of Alben finds only bleibt.mp3, because the other two files lie in
    // excluded folders. The trailing slash of the argument is not doubled in the listed path.
    EXPECT_EQ(object["files"].toArray(), QJsonArray{root + "/Musik/Alben/Tief/Recycle Bin/bleibt.mp3"});
    EXPECT_EQ(object["log"].toArray(), QJsonArray{});
    const ToolRun logged = cli({"scan", root + "/Musik"});
    // Without --json, the skipped name is reported on stderr with the byte written as \xFF, and
    // the file is left out of the list.
    EXPECT_TRUE(logged.err.contains("Hinweis: \"bad\\xFF.mp3\" in \"" + root + "/Musik/\" wird nicht erfasst"))
        << logged.err.toStdString();
    EXPECT_FALSE(logged.out.contains("bad"));

    // An unknown kind is a usage error with exit code 2; a missing folder gives exit code 1.
    EXPECT_EQ(cli({"scan", "--kinds", "sound", root}).exitCode, 2);
    const ToolRun missing = cli({"scan", root + "/gibtsnicht"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "Kein Verzeichnis: " + root + "/gibtsnicht\n");
}
