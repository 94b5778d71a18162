/*
 * Tests the MPEG side of TMediaInfo. DecodeFrameHeader turns four header bytes into RHeaderInfMpeg
 * fields, and ReadFrameHeader reads whole files built in memory from synthetic layer III frames
 * with zero payload. The fixture writes each byte array under a chosen name, since the reader is
 * picked by extension, and collects the progress strings passed to its callback. The file cases
 * cover constant and changing bitrates, full scans, frames that start early, sync words inside
 * tags and junk, Info frames, files without frames, and dispatch by extension.
 */
#include "media/media_info.h"
#include "media/media_info_mp3.h"
#include "media/tag_integers.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// MPEG-1 layer III, 44.1 kHz, joint stereo, original: one frame of zero payload per bitrate.
QByteArray layer3Frame(int bitrateIndex, int kbits, int shortenBy = 0)
{
    // The layer III length at 44.1 kHz is 144000 * kbits / 44100 in integer arithmetic, so 128
    // gives 417 and 160 gives 522. shortenBy cuts bytes off the end, making the frame shorter than
    // its header says.
    QByteArray frame(144000 * kbits / 44100 - shortenBy, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    // The bitrate index goes in the top four bits. Callers pass 9 for 128, 10 for 160 and 5 for 64
    // kbit/s, and the zero low bits select 44.1 kHz without padding.
    frame[2] = static_cast<char>(bitrateIndex << 4);
    frame[3] = '\x44';
    return frame;
}
QByteArray frames(int count, int bitrateIndex = 9, int kbits = 128)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += layer3Frame(bitrateIndex, kbits);
    return bytes;
}
// A ten-byte ID3v2.3 header with no flags and a syncsafe body size, so the audio behind it starts
// at bodySize + 10.
QByteArray id3v2Header(quint32 bodySize) { return QByteArray("ID3\x03\x00\x00", 6) + IntToSyncsafe(bodySize); }
QByteArray IntToLittle32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

struct MpegReaderTest : ::testing::Test {
    QTemporaryDir dir;
    RHeaderinf info;
    QStringList progress;
    // always is the full-scan switch, and donot limits a variable-bitrate read to ten frames. info
    // and progress persist across calls within one test.
    bool read(const QByteArray& bytes, bool always = false, bool donot = false, const char* name = "a.mp3")
    {
        const QString file = dir.filePath(name);
        writeFile(file, bytes);
        return TMediaInfo::ReadFrameHeader(
            file, always, donot, [this](const QString& s) { progress << s; }, info);
    }
};
}  // namespace

TEST(MpegFrameHeader, DecodesFieldsAndFrameLength)
{
    struct Case {
        RFrameHeaderBuf header;
        const char* vers;
        int layer, bitrate, rate, channels, framegr;
        bool prot, padding;
        const char* channelmode;
        const char* modeextension;
    };
    const Case cases[] = {
        {{0xFF, 0xFB, 0x90, 0x44}, "1", 3, 128, 44100, 2, 417, false, false, "Joint stereo", "-"},
        {{0xFF, 0xF3, 0x82, 0xE4}, "2", 3, 64, 22050, 1, 209, false, true, "Single channel", "MS stereo"},
        {{0xFF, 0xFE, 0x94, 0x00}, "1", 1, 288, 48000, 2, 288, true, false, "Stereo", "bands 4 - 31"},
        {{0xFF, 0xE5, 0xE8, 0xA0}, "2.5", 2, 160, 8000, 2, 2880, false, false, "Dual channel", "bands 12 - 31"},
    };
    for (const Case& c : cases) {
        RHeaderInfMpeg mpeg;
        ASSERT_TRUE(TMediaInfoMP3::DecodeFrameHeader(c.header, mpeg)) << c.framegr;
        EXPECT_EQ(mpeg.vers, c.vers);
        EXPECT_EQ(mpeg.layer, c.layer);
        EXPECT_EQ(mpeg.bitrate, c.bitrate);
        EXPECT_EQ(mpeg.samplingrate, c.rate);
        EXPECT_EQ(mpeg.channels, c.channels);
        EXPECT_EQ(mpeg.framegr, c.framegr);
        // framezeit is the frame's bytes times 8 over the bit rate. Example: 417 * 8 / 128000 is
        // about 26.06 ms.
        EXPECT_DOUBLE_EQ(mpeg.framezeit, c.framegr / (c.bitrate * 1000.0) * 8);
        EXPECT_EQ(mpeg.prot, c.prot);
        EXPECT_EQ(mpeg.padding, c.padding);
        EXPECT_EQ(mpeg.channelmode, c.channelmode);
        EXPECT_EQ(mpeg.modeextension, c.modeextension);
    }
    RHeaderInfMpeg flags;
    ASSERT_TRUE(TMediaInfoMP3::DecodeFrameHeader({0xFF, 0xFB, 0x91, 0x0F}, flags));
    EXPECT_TRUE(flags.privatebit && flags.copyright && flags.original);
    EXPECT_EQ(flags.emphasis, "CCIT J.17");
}

