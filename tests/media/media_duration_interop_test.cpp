/*
 * Builds MP3 files whose frames sit between ID3v2 tags, random bytes, APE and ID3v1 tags and
 * pictures of noise, and WAV files with extra chunks or an RF64 layout. It then checks that the
 * command-line info reader agrees with ffprobe on them. Each case writes its bytes into the test's
 * temporary folder and asks ffprobe for the first audio stream's rate, channels and read packet
 * count, or for its duration. It then runs the CLI once with a full scan and once without. SetUp
 * skips the whole suite when a fixture tool or ffprobe is missing.
 */
#include "../app/cli_run.h"
#include "id3v2_test_tags.h"
#include "media_fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>

// veltrasond-cli info agrees with ffprobe on files whose audio is surrounded by other data: the
// frame count with the packets ffprobe reads, the playing time within one frame.

namespace {
// Returns the first object of the JSON array the CLI prints. A nonzero exit records a failure, but
// whatever was printed is still parsed. scan adds --scan, the full frame scan.
QJsonObject info(const QString& file, bool scan)
{
    const CliRun run = cli(scan ? QStringList{"info", "--scan", "--json", file} : QStringList{"info", "--json", file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).array()[0].toObject();
}

// Only the first audio stream is probed, and -count_packets makes ffprobe fill nb_read_packets.
// csv=p=0 prints the requested fields comma-separated, and the callers split them by position.
QString probe(const QString& file, const char* entries)
{
    return toolOutput(
        "ffprobe",
        {"-v", "error", "-count_packets", "-select_streams", "a:0", "-show_entries", entries, "-of", "csv=p=0", file});
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A JPEG of noise: its entropy-coded data is full of bytes a frame scan may take for sync words.
QByteArray noisePicture()
{
    // The fixed seed keeps the picture, and so every tag built from it, the same on each run. Each
    // pixel gets an arbitrary 32-bit value.
    QImage image(200, 150, QImage::Format_RGB32);
    QRandomGenerator random(20240612);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

QByteArray id3v2TagWithPicture(const QByteArray& picture)
{
    // An ID3v2.3 tag with a title frame and an APIC frame. Before the picture come the encoding
    // byte, the zero-terminated MIME type, the picture type byte and an empty description.
    return id3Tag(3, frame23("TIT2", raw("\0Zweites Tag")) + frame23("APIC", raw("\0image/jpeg\0\x03\0") + picture));
}

// An APEv2 tag (header, a title and a picture item, footer) and an ID3v1 tag, as some taggers put
// them behind the audio.
QByteArray trailingTags(const QByteArray& picture)
{
    // Each APEv2 item is its value length and flags as little-endian 32-bit values, then a
    // zero-terminated key, then the value. The title value is 5 bytes. The picture value is
    // cover.jpg with its terminator (10 bytes) followed by the picture, hence picture.size() + 10.
    const QByteArray items = littleEndian32(5) + littleEndian32(0) + "Title" + '\0' + "Hallo"
        + littleEndian32(picture.size() + 10) + littleEndian32(2) + "Cover Art (Front)" + '\0' + "cover.jpg" + '\0'
        + picture;
    // Header and footer share one 32-byte layout: preamble, version, a size counting the items
    // plus the 32-byte footer, an item count of 2, flags, and 8 zero bytes. Only the flags differ
    // between the two.
    const auto block = [&](quint32 flags) {
        return "APETAGEX" + littleEndian32(2000) + littleEndian32(items.size() + 32) + littleEndian32(2)
            + littleEndian32(flags) + QByteArray(8, '\0');
    };
    // The ID3v1 tag is 128 bytes: TAG plus the title padded with zeros to 125.
    return block(0xA0000000) + items + block(0x80000000) + "TAG" + QByteArray("Titel").leftJustified(125, '\0');
}

qint64 id3v2Length(const QByteArray& file)
{
    // The ID3v2 tag size is the 10-byte header plus the body size, which bytes 6 to 9 hold as four
    // 7-bit groups. Example: bytes 00 00 0F 50 give 0x0F << 7 | 0x50 = 2000, so the tag is 2010
    // bytes.
    return 10 + ((file[6] & 0x7F) << 21 | (file[7] & 0x7F) << 14 | (file[8] & 0x7F) << 7 | (file[9] & 0x7F));
}

// A RIFF chunk, padded to an even length.
QByteArray chunk(const char* id, const QByteArray& payload)
{
    // The size field keeps the unpadded length, while an odd payload gets one zero byte after it.
    // Example: Titel becomes 8 + 5 + 1 bytes.
    return QByteArray(id, 4) + littleEndian32(payload.size()) + payload
        + (payload.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}
// Each test gets its own temporary folder for the files it writes.
struct MediaDurationInterop : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        SKIP_WITHOUT_FIXTURE_TOOLS();
        if (findTool("ffprobe").isEmpty())
            GTEST_SKIP() << "ffprobe is not installed (scripts/setup.sh)";
    }
};
}  // namespace

TEST_F(MediaDurationInterop, MpegFramesBetweenTagsAndGarbageMatchFfprobe)
{
    const MediaFixtures& fixtures = MediaFixtures::instance();
    // Without a Xing frame: ffmpeg counts one as audio when it does not stand at the start.
    const QString vbrNoXing = dir.filePath("vbr-no-xing.mp3");
    toolOutput("lame", {"--quiet", "-t", "-V2", fixtures.path("source.wav"), vbrNoXing});
    const QByteArray cbr = readFile(fixtures.path("cbr.mp3"));  // ID3v2 tag, no Info frame
    const QByteArray vbr = readFile(fixtures.path("vbr.mp3"));  // Xing frame, no tag
    const QByteArray picture = noisePicture();
    // 20000 random bytes from a fixed seed, full of stray 0xFF bytes that may look like frame
    // headers.
    QByteArray garbage(20000, '\0');
    QRandomGenerator random(7);
    for (char& byte : garbage)
        byte = char(random.bounded(256));
    // cbr.mp3 starts with an ID3v2 tag, so this length is where the random bytes go in, between
    // the tag and the first frame.
    const qint64 cbrTag = id3v2Length(cbr);

    // Each case builds one layout in memory. The same case.mp3 path is overwritten for each case.
    const std::pair<const char*, QByteArray> files[] = {
        {"garbage between the tag and the audio, CBR", cbr.left(cbrTag) + garbage + cbr.mid(cbrTag)},
        {"garbage before the audio, VBR", id3Tag(3, frame23("TIT2", raw("\0x"))) + garbage + readFile(vbrNoXing)},
        {"a second ID3v2 tag, CBR", id3v2TagWithPicture(picture) + cbr},
        {"a second ID3v2 tag, VBR with Xing frame",
         id3Tag(3, frame23("TIT2", raw("\0x"))) + id3v2TagWithPicture(picture) + vbr},
        {"APE and ID3v1 tags behind the audio, CBR", cbr + trailingTags(picture)},
        {"APE and ID3v1 tags behind the audio, VBR with Xing frame", vbr + trailingTags(picture)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath("case.mp3");
        writeFile(file, bytes);
        // The fields come back as rate, channels and read packet count. Fewer than three fields
        // stops this case.
        const QStringList probed = probe(file, "stream=sample_rate,channels,nb_read_packets").split(',');
        ASSERT_GE(probed.size(), 3);
        const int rate = probed[0].toInt();
        const qint64 packets = probed[2].toLongLong();
        // An MPEG-1 layer III frame holds 1152 samples, so at 44100 Hz a frame lasts about 26.1
        // ms. The time checks allow that much.
        const double frameTime = 1152.0 / rate;

        const QJsonObject scanned = info(file, true);
        const QJsonObject mpeg = scanned["Mpeg"].toObject();
        // With the scan, the frame count must equal ffmpeg's packet count. No sync word inside the
        // random bytes or the tags may be counted, and neither may a Xing frame.
        EXPECT_EQ(mpeg["headerreadcount"].toInteger(), packets);
        EXPECT_NEAR(scanned["TimeSec"].toDouble(), packets * frameTime, frameTime);
        EXPECT_EQ(mpeg["samplingrate"].toInt(), rate);
        EXPECT_EQ(mpeg["channels"].toInt(), probed[1].toInt());
        // Read as the searches read it (no full scan): whole seconds for a constant bitrate.
        const QJsonObject quick = info(file, false);
        // Without a scan, a constant bitrate gives whole seconds. Example: 383 packets at 44.1 kHz
        // give 10.005 s, which becomes 10. A variable bitrate is checked within one frame.
        if (quick["isVBR"].toBool())
            EXPECT_NEAR(quick["TimeSec"].toDouble(), packets * frameTime, frameTime);
        else
            EXPECT_EQ(quick["TimeSec"].toDouble(), std::nearbyint(packets * frameTime));
    }
}

TEST_F(MediaDurationInterop, WavTimeComesFromTheDataChunk)
{
    const MediaFixtures& fixtures = MediaFixtures::instance();
    // LIST, id3 and bext chunks are appended behind sox.wav's data chunk. The RIFF size at offset
    // 4 is then rewritten to cover them, so the file length no longer matches the audio.
    QByteArray trailing = readFile(fixtures.path("sox.wav")) + chunk("LIST", "INFO" + chunk("INAM", "Titel"))
        + chunk("id3 ", id3v2TagWithPicture(noisePicture())) + chunk("bext", QByteArray(602, ' '));
    qToLittleEndian<quint32>(quint32(trailing.size() - 8), trailing.data() + 4);
    writeFile(dir.filePath("trailing-chunks.wav"), trailing);
    // ffmpeg is forced to write the RF64 layout even though the file is small.
    toolOutput("ffmpeg",
               {"-v", "error", "-y", "-i", fixtures.path("source.wav"), "-metadata", "title=RF64", "-rf64", "always",
                dir.filePath("rf64.wav")});

    for (const char* name : {"trailing-chunks.wav", "rf64.wav"}) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(name);
        const QStringList probed = probe(file, "stream=sample_rate,duration").split(',');
        ASSERT_EQ(probed.size(), 2);
        const QJsonObject read = info(file, false);
        EXPECT_TRUE(read["FormatReadOk"].toBool());
        // The times must agree within one sample period, which is 1/44100 s for both files.
        EXPECT_NEAR(read["TimeSec"].toDouble(), probed[1].toDouble(), 1.0 / probed[0].toInt());
    }
}
