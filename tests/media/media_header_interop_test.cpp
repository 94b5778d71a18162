/*
 * Compares the fields TMediaInfo::ReadFrameHeader fills for the shared fixtures with what ffprobe,
 * metaflac and soxi report for the same files. readHeader runs the reader without a progress
 * callback and returns the filled RHeaderinf record. The MPEG test checks time, version, layer,
 * rate, channels and where the first accepted header sits relative to ffmpeg's first packet. The
 * FLAC test checks the STREAMINFO fields and the data offset, and the WAV test checks the format
 * fields, time and data offset. Each test skips when a fixture tool or its reference tool is
 * missing.
 */
#include "media/media_info.h"
#include "media/media_info_mp3.h"
#include "media_fixtures.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Passes false for the switch that limits a variable-bitrate read to ten frames. A false return
// records a failure, but the record is still returned.
RHeaderinf readHeader(const QString& file, bool fullScan = false)
{
    RHeaderinf info;
    EXPECT_TRUE(TMediaInfo::ReadFrameHeader(file, fullScan, false, nullptr, info)) << file.toStdString();
    return info;
}

// The container's whole-file duration, used as the reference time.
double ffprobeDuration(const QString& file)
{
    return toolOutput("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file})
        .toDouble();
}

// Where ffmpeg's first audio packet begins in the file.
qint64 firstPacketPosition(const QString& file)
{
    // -read_intervals %+#1 reads only the first packet. pos is its byte offset, and only the first
    // comma-separated field is kept.
    return toolOutput("ffprobe",
                      {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=pos", "-read_intervals",
                       "%+#1", "-of", "csv=p=0", file})
        .section(',', 0, 0)
        .toLongLong();
}

// GTEST_SKIP returns from the test body, so the rest of the test does not run.
#define SKIP_WITHOUT(tool)        \
    if (findTool(tool).isEmpty()) \
        GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
}  // namespace

TEST(MediaHeaderInterop, MpegDurationAndLayoutMatchFfprobe)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    SKIP_WITHOUT("ffprobe");
    const MediaFixtures& fixtures = MediaFixtures::instance();
    struct Case {
        const char* name;
        double tolerance;
        bool vbr;
        const char* vers;
        int samplingrate;
    };
    // cbr.mp3 gets one second of tolerance because a constant-bitrate time without a scan is
    // rounded to whole seconds. The other files sum each frame's time.
    const Case cases[] = {
        {"cbr.mp3", 1.0, false, "1", 44100},
        {"vbr.mp3", 0.1, true, "1", 44100},
        {"mpeg2.mp3", 0.1, true, "2", 22050},  // 64 kbit/s is read as variable: summed over every frame
    };
    for (const Case& c : cases) {
        const QString file = fixtures.path(c.name);
        const RHeaderinf info = readHeader(file);
        ASSERT_TRUE(info.FormatReadOk) << c.name;
        EXPECT_NEAR(info.TimeSec, ffprobeDuration(file), c.tolerance) << c.name;
        EXPECT_EQ(info.isVBR, c.vbr) << c.name;
        EXPECT_EQ(info.Mpeg.vers, c.vers) << c.name;
        EXPECT_EQ(info.Mpeg.layer, 3) << c.name;
        EXPECT_EQ(info.Mpeg.samplingrate, c.samplingrate) << c.name;
        EXPECT_EQ(info.Mpeg.channels, 2) << c.name;

        // The first header we accept is where ffmpeg's first packet begins, or the Xing/Info frame
        // right before it (ffmpeg does not count that one as audio).
        RHeaderInfMpeg first;
        // headerbuffirst holds the raw bytes of the first accepted header. Decoding them again
        // gives framegr, that frame's length, so the next frame starts at headerposfirst +
        // framegr.
        ASSERT_TRUE(TMediaInfoMP3::DecodeFrameHeader(info.Mpeg.headerbuffirst, first)) << c.name;
        const qint64 packet = firstPacketPosition(file);
        // ffmpeg skips a Xing/Info frame, so for vbr.mp3 its first packet begins one frame after
        // the reader's first header.
        EXPECT_TRUE(info.Mpeg.headerposfirst == packet || info.Mpeg.headerposfirst + first.framegr == packet)
            << c.name << ": " << info.Mpeg.headerposfirst << " / " << packet;
    }
    const RHeaderinf cbr = readHeader(fixtures.path("cbr.mp3"));
    EXPECT_EQ(cbr.Mpeg.bitrate, 128);
    // A constant-bitrate read without a scan stops after ten matching headers.
    EXPECT_EQ(cbr.Mpeg.headerreadcount, 10);
    EXPECT_GT(cbr.Mpeg.headerposfirst, 10);  // behind the ID3v2 tag

    // A full scan of the constant file sums the frames: as close as a VBR reading.
    const RHeaderinf scanned = readHeader(fixtures.path("cbr.mp3"), true);
    EXPECT_TRUE(scanned.isScan);
    EXPECT_NEAR(scanned.TimeSec, ffprobeDuration(fixtures.path("cbr.mp3")), 0.1);
}

