/*
 * Compares the built veltrasond-cli against external tools on audio made with sox, flac, lame and
 * ffmpeg. SetUp skips the test unless every tool is found, then synthesises master.wav in a fresh
 * temporary folder. make runs the tool named by its first argument with the output path appended,
 * and run fails the test on a nonzero exit code. The tests compare decoded samples with ffmpeg,
 * the series length with ffprobe's duration, the decoder modes with each other, and the store's
 * output across two runs.
 */
#include "support/test_environment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {
QByteArray run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // Waits at most 120 seconds before the exit code and output are read.
    process.waitForFinished(120000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray ours(const QStringList& args) { return run(QStringLiteral(VELTRASOND_BUILD_DIR "/veltrasond-cli"), args); }

std::vector<qint16> samples(const QByteArray& bytes)
{
    // Takes half the byte count, so an odd trailing byte is ignored. The bytes are copied as
    // host-order 16-bit samples.
    std::vector<qint16> values(static_cast<size_t>(bytes.size() / 2));
    std::memcpy(values.data(), bytes.constData(), values.size() * 2);
    return values;
}

class FingerprintInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A missing tool skips the test rather than failing it.
        for (const char* tool : {"sox", "ffmpeg", "ffprobe", "lame", "flac"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        // 40 s of changing noise after 1.5 s of silence, stereo with different channels; the same noise
        // every run (-R).
        run(findTool("sox"), {"-R",    "-n", "-r",        "44100", "-c",  "2",       "-b",  "16", path("master.wav"),
                              "synth", "40", "pinknoise", "sine",  "300", "tremolo", "0.7", "60", "pad",
                              "1.5",   "0"});
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString make(const QString& name, const QStringList& args)
    {
        run(findTool(args.first()), args.mid(1) << path(name));
        return path(name);
    }
    std::vector<qint16> ffmpegSamples(const QString& file)
    {
        // Keeps only the first channel, as raw signed 16-bit little-endian samples on stdout, to
        // compare with the CLI's --dump-samples output.
        return samples(
            run(findTool("ffmpeg"), {"-v", "error", "-i", file, "-af", "pan=mono|c0=c0", "-f", "s16le", "-"}));
    }

    QTemporaryDir dir;
};

TEST_F(FingerprintInterop, DecodedSamplesEqualFfmpeg)
{
    struct Case {
        QString file;
        int tolerance;
    };
    const QString master = path("master.wav");
    // Lossless files must match sample for sample. MP3 decodes may differ by up to 2.
    const Case cases[] = {
        {master, 0},
        {make("a.flac", {"flac", "-s", "-f", master, "-o"}), 0},
        {make("a8.wav", {"sox", master, "-b", "8"}), 0},
        {make("a.mp3", {"lame", "--quiet", "-b", "128", master}), 2},
        {make("a22.mp3", {"lame", "--quiet", "-b", "64", "--resample", "22.05", master}), 2},
    };
    for (const Case& c : cases) {
        const std::vector<qint16> expected = ffmpegSamples(c.file);
        const std::vector<qint16> decoded = samples(ours({"fingerprint", "--dump-samples", c.file}));
        ASSERT_EQ(decoded.size(), expected.size()) << c.file.toStdString();
        int worst = 0;
        for (size_t i = 0; i < decoded.size(); ++i)
            worst = std::max(worst, std::abs(decoded[i] - expected[i]));
        EXPECT_LE(worst, c.tolerance) << c.file.toStdString();
    }
}

TEST_F(FingerprintInterop, SeriesLengthFollowsTheDuration)
{
    const QString flac = make("b.flac", {"flac", "-s", "-f", path("master.wav"), "-o"});
    for (const QString& file : {path("master.wav"), flac}) {
        const double duration =
            run(findTool("ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file})
                .trimmed()
                .toDouble();
        // The CLI prints tab-separated fields, and field 2 is the series length. For the 41.5 s
        // master that is 4 * 40 - 16 = 144 values, give or take 2.
        const QList<QByteArray> fields = ours({"fingerprint", "--no-store", file}).split('\t');
        ASSERT_GE(fields.size(), 4);
        // Four windows a second after the lead-in of silence, less two seconds at each end.
        EXPECT_NEAR(fields.at(2).toDouble(), 4 * (duration - 1.5) - 16, 2) << file.toStdString();
    }
}

// FFmpeg and libmpg123 round the decoded samples of an MP3 differently, so now and then a value of
// the fingerprint lies one step apart (about one run in thirty on noise): the same length and kind,
// every value within one, nearly all equal.
void expectNearlyTheSameFingerprint(const QString& line, const QString& reference)
{
    // Both lines must have 6 tab-separated fields. The first 4 must match exactly, and fields 4
    // and 5 hold comma-separated series.
    const QStringList fields = line.trimmed().split('\t'), expected = reference.trimmed().split('\t');
    ASSERT_EQ(fields.size(), 6) << line.toStdString();
    ASSERT_EQ(expected.size(), 6) << reference.toStdString();
    EXPECT_EQ(fields.mid(0, 4), expected.mid(0, 4));
    for (const int series : {4, 5}) {
        const QStringList values = fields[series].split(','), wanted = expected[series].split(',');
        ASSERT_EQ(values.size(), wanted.size());
        int different = 0;
        for (qsizetype i = 0; i < values.size(); ++i) {
            EXPECT_LE(std::abs(values[i].toInt() - wanted[i].toInt()), 1) << "value " << i << " of " << series;
            different += values[i] != wanted[i];
        }
        // At most one value in 50 may differ, for example 2 in a 144-value series.
        EXPECT_LE(different, values.size() / 50) << line.toStdString() << "\n" << reference.toStdString();
    }
}

TEST_F(FingerprintInterop, PipeAndFileModeOfFfmpegGiveTheBuiltInResult)
{
    const QString mp3 = make("c.mp3", {"lame", "--quiet", "-b", "192", path("master.wav")});
    const QString builtin = ours({"fingerprint", "--no-store", "--decoder", "intern", mp3});
    EXPECT_FALSE(builtin.contains("Fehler"));
    // Without a decoder configured the FFmpeg preset stands in.
    const QString pipe = ours({"fingerprint", "--no-store", "--decoder", "pipe", mp3});
    // The pipe and file modes of the external decoder must print identical lines.
    EXPECT_EQ(ours({"fingerprint", "--no-store", "--decoder", "datei", mp3}), pipe);
    expectNearlyTheSameFingerprint(pipe, builtin);
}

TEST_F(FingerprintInterop, OneDecoderTakesFileAfterFile)
{
    const QString mp3 = make("d.mp3", {"lame", "--quiet", "-b", "128", path("master.wav")});
    const QString flac = make("d.flac", {"flac", "-s", "-f", path("master.wav"), "-o"});
    // One CLI run over four files prints one line per file. The third and fourth lines, for the
    // same MP3 again, must equal the first, so neither the FLAC in between nor the earlier pass
    // changes the result.
    const QStringList lines = QString::fromUtf8(ours({"fingerprint", "--no-store", mp3, flac, mp3, mp3})).split('\n');
    ASSERT_GE(lines.size(), 4);
    for (const QString& line : lines.mid(0, 4))
        EXPECT_FALSE(line.contains("Fehler")) << line.toStdString();
    EXPECT_EQ(lines.at(2), lines.at(0));
    EXPECT_EQ(lines.at(3), lines.at(0));
}

TEST_F(FingerprintInterop, StoreIsReadOnTheSecondRunAndPrintedAsTable)
{
    const QString wav = path("master.wav");
    const QString first = ours({"fingerprint", wav});
    const QString second = ours({"fingerprint", wav});
    // The second run reads the stored fingerprint and prints the same line with an extra
    // gespeichert field.
    EXPECT_EQ(second, first.trimmed() + "\tgespeichert\n");
    // The table dump of the store in VELTRASOND_DATA lists the path, then a tab, the type 'A' and
    // a |.
    const QString table = ours({"table", "--db", qEnvironmentVariable("VELTRASOND_DATA") + "/rada_memory.db"});
    EXPECT_TRUE(table.startsWith(wav + "\tA|")) << table.left(200).toStdString();
}
}  // namespace
