/*
 * Tests testDecoder and decoderArguments with a shell script in place of a decoder. The script
 * copies its input, so the bytes written to media decide what the check reads. Each case runs in
 * file mode and in pipe mode. only() expects exactly one message of the given kind and returns its
 * text. Further tests replace the script with one that fails, sleeps or does not exist, and check
 * the working folder that file mode uses.
 */
#include "media/decoder_check.h"

#include "support/test_environment.h"
#include "wav_bytes.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {
const QString unreadable = "Die Deocoder Ausgabedatei konnte nicht gelesen werden";
// Cases append the four hex digits of the format tag, e.g. "0003" for float or "FFFE" for an
// extensible format with an unknown subformat.
const QString notPcm = "Der Deocoder erzeugt kein PCM, Formattag ist kein WAVE_FORMAT_PCM(0x0001) : 0x";
// The time has three decimals after a point or a comma, so the match holds in either decimal
// style.
const QRegularExpression success(
    "^Der Deocoder wurde erfolgreich getestet\\. \\(Ausgabedaten sind PCM\\)\\r\\(\\d+[.,]\\d{3} s\\)$");

// A RIFF file with the given fmt body and 4000 bytes of sample data.
QByteArray wavWith(const QByteArray& formatChunk)
{
    return riff(chunk("fmt ", formatChunk) + chunk("data", QByteArray(4000, '\1')));
}

// A decoder that "decodes" by copying its input: to the output file, or to standard output when the
// output is "pipe:1".
struct DecoderTest : ::testing::Test {
    QTemporaryDir dir;
    // Both paths contain a space, so the quotes in ExtDecoderCMD are what keep each one a single
    // argument.
    QString decoder = dir.filePath("copy decoder");
    QString media = dir.filePath("in put.wav");
    CodecSettings settings;

    void SetUp() override
    {
        // When the second argument is "pipe:1" the script writes to standard output; otherwise it
        // writes to the file that argument names.
        writeExecutable(decoder, "#!/bin/sh\nif [ \"$2\" = pipe:1 ]; then cat \"$1\"; else cat \"$1\" > \"$2\"; fi\n");
        settings.ExtDecoderCMD = "\"" + decoder + "\" \"%i\" \"%o\"";
        settings.ExtDecoderPipeoutParam = "pipe:1";
    }
    DecoderTestResult test(bool pipe, int timeoutMs = decoderTestTimeoutMs)
    {
        settings.ExtDecoderPipeModus = pipe;
        return testDecoder(settings, media, timeoutMs);
    }
    // It uses EXPECT and not ASSERT, since gtest's ASSERT macros need a void function. With no
    // message it returns an empty string, so the caller's comparison fails as well.
    static QString only(const DecoderTestResult& result, MessageKind kind)
    {
        EXPECT_EQ(result.messages.size(), 1u);
        if (result.messages.empty())
            return {};
        EXPECT_EQ(result.messages.front().kind, kind) << toString(result.messages.front().kind);
        return result.messages.front().text;
    }
};
}  // namespace

TEST_F(DecoderTest, WhatTheDecoderWroteDecidesTheMessage)
{
    const struct {
        const char* name;
        QByteArray output;
        bool pcm;
        MessageKind kind;
        QString file;  // the message in file mode; empty: success
        QString pipe;  // in pipe mode
    } cases[] = {
        {"PCM", wavWith(format(1, 2, 44100, 16)), true, MessageKind::Information, {}, {}},
        {"extensible PCM", wavWith(extensible(1)), true, MessageKind::Information, {}, {}},
        {"float", wavWith(format(3, 2, 44100, 32)), false, MessageKind::Error, notPcm + "0003", notPcm + "0003"},
        {"extensible float", wavWith(extensible(3)), false, MessageKind::Error, notPcm + "0003", notPcm + "0003"},
        {"MPEG in WAV", wavWith(format(0x55, 2, 44100, 0)), false, MessageKind::Error, notPcm + "0055",
         notPcm + "0055"},
        {"extensible unknown", wavWith(extensible(1, false)), false, MessageKind::Error, notPcm + "FFFE",
         notPcm + "FFFE"},
        {"no WAV", QByteArray(500, 'x'), false, MessageKind::Error, unreadable, unreadable + "\r (readheader)"},
        {"too short", QByteArray("RIFF"), false, MessageKind::Error, unreadable, unreadable + "\r (readheader)"},
        {"nothing", QByteArray(), false, MessageKind::Error, unreadable, unreadable + "\r(size=0)"},
    };
    // The two modes differ only for unreadable output. Pipe mode adds "\r (readheader)", or
    // "\r(size=0)" when the decoder wrote nothing.
    for (const auto& c : cases) {
        writeFile(media, c.output);
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (pipe ? " pipe" : " file"));
            const DecoderTestResult result = test(pipe);
            EXPECT_EQ(result.pcm, c.pcm);
            const QString text = only(result, c.kind);
            if (c.pcm) {
                EXPECT_TRUE(success.match(text).hasMatch()) << text.toStdString();
            } else {
                EXPECT_EQ(text, pipe ? c.pipe : c.file);
            }
        }
    }
}

