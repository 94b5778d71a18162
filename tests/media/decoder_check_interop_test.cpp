/*
 * Runs testDecoder against a real ffmpeg, decoding an MP3 that SetUp makes with sox and lame, and
 * checks both file and pipe mode. The fixture skips when any of the three tools is missing. Each
 * test then builds CodecSettings, sets ExtDecoderPipeModus and compares the pcm flag and the
 * single message.
 */
#include "media/codec_presets.h"
#include "media/decoder_check.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A short MP3 made by sox and lame, decoded by the real ffmpeg.
struct FfmpegDecoder : ::testing::Test {
    QTemporaryDir dir;
    // The name holds a space, quotes and "$(...)". If it were split or expanded on its way to
    // ffmpeg, the input would not be found and the PCM checks would fail.
    QString mp3 = dir.filePath("a \"b\" $(c).mp3");

    void SetUp() override
    {
        for (const char* tool : {"ffmpeg", "sox", "lame"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        const QString wav = dir.filePath("t.wav");
        // Two seconds of a 440 Hz stereo sine, 16-bit at 44.1 kHz. lame encodes it into the MP3
        // that every test decodes.
        ASSERT_EQ(
            QProcess::execute("sox", {"-n", "-b", "16", "-r", "44100", "-c", "2", wav, "synth", "2", "sine", "440"}),
            0);
        ASSERT_EQ(QProcess::execute("lame", {"--quiet", wav, mp3}), 0);
    }
};
}  // namespace

TEST_F(FfmpegDecoder, ThePresetDecodesToPcmInBothModes)
{
    CodecSettings settings;
    applyFfmpegDecoderPreset(settings, systemFfmpeg());
    // The preset quotes the ffmpeg path and both placeholders. "-fs 250000000" caps the size of
    // the output.
    EXPECT_EQ(settings.ExtDecoderCMD,
              "\"" + systemFfmpeg() + "\" -loglevel quiet -i \"%i\" -f wav -fs 250000000 -y \"%o\"");
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "file");
        settings.ExtDecoderPipeModus = pipe;
        const DecoderTestResult result = testDecoder(settings, mp3);
        EXPECT_TRUE(result.pcm);
        // The ASSERT makes the front() below safe to read.
        ASSERT_EQ(result.messages.size(), 1u);
        // The success text goes on after "\r(" with a measured time, so only the part before it is
        // compared.
        EXPECT_TRUE(result.messages.front().text.startsWith(
            "Der Deocoder wurde erfolgreich getestet. (Ausgabedaten sind PCM)\r("));
    }
}

TEST_F(FfmpegDecoder, FloatIsNoPcmAndSixChannelsAreExtensiblePcm)
{
    // Forcing 32-bit float output gives format tag 0x0003 and an error text. Six channels still
    // count as PCM, and for them the message text is not compared.
    const struct {
        const char* options;
        bool pcm;
        QString message;
    } cases[] = {
        {"-c:a pcm_f32le", false, "Der Deocoder erzeugt kein PCM, Formattag ist kein WAVE_FORMAT_PCM(0x0001) : 0x0003"},
        {"-ac 6", true, {}},
    };
    for (const auto& c : cases) {
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(c.options) + (pipe ? " pipe" : " file"));
            CodecSettings settings;
            settings.ExtDecoderCMD =
                "\"" + systemFfmpeg() + "\" -loglevel quiet -i \"%i\" " + c.options + " -f wav -y \"%o\"";
            // This is the output argument used in pipe mode.
            settings.ExtDecoderPipeoutParam = "pipe:1";
            settings.ExtDecoderPipeModus = pipe;
            const DecoderTestResult result = testDecoder(settings, mp3);
            EXPECT_EQ(result.pcm, c.pcm);
            ASSERT_EQ(result.messages.size(), 1u);
            if (!c.pcm) {
                EXPECT_EQ(result.messages.front().text, c.message);
            }
        }
    }
}
