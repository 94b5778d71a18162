/*
 * Checks that loading an ID3v2 tag, changing a field and saving rewrites the file as a version 2.3
 * tag whose other frames survive. Each table case builds a tag byte by byte with the helpers of
 * id3v2_test_tags.h and writes it with audio bytes behind it into one temporary file. The case
 * loads the file with TAdvancedTag, applies a change and saves. It then parses the written frames
 * back with framesOf23 and compares their ids, flags and bodies with the expected ones. Further
 * tests check what reading reports from such frames, that a frame which cannot be carried over
 * makes the save fail and leaves the file untouched, and that an encrypted 2.3 frame passes
 * through unchanged.
 */
#include "id3v2_test_tags.h"
#include "media/advanced_tag.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

// The cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// A tag write keeps every frame it was not asked to change: byte for byte where the frame is a
// version 2.3 frame already, in its 2.3 form where it was a 2.2 or a compressed one.

namespace {
// Each test gets a fresh temporary directory, removed with the fixture, and one TAdvancedTag that
// the table loops reuse for every case.
struct Id3v2Rewrite : ::testing::Test {
    QTemporaryDir dir;
    TAdvancedTag tag;
    // Every call writes the same a.mp3 again, so each case starts from exactly the bytes it built,
    // whatever an earlier case saved there.
    QString file(const QByteArray& bytes)
    {
        const QString path = dir.filePath("a.mp3");
        writeFile(path, bytes);
        return path;
    }
};

// A frame as the written 2.3 tag holds it: id, flags, body.
using Frames = QList<std::tuple<QByteArray, QByteArray, QByteArray>>;

// Frames are kept as tuples because tuples compare element by element, so QList equality then
// checks the count, the order and the bytes of every frame at once.
Frames framesOfFile(const QString& path)
{
    Frames frames;
    for (const Id3Frame& frame : framesOf23(readFile(path)))
        frames.append({frame.id, frame.flags, frame.body});
    return frames;
}

// A 2.3 compressed body: the decompressed size, the group byte of a grouped frame, the zlib stream
// (qCompress gives size and stream); 2.4 puts the size syncsafe in front, or nothing.
QByteArray compressed23(const QByteArray& body, const QByteArray& group = {})
{
    // qCompress puts the uncompressed size as four big-endian bytes before the zlib stream: for
    // the four-byte body \0Alt these are 00 00 00 04. The group byte of a grouped frame is spliced
    // in between them and the stream.
    const QByteArray packed = qCompress(body);
    return packed.left(4) + group + packed.mid(4);
}
QByteArray compressed24(const QByteArray& body, bool dataLength)
{
    // Dropping the first four bytes of qCompress leaves the bare zlib stream. The size is then
    // written again, as a syncsafe number, only when the frame is to claim a data length
    // indicator.
    return (dataLength ? syncsafe32(quint32(body.size())) : QByteArray()) + qCompress(body).mid(4);
}

const QByteArray png = raw("\x89PNG\r\n\x1A\n") + QByteArray(200, 'p');
// A picture frame body made of the encoding byte, the MIME type, the picture type byte, the
// description and the picture bytes. It is used both compressed and as the expected result after
// decompression.
const QByteArray apicBody = raw("\x03image/png\0\x03"
                                "Vorne\0")
    + png;
// Two rating frames. The first carries the owner string the builder itself writes, with counter
// bytes after the rating byte. The second belongs to another player and must always come back
// unchanged.
const QByteArray popmCounted = raw("Windows Media Player 9 Series\0\x64\0\0\x01\x02");
const QByteArray popmOther = raw("rating@winamp.com\0\xC4\0\0\0\x07");
// The first user URL has a UTF-16 description with its byte order mark and two-byte terminator
// before the URL. The second has a single-byte description and a single zero before its URL.
const QByteArray wxxxShop = raw("\x01\xFF\xFES\0h\0o\0p\0\0\0http://shop.example");
const QByteArray wxxxHome = raw("\0Home\0http://home.example");

// The change most cases make, and below it the body TIT2 must then hold: encoding byte zero
// followed by the text.
void setTitle(TAdvancedTag& tag) { tag.setTitle("Neu"); }
const QByteArray newTitle = raw("\0Neu");
}  // namespace

