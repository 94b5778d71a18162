/*
 * Runs the command-line program and convertFile against real tools. sox, flac and lame make sample
 * files, ffmpeg converts them, and ffprobe and sha256sum check the results. Sample names carry
 * spaces, quotes, $(...), a leading dash and a literal %o to show they pass through as single
 * arguments. Each test points VELTRASOND_DATA at a fresh data folder and restores the previous
 * value afterwards. A test is skipped when a needed tool is not installed.
 */
#include "app/cli_run.h"
#include "functions/conversion/file_conversion.h"
#include "support/test_environment.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Marks a failure on a nonzero exit, with the tool's stderr, and returns the trimmed stdout.
QString toolOutput(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// sha256sum prints the hash, a space and then the name; only the hash is kept.
QString sha256(const QString& path) { return toolOutput("sha256sum", {path}).section(' ', 0, 0); }

// Seconds of audio, counted by decoding every sample (the container's duration includes the
// encoder's delay and padding).
double decodedSeconds(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-ac", "1", "-ar", "8000", "-f", "s16le", "-"});
    ffmpeg.waitForFinished(60000);
    // Mono 16-bit samples at 8000 Hz take two bytes each, so 1.5 s gives 24000 bytes, and 24000 /
    // 2 / 8000 = 1.5.
    return double(ffmpeg.readAllStandardOutput().size()) / 2 / 8000;
}

// A small set of WAV, FLAC and MP3 files with awkward names, made by sox, flac and lame.
struct ConvertInterop : ::testing::Test {
    QTemporaryDir dir;
    QString music = dir.filePath("music");
    QString data = dir.filePath("data");
    // Read when the fixture is built, before SetUp changes it, so TearDown can restore it even
    // after a skip.
    QByteArray previousData = qgetenv("VELTRASOND_DATA");

    void SetUp() override
    {
        // GTEST_SKIP inside SetUp ends SetUp and skips the test body.
        for (const char* tool : {"ffmpeg", "ffprobe", "sox", "flac", "lame", "sha256sum", "pgrep"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        qputenv("VELTRASOND_DATA", data.toUtf8());
        QDir().mkpath(music + "/sub dir");
    }
    void TearDown() override { qputenv("VELTRASOND_DATA", previousData); }

    QString make(const QString& name, double seconds)
    {
        // One scratch WAV is reused for every file, so it is removed first.
        const QString wav = dir.filePath("made.wav");
        QFile::remove(wav);
        // A 440 Hz sine of the requested length, 16-bit, 44.1 kHz, stereo.
        EXPECT_EQ(QProcess::execute("sox",
                                    {"-n", "-b", "16", "-r", "44100", "-c", "2", wav, "synth", QString::number(seconds),
                                     "sine", "440"}),
                  0);
        const QString path = music + "/" + name;
        if (name.endsWith(".flac"))
            EXPECT_EQ(QProcess::execute("flac", {"-s", wav, "-o", path}), 0);
        else if (name.endsWith(".mp3"))
            EXPECT_EQ(QProcess::execute("lame", {"--quiet", wav, path}), 0);
        else
            EXPECT_TRUE(QFile::copy(wav, path));
        return path;
    }
};
}  // namespace

TEST_F(ConvertInterop, TheFfmpegPresetConvertsToTheRequestedFormat)
{
    const QStringList sources = {make("a b.wav", 1.5), make("sub dir/q\"uote $(x).flac", 2.25),
                                 make("-dash %o.mp3", 3)};
    QStringList hashes;
    for (const QString& s : sources)
        hashes << sha256(s);
    const QString out = dir.filePath("out");

    // --yes answers the start question; bitrate, sample rate and channels are set so that ffprobe
    // can confirm each one below.
    const CliRun run = cli(
        {"--yes", "convert", "--target", out, "--bitrate", "128k", "--samplerate", "22050", "--channels", "1", music});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With no encoder configured, the program uses the FFmpeg preset and says so on stderr.
    EXPECT_TRUE(run.err.contains("Kein Encoder eingestellt: die FFmpeg-Voreinstellung wird verwendet"))
        << run.err.toStdString();
    QStringList outputs = run.out.split('\n', Qt::SkipEmptyParts);
    outputs.sort();
    // Each output goes straight into the target folder, the one from sub dir included, under its
    // source's base name.
    EXPECT_EQ(outputs, (QStringList{out + "/-dash %o.mp3", out + "/a b.mp3", out + "/q\"uote $(x).mp3"}));
    for (int i = 0; i < sources.size(); ++i) {
        const QString output = out + "/" + QFileInfo(sources.at(i)).completeBaseName() + ".mp3";
        SCOPED_TRACE(output.toStdString());
        EXPECT_EQ(toolOutput("ffprobe",
                             {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels,bit_rate", "-of",
                              "csv=p=0", output}),
                  "mp3,22050,1,128000");
        // Compared by decoded length, within 0.05 s.
        EXPECT_NEAR(decodedSeconds(output), decodedSeconds(sources.at(i)), 0.05);
        EXPECT_EQ(sha256(sources.at(i)), hashes.at(i)) << "the source changed";
    }
    // Exactly the three outputs, with no leftovers or hidden files.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(ConvertInterop, NextToTheSourceNoFileIsReplaced)
{
    make("song.flac", 1);
    const QString own = make("song.mp3", 2);
    const QString hash = sha256(own);
    // Without --target, outputs go next to the sources: song.flac would overwrite song.mp3 and
    // song.mp3 maps onto itself, so both are skipped and the exit code is 1.
    const CliRun run = cli({"--yes", "convert", music});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.contains(music + "/song.flac\n>Ausgabedatei existiert bereits, Datei wird übersprungen."))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(own + "\n>Ausgabedatei ist gleich der Eingabedatei, Datei wird übersprungen."));
    EXPECT_EQ(sha256(own), hash);

    // Without --yes, the start question is answered No and the exit code is 1.
    const CliRun refused = cli({"convert", music});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("Bestätigung: Wollen die gewählte Funktion jetzt starten? -> Nein"));
}

