/*
 * Tests the writing side of the ID3v2 code. BuildId3v23Tag turns the fields, pictures and kept
 * frames of a TAdvancedDatahandler into a 2.3 tag in the handler's buffer, and
 * TAdvancedTag::savetofile and kill put that tag into files or take it out. The builder tests read
 * the buffer back with framesOf23. The file tests write bytes into a temporary directory and run
 * load, save or kill. They then compare the whole file, its inode, its permissions or the
 * directory listing with what is expected. The layout checked throughout is a 2.3 header, the
 * frames and 41 bytes of zero padding before the audio.
 */
#include "id3v2_test_tags.h"
#include "media/advanced_tag.h"
#include "media/id3v2_structure.h"
#include "media/id3v2_tag_builder.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// The cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
// file() writes a.mp3 unless another name is given, so a test can keep a second file beside it, as
// the kill test does.
struct Id3v2Write : ::testing::Test {
    QTemporaryDir dir;
    TAdvancedTag tag;
    QString file(const QByteArray& bytes, const char* name = "a.mp3")
    {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
};

using FrameList = QList<std::pair<QByteArray, QByteArray>>;

// The frames (id, body) the builder makes of these fields, with comment language "deu".
FrameList builtFrames(TAdvancedDatahandler& handler, bool unicode)
{
    // The third argument is the comment language. A return of zero means no frame was built, and
    // the buffer is then not read.
    const qint64 length = BuildId3v23Tag(handler, unicode, "deu");
    FrameList frames;
    if (length == 0)
        return frames;
    // Only the first length bytes of bufRW() belong to the tag. The tag must end in the 41-byte
    // padding, and every built frame must carry zero flags.
    const QByteArray tag(handler.bufRW(), length);
    EXPECT_TRUE(tag.endsWith(QByteArray(41, '\0')));
    for (const Id3Frame& frame : framesOf23(tag)) {
        EXPECT_EQ(frame.flags, noFlags);
        frames.append({frame.id, frame.body});
    }
    return frames;
}
}  // namespace

TEST_F(Id3v2Write, ATitleOnlyTagIsExactlyThe65BytesInFrontOfTheAudio)
{
    const QString path = file(fakeAudio());
    tag.setTitle("abc");
    ASSERT_TRUE(tag.savetofile(path, nullptr, false)) << tag.Error().toStdString();
    // Header: ID3, version 3, flags 0 and syncsafe size 0x37 = 55, which is the 14-byte TIT2 frame
    // (10 header, 4 body) plus 41 padding. With the 10-byte header this makes the 65 bytes in the
    // test name.
    const QByteArray expected = QByteArray::fromHex(
                                    "49443303000000000037"
                                    "5449543200000004000000616263")
        + QByteArray(41, '\0');
    EXPECT_EQ(readFile(path), expected + fakeAudio());
}

