/*
 * Decodes WAV files, external decoder output and pictures into fingerprints or raw samples, and
 * checks the results and the fixed error texts. Plain WAV files are read directly, and other kinds
 * go to the built-in decoder or to a shell script run as the external decoder, either piped or
 * through a temporary output file. CountingSink records what DecodeSamples delivers, and the
 * fixture provides a temporary folder and one decoder whose settings each test changes.
 */
#include "fingerprint/afp_decoder.h"

#include "../media/wav_bytes.h"
#include "support/test_environment.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

namespace {
// A tone whose loudness changes every second, so every window differs from its neighbours.
QByteArray pcm16(int seconds, int rate, int channels)
{
    QByteArray samples;
    samples.reserve(seconds * rate * channels * 2);
    for (int i = 0; i < seconds * rate; ++i) {
        // The level swings between 500 and 3500 and scales a sine that advances 0.07 radians per
        // sample, so sample 0 is 0.
        const double level = 2000 + 1500 * std::sin(i / double(rate) * 1.3);
        const auto value = static_cast<qint16>(level * std::sin(i * 0.07));
        for (int c = 0; c < channels; ++c)
            samples += le16(static_cast<quint16>(c == 0 ? value : 0));
    }
    return samples;
}

QByteArray wav(const QByteArray& formatChunk, const QByteArray& data)
{
    return riff(chunk("fmt ", formatChunk) + chunk("data", data));
}

// Counts what a decoder delivers.
struct CountingSink : SampleSink {
    // Keeps the first channel of each frame and returns true so the decoder goes on.
    bool take(const qint16* frames, qsizetype count, int channels, int rate) override
    {
        for (qsizetype i = 0; i < count; ++i)
            firstChannel.push_back(frames[i * channels]);
        lastRate = rate;
        return true;
    }
    std::vector<qint16> firstChannel;
    int lastRate = 0;
};

class AfpDecoderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        writeFile(path(name), bytes);
        return path(name);
    }
    QString script(const QString& name, const QByteArray& body)
    {
        writeExecutable(path(name), "#!/bin/sh\n" + body + "\n");
        return path(name);
    }

    QTemporaryDir dir;
    TAFPDecoder decoder;
};

TEST_F(AfpDecoderTest, PlainWavIsReadDirectlyWhateverTheDecoderType)
{
    const QString file = write("a.wav", wav(format(1, 2, 8000, 16), pcm16(30, 8000, 2)));
    decoder.setDecodertype(dtExtPipe);
    // The script would fail, so success shows the WAV never reached it.
    decoder.setExtDecodercmd(script("never", "exit 1"));
    RAFP afp;
    ASSERT_TRUE(decoder.AFPDecode(file, afp)) << decoder.LastError().toStdString();
    EXPECT_EQ(afp.typ, QChar('A'));
    // 30 s less the quiet first samples give 119 whole windows; two seconds go at each end.
    EXPECT_EQ(afp.p1.size(), 103u);
    EXPECT_EQ(decoder.LastError(), "");

    // The samples start at the data chunk: no header bytes, the first channel only.
    CountingSink sink;
    ASSERT_TRUE(decoder.DecodeSamples(file, sink));
    // 30 s at 8000 Hz is 240,000 samples: nothing lost or added.
    EXPECT_EQ(sink.firstChannel.size(), 30u * 8000);
    EXPECT_EQ(sink.firstChannel[0], 0);
    EXPECT_EQ(sink.lastRate, 8000);
}

TEST_F(AfpDecoderTest, EightBitSamplesAreCentred)
{
    QByteArray bytes;
    for (const char b : {'\x80', '\x00', '\xFF'})
        bytes += b;
    CountingSink sink;
    ASSERT_TRUE(decoder.DecodeSamples(write("8.wav", wav(format(1, 1, 8000, 8), bytes)), sink));
    // Each byte b becomes (b - 128) × 256: 0x80 gives 0, 0x00 gives -32768, and 0xFF gives 127 ×
    // 256 = 32512.
    EXPECT_EQ(sink.firstChannel, (std::vector<qint16>{0, -32768, 32512}));
}

