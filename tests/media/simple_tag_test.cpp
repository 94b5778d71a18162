/*
 * Exercises TSimpleTag on files in a temporary folder, each holding raw bytes that the test writes
 * first. Every test then saves, loads or kills a 128-byte ID3v1 block at the end of the file, and
 * compares both the file bytes and the fields read back. Writing goes through setsupportedtags or
 * single setters followed by savetofile. Reading mostly uses a fresh TSimpleTag and loadfromfile.
 * tagBlock builds blocks by hand so that ID3v1.0 and untidy layouts can be read.
 */
#include "media/simple_tag.h"

#include "support/test_environment.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// 1000 bytes of filler audio, above the 200-byte minimum that loadfromfile and savetofile demand;
// the error test shows 150 bytes being refused.
const QByteArray audio(1000, '\x55');

// An ID3v1.1 tag; a track of -1 leaves the comment all 30 bytes (ID3v1.0).
QByteArray tagBlock(const QByteArray& title, const QByteArray& comment, int track, char genre)
{
    // Layout: a 3-byte marker, then title, artist and album at 30 bytes each, a 4-byte year, the
    // 30-byte comment and one genre byte, 128 bytes in all. leftJustified pads short texts with
    // zeros but does not cut longer ones.
    QByteArray tag = "TAG" + title.leftJustified(30, '\0') + QByteArray(30, '\0') + QByteArray(30, '\0') + "1999"
        + comment.leftJustified(30, '\0');
    // Byte 126 is the last comment byte (97 + 29). Byte 125 is zero only while the comment is at
    // most 28 bytes, which is what makes the block ID3v1.1.
    if (track >= 0)
        tag[126] = static_cast<char>(track);
    return tag + genre;
}

struct SimpleTagTest : ::testing::Test {
    QTemporaryDir dir;
    TSimpleTag tag;
    QString file(const QByteArray& bytes, const char* name = "a.mp3")
    {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
};
}  // namespace

TEST_F(SimpleTagTest, WritesAppendsAndReadsBack)
{
    const QString path = file(audio);
    RSimpleTags fields;
    // Longer than the 30-byte field, so the save keeps only its first 30 bytes ("...einunddrei").
    fields.Title = QString::fromUtf8("Ein Titel mit genau einunddreißig");
    // Ü has a single-byte form (0xFC in the check below), but Ж has none and is written as '?'.
    fields.Artist = QString::fromUtf8("Künstler Ж");
    fields.Album = "Album";
    fields.Year = "2001";
    fields.comment = "Kommentar";
    // Only the number before the slash reaches byte 126; the total 12 is dropped, so Track() reads
    // "3".
    fields.Track = "3/12";
    // Spaces and case are ignored by the genre lookup, so this is stored as byte 17 and read back
    // as "Rock".
    fields.genre = " rock ";
    tag.setsupportedtags(fields);
    ASSERT_TRUE(tag.savetofile(path)) << tag.error().toStdString();

    const QByteArray written = readFile(path);
    // The file had no tag, so the block is appended: the file grows by exactly 128 bytes and the
    // audio before it is unchanged.
    ASSERT_EQ(written.size(), audio.size() + 128);
    EXPECT_EQ(written.left(audio.size()), audio);
    const QByteArray block = written.right(128);
    EXPECT_EQ(block.mid(3, 30), QByteArray("Ein Titel mit genau einunddrei"));
    // Artist starts at offset 33; its 11th byte is the zero padding after the 10 bytes of
    // "Künstler ?".
    EXPECT_EQ(block.mid(33, 11), QByteArray("K\xFCnstler ?\0", 11));
    // A zero at 125 followed by the track at 126 is the ID3v1.1 layout, hence tagVers() == 1
    // below.
    EXPECT_EQ(block[125], '\0');
    EXPECT_EQ(block[126], '\3');
    EXPECT_EQ(block[127], '\x11');

    // A second object reads the file, so the values come from the bytes and not from fields held
    // in tag.
    TSimpleTag reader;
    ASSERT_TRUE(reader.loadfromfile(path));
    EXPECT_TRUE(reader.tagPresent());
    EXPECT_EQ(reader.tagTyp(), tt_id3v1);
    EXPECT_EQ(reader.tagVers(), 1);
    EXPECT_EQ(reader.tagSize(), 128);
    EXPECT_EQ(reader.Title(), "Ein Titel mit genau einunddrei");
    EXPECT_EQ(reader.Artist(), QString::fromUtf8("Künstler ?"));
    EXPECT_EQ(reader.Album(), "Album");
    EXPECT_EQ(reader.Year(), "2001");
    EXPECT_EQ(reader.comment(), "Kommentar");
    EXPECT_EQ(reader.Track(), "3");
    EXPECT_EQ(reader.genre(), "Rock");

    // A second write replaces the tag in place.
    tag.setTitle("Neu");
    // The file now ends in a tag, so this save overwrites that block instead of appending another,
    // and the size stays audio + 128.
    ASSERT_TRUE(tag.savetofile(path));
    EXPECT_EQ(readFile(path).size(), audio.size() + 128);
    ASSERT_TRUE(reader.loadfromfile(path));
    EXPECT_EQ(reader.Title(), "Neu");
}