TEST_F(Id3v2Rewrite, FramesNotAskedToChangeAreKept)
{
    // One case per kind of frame that must survive a save that was asked to change something else.
    struct Case {
        const char* name;
        // The whole old tag, header included, in version 2.2, 2.3 or 2.4. In the 2.4 cases, flags
        // 00 09 mean compressed with a data length indicator and 00 08 compressed without one;
        // both frames come out without flags.
        QByteArray tag;
        // Runs between load and save. The rating case shows one change touching two frames: PRIV
        // gets the new value, the first POPM differs only in its rating byte and keeps its counter
        // bytes, and the other player's POPM stays as it was.
        std::function<void(TAdvancedTag&)> change;
        // Every frame of the written tag, in order. In the compressed 2.3 case the compression bit
        // 0x80 is cleared from the second flag byte, while the status bit 0x40 and the grouping
        // bit 0x20 stay, so the group byte 07 then leads the uncompressed body.
        Frames expected;
    };
    // The expected lists first hold the frames the tag object writes from its own fields, such as
    // TIT2 and TYER, then the picture, then the carried-over frames in their read order. That is
    // why TYE comes out ahead of TT1 in the 2.2 case, and the PIC format PNG turns into the MIME
    // type image/png.
    const Case cases[] = {
        {"2.2 frames become their 2.3 counterparts",
         id3Tag(2,
                frame22("TT2", raw("\0Alt")) + frame22("TT1", raw("\0Gruppe")) + frame22("TP2", raw("\0Album-Artist"))
                    + frame22("TPA",
                              raw("\0"
                                  "1/2"))
                    + frame22("TCP",
                              raw("\0"
                                  "1"))
                    + frame22("TYE",
                              raw("\0"
                                  "1999"))
                    + frame22("TDA",
                              raw("\0"
                                  "3112"))
                    + frame22("TIM",
                              raw("\0"
                                  "2359"))
                    + frame22("ULT", raw("\0deu\0Text der Lieder")) + frame22("COM", raw("\0engiTunNORM\0 000A"))
                    + frame22("TST", raw("\0Titel, Der")) + frame22("TSP", raw("\0Band, Die"))
                    + frame22("TS2", raw("\0X")) + frame22("TXX", raw("\0Quelle\0CD")) + frame22("POP", popmOther)
                    + frame22("CNT", raw("\0\0\0\x09")) + frame22("PIC", raw("\0PNG\x04\0") + png)),
         setTitle,
         {{"TIT2", noFlags, newTitle},
          {"TYER", noFlags,
           raw("\0"
               "1999")},
          {"APIC", noFlags, raw("\0image/png\0\x04\0") + png},
          {"TIT1", noFlags, raw("\0Gruppe")},
          {"TPE2", noFlags, raw("\0Album-Artist")},
          {"TPOS", noFlags,
           raw("\0"
               "1/2")},
          {"TCMP", noFlags,
           raw("\0"
               "1")},
          {"TDAT", noFlags,
           raw("\0"
               "3112")},
          {"TIME", noFlags,
           raw("\0"
               "2359")},
          {"USLT", noFlags, raw("\0deu\0Text der Lieder")},
          {"COMM", noFlags, raw("\0engiTunNORM\0 000A")},
          {"TSOT", noFlags, raw("\0Titel, Der")},
          {"TSOP", noFlags, raw("\0Band, Die")},
          {"TSO2", noFlags, raw("\0X")},
          {"TXXX", noFlags, raw("\0Quelle\0CD")},
          {"POPM", noFlags, popmOther},
          {"PCNT", noFlags, raw("\0\0\0\x09")}}},
        {"user URLs keep their descriptions",
         id3Tag(3, frame23("TIT2", raw("\0Alt")) + frame23("WXXX", wxxxShop) + frame23("WXXX", wxxxHome)),
         setTitle,
         {{"TIT2", noFlags, newTitle}, {"WXXX", noFlags, wxxxShop}, {"WXXX", noFlags, wxxxHome}}},
        {"a URL read from a user URL frame is changed there",
         id3Tag(3, frame23("WXXX", wxxxShop) + frame23("WXXX", wxxxHome)),
         [](TAdvancedTag& t) { t.setUrl("http://neu.example"); },
         {{"WXXX", noFlags, raw("\x01\xFF\xFES\0h\0o\0p\0\0\0http://neu.example")}, {"WXXX", noFlags, wxxxHome}}},
        {"ratings of other players and play counters",
         id3Tag(3, frame23("POPM", popmCounted) + frame23("POPM", popmOther) + frame23("TIT2", raw("\0Alt"))),
         setTitle,
         {{"TIT2", noFlags, newTitle}, {"POPM", noFlags, popmCounted}, {"POPM", noFlags, popmOther}}},
        {"a new rating keeps the play counter",
         id3Tag(3, frame23("POPM", popmCounted) + frame23("POPM", popmOther)),
         [](TAdvancedTag& t) { t.setv_rating(5); },
         {{"PRIV", noFlags,
           raw("\0TRAKSIL\xA1"
               "5\xA1")},
          {"POPM", noFlags, raw("Windows Media Player 9 Series\0\xFF\0\0\x01\x02")},
          {"POPM", noFlags, popmOther}}},
        {"compressed 2.3 frames are read and written uncompressed",
         id3Tag(3,
                frame23("TIT2", compressed23(raw("\0Alt")), raw("\0\x80"))
                    + frame23("APIC", compressed23(apicBody), raw("\0\x80"))
                    + frame23("TXXX", compressed23(raw("\0Quelle\0CD"), "\x07"), raw("\x40\xA0"))),
         setTitle,
         {{"TIT2", noFlags, newTitle},
          {"APIC", noFlags, apicBody},
          {"TXXX", raw("\x40\x20"), raw("\x07\0Quelle\0CD")}}},
        {"compressed 2.4 frames with and without data length",
         id3Tag(4,
                frame24("TIT2", raw("\0Alt")) + frame24("APIC", compressed24(apicBody, true), raw("\0\x09"))
                    + frame24("TXXX", compressed24(raw("\x03Quelle\0CD"), false), raw("\0\x08"))),
         setTitle,
         {{"TIT2", noFlags, newTitle}, {"APIC", noFlags, apicBody}, {"TXXX", noFlags, raw("\x03Quelle\0CD")}}},
        {"an existing comment keeps its language",
         id3Tag(3, frame23("COMM", raw("\0fra\0Bonjour")) + frame23("COMM", raw("\0engiTunNORM\0 000A"))),
         [](TAdvancedTag& t) { t.setComment("Salut"); },
         {{"COMM", noFlags, raw("\0fra\0Salut")}, {"COMM", noFlags, raw("\0engiTunNORM\0 000A")}}},
        {"several frames of one kind",
         id3Tag(3,
                frame23("TPE1", raw("\0A")) + frame23("TPE1", raw("\0B")) + frame23("COMM", raw("\0eng\0eins"))
                    + frame23("COMM", raw("\0deu\0zwei")) + frame23("COMM", raw("\0engInfo\0drei"))
                    + frame23("TIT2", raw("\0Alt"))),
         setTitle,
         {{"TIT2", noFlags, newTitle},
          {"TPE1", noFlags, raw("\0A")},
          {"TPE1", noFlags, raw("\0B")},
          {"COMM", noFlags, raw("\0eng\0eins")},
          {"COMM", noFlags, raw("\0deu\0zwei")},
          {"COMM", noFlags, raw("\0engInfo\0drei")}}},
        {"a genre read as a number stays a number",
         id3Tag(3, frame23("TCON", raw("\0(17)")) + frame23("TIT2", raw("\0Alt"))),
         setTitle,
         {{"TIT2", noFlags, newTitle}, {"TCON", noFlags, raw("\0(17)")}}},
        {"2.4: the extended header flag without an extended header; the year in TDRC",
         id3Tag(4,
                frame24("TIT2",
                        raw("\x03"
                            "Alt"))
                    + frame24("TDRC",
                              raw("\x03"
                                  "2001-05-03")),
                0, 0x40),
         setTitle,
         {{"TIT2", noFlags, newTitle},
          {"TDRC", noFlags,
           raw("\x03"
               "2001-05-03")}}},
    };
    // All cases share one file path and one tag object, so each case loads its own bytes first;
    // SCOPED_TRACE names the failing case in the test output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray audio = fakeAudio();
        const QString path = file(c.tag + audio);
        ASSERT_TRUE(tag.loadfromfile(path, true)) << tag.Error().toStdString();
        c.change(tag);
        ASSERT_TRUE(tag.savetofile(path, nullptr, false)) << tag.Error().toStdString();
        const QByteArray written = readFile(path);
        // The header must read version 3, revision 0 and no flags, whatever the old tag had,
        // including the 2.4 extended header flag of the last case.
        EXPECT_TRUE(written.startsWith(raw("ID3\x03\0\0")));  // a clean 2.3 header
        // The written tag ends in 41 zero bytes of padding followed directly by the unchanged
        // audio, so nothing of the old tag remains between them.
        EXPECT_TRUE(written.endsWith(QByteArray(41, '\0') + audio));
        EXPECT_EQ(framesOfFile(path), c.expected);
    }
}

