/*
 * Tests reading ID3v2 tags into TAdvancedTag from tags built byte by byte with the helpers from
 * id3v2_test_tags.h. Each test writes the tag in front of fakeAudio() into a temporary file, loads
 * it with loadfromfile and then inspects the results. Those results are the mapped fields from
 * supportedtags(), the frames left over in moretags(), the covers, and the error text. Frames are
 * encoded in 2.2, 2.3 and 2.4 layouts, with unsynchronisation, compression, grouping and extended
 * headers. Further cases check that a tag that was only partly read is refused by savetofile,
 * while kill may still remove it.
 */
#include "id3v2_test_tags.h"
#include "media/advanced_tag.h"
#include "media/id3v2_frames.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
// gtest builds a new fixture for every TEST_F, so each test starts with an empty directory and a
// fresh tag. Inside one test, though, the loops reuse the same tag object for every case.
struct Id3v2Read : ::testing::Test {
    QTemporaryDir dir;
    TAdvancedTag tag;
    // Every call with the default name targets the same path in the temporary directory, so a
    // case's file takes the place of the previous case's file.
    QString file(const QByteArray& bytes, const char* name = "a.mp3")
    {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // The list follows the order of moretags() and keeps duplicates, so three unmapped COMM frames
    // show up as three entries.
    QStringList keptIds() const
    {
        QStringList ids;
        for (const RAdvancedRawTag& frame : tag.moretags())
            ids << frame.framename;
        return ids;
    }
};

// Filler that no frame walk takes for a frame id.
QByteArray text(int length) { return QByteArray(length, '-'); }
}  // namespace