TEST_F(SimpleTagTest, TrackAndGenreBytes)
{
    struct Case {
        const char* track;
        const char* genre;
        quint8 trackByte, genreByte;
        const char* trackRead;
        const char* genreRead;
    };
    // Tracks that are not a number or are above 255 (300, or 99999999999 which exceeds any int)
    // store 0 and read "0". A leading space is skipped and trailing non-digits end the number ("
    // 7x" gives 7). Unknown or empty genres store 255 and read back as an empty name.
    const Case cases[] = {
        {"12", "Rock", 12, 17, "12", "Rock"},
        {"300", "Rockabilly", 0, 255, "0", ""},
        {"", "", 0, 255, "0", ""},
        {" 7x", "synthpop", 7, 147, "7", "Synthpop"},
        {"abc", "Drum & Bass", 0, 127, "0", "Drum & Bass"},
        {"99999999999", "", 0, 255, "0", ""},
    };
    for (const Case& c : cases) {
        const QString path = file(audio);
        // Clears the fields of the previous case, so each save carries only this case's track and
        // genre.
        tag.cleanup();
        tag.setTrack(c.track);
        tag.setgenre(c.genre);
        ASSERT_TRUE(tag.savetofile(path));
        const QByteArray block = readFile(path).right(128);
        EXPECT_EQ(quint8(block[126]), c.trackByte) << c.track;
        EXPECT_EQ(quint8(block[127]), c.genreByte) << c.genre;
        TSimpleTag reader;
        ASSERT_TRUE(reader.loadfromfile(path));
        EXPECT_EQ(reader.Track(), c.trackRead) << c.track;
        EXPECT_EQ(reader.genre(), c.genreRead) << c.genre;
    }
}

TEST_F(SimpleTagTest, OnlyATagIsOverwrittenNeverTrailingZeroBytes)
{
    // Silence at the end of the audio looks like an empty block but is part of the sound.
    const QByteArray silentEnd = audio + QByteArray(128, '\0');
    const QString path = file(silentEnd);
    tag.setTitle("x");
    ASSERT_TRUE(tag.savetofile(path));
    const QByteArray written = readFile(path);
    // The trailing zeros lack the TAG marker, so the save appends a block rather than overwriting
    // the silence.
    ASSERT_EQ(written.size(), silentEnd.size() + 128);
    EXPECT_EQ(written.left(silentEnd.size()), silentEnd);
    EXPECT_TRUE(tag.taginfile(path));
}

TEST_F(SimpleTagTest, ReadsOlderAndUntidyTags)
{
    // ID3v1.0: a 30-byte comment and no track.
    const QString v10 = file(audio + tagBlock("T", "abcdefghijklmnopqrstuvwxyz1234", -1, static_cast<char>(200)));
    // The comment fills bytes 97-126 with no zero at 125, so the block counts as ID3v1.0: all 30
    // bytes are comment and Track() is empty.
    ASSERT_TRUE(tag.loadfromfile(v10));
    EXPECT_EQ(tag.comment(), "abcdefghijklmnopqrstuvwxyz1234");
    EXPECT_EQ(tag.Track(), "");
    // Genre byte 200 has no name in the list, so genre() is empty.
    EXPECT_EQ(tag.genre(), "");

    // A text ends at its first zero byte; what an older tag left behind it is not read.
    const QString untidy = file(audio + tagBlock(QByteArray("  Kurz\0alter Rest", 17), "\xE4\x80", 5, 0));
    ASSERT_TRUE(tag.loadfromfile(untidy));
    EXPECT_EQ(tag.Title(), "Kurz");
    EXPECT_EQ(tag.comment(), QString::fromUtf8("ä€"));
    EXPECT_EQ(tag.Year(), "1999");
    EXPECT_EQ(tag.Track(), "5");
    EXPECT_EQ(tag.genre(), "Blues");

    // No tag: true, nothing present.
    ASSERT_TRUE(tag.loadfromfile(file(audio)));
    EXPECT_FALSE(tag.tagPresent());
    EXPECT_EQ(tag.tagTyp(), tt_id3v1);
    EXPECT_EQ(tag.Title(), "");
}