TEST_F(DecoderTest, ADecoderThatCannotRunIsReported)
{
    writeFile(media, wavWith(format(1, 2, 44100, 16)));
    // The system's text for ENOENT in the local encoding, as it appears in the failure message.
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    // A command of only spaces counts as no decoder configured.
    settings.ExtDecoderCMD = "  ";
    EXPECT_EQ(only(test(false), MessageKind::Information), "Kein externer Decoder konfiguriert");

    settings.ExtDecoderCMD = "\"" + dir.filePath("no decoder") + "\" \"%i\" \"%o\"";
    EXPECT_EQ(only(test(false), MessageKind::Information), "Decode Fehler\r" + missing);
    // Each pipe-mode failure message ends with a space.
    EXPECT_EQ(only(test(true), MessageKind::Information), "Decode Fehler\r" + missing + " ");

    writeExecutable(decoder, "#!/bin/sh\necho 'line one' >&2\necho 'line two' >&2\nexit 3\n");
    settings.ExtDecoderCMD = "\"" + decoder + "\" \"%i\" \"%o\"";
    EXPECT_EQ(only(test(false), MessageKind::Information), "Decode Fehler\rprocess exit code 3");
    // In pipe mode the script's standard error lines are joined with spaces ahead of the exit
    // code. File mode reports only the exit code.
    EXPECT_EQ(only(test(true), MessageKind::Information), "Decode Fehler\rline one line two process exit code 3 ");

    writeExecutable(decoder, "#!/bin/sh\nsleep 30\n");
    // A 200 ms limit against a 30 s sleep. The limit appears in the message.
    EXPECT_EQ(only(test(false, 200), MessageKind::Information), "Decode Fehler\rprocesstimeout after 200 ms");
    EXPECT_EQ(only(test(true, 200), MessageKind::Information), "Decode Fehler\rprocesstimeout after 200 ms ");
}

TEST_F(DecoderTest, TheFileModeWorksInAPrivateFolderOfTheWorkingFolder)
{
    writeFile(media, wavWith(format(1, 2, 44100, 16)));
    // A temporary folder that does not exist gives a Warning that names the path as it was set,
    // trailing slash included.
    settings.ExtDecoderTempDir = dir.filePath("missing") + "/";
    EXPECT_EQ(only(test(false), MessageKind::Warning),
              "Das Angegebene Verzeichnis " + dir.filePath("missing") + "/ existiert nicht!");

    const QString work = dir.filePath("work");
    QDir().mkpath(work);
    // The work folder already holds a file with the name TestOut.Wav.
    writeFile(work + "/TestOut.Wav", "the user's file");
    settings.ExtDecoderTempDir = work + "/";
    // The decoder overwrites whatever "%o" names, as "-y" would.
    EXPECT_TRUE(test(false).pcm);
    // After the check the work folder holds only that file: no other entry is left behind, hidden
    // ones included.
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"TestOut.Wav"});
    // Its bytes are unchanged, so the decoder's output went somewhere other than work/TestOut.Wav.
    EXPECT_EQ(readFile(work + "/TestOut.Wav"), "the user's file");
}

TEST(DecoderArguments, FileNamesStayOneArgumentEach)
{
    // "%i" is replaced by the media name as one argument, and the "%o" inside the name is not
    // replaced again. The uppercase "%O" becomes the pipe output argument.
    EXPECT_EQ(decoderArguments(R"("/usr/bin/ffmpeg" -i "%i" -f wav -y "%O")", R"(/m/a "b" %o.mp3)", "pipe:1"),
              (QStringList{"/usr/bin/ffmpeg", "-i", R"(/m/a "b" %o.mp3)", "-f", "wav", "-y", "pipe:1"}));
}