TEST_F(Id3v2Write, FrameBodies)
{
    struct Case {
        const char* name;
        // The position case shows how a number is encoded: 1234 = 0x04D2 gives the POSS body 02 00
        // 00 04 D2.
        RAdvancedTags fields;
        // True selects encoding byte 01 and UTF-16 with byte order mark FF FE. False selects
        // encoding byte 00 and single-byte text, as ä becoming E4 shows.
        bool unicode;
        // An empty list expects BuildId3v23Tag to return zero, as with rating 7 and position 0.
        FrameList frames;
    };
    // The table order case fills thirteen fields in declaration order, but the frames come out in
    // the builder's order: TRCK with value 1 follows TCON, and COMM follows WOAR. The URL frame
    // carries no encoding byte.
    const Case cases[] = {
        {"Unicode text",
         {.Title = "abc"},
         true,
         {{"TIT2",
           raw("\x01\xFF\xFE"
               "a\0b\0c\0")}}},
        {"ANSI text, trimmed", {.Title = "  Hällo \t"}, false, {{"TIT2", raw("\0H\xE4llo")}}},
        {"rating and groups",
         {.v_groups = "G", .v_rating = 3},
         false,
         {{"PRIV",
           raw("\0TRAKSIL\xA1"
               "3\xA1G")},
          {"POPM", raw("Windows Media Player 9 Series\0\x80")}}},
        {"groups without rating",
         {.v_groups = "A/B"},
         true,
         {{"PRIV",
           raw("\0TRAKSIL\xA1"
               "0\xA1"
               "A/B")}}},
        {"no rating outside 1-5, no position below 1", {.v_rating = 7, .v_synchpos = 0}, false, {}},
        {"position", {.v_synchpos = 1234}, false, {{"POSS", raw("\x02\0\0\x04\xD2")}}},
        {"Unicode comment: empty description with its mark and terminator",
         {.comment = "x"},
         true,
         {{"COMM",
           raw("\x01"
               "deu\xFF\xFE\0\0\xFF\xFEx\0")}}},
        {"ANSI comment", {.comment = "x"}, false, {{"COMM", raw("\0deu\0x")}}},
        {"URL in ISO-8859-1 without encoding byte, also in Unicode mode",
         {.url = "http://ä.de"},
         true,
         {{"WOAR", raw("http://\xE4.de")}}},
        {"table order",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
         false,
         {{"TIT2",
           raw("\0"
               "2")},
          {"TPE1",
           raw("\0"
               "3")},
          {"TALB",
           raw("\0"
               "4")},
          {"TYER",
           raw("\0"
               "5")},
          {"TCON",
           raw("\0"
               "6")},
          {"TRCK",
           raw("\0"
               "1")},
          {"TOPE",
           raw("\0"
               "8")},
          {"TCOM",
           raw("\0"
               "9")},
          {"WOAR", "10"},
          {"COMM",
           raw("\0deu\0"
               "7")},
          {"TCOP",
           raw("\0"
               "11")},
          {"TENC",
           raw("\0"
               "12")},
          {"TBPM",
           raw("\0"
               "13")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh handler per case keeps the fields of an earlier case out of the next one.
        TAdvancedDatahandler handler;
        handler.fTags = c.fields;
        EXPECT_EQ(builtFrames(handler, c.unicode), c.frames);
    }
}

TEST_F(Id3v2Write, PicturesAndKeptFramesFollowTheFields)
{
    TAdvancedDatahandler handler;
    handler.fTags.Title = "t";
    // Of the three covers, only the first can be written: the second has no MIME type and the
    // third has no picture bytes.
    handler.fCovers = {{3, "Cover (front)", "PNGDATA", "image/png"},
                       {4, "Cover (back)", "GIFDATA", ""},  // no MIME type: not written
                       {5, "Leaflet page", "", "image/png"}};
    // Of the kept entries, only the ID3v2 one with a four-letter id appears, after the picture and
    // with its own flags. The Vorbis entry and the three-letter TXX are not written, as the frame
    // count of three confirms.
    handler.fMoreTags = {{tt_id3v2, "TXXX", raw("\0\x20"), false, raw("\x07\0d\0v"), {}, 0, 0},
                         {tt_vorbis, "DESCRIPTION", {}, false, "x", {}, 0, 0},
                         {tt_id3v2, "TXX", noFlags, false, "x", {}, 0, 0}};
    const qint64 length = BuildId3v23Tag(handler, false, "deu");
    const QList<Id3Frame> frames = framesOf23(QByteArray(handler.bufRW(), length));
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].id, "APIC");
    // Encoding 00, the MIME type and its zero, picture type 03 taken from the cover, an empty
    // description and its zero, then the data.
    EXPECT_EQ(frames[1].body, raw("\0image/png\0\x03\0PNGDATA"));
    EXPECT_EQ(frames[2].id, "TXXX");
    EXPECT_EQ(frames[2].flags, raw("\0\x20"));  // their own flags
    EXPECT_EQ(frames[2].body, raw("\x07\0d\0v"));

    TAdvancedDatahandler empty;
    // A handler with nothing set builds no tag at all.
    EXPECT_EQ(BuildId3v23Tag(empty, true, "deu"), 0);
}

TEST_F(Id3v2Write, ATagMustLeaveRoomForItsFrameHeaderAndPaddingInTheBuffer)
{
    // Header 10 + APIC header 10 + body + padding 41 fill the 5242881 bytes exactly with 5242807
    // bytes of picture data (the body adds 13 bytes: encoding, "image/png", zero, type, zero).
    TAdvancedDatahandler handler;
    handler.fCovers = {{3, "Cover (front)", QByteArray(5242807, 'p'), "image/png"}};
    // A tag that fills bufRWSize exactly is allowed. One more picture byte must throw
    // std::runtime_error naming the frame rather than write past the buffer.
    EXPECT_EQ(BuildId3v23Tag(handler, false, "deu"), TAdvancedDatahandler::bufRWSize);
    handler.fCovers[0].CoverStream += 'p';
    try {
        BuildId3v23Tag(handler, false, "deu");
        ADD_FAILURE() << "a tag larger than the buffer was built";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TagSize error APIC (createtagbuf)");
    }
}

TEST_F(Id3v2Write, LoadAndSaveKeepForeignFramesAndPicturesInTableOrder)
{
    const QByteArray apic = raw("\0image/png\0\x03\0") + QByteArray(150, 'p');
    // A 2.4 tag with 300 bytes of padding. Its frames are out of table order and include TXXX and
    // PRIV, which have no field of their own.
    const QByteArray v24 = id3Tag(4,
                                  frame24("TXXX",
                                          raw("\x03"
                                              "d\0v"))
                                      + frame24("APIC", apic) + frame24("TIT2", raw("\x03T"))
                                      + frame24("TCON", raw("\0(17)")) + frame24("PRIV", raw("WM/x\0\x01")),
                                  300);
    // The ID3v1 block at the end counts as part of the expected audio, so the save must leave it
    // unchanged behind the new tag.
    const QByteArray audio = fakeAudio() + "TAG" + QByteArray(125, '\0');  // with an ID3v1 tag at the end
    const QString path = file(v24 + audio);
    ASSERT_TRUE(tag.loadfromfile(path, true));
    ASSERT_TRUE(tag.savetofile(path, nullptr, false)) << tag.Error().toStdString();

    const QByteArray written = readFile(path);
    EXPECT_TRUE(written.startsWith(raw("ID3\x03\0\0")));
    const QList<Id3Frame> frames = framesOf23(written);
    QStringList ids;
    // Starts with the 10-byte header, so after the loop it holds the offset at which the padding
    // of the written tag begins.
    qint64 framesLength = 10;
    for (const Id3Frame& frame : frames) {
        ids << QString::fromLatin1(frame.id);
        framesLength += 10 + frame.body.size();
    }
    // Fields come first in table order, the picture next, and the foreign frames last in their
    // read order.
    EXPECT_EQ(ids, (QStringList{"TIT2", "TCON", "APIC", "TXXX", "PRIV"}));
    EXPECT_EQ(frames[1].body, raw("\0(17)"));  // unchanged fields keep their frames
    EXPECT_EQ(frames[2].body, apic);
    EXPECT_EQ(frames[3].body,
              raw("\x03"
                  "d\0v"));
    EXPECT_EQ(frames[4].body, raw("WM/x\0\x01"));
    // The new tag fits into the old one's place: padded to its length, the audio where it was.
    EXPECT_EQ(written.mid(framesLength), QByteArray(v24.size() - framesLength, '\0') + audio);
}

TEST_F(Id3v2Write, KillRemovesTheTagAndLeavesAFileWithoutOneAlone)
{
    const QString tagged = file(id3Tag(3, frame23("TIT2", raw("\0abc")), 100) + fakeAudio());
    // The 100 bytes of padding go with the tag: the file must become exactly the audio.
    ASSERT_TRUE(tag.kill(tagged, nullptr)) << tag.Error().toStdString();
    EXPECT_EQ(readFile(tagged), fakeAudio());
    const QString bare = file(fakeAudio(), "b.mp3");
    const QDateTime modified = QFileInfo(bare).lastModified();
    ASSERT_TRUE(tag.kill(bare, nullptr));
    EXPECT_EQ(readFile(bare), fakeAudio());
    // An unchanged modification time shows that a file without a tag is not rewritten at all.
    EXPECT_EQ(QFileInfo(bare).lastModified(), modified);
    // Hidden files are listed too, so no temporary or backup file may remain beside the two files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.mp3", "b.mp3"}));
}

TEST_F(Id3v2Write, ProgressIsReportedStepByStep)
{
    const QString path = file(id3Tag(3, frame23("TIT2", raw("\0abc"))) + fakeAudio());
    ASSERT_TRUE(tag.loadfromfile(path, true));
    QStringList reports;
    // The callback receives total, done and a step text, and each report is recorded as done/total
    // text. The whole sequence must match, including the one report whose total of 1000 is the
    // audio length (250 times 4 bytes).
    ASSERT_TRUE(tag.savetofile(
        path,
        [&](qint64 total, qint64 done, const QString& inf) {
            reports << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(inf);
        },
        true));
    EXPECT_EQ(reports,
              (QStringList{"0/0 Preset", "0/0 tagcreate", "0/0 copydata", "0/0 (copy data)", "0/1000 (copy data)",
                           "0/0 movefile"}));
}

TEST_F(Id3v2Write, AnMp4FileNeverGetsAnId3v2Tag)
{
    // The .m4a extension is read only (see the facade); an MP4 file under an MPEG name is refused
    // by what it holds.
    const QByteArray mp4 = raw("\0\0\0\x20"
                               "ftypM4A ")
        + fakeAudio();
    const QString path = file(mp4, "misnamed.mp3");
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_FALSE(tag.TagPresent());
    tag.setTitle("x");
    EXPECT_FALSE(tag.savetofile(path, nullptr, true));
    EXPECT_EQ(tag.Error(),
              "savtofileid3v2: " + path + " ist eine MP4-Datei, ein ID3v2-Tag würde sie unbrauchbar machen");
    // Removing a tag the file does not have succeeds and leaves every byte as it was.
    EXPECT_TRUE(tag.kill(path, nullptr));
    EXPECT_EQ(readFile(path), mp4);
}

TEST_F(Id3v2Write, TheReplacementKeepsOwnerModeAndLink)
{
    QDir(dir.path()).mkdir("music");
    const QString real = dir.filePath("music/real.mp3");
    writeFile(real, fakeAudio());
    // Mode 0640 is set before the save so it can be compared afterwards. The owner can be changed
    // only when running as root, so only then does the owner check show anything.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    if (::geteuid() == 0) {  // root can show that the owner stays too
        ASSERT_EQ(::chown(QFile::encodeName(real).constData(), 65534, 65534), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &before), 0);
    const QString link = dir.filePath("link.mp3");
    ASSERT_TRUE(QFile::link(real, link));
    tag.setTitle("abc");
    // Saving through the link must write into its target and leave link.mp3 a symbolic link.
    ASSERT_TRUE(tag.savetofile(link, nullptr, false)) << tag.Error().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The target gains the 65-byte new tag in front of its 1000 audio bytes.
    EXPECT_EQ(readFile(real).size(), 65 + fakeAudio().size());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_uid, before.st_uid);
    EXPECT_EQ(info.st_gid, before.st_gid);
    // No temporary file may remain beside the target.
    EXPECT_EQ(QDir(dir.filePath("music")).entryList(QDir::Files | QDir::Hidden), QStringList{"real.mp3"});
}