TEST_F(SimpleTagTest, ACommentOfThirtyBytesSurvivesALoadAndSave)
{
    // Bytes 97-126 of the tag: the comment, and in ID3v1.1 a zero byte and the track.
    struct Case {
        const char* name;
        QByteArray read;
        const char* track;  // set before the save; nullptr: as read
        QByteArray written;
    };
    const QByteArray full = "abcdefghijklmnopqrstuvwxyz1234";
    // 28 comment bytes, the zero at 125 and track 5 at 126: an ID3v1.1 block.
    const QByteArray v11 = QByteArray("kurz").leftJustified(28, '\0') + '\0' + '\x05';
    const Case cases[] = {
        {"ID3v1.0 saved as read", full, nullptr, full},
        {"ID3v1.0 given a track: the comment makes room", full, "7", full.left(28) + '\0' + '\x07'},
        {"ID3v1.1 saved as read", v11, nullptr, v11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With an empty comment and no track, bytes 97-126 are zeros that replace() then
        // overwrites. replace() also changes block itself, so the check below overwrites the same
        // 30 bytes again.
        QByteArray block = tagBlock("T", "", -1, 17);
        const QString path = file(audio + block.replace(97, 30, c.read));
        ASSERT_TRUE(tag.loadfromfile(path));
        if (c.track != nullptr)
            tag.setTrack(c.track);
        ASSERT_TRUE(tag.savetofile(path)) << tag.error().toStdString();
        // The whole file is compared, so an unchanged tag must be saved back byte for byte as it
        // was loaded.
        EXPECT_EQ(readFile(path), audio + block.replace(97, 30, c.written));
    }
}

TEST_F(SimpleTagTest, KillWritesAnEmptyTag)
{
    const QString tagged = file(audio + tagBlock("T", "C", 9, 17));
    ASSERT_TRUE(tag.kill(tagged));
    const QByteArray written = readFile(tagged);
    // An empty tag: the marker, 124 zero bytes and genre 255, the value for no genre.
    EXPECT_EQ(written, audio + "TAG" + QByteArray(124, '\0') + '\xFF');

    const QString untagged = file(audio, "b.mp3");
    // Without a tag, kill appends the same empty block, so both files end up identical.
    ASSERT_TRUE(tag.kill(untagged));
    EXPECT_EQ(readFile(untagged), written);
}

TEST_F(SimpleTagTest, ErrorsAndUnsupportedFiles)
{
    const QString missing = dir.filePath("missing.mp3");
    EXPECT_FALSE(tag.loadfromfile(missing));
    EXPECT_EQ(tag.error(), missing + " Datei nicht gefunden");
    EXPECT_FALSE(tag.savetofile(missing));
    EXPECT_EQ(tag.error(), missing + " Datei nicht gefunden");
    EXPECT_FALSE(tag.kill(missing));
    // kill on a missing path fails without creating the file.
    EXPECT_FALSE(QFile::exists(missing));

    // 150 bytes is below the 200-byte minimum: loading and saving fail, and the file is left as it
    // was.
    const QString small = file(QByteArray(150, 'x'), "small.mp3");
    EXPECT_FALSE(tag.loadfromfile(small));
    EXPECT_EQ(tag.error(), small + " <= 200 Bytes! (loadfromfileid3v1)");
    EXPECT_FALSE(tag.savetofile(small));
    EXPECT_EQ(tag.error(), small + " <= 200 Bytes! (savetofile)");
    EXPECT_EQ(readFile(small), QByteArray(150, 'x'));
    EXPECT_FALSE(tag.taginfile(small));

    // A valid ID3v1 block under a .flac name. The extension decides, so the load succeeds but
    // reports tt_unsupported with no fields, and save and kill refuse.
    const QString flac = file(audio + tagBlock("T", "C", 1, 1), "a.flac");
    ASSERT_TRUE(tag.loadfromfile(flac));
    EXPECT_FALSE(tag.tagPresent());
    EXPECT_EQ(tag.tagTyp(), tt_unsupported);
    EXPECT_EQ(tag.Title(), "");
    EXPECT_FALSE(tag.savetofile(flac));
    EXPECT_FALSE(tag.kill(flac));
    EXPECT_TRUE(tag.taginfile(flac));  // looks at the bytes only

    bool read = true, write = true;
    // tagsupport sets both flags from the extension alone, in any case: .ogg gets neither, and
    // each listed name gets both.
    tag.tagsupport("x.ogg", read, write);
    EXPECT_FALSE(read || write);
    for (const char* name : {"x.MP3", "x.mp2", "x.aiff", "x.m4a", "x.aac"}) {
        tag.tagsupport(name, read, write);
        EXPECT_TRUE(read && write) << name;
    }
}

TEST_F(SimpleTagTest, ReadOnlyFileIsMadeWritable)
{
    const QString path = file(audio);
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chmod(native.constData(), 0444), 0);
    tag.setTitle("x");
    ASSERT_TRUE(tag.savetofile(path)) << tag.error().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(native.constData(), &info), 0);
    // Only permission bits are compared; the save leaves 0644, not the 0444 set before it.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_EQ(readFile(path).size(), audio.size() + 128);
}
