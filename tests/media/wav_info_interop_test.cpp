/*
 * Tags a sox-made WAV with ffmpeg, lists its tags with ffprobe, and compares each field
 * TAdvancedTag reads with ffprobe's value. It skips when any of the three tools is missing.
 */
#include "media/advanced_tag.h"
#include "media_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A WAV file tagged by ffmpeg reads as ffprobe reads it.
TEST(WavInfoInterop, TagsWrittenByFfmpegReadAsFfprobeReadsThem)
{
    for (const char* tool : {"sox", "ffmpeg", "ffprobe"})
        if (findTool(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
    QTemporaryDir dir;
    const QString source = dir.filePath("s.wav");
    const QString tagged = dir.filePath("t.wav");
    toolOutput("sox", {"-n", "-r", "8000", "-c", "1", "-b", "16", source, "synth", "1", "sine", "440"});
    toolOutput("ffmpeg",
               {"-v",        "error",        "-i",        source,      "-metadata", "title=Titel ä", "-metadata",
                "artist=A",  "-metadata",    "album=Al",  "-metadata", "genre=G",   "-metadata",     "comment=C",
                "-metadata", "copyright=Cp", "-metadata", "date=2001", "-metadata", "track=3",       tagged});
    QMap<QString, QString> probe;
    for (const QString& line :
         toolOutput("ffprobe",
                    {"-v", "error", "-show_entries", "format_tags", "-of", "default=noprint_wrappers=1", tagged})
             .split('\n'))
        probe.insert(line.section('=', 0, 0).remove("TAG:"), line.section('=', 1));
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(tagged, false)) << tag.Error().toStdString();
    EXPECT_TRUE(tag.TagPresent());
    const std::pair<QString, QString> fields[] = {
        {tag.Title(), probe["title"]}, {tag.Artist(), probe["artist"]},   {tag.Album(), probe["album"]},
        {tag.Genre(), probe["genre"]}, {tag.Comment(), probe["comment"]}, {tag.Copyright(), probe["copyright"]},
        {tag.Year(), probe["date"]},   {tag.Track(), probe["track"]},     {tag.Encoder(), probe["encoder"]},
    };
    for (const auto& [ours, theirs] : fields) {
        // Each value must be non-empty on ffprobe's side, so an empty read cannot match a missing
        // tag; encoder has no -metadata option, so its value comes from ffmpeg.
        EXPECT_FALSE(theirs.isEmpty());
        EXPECT_EQ(ours, theirs);
    }
    EXPECT_EQ(tag.Title(), "Titel ä");
}