TEST_F(Id3v2Write, ATagThatFitsIsRewrittenInItsPlaceAnythingElseThroughACopy)
{
    struct Case {
        const char* name;
        QByteArray oldTag;
        // Whether the old tag's region can take the new tag. The one-byte-short tag has 10 + 14 +
        // 40 = 64 bytes, one less than the 65 needed. The unsynchronised and 2.2 tags go through a
        // copy despite having room.
        bool inPlace;
    };
    const QByteArray title23 = frame23("TIT2", raw("\0abc"));
    // A 2.4 tag flagged to carry a footer. The case below appends the footer as 3DI followed by
    // the header's version, flags and size bytes.
    const QByteArray withFooter = id3Tag(4, frame24("TIT2", raw("\0abc")), 100, id3HeaderFooter);
    // The new tag is 65 bytes: header, TIT2 "Neu" and 41 bytes of padding.
    const Case cases[] = {
        {"2.3 with room to spare", id3Tag(3, title23, 100), true},
        {"exactly the new tag's length", id3Tag(3, title23, 41), true},
        {"2.4 with a footer", withFooter + "3DI" + withFooter.mid(3, 7), true},
        {"one byte short", id3Tag(3, title23, 40), false},
        {"unsynchronised", id3Tag(3, title23, 100, id3HeaderUnsynchronised), false},
        {"version 2.2", id3Tag(2, frame22("TT2", raw("\0abc")), 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.oldTag + fakeAudio());
        // The inode before the save: if it is the same afterwards, the file was rewritten in place
        // rather than replaced.
        const ino_t inode = inodeOf(path);
        ASSERT_TRUE(tag.loadfromfile(path, true)) << tag.Error().toStdString();
        tag.setTitle("Neu");
        ASSERT_TRUE(tag.savetofile(path, nullptr, false)) << tag.Error().toStdString();

        EXPECT_EQ(inodeOf(path) == inode, c.inPlace);
        // In place, the new tag takes the old one's whole length; otherwise it keeps its own 65
        // bytes. In the footer case, for example, the old tag is 10 + 14 + 100 + 10 = 134 bytes.
        const qint64 region = c.inPlace ? c.oldTag.size() : 65;
        // 24 is the header plus the 14-byte TIT2 frame, so the padding fills the rest of the
        // region: 110 bytes in the footer case and 41 for a copy.
        EXPECT_EQ(readFile(path), id3Tag(3, frame23("TIT2", raw("\0Neu")), int(region) - 24) + fakeAudio());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.mp3"});
    }
}
