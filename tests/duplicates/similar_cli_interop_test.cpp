/*
 * Runs the command-line duplicate search on real MP3 files. sox makes a one-second sine WAV, and
 * lame encodes it three times, so all three files carry the same audio and differ only in their
 * artist and title tags. The --similar --json run must put just 1.mp3 and 3.mp3, whose artists
 * differ by one letter, into its single group.
 */
#include "../app/cli_run.h"
#include "../media/media_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SimilarCliInterop, TaggedFilesFromLameAreGroupedByTheirTags)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("music"));
    const QString wav = dir.filePath("tone.wav");
    toolOutput("sox", {"-n", "-r", "22050", "-c", "1", wav, "synth", "1", "sine", "330"});
    const struct {
        const char* name;
        const char* artist;
        const char* title;
    } songs[] = {{"1.mp3", "Madonna", "Holiday"}, {"2.mp3", "Kraftwerk", "Autobahn"}, {"3.mp3", "Madona", "Holiday"}};
    for (const auto& song : songs)
        toolOutput("lame",
                   {"--quiet", "--ta", song.artist, "--tt", song.title, wav,
                    dir.filePath(QStringLiteral("music/") + song.name)});

    // Points the program's data folder into the temporary directory through the environment.
    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    const CliRun run = cli({"duplicates", "--similar", "--json", dir.filePath("music")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray groups = QJsonDocument::fromJson(run.out.toUtf8()).object()["groups"].toArray();
    ASSERT_EQ(groups.size(), 1) << run.out.toStdString();
    QStringList files;
    for (const QJsonValue file : groups.at(0).toObject()["files"].toArray())
        files << QFileInfo(file.toObject()["path"].toString()).fileName();
    files.sort();
    EXPECT_EQ(files, (QStringList{"1.mp3", "3.mp3"}));

    // At 100 percent the near pair no longer matches and nothing is printed; 50 percent ends with
    // exit code 2.
    const CliRun exact = cli({"duplicates", "--similar", "--percent", "100", dir.filePath("music")});
    EXPECT_EQ(exact.exitCode, 0) << exact.err.toStdString();
    EXPECT_TRUE(exact.out.isEmpty()) << exact.out.toStdString();
    EXPECT_EQ(cli({"duplicates", "--similar", "--percent", "50", dir.filePath("music")}).exitCode, 2);
}
