/*
 * Runs the command line program on generated media fixtures and checks the output of info, both as
 * JSON and as text. It also checks the id3v1 command, which writes, merges and clears a version 1
 * tag. Each test skips when the tools that make the fixtures are missing. The id3v1 test compares
 * the file's bytes before and after each step. This shows that the tag is appended after the audio
 * and that rejected commands leave the file as it was.
 */
#include "../media/media_fixtures.h"
#include "cli_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// Standard output is parsed as a JSON array with one object per file, in the order given. Output
// that is not a JSON array yields an empty array.
QJsonArray infoJson(const QStringList& files)
{
    const CliRun run = cli(QStringList{"info", "--json"} + files);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).array();
}
}  // namespace

TEST(MediaCli, InfoPrintsTheHeaderRecordAndTheId3v1Fields)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    const MediaFixtures& fixtures = MediaFixtures::instance();
    const QJsonArray files =
        infoJson({fixtures.path("cbr.mp3"), fixtures.path("stereo16.flac"), fixtures.path("ffmpeg-6ch.wav")});
    // Stops before indexing when the count differs, so the checks below never read past the array.
    ASSERT_EQ(files.size(), 3);
    const QJsonObject mp3 = files[0].toObject();
    EXPECT_EQ(mp3["Format"].toString(), "HIF_MPEG");
    EXPECT_TRUE(mp3["FormatReadOk"].toBool());
    EXPECT_EQ(mp3["Mpeg"]["bitrate"].toInt(), 128);
    EXPECT_EQ(mp3["Mpeg"]["headerreadcount"].toInt(), 10);
    EXPECT_TRUE(mp3["ID3v1"]["tagPresent"].toBool());  // lame writes both tags for --tt
    EXPECT_EQ(mp3["ID3v1"]["Title"].toString(), "Titel");
    EXPECT_EQ(files[1]["Flac"]["samlingRate"].toInt(), 44100);
    // A data position above 4 places the audio after at least the four-byte marker that opens
    // every FLAC stream.
    EXPECT_GT(files[1]["Flac"]["datapos"].toInt(), 4);
    EXPECT_EQ(files[2]["Wave"]["WaveFormatEx"]["nChannels"].toInt(), 6);

    // The text form shows the record of the format that was read.
    const CliRun text = cli({"info", "--scan", fixtures.path("cbr.mp3")});
    EXPECT_EQ(text.exitCode, 0);
    // The newline before and after, and the two-space indent, pin the exact form of one line of
    // the text output.
    EXPECT_TRUE(text.out.contains("\n  isScan: true\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("\n  Mpeg.headerreadcount: ")) << text.out.toStdString();
    // Only the record of the format that was read is printed, so an MP3 shows no Flac fields.
    EXPECT_FALSE(text.out.contains("Flac."));

    const CliRun missing = cli({"info", fixtures.path("nix.mp3")});
    // A missing file gives exit code 1, and the message goes to standard output.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.contains("Datei nicht gefunden")) << missing.out.toStdString();
}

TEST(MediaCli, Id3v1SetsFieldsAndKillsTheTag)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    QTemporaryDir dir;
    const QString file = dir.filePath("a.mp3");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("vbr.mp3"), file));
    const QByteArray audio = readFile(file);

    // Field names are accepted in any case, as "GENRE" shows, and "rock" is read back as "Rock".
    ASSERT_EQ(cli({"id3v1", file, "--set", "title=Hällo", "--set", "GENRE=rock", "--set", "track=4"}).exitCode, 0);
    // A second call that sets only the artist must keep title, genre and track from the first
    // call.
    ASSERT_EQ(cli({"id3v1", file, "--set", "artist=Band"}).exitCode, 0);  // the other fields stay
    QJsonObject tag = infoJson({file})[0].toObject()["ID3v1"].toObject();
    EXPECT_TRUE(tag["tagPresent"].toBool());
    EXPECT_EQ(tag["Title"].toString(), "Hällo");
    EXPECT_EQ(tag["Artist"].toString(), "Band");
    EXPECT_EQ(tag["genre"].toString(), "Rock");
    EXPECT_EQ(tag["Track"].toString(), "4");

    // After --kill the tag is still reported present but with empty fields. The file is exactly
    // the original audio followed by one 128-byte tag.
    ASSERT_EQ(cli({"id3v1", file, "--kill"}).exitCode, 0);
    tag = infoJson({file})[0].toObject()["ID3v1"].toObject();
    EXPECT_TRUE(tag["tagPresent"].toBool());
    EXPECT_EQ(tag["Title"].toString(), "");
    const QByteArray now = readFile(file);
    EXPECT_EQ(now.size(), audio.size() + 128);
    EXPECT_TRUE(now.startsWith(audio));

    struct Case {
        QStringList args;
        int exitCode;
    };
    // Wrong usage exits with 2: no action, an unknown field, or --set together with --kill. A file
    // that is not there exits with 1, whatever its extension. Every case must write to standard
    // error.
    const Case wrong[] = {
        {{"id3v1", file}, 2},
        {{"id3v1", file, "--set", "rating=5"}, 2},
        {{"id3v1", file, "--set", "title=x", "--kill"}, 2},
        {{"id3v1", dir.filePath("a.flac"), "--set", "title=x"}, 1},
        {{"id3v1", dir.filePath("nix.mp3"), "--kill"}, 1},
    };
    for (const Case& c : wrong) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // None of the rejected calls changed the file.
    EXPECT_EQ(readFile(file), now);
}