TEST(MediaHeaderInterop, FlacFieldsMatchMetaflac)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    SKIP_WITHOUT("metaflac");
    const MediaFixtures& fixtures = MediaFixtures::instance();
    for (const char* name : {"stereo16.flac", "surround24.flac"}) {
        const QString file = fixtures.path(name);
        const RHeaderinf info = readHeader(file);
        ASSERT_TRUE(info.FormatReadOk) << name;
        const RHeaderInfFLAC& f = info.Flac;
        // metaflac prints one value per line in option order, so ours lists the reader's fields in
        // that same order and the whole lists are compared. The MD5 appears as 32 hex digits,
        // matched by toHex of the 16 bytes.
        const QStringList shown = toolOutput("metaflac",
                                             {"--show-min-blocksize", "--show-max-blocksize", "--show-min-framesize",
                                              "--show-max-framesize", "--show-sample-rate", "--show-channels",
                                              "--show-bps", "--show-total-samples", "--show-md5sum", file})
                                      .split('\n');
        ASSERT_EQ(shown.size(), 9) << name;
        const QStringList ours = {QString::number(f.minBlockSize),
                                  QString::number(f.maxBlockSize),
                                  QString::number(f.minFrameSize),
                                  QString::number(f.maxFrameSize),
                                  QString::number(f.samlingRate),
                                  QString::number(f.channels),
                                  QString::number(f.bitsPerSample),
                                  QString::number(f.totalNumberOfSamples),
                                  QByteArray(reinterpret_cast<const char*>(f.md5AudioData.data()), 16).toHex()};
        EXPECT_EQ(ours, shown) << name;
        // Example: stereo16.flac has 441000 samples at 44100 Hz, which is exactly 10 s.
        EXPECT_DOUBLE_EQ(info.TimeSec, double(f.totalNumberOfSamples) / f.samlingRate) << name;
    }
    const RHeaderinf surround = readHeader(fixtures.path("surround24.flac"));
    EXPECT_EQ(surround.Flac.bitsPerSample, 24);
    EXPECT_EQ(surround.Flac.channels, 6);

    // datapos: behind every metadata block metaflac lists, where the first frame's sync stands. The
    // file with STREAMINFO second has the same blocks in another order.
    const QString listing = toolOutput("metaflac", {"--list", fixtures.path("stereo16.flac")});
    // The offset starts at 4 for fLaC and adds each block's 4-byte header plus the length metaflac
    // lists. Example: STREAMINFO adds 4 + 34.
    qint64 metadataEnd = 4;
    for (const QRegularExpressionMatch& m :
         QRegularExpression("^  length: (\\d+)$", QRegularExpression::MultilineOption).globalMatch(listing))
        metadataEnd += 4 + m.captured(1).toLongLong();
    for (const char* name : {"stereo16.flac", "streaminfo-second.flac"}) {
        const RHeaderinf info = readHeader(fixtures.path(name));
        EXPECT_EQ(info.Flac.datapos, metadataEnd) << name;
        const QByteArray bytes = readFile(fixtures.path(name));
        // The first frame must begin with the FLAC frame sync bytes FF F8.
        EXPECT_EQ(bytes.mid(info.Flac.datapos, 2), QByteArray("\xFF\xF8")) << name;
    }
    // The reordered file yields the same offset, yet it is not reported as read.
    EXPECT_FALSE(readHeader(fixtures.path("streaminfo-second.flac")).FormatReadOk);
}

TEST(MediaHeaderInterop, WavFieldsMatchSoxi)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    SKIP_WITHOUT("soxi");
    SKIP_WITHOUT("ffprobe");
    const MediaFixtures& fixtures = MediaFixtures::instance();
    // These files differ in what comes before the data: a plain 44-byte header, an odd-sized LIST
    // chunk with its pad byte, ffmpeg's LIST INFO, and an extensible format chunk.
    for (const char* name : {"sox.wav", "odd-list.wav", "ffmpeg-info.wav", "ffmpeg-6ch.wav"}) {
        const QString file = fixtures.path(name);
        const RHeaderinf info = readHeader(file);
        ASSERT_TRUE(info.FormatReadOk) << name;
        const tWAVEFORMATEX& f = info.Wave.WaveFormatEx;
        // Even the WAVE_FORMAT_EXTENSIBLE file must report plain PCM as its format tag.
        EXPECT_EQ(f.wFormatTag, WAVE_FORMAT_PCM) << name;
        EXPECT_EQ(QString::number(f.nSamplesPerSec), toolOutput("soxi", {"-r", file})) << name;
        EXPECT_EQ(QString::number(f.nChannels), toolOutput("soxi", {"-c", file})) << name;
        EXPECT_EQ(QString::number(f.wBitsPerSample), toolOutput("soxi", {"-b", file})) << name;
        // soxi -D prints seconds. 1e-5 is less than one sample period at 44.1 or 48 kHz.
        EXPECT_NEAR(info.TimeSec, toolOutput("soxi", {"-D", file}).toDouble(), 1e-5) << name;
        EXPECT_EQ(info.Wave.datapos, firstPacketPosition(file)) << name;
    }
    EXPECT_EQ(readHeader(fixtures.path("ffmpeg-6ch.wav")).Wave.WaveFormatEx.nChannels, 6);
}