TEST_F(AfpDecoderTest, FailuresGiveTheirFixedTexts)
{
    const QByteArray tone = pcm16(30, 8000, 1);
    struct Case {
        const char* what;
        RAfpDecodertype type;
        QString file;
        QByteArray decoder;  // the external decoder's script; %i and %o are its arguments
        QString error;
    };
    // Each case must fail with exactly its text and leave p1 empty.
    const Case cases[] = {
        {"no channels", dtACM, write("c0.wav", wav(format(1, 0, 8000, 16), tone)), "", "pcm decode error"},
        {"a rate of 3 Hz", dtACM, write("r3.wav", wav(format(1, 1, 3, 16), tone)), "", "pcm decode error"},
        {"ten seconds", dtACM, write("short.wav", wav(format(1, 1, 8000, 16), pcm16(10, 8000, 1))), "",
         "decode result fehler (length)"},
        {"no built-in decoder", dtACM, write("a.wma", "x"), "", "acm decode init error"},
        {"pipe: no output", dtExtPipe, write("a.ogg", "x"), "exit 0", "ext decode error (pipemode)"},
        {"pipe: not PCM", dtExtPipe, write("b.ogg", "x"), "printf 'RIFF....WAVEfmt '; exit 0",
         "ext decode error (pipemode)"},
        {"pipe: failed", dtExtPipe, write("c.ogg", "x"), "echo broken >&2; exit 3", "ext decode error (pipemode)"},
        {"file: failed", dtExtFile, write("d.ogg", "x"), "exit 3", "ext decode error (filemode,decode)"},
        {"file: no output", dtExtFile, write("e.ogg", "x"), "exit 0", "decode result fehler (length)"},
        {"file: not PCM", dtExtFile, write("f.ogg", "x"),
         "printf 'RIFF\\044\\0\\0\\0WAVEfmt \\020\\0\\0\\0\\003\\0\\001\\0\\100\\037\\0\\0\\0\\175\\0\\0\\004\\0\\040\\0"
         "data\\0\\0\\0\\0' > \"$2\"",
         "decode result fehler (length)"},
        {"missing file", dtACM, path("missing.mp3"), "",
         "Datei " + path("missing.mp3") + " kann nicht geöffnet werden"},
    };
    int n = 0;
    for (const Case& c : cases) {
        decoder.setDecodertype(c.type);
        // Numbered names give each case its own script.
        decoder.setExtDecodercmd(script(QStringLiteral("dec%1").arg(n++), c.decoder) + " %i %o");
        decoder.setExtDecoderPipeOutParam("pipe:1");
        RAFP afp;
        EXPECT_FALSE(decoder.AFPDecode(c.file, afp)) << c.what;
        EXPECT_EQ(decoder.LastError(), c.error) << c.what;
        EXPECT_EQ(afp.p1.size(), 0u) << c.what;
    }
    // The file mode's output is removed again.
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({QStringLiteral("%1_*.wav").arg(::gettid())}), QStringList());
}

TEST_F(AfpDecoderTest, KindsWithoutFingerprintLeaveNoReason)
{
    RAFP afp;
    // A MIDI file gets no fingerprint and no error text, and the type stays audio.
    EXPECT_FALSE(decoder.AFPDecode(write("a.mid", "MThd"), afp));
    EXPECT_EQ(decoder.LastError(), "");
    EXPECT_EQ(afp.typ, QChar('A'));
    QImage picture(30, 20, QImage::Format_RGB888);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            picture.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
    ASSERT_TRUE(picture.save(path("p.png")));
    // Pictures are skipped without an error until images are enabled.
    EXPECT_FALSE(decoder.AFPDecode(path("p.png"), afp));
    EXPECT_EQ(decoder.LastError(), "");
    decoder.setImagesEnabled(true);
    ASSERT_TRUE(decoder.AFPDecode(path("p.png"), afp)) << decoder.LastError().toStdString();
    EXPECT_EQ(afp.typ, QChar('I'));
    // The 30 × 20 picture yields 150 values, 15 × 10.
    EXPECT_EQ(afp.p1.size(), 15u * 10);
    EXPECT_FALSE(decoder.AFPDecode(write("broken.png", "no picture"), afp));
    EXPECT_EQ(decoder.LastError(), "img decode error");
}

TEST_F(AfpDecoderTest, PipeWaitsForTheDataChunkBehindALongHeader)
{
    // A chunk of 70,000 bytes between the format and the data: more than a pipe holds, so the first
    // bytes to arrive hold the format but not yet the start of the samples.
    const QByteArray samples = pcm16(2, 8000, 1);
    const QString stream = write(
        "stream.wav",
        riff(chunk("fmt ", format(1, 1, 8000, 16)) + chunk("LIST", QByteArray(70000, 'x')) + chunk("data", samples)));
    decoder.setDecodertype(dtExtPipe);
    decoder.setExtDecodercmd(script("cat", "cat \"$1\"") + " %i");
    CountingSink sink;
    ASSERT_TRUE(decoder.DecodeSamples(stream, sink)) << decoder.LastError().toStdString();
    ASSERT_EQ(sink.firstChannel.size(), 2u * 8000);
    // Sample 1 equals bytes 2 and 3 of the data read little-endian, so reading began exactly at
    // the data chunk after the 70,000-byte LIST chunk.
    EXPECT_EQ(sink.firstChannel[1], static_cast<qint16>(qFromLittleEndian<quint16>(samples.constData() + 2)));
}

TEST_F(AfpDecoderTest, PipeStopsReadingOnceTheFingerprintIsComplete)
{
    // 40 minutes of output: far more than a fingerprint looks at. The decoder's end by the closed
    // pipe counts as success.
    const QByteArray header = riff(chunk("fmt ", format(1, 1, 8000, 16))).left(36) + "data" + le32(0xFFFFFFFF);
    writeFile(path("header"), header);
    decoder.setDecodertype(dtExtPipe);
    // 2400 blocks of 16,000 random bytes: at 8000 Hz mono with 16-bit samples, 16,000 bytes make
    // one second, so 2400 s, the 40 minutes.
    decoder.setExtDecodercmd(script("long",
                                    "cat \"" + path("header").toUtf8()
                                        + "\"; i=0; while [ $i -lt 2400 ]; do head -c 16000 /dev/urandom; "
                                          "i=$((i+1)); done")
                             + " %i");
    RAFP afp;
    ASSERT_TRUE(decoder.AFPDecode(write("long.ogg", "x"), afp)) << decoder.LastError().toStdString();
    EXPECT_EQ(afp.p1.size(), 4784u);
}
}  // namespace
