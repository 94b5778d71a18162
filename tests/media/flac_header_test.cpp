/*
 * Builds FLAC files byte by byte and checks what TMediaInfo::ReadFrameHeader reports for them: the
 * format, whether STREAMINFO was read, its fields and the offset where the frames begin. Each file
 * is the "fLaC" marker followed by metadata blocks and a few frame bytes. One table-driven test
 * varies the order and end of the blocks; the other covers files the reader rejects and a zero
 * sample count.
 */
#include "media/media_info.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Metadata block header. Bit 7 of the first byte marks the last block and the low seven bits hold
// the type. A 24-bit big-endian body length follows, e.g. a 34-byte body gives 00 00 22.
QByteArray block(int type, const QByteArray& body, bool last)
{
    QByteArray header(4, '\0');
    header[0] = static_cast<char>(type | (last ? 0x80 : 0));
    header[1] = static_cast<char>(body.size() >> 16);
    header[2] = static_cast<char>(body.size() >> 8);
    header[3] = static_cast<char>(body.size());
    return header + body;
}
// The 34-byte STREAMINFO body. It holds 16-bit minimum and maximum block sizes, 24-bit minimum and
// maximum frame sizes, then 64 bits packing rate (20 bits), channels minus one (3), bits minus one
// (5) and total samples (36). It ends with 16 MD5 bytes, filled here with A0 to AF.
QByteArray streamInfo(int rate, int channels, int bits, qint64 samples)
{
    QByteArray body(34, '\0');
    qToBigEndian<quint16>(4096, body.data());
    qToBigEndian<quint16>(4608, body.data() + 2);
    body[4] = 0x00, body[5] = 0x01, body[6] = 0x02;  // min frame 258
    body[7] = 0x01, body[8] = 0x02, body[9] = 0x03;  // max frame 66051
    const quint64 packed =
        (quint64(rate) << 44) | (quint64(channels - 1) << 41) | (quint64(bits - 1) << 36) | quint64(samples);
    qToBigEndian(packed, body.data() + 10);
    for (int i = 0; i < 16; ++i)
        body[18 + i] = static_cast<char>(0xA0 + i);
    return body;
}
const QByteArray frames = QByteArray("\xFF\xF8\x69\x08", 4) + QByteArray(500, '\0');

struct FlacCase {
    const char* name;
    QByteArray bytes;
    bool formatReadOk;
    qint64 datapos;
};
}  // namespace

TEST(FlacHeader, StreamInfoAndWhereTheFramesBegin)
{
    const QByteArray info24 = streamInfo(96000, 6, 24, 960000);
    const QByteArray comment = QByteArray(40, 'c');
    // datapos is 4 for the marker plus 4 plus the body length for each block counted, e.g. 4 + 38
    // + 104 = 146. A truncated block counts up to the end of the file (4 + 38 + 60). A frame where
    // a block header was due stops the count after STREAMINFO. A type-127 block is counted (12
    // bytes) before the count stops.
    const FlacCase cases[] = {
        {"streaminfo and padding", "fLaC" + block(0, info24, false) + block(1, QByteArray(100, 0), true) + frames, true,
         4 + 38 + 104},
        {"streaminfo not first", "fLaC" + block(4, comment, false) + block(0, info24, true) + frames, false,
         4 + 44 + 38},
        {"block past the end", "fLaC" + block(0, info24, false) + block(1, QByteArray(100, 0), true).left(60), true,
         4 + 38 + 60},
        {"frame where a block should be", "fLaC" + block(0, info24, false) + frames, true, 4 + 38},
        {"invalid block type", "fLaC" + block(0, info24, false) + block(127, QByteArray(8, 0), false) + frames, true,
         4 + 38 + 12},
        {"no marker", "ID3\x03" + QByteArray(200, '\0'), false, 0},
    };
    QTemporaryDir dir;
    for (const FlacCase& c : cases) {
        const QString file = dir.filePath("a.flac");
        writeFile(file, c.bytes);
        RHeaderinf info;
        // Every case returns true with HIF_FLAC, even the one without a marker, which reports
        // FormatReadOk false and datapos 0.
        ASSERT_TRUE(TMediaInfo::ReadFrameHeader(file, false, false, nullptr, info)) << c.name;
        EXPECT_EQ(info.Format, HIF_FLAC) << c.name;
        EXPECT_EQ(info.FormatReadOk, c.formatReadOk) << c.name;
        EXPECT_EQ(info.Flac.datapos, c.datapos) << c.name;
        if (!c.formatReadOk)
            continue;
        EXPECT_EQ(info.Flac.samlingRate, 96000) << c.name;
        EXPECT_EQ(info.Flac.channels, 6) << c.name;
        EXPECT_EQ(info.Flac.bitsPerSample, 24) << c.name;
        EXPECT_EQ(info.Flac.totalNumberOfSamples, 960000) << c.name;
        EXPECT_EQ(info.Flac.minBlockSize, 4096) << c.name;
        EXPECT_EQ(info.Flac.maxBlockSize, 4608) << c.name;
        EXPECT_EQ(info.Flac.minFrameSize, 258) << c.name;
        EXPECT_EQ(info.Flac.maxFrameSize, 66051) << c.name;
        EXPECT_EQ(info.Flac.md5AudioData[0], 0xA0) << c.name;
        EXPECT_EQ(info.Flac.md5AudioData[15], 0xAF) << c.name;
        // 960000 samples at 96000 Hz give 10 s.
        EXPECT_DOUBLE_EQ(info.TimeSec, 10.0) << c.name;
    }
}

TEST(FlacHeader, Failures)
{
    QTemporaryDir dir;
    RHeaderinf info;
    // left(90) keeps the whole 38-byte block, so the file is the marker and STREAMINFO with
    // nothing after them, and the reader returns false.
    writeFile(dir.filePath("short.flac"), "fLaC" + block(0, streamInfo(44100, 2, 16, 1), true).left(90));
    EXPECT_FALSE(TMediaInfo::ReadFrameHeader(dir.filePath("short.flac"), false, false, nullptr, info));
    EXPECT_FALSE(TMediaInfo::ReadFrameHeader(dir.filePath("missing.flac"), false, false, nullptr, info));
    // A total of 0 samples: known format, unknown playing time.
    writeFile(dir.filePath("nolength.flac"), "fLaC" + block(0, streamInfo(44100, 2, 16, 0), true) + frames);
    ASSERT_TRUE(TMediaInfo::ReadFrameHeader(dir.filePath("nolength.flac"), false, false, nullptr, info));
    EXPECT_TRUE(info.FormatReadOk);
    // With 0 samples TimeSec stays 0.
    EXPECT_EQ(info.TimeSec, 0.0);
}