TEST_F(Id3v2Read, FramesMapOntoTheFields)
{
    // This is the PRIV body that the case below expects to map onto v_groups "G1/G2" and v_rating
    // 3, rather than being kept as a foreign PRIV.
    const QByteArray ownPriv =
        raw("\0TRAKSIL\xA1"
            "3\xA1G1/G2");
    // Fields are filled with designated initializers, so a case names only what it sets.
    // Everything else stays default, which is why the missing-initializer warning is switched off.
    // The covers count stays 0 except in the 2.2 PIC case.
    struct Case {
        const char* name;
        QByteArray tag;
        RAdvancedTags fields;
        QStringList kept;
        int covers = 0;
    };
    const Case cases[] = {
        {"the four encodings",
         id3Tag(3,
                frame23("TIT2", raw("\0H\xE4llo"))
                    + frame23("TPE1",
                              raw("\x01\xFF\xFE"
                                  "A\0r\0"))
                    + frame23("TALB", raw("\x02\0A\0l")) + frame23("TCOM", raw("\x03K\xC3\xB6"))),
         {.Title = "Hällo", .Artist = "Ar", .Album = "Al", .composer = "Kö"},
         {}},
        {"before 2.4 a terminator ends the text", id3Tag(3, frame23("TPE1", raw("\0A\0B"))), {.Artist = "A"}, {}},
        {"2.4 list",
         id3Tag(4,
                frame24("TPE1",
                        raw("\x03"
                            "A\0B\0"))
                    + frame24("TCON", raw("\x01\xFF\xFER\0\0\0\xFF\xFEP\0"))),
         {.Artist = "A/B", .genre = "R/P"},
         {}},
        {"the program's own rating, groups and position",
         id3Tag(3, frame23("PRIV", ownPriv) + frame23("POSS", raw("\x02\0\0\x04\xD2"))),
         {.v_groups = "G1/G2", .v_rating = 3, .v_synchpos = 1234},
         {}},
        {"a rating byte outside the table reads as 0; a POPM of another player is kept",
         id3Tag(3,
                frame23("POPM", raw("Windows Media Player 9 Series\0\xC4")) + frame23("POPM", raw("x@y\0\xFF"))
                    + frame23("POPM", raw("Windows Media Player 9 Series\0\x64"))),
         {.v_rating = 0},
         {"POPM"}},
        {"POPM 196 is rating 4",
         id3Tag(3, frame23("POPM", raw("Windows Media Player 9 Series\0\xC4"))),
         {.v_rating = 4},
         {}},
        {"foreign PRIV and POSS in seconds are kept",
         id3Tag(3, frame23("PRIV", raw("WM/x\0\x01\x02")) + frame23("POSS", raw("\x01\0\0\0\x01"))),
         {},
         {"PRIV", "POSS"}},
        {"comments: ANSI, UTF-16 with an empty marked description, the older single-zero form",
         id3Tag(3, frame23("COMM", raw("\0eng\0eins"))),
         {.comment = "eins"},
         {}},
        {"UTF-16 comment",
         id3Tag(3,
                frame23("COMM",
                        raw("\x01"
                            "eng\xFF\xFE\0\0\xFF\xFEz\0w\0"))),
         {.comment = "zw"},
         {}},
        {"older UTF-16 comment",
         id3Tag(3,
                frame23("COMM",
                        raw("\x01"
                            "eng\0\xFF\xFEz\0"))),
         {.comment = "z"},
         {}},
        {"the first comment without description and with a text counts; the others are kept",
         id3Tag(3,
                frame23("COMM", raw("\0engiTunNORM\0 0001")) + frame23("COMM", raw("\0eng\0"))
                    + frame23("COMM", raw("\0eng\0eins")) + frame23("COMM", raw("\0deu\0zwei"))),
         {.comment = "eins"},
         {"COMM", "COMM", "COMM"}},
        {"URLs: WXXX with a UTF-16 description, WOAR in ISO-8859-1",
         id3Tag(3, frame23("WXXX", raw("\x01\xFF\xFE\0\0http://u"))),
         {.url = "http://u"},
         {}},
        {"WOAR", id3Tag(3, frame23("WOAR", raw("http://\xE4.de"))), {.url = "http://ä.de"}, {}},
        {"genre number in brackets", id3Tag(3, frame23("TCON", raw("\0(17)"))), {.genre = "Rock"}, {}},
        {"version 2.2, PIC becomes a picture, a frame without 2.3 counterpart is not kept",
         id3Tag(2,
                frame22("TT2", raw("\0T")) + frame22("TP1", raw("\0A")) + frame22("COM", raw("\0eng\0c"))
                    + frame22("TYE",
                              raw("\0"
                                  "1999"))
                    + frame22("XYZ", raw("\0q")) + frame22("PIC", raw("\0JPG\x03\0") + text(100))),
         {.Title = "T", .Artist = "A", .Year = "1999", .comment = "c"},
         {},
         1},
        {"2.4 syncsafe sizes from 128 bytes on",
         id3Tag(4, frame24("TIT2", '\0' + text(199)) + frame24("TPE1", raw("\0A"))),
         {.Title = QString::fromLatin1(text(199)), .Artist = "A"},
         {}},
        {"2.4 tag with plain sizes (as some writers store them)",
         id3Tag(4, frame23("TIT2", '\0' + text(299)) + frame23("TPE1", raw("\0A")) + frame23("TALB", raw("\0B"))),
         {.Title = QString::fromLatin1(text(299)), .Artist = "A", .Album = "B"},
         {}},
        {"TDRC is the year when there is no TYER",
         id3Tag(4,
                frame24("TDRC",
                        raw("\x03"
                            "2001-05"))),
         {.Year = "2001-05"},
         {}},
        {"with TYER, TDRC is kept",
         id3Tag(3,
                frame23("TDRC",
                        raw("\0"
                            "2002"))
                    + frame23("TYER",
                              raw("\0"
                                  "2001"))),
         {.Year = "2001"},
         {"TDRC"}},
        {"2.3 grouped frame: the group byte is no text",
         id3Tag(3, frame23("TIT2", raw("\x07\0abc"), raw("\0\x20"))),
         {.Title = "abc"},
         {}},
        {"a 2.3 compressed frame that does not inflate is not taken",
         id3Tag(3, frame23("TIT2", raw("\0\0\0\x04xyz"), raw("\0\x80"))),
         {},
         {}},
        {"2.4 data-length indicator",
         id3Tag(4, frame24("TIT2", syncsafe32(4) + raw("\0abc"), raw("\0\x01"))),
         {.Title = "abc"},
         {}},
        {"2.3 extended header is skipped",
         id3Tag(3, raw("\0\0\0\x06\0\0\0\0\0\0") + frame23("TIT2", raw("\0abc")), 0, 0x40),
         {.Title = "abc"},
         {}},
        {"2.4 extended header is skipped",
         id3Tag(4, raw("\0\0\0\x06\x01\0") + frame24("TIT2", raw("\0abc")), 0, 0x40),
         {.Title = "abc"},
         {}},
    };
    // The same tag object loads every case, so leftovers from an earlier load would show up in
    // keptIds or in supportedtags and fail the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing true reads pictures and binary frames too; without it the 2.2 PIC case would
        // have no cover. The appended fake audio keeps the file above the minimum size that
        // ErrorTexts checks.
        ASSERT_TRUE(tag.loadfromfile(file(c.tag + fakeAudio()), true)) << tag.Error().toStdString();
        EXPECT_TRUE(tag.TagPresent());
        // Comparing whole field sets also fails when a frame fills a field the case did not name.
        EXPECT_EQ(tag.supportedtags(), c.fields);
        EXPECT_EQ(keptIds(), c.kept);
        EXPECT_EQ(tag.Covers().size(), c.covers);
    }
}