TEST(MpegFrameHeader, RejectsInvalidFieldsKeepingWhatCameBefore)
{
    const RFrameHeaderBuf invalid[] = {
        {0, 0, 0, 0},
        {0xFE, 0xFB, 0x90, 0x44},
        {0xFF, 0xDB, 0x90, 0x44},  // no sync
        {0xFF, 0xEB, 0x90, 0x44},  // version 01
        {0xFF, 0xF9, 0x90, 0x44},  // layer 00
        {0xFF, 0xFB, 0xF0, 0x44},  // bitrate index 15
        {0xFF, 0xFB, 0x9C, 0x44},  // sampling rate index 3
    };
    for (const RFrameHeaderBuf& header : invalid) {
        RHeaderInfMpeg mpeg;
        EXPECT_FALSE(TMediaInfoMP3::DecodeFrameHeader(header, mpeg)) << int(header[1]) << " " << int(header[2]);
    }
    RHeaderInfMpeg mpeg;
    // Index 15 is rejected, but the version and layer decoded before it stay set, and bitrate
    // stays 0.
    TMediaInfoMP3::DecodeFrameHeader({0xFF, 0xFB, 0xF0, 0x44}, mpeg);
    EXPECT_EQ(mpeg.vers, "1");
    EXPECT_EQ(mpeg.layer, 3);
    EXPECT_EQ(mpeg.bitrate, 0);

    // A free-format frame keeps the frame length of the frame before.
    mpeg.framegr = 123;
    // Bitrate index 0 has no length to compute, so the decoder keeps the framegr it already held.
    ASSERT_TRUE(TMediaInfoMP3::DecodeFrameHeader({0xFF, 0xFB, 0x00, 0x44}, mpeg));
    EXPECT_EQ(mpeg.bitrate, 0);
    EXPECT_EQ(mpeg.framegr, 123);
}