TEST_F(Id3v2Rewrite, ReadingSeesWhatTheKeptFramesSay)
{
    struct Case {
        const char* name;
        QByteArray tag;
        // Compared as a whole with supportedtags(), so every field a case does not name must equal
        // its default value.
        RAdvancedTags fields;
        // The number of pictures expected. When there is one, it must hold exactly the png bytes
        // with the MIME type image/png.
        int covers;
    };
    // Several TPE1 frames read as one artist joined by a slash, the url is taken from the first
    // WXXX frame, and numeric genres read as names. This holds both for a null-separated 2.4 list
    // and for a parenthesised 2.2 number.
    const Case cases[] = {
        {"several artists, an own rating with a counter, user URLs",
         id3Tag(3,
                frame23("TPE1", raw("\0A")) + frame23("TPE1", raw("\0B")) + frame23("POPM", popmCounted)
                    + frame23("POPM", raw("Windows Media Player 9 Series\0\xC4")) + frame23("WXXX", wxxxShop)
                    + frame23("WXXX", wxxxHome)),
         {.Artist = "A/B", .url = "http://shop.example", .v_rating = 4},
         0},
        {"compressed 2.3 and 2.4 frames",
         id3Tag(3,
                frame23("TIT2", compressed23(raw("\0Titel")), raw("\0\x80"))
                    + frame23("APIC", compressed23(apicBody), raw("\0\x80"))),
         {.Title = "Titel"},
         1},
        {"2.4 with and without data length",
         id3Tag(4,
                frame24("TIT2", compressed24(raw("\x03Titel"), true), raw("\0\x09"))
                    + frame24("TPE1",
                              compressed24(raw("\x03"
                                               "Band"),
                                           false),
                              raw("\0\x08"))),
         {.Title = "Titel", .Artist = "Band"},
         0},
        {"2.4 extended header flag without extended header",
         id3Tag(4,
                frame24("TIT2", raw("\x03Titel"))
                    + frame24("TCON",
                              raw("\x03"
                                  "17\0"
                                  "13")),
                0, 0x40),
         {.Title = "Titel", .genre = "Rock/Pop"},
         0},
        {"2.2 copyright and URLs",
         id3Tag(2,
                frame22("TCR",
                        raw("\0"
                            "2001 Label"))
                    + frame22("WXX", wxxxHome) + frame22("TCO", raw("\0(3)"))),
         {.genre = "Dance", .url = "http://home.example", .copyright = "2001 Label"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tag.loadfromfile(file(c.tag + fakeAudio()), true)) << tag.Error().toStdString();
        // Loading these tags must leave Error() empty, unlike the refusal cases below, where
        // loading succeeds but records a reason.
        EXPECT_EQ(tag.Error(), "");
        EXPECT_EQ(tag.supportedtags(), c.fields);
        ASSERT_EQ(tag.Covers().size(), c.covers);
        if (c.covers > 0) {
            EXPECT_EQ(tag.Covers()[0].CoverStream, png);
            EXPECT_EQ(tag.Covers()[0].CoverMime, "image/png");
        }
    }
}

TEST_F(Id3v2Rewrite, AFrameThatCannotBeCarriedOverRefusesTheWrite)
{
    struct Case {
        const char* name;
        QByteArray tag;
        // The exact text Error() holds after loading; the refusal message of the save quotes it
        // again.
        const char* reason;
    };
    // Both kinds of refusal are covered: 2.2 frames without a 2.3 counterpart, and 2.3 or 2.4
    // compressed frames whose data cannot be unpacked. The 2.4 encryption flag 0x04 refuses as
    // well, whereas an encrypted 2.3 frame is kept, as the last test shows.
    const Case cases[] = {
        {"a 2.2 frame without 2.3 counterpart", id3Tag(2, frame22("TT2", raw("\0T")) + frame22("CRM", raw("o\0d\0x"))),
         "ID3v2.2-Frame CRM hat keine Entsprechung in ID3v2.3"},
        {"an unknown 2.2 frame", id3Tag(2, frame22("XYZ", raw("\0q"))),
         "ID3v2.2-Frame XYZ hat keine Entsprechung in ID3v2.3"},
        {"a 2.2 link to a frame without counterpart", id3Tag(2, frame22("LNK", raw("CRMhttp://x\0"))),
         "ID3v2.2-Frame LNK lässt sich nicht umsetzen"},
        {"a damaged 2.3 compressed frame", id3Tag(3, frame23("TXXX", raw("\0\0\0\x04xyz"), raw("\0\x80"))),
         "Frame TXXX lässt sich nicht entpacken"},
        {"a damaged 2.4 compressed frame", id3Tag(4, frame24("TIT2", raw("\0\0\0\x04xyz"), raw("\0\x09"))),
         "Frame TIT2 lässt sich nicht entpacken"},
        {"an encrypted 2.4 frame", id3Tag(4, frame24("TXXX", raw("\x80secret"), raw("\0\x04"))),
         "Frame TXXX ist verschlüsselt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.tag + fakeAudio();
        const QString path = file(bytes);
        // Loading succeeds despite the frame; the reason only shows up in Error().
        ASSERT_TRUE(tag.loadfromfile(path, true));
        EXPECT_EQ(tag.Error(), c.reason);
        tag.setTitle("Neu");
        // The save fails even though a field was changed, and its message wraps the load reason.
        EXPECT_FALSE(tag.savetofile(path, nullptr, true));
        EXPECT_EQ(tag.Error(),
                  QStringLiteral("savtofileid3v2: Das ID3v2-Tag wurde nicht vollständig gelesen (%1) und "
                                 "wird nicht überschrieben")
                      .arg(QString::fromUtf8(c.reason)));
        // The file must still be byte for byte what the case wrote before the save.
        EXPECT_EQ(readFile(path), bytes);
    }
}

TEST_F(Id3v2Rewrite, AnEncrypted23FrameIsKeptAsItStands)
{
    // Bit 0x40 of the second flag byte is the 2.3 encryption flag; such a frame is expected after
    // TIT2 with its flags and body untouched.
    const QByteArray encrypted = frame23("TXXX", raw("\x80secret"), raw("\0\x40"));
    const QString path = file(id3Tag(3, frame23("TIT2", raw("\0Alt")) + encrypted) + fakeAudio());
    ASSERT_TRUE(tag.loadfromfile(path, true));
    setTitle(tag);
    ASSERT_TRUE(tag.savetofile(path, nullptr, false)) << tag.Error().toStdString();
    EXPECT_EQ(framesOfFile(path), (Frames{{"TIT2", noFlags, newTitle}, {"TXXX", raw("\0\x40"), raw("\x80secret")}}));
}
