/*
 * Checks WAV header reading, through TMediaInfo::ReadFrameHeader on files and
 * TMediaInfoWAV::ReadFrameHeaderWAV on streams, with inputs built from the wav_bytes.h helpers.
 * The chunk-walk table checks where the data starts, the format tag and the playing time, which is
 * the counted data bytes divided by the byte rate. The other tests check format fields, offsets
 * within a stream and failures.
 */
#include "media/media_info.h"
#include "media/media_info_wav.h"
#include "support/test_environment.h"
#include "wav_bytes.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Stereo 16-bit at 44100 Hz: block align 4, byte rate 176400, a 16-byte format chunk.
const QByteArray pcm = format(1, 2, 44100, 16);
const QByteArray samples(4000, '\x01');
}  // namespace

TEST(WavHeader, ChunkWalkFindsFormatAndData)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool formatReadOk;
        qint64 datapos;
        quint16 formatTag;
        qint64 audioBytes = 4000;  // the samples the playing time counts
    };
    const QByteArray odd = "INFOISFT" + le32(5) + "abcde";  // a LIST chunk of odd size (17)
    // Its payload holds 4000 as the data size, the value the RF64 case's playing time uses in
    // place of the data chunk's all-ones size.
    const QByteArray ds64 = chunk("ds64", le32(0) + le32(0) + le32(4000) + le32(0) + le32(1000) + le32(0) + le32(0));
    // How datapos is reached: the 12-byte RIFF header, 24 bytes for fmt and 8 for the data header
    // give 44. A padded 17-byte LIST adds 26 (70), or 25 unpadded (69). The 40-byte extensible
    // format gives 68, a 14-byte fmt gives 42, and RF64's 36-byte ds64 gives 80. A data size of
    // 0xFFFFFFFF or 9000 still counts only the 4000 bytes present. A GUID that is not the standard
    // one leaves the tag at 0xFFFE.
    const Case cases[] = {
        {"plain", riff(chunk("fmt ", pcm) + chunk("data", samples)), true, 44, 1},
        {"odd LIST padded", riff(chunk("fmt ", pcm) + chunk("LIST", odd) + chunk("data", samples)), true, 70, 1},
        {"odd LIST unpadded", riff(chunk("fmt ", pcm) + chunk("LIST", odd, false) + chunk("data", samples)), true, 69,
         1},
        {"data before fmt", riff(chunk("data", samples.left(60)) + chunk("fmt ", pcm)), true, 20, 1, 60},
        {"chunks after the data",
         riff(chunk("fmt ", pcm) + chunk("data", samples) + chunk("LIST", odd) + chunk("id3 ", samples)), true, 44, 1},
        {"extensible PCM", riff(chunk("fmt ", extensible(1)) + chunk("data", samples)), true, 68, 1},
        {"extensible float", riff(chunk("fmt ", extensible(3)) + chunk("data", samples)), true, 68, 3},
        {"extensible other", riff(chunk("fmt ", extensible(1, false)) + chunk("data", samples)), true, 68, 0xFFFE},
        {"fmt too short", riff(chunk("fmt ", pcm.left(14)) + chunk("data", samples)), false, 42, 0},
        {"chunk past the end", riff("LIST" + le32(0x7FFFFFF0) + chunk("fmt ", pcm) + chunk("data", samples)), false, 0,
         0},
        {"size with top bit", riff(chunk("fmt ", pcm) + "data" + le32(0xFFFFFFFF) + samples), true, 44, 1},
        {"data size beyond the file", riff(chunk("fmt ", pcm) + "data" + le32(9000) + samples), true, 44, 1},
        {"tiny", riff(chunk("fmt ", pcm) + chunk("data", samples.left(60))), true, 44, 1, 60},
        {"RF64: the data size in ds64",
         "RF64" + le32(0xFFFFFFFF) + "WAVE" + ds64 + chunk("fmt ", pcm) + "data" + le32(0xFFFFFFFF) + samples
             + chunk("LIST", odd),
         true, 80, 1},
        {"no RIFF", "RIFX" + QByteArray(200, '\0'), false, 0, 0},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString file = dir.filePath("a.wav");
        writeFile(file, c.bytes);
        RHeaderinf info;
        // ReadFrameHeader returns true in every case, so a format that could not be read shows
        // only in FormatReadOk.
        ASSERT_TRUE(TMediaInfo::ReadFrameHeader(file, false, false, nullptr, info)) << c.name;
        EXPECT_EQ(info.Format, HIF_WAV) << c.name;
        EXPECT_EQ(info.FormatReadOk, c.formatReadOk) << c.name;
        EXPECT_EQ(info.Wave.datapos, c.datapos) << c.name;
        EXPECT_EQ(info.Wave.WaveFormatEx.wFormatTag, c.formatTag) << c.name;
        if (c.formatReadOk) {
            EXPECT_DOUBLE_EQ(info.TimeSec, double(c.audioBytes) / info.Wave.WaveFormatEx.nAvgBytesPerSec) << c.name;
        }
    }
}