// Genre text is resolved without any file. A number, bare or in brackets, is looked up in the
// genre table, and several bracketed numbers are joined with "/". Text after the brackets wins
// over the numbers. A number outside the table, or a malformed bracket, stays as written, and a
// doubled "((" keeps one bracket.
TEST_F(Id3v2Read, GenreNumbersInBrackets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(17)", "Rock"},
        {"(5)", "Funk"},
        {"(3)", "Dance"},
        {"(13)", "Pop"},
        {"3", "Dance"},
        {"13", "Pop"},
        {"0", "Blues"},
        {"(3)Dance", "Dance"},
        {"(17)Rock", "Rock"},
        {"(200)", "(200)"},
        {"200", "200"},
        {"1999", "1999"},
        {"Rock", "Rock"},
        {"(abc", "(abc"},
        {"(147)", "Synthpop"},
        {"(12)(17)x", "x"},
        {"(12)(17)", "Other/Rock"},
        {"RX", "Remix"},
        {"CR", "Cover"},
        {"(RX)", "Remix"},
        {"(CR)Live", "Live"},
        {"((Klammer)", "(Klammer)"},
        {"()", "()"},
        {"2Pac", "2Pac"},
    };
    for (const auto& [text, genre] : cases)
        EXPECT_EQ(GenreOfContentType(QString::fromUtf8(text)), QString::fromUtf8(genre)) << text;
}

// The picture holds 0xFF bytes, including one at its very end, so unsynchronising the tag inserts
// zero bytes that the reader must remove again.
TEST_F(Id3v2Read, UnsynchronisationIsUndone)
{
    // The final 0xFF is the last byte of the APIC body, so the stuffing also has to be undone at a
    // frame boundary.
    const QByteArray picture = raw("\xFF\xD8\xFF\xE0\xFF\0\xFF") + text(120) + raw("\xFF");
    const QByteArray apic = raw("\0image/jpeg\0\x03\0") + picture;
    // 2.3 unsynchronises the tag as a whole; 2.4 frame by frame (flag in the frame, or all of them by
    // the header flag).
    const QByteArray v23 = id3Tag(3, unsynchronised(frame23("APIC", apic) + frame23("TIT2", raw("\0abc"))), 0, 0x80);
    // Here only the APIC frame is unsynchronised, marked by its own frame flag, while the TIT2
    // frame is stored plainly.
    const QByteArray v24 =
        id3Tag(4, frame24("APIC", unsynchronised(apic), raw("\0\x02")) + frame24("TIT2", raw("\0abc")));
    // Here no frame flag is set; the header flag alone marks every frame as unsynchronised.
    const QByteArray v24all = id3Tag(4, frame24("APIC", unsynchronised(apic)) + frame24("TIT2", raw("\0abc")), 0, 0x80);
    for (const QByteArray& bytes : {v23, v24, v24all}) {
        // This guards the test itself: if the helper inserted no stuffing, reading would pass
        // without undoing anything.
        ASSERT_NE(bytes.indexOf(raw("\xFF\0\0")), -1);  // really stuffed
        ASSERT_TRUE(tag.loadfromfile(file(bytes + fakeAudio()), true)) << tag.Error().toStdString();
        ASSERT_EQ(tag.Covers().size(), 1);
        // The cover must match the original bytes exactly, which shows that every inserted zero
        // was removed.
        EXPECT_EQ(tag.Covers()[0].CoverStream, picture);
        EXPECT_EQ(tag.Covers()[0].CoverMime, "image/jpeg");
        EXPECT_EQ(tag.Covers()[0].CoverTypeText, "Cover (front)");
        EXPECT_EQ(tag.Title(), "abc");
    }
}

