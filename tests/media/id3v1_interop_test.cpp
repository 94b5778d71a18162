/*
 * Checks TSimpleTag's ID3v1 tags against two other readers, the id3v2 tool and mutagen, and checks
 * that it reads a tag the id3v2 tool writes. The fixture copies vbr.mp3 and keeps its bytes. After
 * each save or kill, expectAudioUnchanged then checks that those bytes are still the file's prefix
 * and that exactly 128 bytes follow them. id3v2Listing and mutagenFields each turn one reader's
 * view into RSimpleTags, which expectFields compares field by field.
 */
#include "media/simple_tag.h"
#include "media_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// The ID3v1 fields as `id3v2 -l` prints them (fixed columns, texts in ISO 8859-1).
RSimpleTags id3v2Listing(const QString& file)
{
    QProcess process;
    // The wait is at most 30 s. Standard output is decoded as Latin-1 to match the tool's ISO
    // 8859-1 texts.
    process.start("id3v2", {"-l", file});
    process.waitForFinished(30000);
    const QString listing = QString::fromLatin1(process.readAllStandardOutput());
    RSimpleTags tags;
    // The lazy captures followed by " *" drop the spaces that pad the fixed columns.
    // MultilineOption lets ^ and $ match at each line of the listing.
    const QRegularExpression title("^Title  : (.*?) *Artist: (.*?) *$", QRegularExpression::MultilineOption);
    // The genre's number in parentheses is matched but left out of the capture.
    const QRegularExpression album("^Album  : (.*?) *Year: (.*?), Genre: (.*) \\(\\d+\\)$",
                                   QRegularExpression::MultilineOption);
    const QRegularExpression comment("^Comment: (.*?) *Track: (\\d+)$", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch t = title.match(listing), a = album.match(listing), c = comment.match(listing);
    // On a failed match the captures are empty strings, so expectFields reports the fields too.
    EXPECT_TRUE(t.hasMatch() && a.hasMatch() && c.hasMatch()) << listing.toStdString();
    tags.Title = t.captured(1);
    tags.Artist = t.captured(2);
    tags.Album = a.captured(1);
    tags.Year = a.captured(2);
    tags.genre = a.captured(3);
    tags.comment = c.captured(1);
    tags.Track = c.captured(2);
    return tags;
}

// The fields as mutagen maps an ID3v1 tag (the file has no ID3v2 tag).
RSimpleTags mutagenFields(const QString& file)
{
    // Prints a JSON list of seven values in the order of RSimpleTags' members, with "" for any key
    // that is missing.
    const QString script = R"(
import json, sys
from mutagen.id3 import ID3
tags = ID3(sys.argv[1])
keys = ("TRCK", "TIT2", "TPE1", "TALB", "TDRC", "TCON", "COMM:ID3v1 Comment:eng")
print(json.dumps([str(tags[key]) if key in tags else "" for key in keys]))
)";
    const QJsonArray values =
        QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {"-c", script, file}).toUtf8()).array();
    // Anything other than seven values, such as output that is not JSON, gives an empty
    // RSimpleTags.
    if (values.size() != 7)
        return {};
    return {values[0].toString(), values[1].toString(), values[2].toString(), values[3].toString(),
            values[4].toString(), values[5].toString(), values[6].toString()};
}

void expectFields(const RSimpleTags& actual, const RSimpleTags& expected, const char* reader)
{
    EXPECT_EQ(actual.Title, expected.Title) << reader;
    EXPECT_EQ(actual.Artist, expected.Artist) << reader;
    EXPECT_EQ(actual.Album, expected.Album) << reader;
    EXPECT_EQ(actual.Year, expected.Year) << reader;
    EXPECT_EQ(actual.genre, expected.genre) << reader;
    EXPECT_EQ(actual.comment, expected.comment) << reader;
    EXPECT_EQ(actual.Track, expected.Track) << reader;
}

struct Id3v1Interop : ::testing::Test {
    QTemporaryDir dir;
    QString copy;
    QByteArray audio;
    void SetUp() override
    {
        SKIP_WITHOUT_FIXTURE_TOOLS();
        copy = dir.filePath("copy.mp3");
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("vbr.mp3"), copy));
        audio = readFile(copy);
    }
    void expectAudioUnchanged()
    {
        const QByteArray now = readFile(copy);
        // The file grows by exactly one 128-byte tag, and the original bytes are still its prefix.
        ASSERT_EQ(now.size(), audio.size() + 128);
        EXPECT_TRUE(now.startsWith(audio));
    }
};
}  // namespace

TEST_F(Id3v1Interop, OtherReadersReadWhatWeWrite)
{
    if (findTool("id3v2").isEmpty() || findTool("mutagen-inspect").isEmpty())
        GTEST_SKIP() << "id3v2 or mutagen is not installed (scripts/setup.sh)";
    // The values are in member order: Track, Title, Artist, Album, Year, genre, comment. Every
    // letter fits ISO 8859-1, and the title is 28 characters, within ID3v1's 30.
    RSimpleTags fields{"7",
                       QString::fromUtf8("Hällo Welt, ein langer Titel"),
                       QString::fromUtf8("Die Ärzte"),
                       "Album",
                       "1999",
                       "Rock",
                       QString::fromUtf8("Kommentar ß")};
    TSimpleTag tag;
    tag.setsupportedtags(fields);
    ASSERT_TRUE(tag.savetofile(copy)) << tag.error().toStdString();
    expectAudioUnchanged();
    expectFields(id3v2Listing(copy), fields, "id3v2");
    expectFields(mutagenFields(copy), fields, "mutagen");

    // Rewritten in place, then cleared: still one tag at the end, the audio untouched.
    fields.Title = "Zweiter";
    fields.genre = "Synthpop";
    tag.setsupportedtags(fields);
    ASSERT_TRUE(tag.savetofile(copy));
    expectAudioUnchanged();
    expectFields(mutagenFields(copy), fields, "mutagen");
    ASSERT_TRUE(tag.kill(copy));
    expectAudioUnchanged();
    expectFields(mutagenFields(copy), RSimpleTags{}, "mutagen");  // track 0 is no track to mutagen
}

TEST_F(Id3v1Interop, WeReadWhatId3v2Writes)
{
    if (findTool("id3v2").isEmpty())
        GTEST_SKIP() << "id3v2 is not installed (scripts/setup.sh)";
    // "-1" writes only the ID3v1 tag. Genre 17 is Rock in the standard ID3v1 list, which is what
    // the expected fields below hold.
    toolOutput("id3v2",
               {"-1", "-t", "Titel", "-a", "Artist", "-A", "Album", "-y", "2001", "-c", "Kommentar", "-T", "7", "-g",
                "17", copy});
    TSimpleTag tag;
    ASSERT_TRUE(tag.loadfromfile(copy)) << tag.error().toStdString();
    EXPECT_TRUE(tag.tagPresent());
    expectFields(tag.supportedtags(), RSimpleTags{"7", "Titel", "Artist", "Album", "2001", "Rock", "Kommentar"},
                 "ours");
}