TEST_F(ConvertInterop, ADryRunNamesEachOutputAndMakesNone)
{
    const QString flac = make("song.flac", 1);
    const QString wav = make("other.wav", 2);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // A dry run needs no --yes, prints "source -> output" lines and writes nothing.
    const CliRun preview = cli({"convert", "--dry-run", "--target", out, "--format", "ogg", music});
    EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_TRUE(preview.out.contains(flac + " -> " + out + "/song.ogg\n")) << preview.out.toStdString();
    EXPECT_TRUE(preview.out.contains(wav + " -> " + out + "/other.ogg\n")) << preview.out.toStdString();
    EXPECT_TRUE(QDir(out).isEmpty());
}

TEST_F(ConvertInterop, AnEncoderThatHangsIsKilledWithEverythingItStarted)
{
    const QString pidFile = dir.filePath("pid");
    const QString encoder = dir.filePath("hanging encoder");
    // The script records its PID, writes a partial output, then keeps one background and one
    // foreground sleep running.
    writeExecutable(encoder,
                    "#!/bin/sh\necho $$ > '" + pidFile.toUtf8()
                        + "'\nfor last; do :; done\nprintf part > \"$last\"\nsleep 60 &\nsleep 60\n");
    const QString source = make("a.wav", 0.5);
    OutputNames names;
    // With a 300 ms limit, the conversion must time out and report it in meldung.
    const FileConversion done = convertFile(
        {.format = "mp3", .commandTemplate = "\"" + encoder + "\" -i \"%i\" \"%o\"", .timeoutMs = 300}, source, names);
    EXPECT_EQ(done.meldung, "Dateikonvertierung fehlgeschlagen: processtimeout after 300 ms");
    // The script's PID serves as the process group id; the check below expects no live process
    // left in that group, background sleep included.
    const QString group = QString::fromUtf8(readFile(pidFile)).trimmed();
    ASSERT_FALSE(group.isEmpty());
    // Zombies left to an init that does not reap are no running processes.
    QProcess pgrep;
    // The states D, R, S, T and t leave zombies out; pgrep exits with 1 when nothing matches.
    pgrep.start("pgrep", {"-g", group, "--runstates", "D,R,S,T,t"});
    pgrep.waitForFinished();
    EXPECT_EQ(pgrep.exitCode(), 1) << "still running: " << pgrep.readAllStandardOutput().toStdString();
    // The partial a.mp3 written next to the source must have been removed.
    EXPECT_EQ(QDir(music).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"a.wav", "sub dir"}));
}

TEST_F(ConvertInterop, TheDecoderTestOfTheCommandLine)
{
    const QString mp3 = make("a b.mp3", 1);
    // Runs once reading the file directly and once with --pipe; both must report success and PCM
    // output.
    for (const QStringList& mode : {QStringList{}, QStringList{"--pipe"}}) {
        const CliRun run = cli(QStringList{"codec", "test", mp3} + mode);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(
            run.out.startsWith("Information: Der Deocoder wurde erfolgreich getestet. (Ausgabedaten sind PCM)\n("))
            << run.out.toStdString();
    }
    // A missing file gives exit code 1 and the decoder's failure text.
    const CliRun broken = cli({"codec", "test", dir.filePath("missing.mp3")});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out, "Information: Decode Fehler\nprocess exit code 1\n");
}