// A 2.4 frame kept in moretags is stored with its flags moved to the 2.3 layout. In the ID3v2
// standard, tag-alter preservation moves from 0x40 to 0x80 in the status byte, and grouping moves
// from 0x40 to 0x20 in the format byte.
TEST_F(Id3v2Read, KeptVersion24FramesTakeVersion23FlagsAndDamagedCompressedOnesAreNamed)
{
    // TXXX grouped (group 5) with tag-alter preservation; TIT2 compressed, but not a zlib stream.
    const QByteArray bytes =
        id3Tag(4,
               frame24("TXXX", raw("\x05\0d\0v"), raw("\x40\x40"))
                   + frame24("TIT2", raw("\0\0\0\x04xyz"), raw("\0\x09")) + frame24("TPE1", raw("\0A")));
    // The load still succeeds even though TIT2 fails to inflate; the failure only shows up in
    // Error().
    ASSERT_TRUE(tag.loadfromfile(file(bytes + fakeAudio()), true));
    EXPECT_EQ(tag.Error(), "Frame TIT2 lässt sich nicht entpacken");
    // The damaged TIT2 leaves the title empty and is not kept, yet reading goes on, so the TPE1
    // after it still fills the artist.
    EXPECT_EQ(tag.Title(), "");
    EXPECT_EQ(tag.Artist(), "A");
    ASSERT_EQ(keptIds(), QStringList{"TXXX"});
    const RAdvancedRawTag& kept = tag.moretags()[0];
    EXPECT_EQ(kept.frameflags, raw("\x80\x20"));
    // The raw value keeps the group byte, while the string value (below) is read past it.
    EXPECT_EQ(kept.framewertraw, raw("\x05\0d\0v"));
    EXPECT_EQ(kept.framewertString, "d/v");
    EXPECT_EQ(kept.frametype, tt_id3v2);
}