// Reads a six-channel 24-bit format from a buffer: align is 6 × 24 / 8 = 18 and the byte rate
// 96000 × 18.
TEST(WavHeader, FormatFieldsAndDegenerateValues)
{
    QBuffer buffer;
    buffer.setData(riff(chunk("fmt ", format(1, 6, 96000, 24)) + chunk("data", samples)));
    buffer.open(QIODevice::ReadOnly);
    RHeaderinf info;
    ASSERT_TRUE(TMediaInfoWAV::ReadFrameHeaderWAV(buffer, info));
    const tWAVEFORMATEX& f = info.Wave.WaveFormatEx;
    EXPECT_EQ(f.nChannels, 6);
    EXPECT_EQ(f.nSamplesPerSec, 96000u);
    EXPECT_EQ(f.nAvgBytesPerSec, 96000u * 18);
    EXPECT_EQ(f.nBlockAlign, 18);
    EXPECT_EQ(f.wBitsPerSample, 24);
    EXPECT_EQ(f.cbSize, 0);

    // No channels and no byte rate: read as they are, without a playing time.
    buffer.close();
    buffer.setData(riff(chunk("fmt ", format(1, 0, 0, 16)) + chunk("data", samples)));
    buffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(TMediaInfoWAV::ReadFrameHeaderWAV(buffer, info));
    EXPECT_TRUE(info.FormatReadOk);
    EXPECT_EQ(info.Wave.WaveFormatEx.nChannels, 0);
    EXPECT_EQ(info.TimeSec, 0.0);
}

// Reading starts at position 10, and datapos comes back as 10 + 44 = 54, an offset in the whole
// buffer rather than from the header.
TEST(WavHeader, StreamOffsetsCountFromWhereTheStreamStands)
{
    const QByteArray wav = riff(chunk("fmt ", pcm) + chunk("data", samples));
    QBuffer buffer;
    buffer.setData(QByteArray(10, 'j') + wav);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(10);
    RHeaderinf info;
    ASSERT_TRUE(TMediaInfoWAV::ReadFrameHeaderWAV(buffer, info));
    EXPECT_TRUE(info.FormatReadOk);
    EXPECT_EQ(info.Wave.datapos, 54);
    EXPECT_DOUBLE_EQ(info.TimeSec, 4000.0 / 176400);
}

TEST(WavHeader, Failures)
{
    QTemporaryDir dir;
    RHeaderinf info;
    // left(99) keeps the whole 36 bytes: the RIFF header and fmt chunk with no data chunk.
    writeFile(dir.filePath("short.wav"), riff(chunk("fmt ", pcm)).left(99));
    EXPECT_FALSE(TMediaInfoWAV::ReadFrameHeaderWAV(dir.filePath("short.wav"), info));
    EXPECT_FALSE(TMediaInfoWAV::ReadFrameHeaderWAV(dir.filePath("missing.wav"), info));
    EXPECT_FALSE(TMediaInfoWAV::ReadFrameHeaderWAV(QString(), info));
    EXPECT_TRUE(TMediaInfoWAV::ReadFrameHeaderWAV(dir.filePath("other.txt"), info));
    QBuffer closed;
    EXPECT_FALSE(TMediaInfoWAV::ReadFrameHeaderWAV(closed, info));
    // An RF64 file without its ds64 chunk has no sizes to read.
    writeFile(dir.filePath("no-ds64.wav"),
              "RF64" + le32(0xFFFFFFFF) + "WAVE" + chunk("fmt ", pcm) + "data" + le32(0xFFFFFFFF) + samples);
    EXPECT_FALSE(TMediaInfo::ReadFrameHeader(dir.filePath("no-ds64.wav"), false, false, nullptr, info));
}
