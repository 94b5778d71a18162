/*
 * Table tests for reading RIFF INFO lists from WAV files and text meta events from MIDI files.
 * Each case gives the fields supportedtags must report and whether a tag is present at all.
 */
#include "media/advanced_tag.h"
#include "support/test_environment.h"
#include "tag_file_test.h"
#include "wav_bytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
using WavMidiTag = TagFileTest;

// The fields a file reads, and whether it has a tag at all.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    RAdvancedTags fields;
    bool present = true;
};

// A format chunk and 1000 data bytes, wrapped with riff in every WAV case.
const QByteArray pcm = chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", QByteArray(1000, '\x11'));

// A MIDI file: header chunk, then tracks.
QByteArray midi(const QList<QByteArray>& tracks)
{
    // The track count is one byte, so at most 255 tracks; each track length is formatted as eight
    // hex digits, giving four big-endian bytes.
    QByteArray bytes =
        "MThd" + QByteArray::fromHex("00000006000100") + char(tracks.size()) + QByteArray::fromHex("0060");
    for (const QByteArray& track : tracks)
        bytes +=
            "MTrk" + QByteArray::fromHex(QByteArray::number(quint32(track.size()), 16).rightJustified(8, '0')) + track;
    return bytes;
}
// Delta time, 0xFF, type, a one-byte length, then the text; the length byte limits text to 255
// bytes, so longer lengths are built by hand.
QByteArray meta(int type, const QByteArray& text, const QByteArray& delta = QByteArray(1, '\0'))
{
    return delta + '\xFF' + char(type) + char(text.size()) + text;
}
}  // namespace

TEST_F(WavMidiTag, RiffInfoLists)
{
    const QByteArray info = "INFO" + chunk("INAM", QByteArray("Song\0", 5)) + chunk("IART", "Bänd")
        + chunk("ICMT", QByteArray("c\0\0\0", 4)) + chunk("ITRK", "7") + chunk("ISFT", QByteArray("Lavf\0", 5));
    // NUL terminators and pad bytes are stripped. An INFO list after the data or after an
    // odd-sized chunk is still found, and text that is not UTF-8 is read as cp1252. Only the first
    // LIST counts, so an adtl list ahead of INFO means no tag. An entry length of 0xFF past the
    // list end is cut to the "ab" left.
    const ReadCase cases[] = {
        {"every text, zeros and pad bytes dropped",
         chunk("LIST", info) + pcm,
         {.Track = "7", .Title = "Song", .Artist = "Bänd", .comment = "c", .encoder = "Lavf"}},
        {"after the data, after an odd chunk",
         pcm + chunk("junk", "abc") + chunk("LIST", info),
         {.Track = "7", .Title = "Song", .Artist = "Bänd", .comment = "c", .encoder = "Lavf"}},
        {"cp1252 where the text is not UTF-8",
         chunk("LIST", "INFO" + chunk("INAM", "Caf\xE9")) + pcm,
         {.Title = "Café"}},
        {"without pad bytes",
         chunk("LIST", "INFO" + chunk("IGNR", "Pop", false) + chunk("IALB", "Al")) + pcm,
         {.Album = "Al", .genre = "Pop"}},
        {"only the first list", chunk("LIST", "adtl" + chunk("labl", "xyzw")) + chunk("LIST", info) + pcm, {}, false},
        {"a text longer than its list",
         chunk("LIST", "INFO" + chunk("IYER", "2001") + QByteArray("INAM\xFF\0\0\0ab", 10)) + pcm,
         {.Title = "ab", .Year = "2001"}},
        {"no list", pcm, {}, false},
    };
    for (const ReadCase& c : cases) {
        ASSERT_TRUE(tag.loadfromfile(file(riff(c.bytes), "a.wav"), false)) << c.name << tag.Error().toStdString();
        EXPECT_EQ(tag.TagTyp(), tt_wav);
        EXPECT_EQ(tag.TagPresent(), c.present) << c.name;
        EXPECT_EQ(tag.supportedtags(), c.fields) << c.name;
    }
    // Bytes that are not RIFF load without error and without a tag.
    EXPECT_TRUE(tag.loadfromfile(file(QByteArray(600, 'x'), "a.wav"), false));
    EXPECT_FALSE(tag.TagPresent());
    // A RIFF holding only the INFO list, with no audio chunks, fails with filesizeerror.
    EXPECT_FALSE(tag.loadfromfile(file(riff(chunk("LIST", info)), "a.wav"), false));
    EXPECT_EQ(tag.Error(), "filesizeerror (loadfromfile_wav)");
}

TEST_F(WavMidiTag, MidiTextEventsBeforeTheFirstNote)
{
    const QByteArray tempo = meta(0x51, QByteArray::fromHex("07a120"));
    const QByteArray noteOn = QByteArray::fromHex("00903c40");
    // The delta bytes 81 10 are a variable-length quantity, 1 × 128 + 16 = 144, and the length
    // bytes 81 01 give 1 × 128 + 1 = 129. The walk must step over tempo, controller,
    // running-status, program change and sysex events to reach the text.
    const ReadCase cases[] = {
        {"track name, copyright and text",
         midi({meta(3, "Titel") + meta(2, "(c) X") + meta(1, "Kommentar") + noteOn + meta(9, "spät")}),
         {.Title = "Titel", .comment = "Kommentar", .copyright = "(c) X"}},
        {"after tempo, a controller with running status and a delta",
         midi({tempo + QByteArray::fromHex("00b0075000 0a64").replace(" ", "") + meta(3, "Nach", "\x81\x10") + noteOn}),
         {.Title = "Nach"}},
        {"after a program change and a sysex",
         midi({QByteArray::fromHex("00c005") + QByteArray::fromHex("00f003431210") + meta(9, "Künstler") + noteOn}),
         {.Artist = "Künstler"}},
        {"a length as a variable-length quantity",
         midi({QByteArray::fromHex("00ff038101") + QByteArray(129, 'l') + noteOn}),
         {.Title = QString(129, 'l')}},
        {"a text longer than its track", midi({QByteArray::fromHex("00ff037f") + "kurz"}), {}, false},
        {"texts after the first note only", midi({noteOn + meta(3, "spät")}), {}, false},
        {"the first track only", midi({tempo + noteOn, meta(3, "zweite")}), {}, false},
        {"a header chunk of length 0 ends the walk", "MThd" + QByteArray(4, '\0') + midi({meta(3, "x")}), {}, false},
    };
    for (const ReadCase& c : cases) {
        ASSERT_TRUE(tag.loadfromfile(file(c.bytes, "a.mid"), false)) << c.name << tag.Error().toStdString();
        EXPECT_EQ(tag.TagTyp(), tt_midi);
        EXPECT_EQ(tag.TagPresent(), c.present) << c.name;
        EXPECT_EQ(tag.supportedtags(), c.fields) << c.name;
    }
}