// Each case loads, changes the title and tries to save. The save must fail with the reason from
// the load, and the file must stay byte for byte unchanged. Removing the tag with kill still works
// unless the tag's end lies beyond the end of the file.
TEST_F(Id3v2Read, TagsNotReadCompletelyAreNeverWrittenBack)
{
    const QByteArray audio = fakeAudio();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool readbinaryobjects;
        const char* reason;
        bool killable;
    };
    // The byte offsets count from the start of the file. In the first case the frame starts right
    // after the 10-byte header, at byte 10. In the second, the TIT2 frame takes a 10-byte header
    // plus a 4-byte body, so the audio bytes standing in for the next frame begin at 10 + 14 = 24.
    const Case cases[] = {
        {"a frame reaching past the tag", id3Tag(3, raw("TIT2\0\0\0\x64\0\0\0abc")) + audio, true,
         "beschädigter Frame bei Byte 10", true},
        {"a damaged frame id", id3Tag(3, frame23("TIT2", raw("\0abc")) + audio.left(40)) + audio, true,
         "beschädigter Frame bei Byte 24", true},
        {"an unknown version", id3Tag(5, frame23("TIT2", raw("\0abc"))) + audio, true, "unbekannte Version 2.5", true},
        {"pictures skipped", id3Tag(3, frame23("APIC", raw("\0image/png\0\x03\0") + text(200))) + audio, false,
         "Bilder und Binärframes nicht gelesen", true},
        {"a tag beyond the end of the file", id3Tag(3, frame23("TIT2", raw("\0abc")), 2000).left(600), false,
         "Tag reicht über das Dateiende hinaus", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.bytes);
        ASSERT_TRUE(tag.loadfromfile(path, c.readbinaryobjects)) << tag.Error().toStdString();
        // The title is changed so that savetofile has something to write and its refusal can be
        // seen.
        tag.setTitle("neu");
        EXPECT_FALSE(tag.savetofile(path, nullptr, true));
        EXPECT_EQ(tag.Error(),
                  QStringLiteral("savtofileid3v2: Das ID3v2-Tag wurde nicht vollständig gelesen (%1) und "
                                 "wird nicht überschrieben")
                      .arg(QString::fromUtf8(c.reason)));
        // The refused save must not touch the file, not even partly.
        EXPECT_EQ(readFile(path), c.bytes);
        // Removing the tag stays allowed, unless its end is not in the file.
        EXPECT_EQ(tag.kill(path, nullptr), c.killable) << tag.Error().toStdString();
        if (c.killable)
            EXPECT_EQ(readFile(path), audio);
        else
            EXPECT_EQ(tag.Error(), "savtofileid3v2: ID3v2-Tag reicht über das Dateiende hinaus");
    }
}

// The PRIV frame makes the tag larger than the reader's buffer. Only the part that fits is parsed,
// which still reaches the TIT2 at the front. TagSize then reports a size smaller than the declared
// one, and the save is refused so the truncated tag is never written back.
TEST_F(Id3v2Read, ATagLargerThanTheBufferIsReadInPartAndNotWrittenBack)
{
    const QByteArray bytes =
        id3Tag(3, frame23("TIT2", raw("\0abc")) + frame23("PRIV", raw("\0") + text(5300000))) + fakeAudio();
    const QString path = file(bytes);
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Error(), "ID3v2-Tag header len error [>buffer]");
    EXPECT_EQ(tag.TagSize(), 5241857);
    EXPECT_EQ(tag.Title(), "abc");
    EXPECT_FALSE(tag.savetofile(path, nullptr, false));
    // Because the size is unchanged, neither the tag nor the audio was rewritten.
    EXPECT_EQ(readFile(path).size(), bytes.size());
}

// The first file is cut to at most 512 bytes. Both loading and saving reject it with the file path
// in the message, and the file stays as it was.
TEST_F(Id3v2Read, ErrorTexts)
{
    QByteArray small = fakeAudio().left(512);
    const QString tooSmall = file(small);
    EXPECT_FALSE(tag.loadfromfile(tooSmall, true));
    EXPECT_EQ(tag.Error(), tooSmall + " < 512(loadfromfileid3v2)");
    EXPECT_FALSE(tag.savetofile(tooSmall, nullptr, true));
    EXPECT_EQ(tag.Error(), "savtofileid3v2: " + tooSmall + " < 512");
    EXPECT_EQ(readFile(tooSmall), small);

    // The header has the ID3 marker but a size of zero. Loading fails, yet TagPresent stays true
    // because the marker was found.
    EXPECT_FALSE(tag.loadfromfile(file(raw("ID3\x03\0\0\0\0\0\0") + fakeAudio()), true));
    EXPECT_EQ(tag.Error(), "id3v2 header len error [<10Bytes](loadfromfileid3v2)");
    EXPECT_TRUE(tag.TagPresent());

    // A file without any tag loads successfully. TagPresent turns false, while TagTyp still
    // reports ID3v2.
    ASSERT_TRUE(tag.loadfromfile(file(fakeAudio()), true));  // no tag
    EXPECT_FALSE(tag.TagPresent());
    EXPECT_EQ(tag.TagTyp(), tt_id3v2);
}
