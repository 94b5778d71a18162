/*
 * Checks the copy search for byte-identical files against jdupes on a generated tree of
 * duplicates. Both outputs are turned into sets of path sets. Files with more than one hard link
 * are removed from both, because the two tools report different names for them. The command-line
 * run must match jdupes on one, two and seven threads and give the same text each time. A second
 * test shows that MP3s whose tags were edited are found as copies only when tags are left out of
 * the comparison.
 */
#include "../app/cli_run.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace {
using Groups = std::set<std::set<QString>>;

// A link count above one means the path has another name; a path that stat cannot read counts as
// having none.
bool hasSecondName(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && info.st_nlink > 1;
}

// Groups without the files that have a second name (the two tools pick different names for them).
Groups withoutLinkedFiles(const QList<QStringList>& groups)
{
    // Nested std::set makes the comparison independent of group and path order.
    Groups result;
    for (const QStringList& group : groups) {
        std::set<QString> files;
        for (const QString& path : group)
            if (!hasSecondName(path))
                files.insert(path);
        // A group left with one file after removing linked names is no duplicate set and is
        // dropped.
        if (files.size() >= 2)
            result.insert(files);
    }
    return result;
}

QList<QStringList> ourGroups(const QString& output)
{
    QMap<int, QStringList> byGroup;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        // The first field is the group number and the third the path; files with the same number
        // are collected into one list.
        byGroup[fields.at(0).toInt()] << fields.at(2);
    }
    return byGroup.values();
}

QList<QStringList> jdupesGroups(const QString& output)
{
    QList<QStringList> groups;
    // jdupes separates sets with blank lines and lists one path per line.
    for (const QString& block : output.split("\n\n", Qt::SkipEmptyParts))
        groups << block.split('\n', Qt::SkipEmptyParts);
    return groups;
}
}  // namespace

TEST(CopiesInterop, SameGroupsAsJdupes)
{
    if (findTool("jdupes").isEmpty())
        GTEST_SKIP() << "jdupes is not installed";
    QTemporaryDir dir;
    QProcess make;
    make.start("/usr/bin/python3",
               {VELTRASOND_SOURCE_DIR "/bench/make_duplicate_tree.py", dir.filePath("tree"), "400", "24", "7"});
    // The generator gets 60 seconds; on failure its error output is shown.
    ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();

    QProcess jdupes;
    jdupes.start("jdupes", {"-r", "-q", dir.filePath("tree")});
    ASSERT_TRUE(jdupes.waitForFinished(60000));
    const Groups expected = withoutLinkedFiles(jdupesGroups(QString::fromUtf8(jdupes.readAllStandardOutput())));
    // More than 20 groups must remain, so an almost empty result cannot pass by accident.
    ASSERT_GT(expected.size(), 20u);

    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    QString oneThread;
    // The first run's raw text is kept, and every later thread count must reproduce it exactly,
    // including order and group numbers.
    for (const char* threads : {"1", "2", "7"}) {
        const CliRun run = cli({"duplicates", "--copies", "--all", "--threads", threads, dir.filePath("tree")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(withoutLinkedFiles(ourGroups(run.out)), expected) << threads << " threads";
        if (oneThread.isEmpty())
            oneThread = run.out;
        EXPECT_EQ(run.out, oneThread) << "the result must not depend on the thread count";
    }
}

#include "../media/media_fixtures.h"

TEST(CopiesInterop, CopiesWithEditedTagsAreFoundOnlyWithoutTags)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("tone.wav");
    const QString original = dir.filePath("music/original.mp3");
    const QString retagged = dir.filePath("music/retagged.mp3");
    QDir().mkpath(dir.filePath("music"));
    toolOutput("sox", {"-n", "-r", "44100", "-c", "2", wav, "synth", "3", "sine", "440"});
    // lame writes only an ID3v2 tag carrying title and artist.
    toolOutput("lame", {"--quiet", "--tt", "Titel", "--ta", "Interpret", "--add-id3v2", "--id3v2-only", wav, original});
    ASSERT_TRUE(QFile::copy(original, retagged));
    // Another title makes the ID3v2 tag differ; the ID3v1 tag is appended at the end.
    toolOutput("id3v2", {"--id3v2-only", "-t", "Ein viel längerer Titel", retagged});
    // The ID3v1 tag sits at the file's end, so the copies now differ at both ends of the audio
    // data.
    toolOutput("id3v2", {"--id3v1-only", "-a", "Jemand", retagged});
    // Different sizes prove the tags changed the file, so the complete comparison must find
    // nothing.
    ASSERT_NE(readFile(original).size(), readFile(retagged).size());

    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    const CliRun complete = cli({"duplicates", "--copies", dir.filePath("music")});
    EXPECT_EQ(complete.exitCode, 0) << complete.err.toStdString();
    EXPECT_TRUE(complete.out.isEmpty()) << complete.out.toStdString();
    const CliRun withoutTags = cli({"duplicates", "--copies", "--without-tags", dir.filePath("music")});
    EXPECT_EQ(withoutTags.exitCode, 0) << withoutTags.err.toStdString();
    // Exactly two output lines, one for each of the two files.
    EXPECT_EQ(withoutTags.out.count('\n'), 2) << withoutTags.out.toStdString();
    EXPECT_TRUE(withoutTags.out.contains("\t" + original + "\n") && withoutTags.out.contains("\t" + retagged + "\n"));
}
