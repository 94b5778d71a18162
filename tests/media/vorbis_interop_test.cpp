/*
 * Checks FLAC and Ogg handling against command-line tools. sox makes a two-second stereo noise
 * WAV, flac, oggenc and ffmpeg encode it, the tools add tags, and TAdvancedTag reads them. After
 * each save, metaflac, mutagen and flac inspect the result. Every tool is looked up first and the
 * test is skipped if one is missing. ffmpeg's MD5 of the decoded audio is compared before and
 * after each save.
 */
#include "media/advanced_tag.h"
#include "media_fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// FLAC and Ogg files tagged by metaflac, vorbiscomment and ffmpeg read as those tools read them;
// what we write reads back in metaflac, mutagen and flac, with the audio unchanged.
namespace {
struct VorbisInterop : ::testing::Test {
    QTemporaryDir dir;
    TAdvancedTag tag;
    // Members initialise in declaration order, so dir exists before these paths are built from it.
    QString source = dir.filePath("s.wav");
    QString cover = dir.filePath("cover.jpg");

    void SetUp() override
    {
        for (const char* tool : {"sox", "flac", "metaflac", "oggenc", "vorbiscomment", "ffmpeg", "mutagen-inspect"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
        toolOutput("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", source, "synth", "2", "pinknoise"});
        // A 40x30 picture; the PICTURE block check at the end expects these sizes.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(cover, "JPEG"));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QString audioMd5(const QString& file)
    {
        // Hashes only the decoded audio stream, so tags and pictures leave the result unchanged.
        return toolOutput("ffmpeg", {"-v", "error", "-i", file, "-map", "0:a", "-f", "md5", "-"});
    }
};
}  // namespace

TEST_F(VorbisInterop, FlacTaggedByMetaflacAndWrittenByUs)
{
    const QString flac = path("a.flac");
    // Two ARTIST entries and an ORGANIZATION entry: the reader returns the first artist, and
    // ORGANIZATION as Composer.
    toolOutput("flac",
               {"-s", "-f", "--picture=3||Vorderseite||" + cover, "-T", "TITLE=Titel", "-T", "ARTIST=Künstler", "-T",
                "ARTIST=Zweiter", "-T", "ORGANIZATION=Label", "-T", "TRACKNUMBER=4", source, "-o", flac});
    const QString md5 = audioMd5(flac);
    ASSERT_TRUE(tag.loadfromfile(flac, true)) << tag.Error().toStdString();
    EXPECT_EQ(tag.Title(), "Titel");
    EXPECT_EQ(tag.Artist(), "Künstler");
    EXPECT_EQ(tag.Track(), "4");
    EXPECT_EQ(tag.Composer(), "Label");
    ASSERT_EQ(tag.Covers().size(), 1);
    EXPECT_EQ(tag.Covers()[0].CoverStream, readFile(cover));
    EXPECT_EQ(tag.Covers()[0].CoverMime, "image/jpeg");

    tag.setAlbum("Album ä");
    tag.setComposer("Bach");
    // An empty title drops TITLE from the written comments.
    tag.setTitle("");
    ASSERT_TRUE(tag.savetofile(flac, nullptr, true)) << tag.Error().toStdString();
    // Known fields come first in the writer's order, then the second ARTIST and ORGANIZATION as
    // extra entries; setting Composer adds COMPOSER and keeps ORGANIZATION.
    EXPECT_EQ(toolOutput("metaflac", {"--export-tags-to=-", flac}),
              "ARTIST=Künstler\nALBUM=Album ä\nTRACKNUMBER=4\nCOMPOSER=Bach\nARTIST=Zweiter\nORGANIZATION=Label");
    const QString exported = path("exported.jpg");
    toolOutput("metaflac", {"--export-picture-to=" + exported, flac});
    EXPECT_EQ(readFile(exported), readFile(cover));
    const QString list = toolOutput("metaflac", {"--list", "--block-type=PADDING", flac});
    // A 256-byte padding block ends the metadata.
    EXPECT_TRUE(list.contains("is last: true") && list.contains("length: 256")) << list.toStdString();
    // flac -t decodes the whole file and fails on damaged frames.
    toolOutput("flac", {"-t", "-s", flac});
    EXPECT_EQ(audioMd5(flac), md5);
    const QString mutagen = toolOutput("mutagen-inspect", {flac});
    EXPECT_TRUE(mutagen.contains("ALBUM=Album ä") && mutagen.contains("COMPOSER=Bach")) << mutagen.toStdString();

    // A new picture from a file gets its size in the block, as metaflac shows it.
    ASSERT_TRUE(tag.loadfromfile(flac, true));
    tag.ClearCovers();
    ASSERT_TRUE(tag.SetCoverFromFile(cover, 4));
    ASSERT_TRUE(tag.savetofile(flac, nullptr, true)) << tag.Error().toStdString();
    const QString picture = toolOutput("metaflac", {"--list", "--block-type=PICTURE", flac});
    // Width, height and depth come from the JPEG data, since SetCoverFromFile is given only a
    // path.
    EXPECT_TRUE(picture.contains("type: 4 (Cover (back))") && picture.contains("width: 40")
                && picture.contains("height: 30") && picture.contains("depth: 24"))
        << picture.toStdString();
    EXPECT_EQ(audioMd5(flac), md5);
}

TEST_F(VorbisInterop, OggTaggedByVorbiscommentAndFfmpeg)
{
    const QString ogg = path("a.ogg");
    toolOutput("oggenc", {"-Q", source, "-o", ogg});
    // A comment over 64 KiB makes the comment packet span pages.
    const QString longComment = QString(70000, QLatin1Char('c'));
    toolOutput(
        "vorbiscomment",
        {"-w", "-t", "TITLE=Titel ö", "-t", "ARTIST=A", "-t", "COMMENT=" + longComment, "-t", "DESCRIPTION=d", ogg});
    ASSERT_TRUE(tag.loadfromfile(ogg, false)) << tag.Error().toStdString();
    EXPECT_TRUE(tag.TagPresent());
    EXPECT_EQ(tag.Title(), "Titel ö");
    EXPECT_EQ(tag.Artist(), "A");
    EXPECT_EQ(tag.Comment(), longComment);
    // DESCRIPTION has no field of its own and ends up in moretags.
    ASSERT_EQ(tag.moretags().size(), 1);
    EXPECT_EQ(tag.moretags()[0].framename, "DESCRIPTION");
    EXPECT_TRUE(toolOutput("vorbiscomment", {"-l", ogg}).contains("DESCRIPTION=d"));

    const QString opus = path("b.ogg");
    toolOutput("ffmpeg",
               {"-v", "error", "-i", source, "-c:a", "libopus", "-metadata", "title=Opus-Titel", "-metadata",
                "album=Al", opus});
    ASSERT_TRUE(tag.loadfromfile(opus, false)) << tag.Error().toStdString();
    EXPECT_EQ(tag.Title(), "Opus-Titel");
    EXPECT_EQ(tag.Album(), "Al");
    EXPECT_TRUE(tag.Encoder().startsWith("Lav")) << tag.Encoder().toStdString();
}
