/*
 * Makes a WMA file with sox and ffmpeg and checks each field TAdvancedTag reads against mutagen's
 * ASF view. It then saves changes and checks them with mutagen and ffprobe. The MD5 of the decoded
 * audio must match before and after. It skips when a tool is missing.
 */
#include "media/advanced_tag.h"
#include "media_fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// WMA files made by ffmpeg read as mutagen's ASF reader reads them; after our write mutagen and
// ffprobe read our values and the decoded audio is the same.
namespace {
// The first value of each attribute mutagen sees, as text.
const char* const mutagenAsf = R"(
import json, sys
from mutagen.asf import ASF
tags = ASF(sys.argv[1]).tags
print(json.dumps({key: str(values[0]) for key, values in tags.items()}))
)";

// Runs the Python script above on the file and parses its single JSON line into attribute name and
// first value.
QJsonObject mutagenView(const QString& file)
{
    return QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {"-c", mutagenAsf, file}).toUtf8()).object();
}

// Hashes the decoded samples with ffmpeg's md5 output, so header changes do not affect it but any
// change to the audio does.
QString audioMd5(const QString& file) { return toolOutput("ffmpeg", {"-v", "error", "-i", file, "-f", "md5", "-"}); }
}  // namespace

TEST(WmaInterop, FfmpegFilesReadAsMutagenReadsThemAndOurWritesReadBack)
{
    for (const char* tool : {"sox", "ffmpeg", "ffprobe", "mutagen-inspect"})
        if (findTool(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
    QTemporaryDir dir;
    const QString source = dir.filePath("s.wav");
    const QString wma = dir.filePath("a.wma");
    toolOutput("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", source, "synth", "2", "pinknoise"});
    toolOutput("ffmpeg", {"-v",        "error",           "-i",        source,
                          "-c:a",      "wmav2",           "-metadata", "title=Titel ä",
                          "-metadata", "artist=Künstler", "-metadata", "album=Al",
                          "-metadata", "genre=Pop",       "-metadata", "comment=K",
                          "-metadata", "composer=Bach",   "-metadata", "track=5",
                          wma});
    const QString md5 = audioMd5(wma);

    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(wma, false)) << tag.Error().toStdString();
    const QJsonObject before = mutagenView(wma);
    const std::pair<QString, const char*> read[] = {
        {tag.Title(), "Title"},          {tag.Artist(), "Author"},       {tag.Album(), "WM/AlbumTitle"},
        {tag.Genre(), "WM/Genre"},       {tag.Comment(), "Description"}, {tag.Composer(), "WM/Composer"},
        {tag.Track(), "WM/TrackNumber"},
    };
    for (const auto& [ours, name] : read)
        EXPECT_EQ(ours, before[name].toString()) << name;

    // An empty album must remove WM/AlbumTitle rather than write it empty; rating 4 shows as
    // WM/SharedUserRating 75, and the rating with the groups shows as the Rating text.
    tag.setTitle("Neuer Titel");
    tag.setAlbum("");
    tag.setYear("2001");
    tag.setTrack("9");
    tag.setv_rating(4);
    tag.setv_groups("Rock/Pop");
    ASSERT_TRUE(tag.savetofile(wma, nullptr, true)) << tag.Error().toStdString();
    const QJsonObject after = mutagenView(wma);
    EXPECT_EQ(after["Title"].toString(), "Neuer Titel");
    EXPECT_FALSE(after.contains("WM/AlbumTitle"));
    EXPECT_EQ(after["WM/Year"].toString(), "2001");
    EXPECT_EQ(after["WM/TrackNumber"].toString(), "9");
    EXPECT_EQ(after["WM/SharedUserRating"].toString(), "75");
    EXPECT_EQ(after["Rating"].toString(), "TRAKSIL¡4¡Rock/Pop");
    // Fields left alone, such as the author, and the encoding settings ffmpeg wrote must survive
    // the rewrite.
    EXPECT_EQ(after["Author"].toString(), "Künstler");
    EXPECT_TRUE(after.contains("WM/EncodingSettings"));
    const QString probe = toolOutput("ffprobe", {"-v", "error", "-show_entries", "format_tags", wma});
    EXPECT_TRUE(probe.contains("title=Neuer Titel") && probe.contains("artist=Künstler") && !probe.contains("album="))
        << probe.toStdString();
    EXPECT_EQ(audioMd5(wma), md5);
}