TEST_F(MpegReaderTest, ConstantBitrateStopsAfterTenFramesBehindTheId3v2Tag)
{
    // The 2000-byte tag body puts the first frame at 2010. The time comes from the audio size: 200
    // * 417 * 8 / 128000 = 5.2125, rounded to 5.
    const QByteArray bytes = id3v2Header(2000) + QByteArray(2000, 'x') + frames(200);
    ASSERT_TRUE(read(bytes));
    EXPECT_EQ(info.Format, HIF_MPEG);
    EXPECT_TRUE(info.FormatReadOk);
    EXPECT_FALSE(info.isVBR);
    EXPECT_EQ(info.Mpeg.headerposfirst, 2010);
    EXPECT_EQ(info.Mpeg.headerreadcount, 10);
    EXPECT_EQ(info.Mpeg.headerbuffirst, (RFrameHeaderBuf{0xFF, 0xFB, 0x90, 0x44}));
    EXPECT_EQ(info.Mpeg.framegr, 417);
    EXPECT_EQ(info.Mpeg.bitrate, 128);
    EXPECT_EQ(info.Mpeg.channelmode, "Joint stereo");
    EXPECT_EQ(info.TimeSec, std::nearbyint((bytes.size() - 2010) * 8 / 128000.0));
    // No scan was asked for, so no progress is reported.
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(MpegReaderTest, ChangingOrLowBitratesAreScannedToTheEnd)
{
    // One change among the first ten frames: variable bitrate, every frame read, the mean bitrate.
    const QByteArray changing = frames(5) + frames(1, 10, 160) + frames(94);
    ASSERT_TRUE(read(changing));
    EXPECT_TRUE(info.isVBR);
    EXPECT_EQ(info.Mpeg.headerreadcount, 100);
    EXPECT_EQ(info.Mpeg.bitrate, 128);  // round((99 * 128 + 160) / 100)
    // With frames that differ, -1 marks that no single length or duration applies.
    EXPECT_EQ(info.Mpeg.framegr, -1);
    EXPECT_EQ(info.Mpeg.framezeit, -1.0);
    EXPECT_NEAR(info.TimeSec, 99 * 417 / 128000.0 * 8 + 522 / 160000.0 * 8, 1e-9);

    // The same file with donotframescan: ten frames only, their durations summed.
    ASSERT_TRUE(read(changing, false, true));
    EXPECT_TRUE(info.isVBR);
    EXPECT_EQ(info.Mpeg.headerreadcount, 10);
    EXPECT_NEAR(info.TimeSec, 9 * 417 / 128000.0 * 8 + 522 / 160000.0 * 8, 1e-9);

    // 64 kbit/s counts as variable: summed time over the whole file.
    ASSERT_TRUE(read(frames(50, 5, 64)));
    EXPECT_TRUE(info.isVBR);
    // At index 5, each 64 kbit/s frame is 208 bytes, and all 50 are read even without a scan.
    EXPECT_EQ(info.Mpeg.headerreadcount, 50);
    EXPECT_EQ(info.Mpeg.bitrate, 64);
}

TEST_F(MpegReaderTest, FullScanReportsProgressAndCountsEveryFrame)
{
    const QByteArray bytes = frames(1200);  // about 500 KB: several window fills
    ASSERT_TRUE(read(bytes, true));
    EXPECT_TRUE(info.isScan);
    EXPECT_FALSE(info.isVBR);
    EXPECT_EQ(info.Mpeg.headerreadcount, 1200);
    EXPECT_NEAR(info.TimeSec, 1200 * 417 / 128000.0 * 8, 1e-6);
    ASSERT_GE(progress.size(), 3);
    int last = 0;
    for (const QString& status : progress) {
        ASSERT_TRUE(status.startsWith("Framescan: ") && status.endsWith("%")) << status.toStdString();
        // The 11-character prefix and the percent sign are stripped. Each report must be at least
        // 5 points above the last, so progress is reported in steps.
        const int percent = status.mid(11).chopped(1).toInt();
        EXPECT_GE(percent, last + 5);
        last = percent;
    }
}

TEST_F(MpegReaderTest, LooksBackForAFrameThatStartsEarly)
{
    // The 15th frame is 4 bytes shorter than its header says: every later header stands 4 bytes
    // before the position the scan computes, and the look-back finds each of them.
    const QByteArray bytes = frames(14) + layer3Frame(9, 128, 4) + frames(15);
    ASSERT_TRUE(read(bytes, true));
    // 14 + 1 + 15 frames: none is lost behind the shortened one.
    EXPECT_EQ(info.Mpeg.headerreadcount, 30);
}

TEST_F(MpegReaderTest, OnlyFramesFollowedByTheirNextFrameCount)
{
    // 44.1 kHz mono frames; in front of them data full of sync words of 16 kHz stereo frames
    // (MPEG-2 layer III, 32 kbit/s), none of which is followed by another.
    QByteArray mono = frames(40);
    // Byte 3 of each header becomes 0xC4, which is single channel with the original bit kept.
    for (qsizetype at = 0; at < mono.size(); at += 417)
        mono[at + 3] = '\xC4';
    QByteArray garbage;
    // Each unit is a sync word plus 57 filler bytes, so the units stand 61 bytes apart. Their
    // headers describe 144-byte frames (72 * 32000 / 16000), so where a frame should end, no
    // header follows.
    for (int i = 0; i < 30; ++i)
        garbage += QByteArray("\xFF\xF3\x48\x04", 4) + QByteArray(57, char('a' + i % 20));
    const QByteArray picture = "\xFF\xD8" + garbage + "\xFF\xD9";
    // The tag body is the 10-byte APIC frame header plus the encoding byte and the picture, so the
    // tag ends exactly where the audio begins.
    const QByteArray secondTag = id3v2Header(picture.size() + 11) + "APIC" + IntToBytes32(picture.size() + 1)
        + QByteArray(2, '\0') + '\0' + picture;
    // An APE tag (header and footer, one item) and an ID3v1 tag behind the audio.
    const QByteArray apeItem = QByteArray("\x20\0\0\0\0\0\0\0", 8) + "Title" + '\0' + garbage.left(32);
    const auto apeBlock = [&](bool header) {
        // One 32-byte layout serves as both the APE header and the footer, differing only in the
        // last flags byte. The size counts the item plus the footer.
        return "APETAGEX" + QByteArray("\xD0\x07\0\0", 4) + IntToLittle32(apeItem.size() + 32)
            + QByteArray("\x01\0\0\0", 4) + QByteArray(header ? "\0\0\0\xA0" : "\0\0\0\x80", 4) + QByteArray(8, '\0');
    };
    // Every ID3v1 byte after TAG is 0xFF, more bytes that look like sync.
    const QByteArray trailing = apeBlock(true) + apeItem + apeBlock(false) + "TAG" + QByteArray(125, '\xFF');
    // An ID3v2.4 tag with the footer flag set, followed by its footer, which repeats the size with
    // 3DI in place of ID3.
    const QByteArray appended = QByteArray("ID3\x04\x00\x10", 6) + IntToSyncsafe(garbage.size()) + garbage
        + QByteArray("3DI\x04\x00\x10", 6) + IntToSyncsafe(garbage.size());
    struct Case {
        const char* name;
        QByteArray before, after;
    };
    const Case cases[] = {
        {"garbage before the audio", id3v2Header(100) + QByteArray(100, '\0') + garbage, {}},
        {"a second ID3v2 tag", id3v2Header(100) + QByteArray(100, '\0') + secondTag, {}},
        {"APE and ID3v1 tags behind the audio", {}, trailing},
        {"an ID3v2 tag with footer behind the audio", {}, appended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(read(c.before + mono + c.after, true));
        // The first header must be the first real frame, so no sync word in front of the audio was
        // taken.
        EXPECT_EQ(info.Mpeg.headerposfirst, c.before.size());
        EXPECT_EQ(info.Mpeg.headerreadcount, 40);
        EXPECT_EQ(info.Mpeg.samplingrate, 44100);
        EXPECT_EQ(info.Mpeg.channels, 1);
        EXPECT_NEAR(info.TimeSec, 40 * 417 / 128000.0 * 8, 1e-9);
        // Without a full scan the time comes from the size of the audio alone.
        ASSERT_TRUE(read(c.before + mono.repeated(10) + c.after));
        EXPECT_EQ(info.Mpeg.samplingrate, 44100);
        EXPECT_EQ(info.TimeSec, std::nearbyint(mono.size() * 10 * 8 / 128000.0));
    }
}

TEST_F(MpegReaderTest, AnInfoFrameIsNoAudioFrame)
{
    QByteArray infoFrame = layer3Frame(9, 128);
    // Info goes at byte 36, behind the 4-byte header and the 32 bytes of side information of an
    // MPEG-1 stereo frame without CRC.
    infoFrame.replace(36, 4, "Info");
    ASSERT_TRUE(read(infoFrame + frames(30), true));
    EXPECT_EQ(info.Mpeg.headerreadcount, 30);
    // The Info frame is not counted, and audio starts at the next frame.
    EXPECT_EQ(info.Mpeg.headerposfirst, 417);
    EXPECT_NEAR(info.TimeSec, 30 * 417 / 128000.0 * 8, 1e-9);
}

TEST_F(MpegReaderTest, FilesWithoutFramesAreReadAsEmpty)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool formatReadOk;
    };
    // Fifty 0xFF bytes hold no valid header. A tag size running past the file's end hides the
    // frames. 0x55 bytes contain no sync. The .mp2 and .m4a names still report HIF_MPEG.
    const Case cases[] = {
        {"short.mp3", QByteArray(50, '\xFF'), true},
        {"tag-past-end.mp3", id3v2Header(0x0FFFFFFF) + frames(5), true},
        {"noise.mp3", QByteArray(600000, '\x55'), true},
        {"a.mp2", frames(20), false},  // MPEG, but only MP3 files are read
        {"a.m4a", frames(20), false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(read(c.bytes, false, false, c.name)) << c.name;
        EXPECT_EQ(info.Format, HIF_MPEG) << c.name;
        EXPECT_EQ(info.FormatReadOk, c.formatReadOk) << c.name;
        EXPECT_EQ(info.Mpeg.headerreadcount, 0) << c.name;
        EXPECT_EQ(info.Mpeg.headerposfirst, -1) << c.name;
        EXPECT_EQ(info.TimeSec, 0.0) << c.name;
    }
}

TEST_F(MpegReaderTest, DispatchByExtension)
{
    struct Case {
        const char* name;
        bool result;
        RHeaderInfFormat format;
    };
    // Case is ignored, a.mp3(d) still counts as MP3, and a bare mp3 with no dot is rejected.
    const Case cases[] = {
        {"a.MP3", true, HIF_MPEG},   {"a.mp3(d)", true, HIF_MPEG}, {"a.aac", true, HIF_MPEG},
        {"a.wav", true, HIF_WAV},    {"a.flac", true, HIF_FLAC},   {"a.ogg", false, HIF_UNKNOWN},
        {"mp3", false, HIF_UNKNOWN},
    };
    for (const Case& c : cases) {
        // Nonzero values are set first, so the zero check shows that the record was reset.
        info.TimeSec = 99;
        info.Flac.channels = 7;
        EXPECT_EQ(read(frames(20), false, false, c.name), c.result) << c.name;
        EXPECT_EQ(info.Format, c.format) << c.name;
        EXPECT_EQ(info.Flac.channels, 0) << c.name;  // the record is reset before any reader runs
    }
    // An empty path is rejected.
    EXPECT_FALSE(TMediaInfo::ReadFrameHeader("", false, false, nullptr, info));
}
