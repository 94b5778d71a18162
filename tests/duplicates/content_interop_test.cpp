/*
 * Builds four synthetic stereo recordings, derives eight variants of each with sox, lame, flac and
 * id3v2, and adds two noise files. It then runs the program's content duplicate search through its
 * command-line entry point. The tab-separated output becomes a path-to-group map. Each variant
 * must share its original's group, no two originals may share a group, and the noise files must
 * stay apart. Sets that jdupes reports as byte-identical must fall into one group. The compare
 * command must exit 0 for a song and its low-bitrate encoding, and 1 for two different songs.
 */
#include "../app/cli_run.h"
#include "../media/media_fixtures.h"
#include "support/generated_recordings.h"
#include "support/test_environment.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {
// The variants of a recording and how each is made from the stereo original WAV.
struct Variant {
    // Label of the variant; it keys the printed per-variant counts and appears in failure
    // messages.
    const char* kind;
    // Appended after "songN." to form the variant's file name, so each variant needs its own
    // suffix or files would overwrite each other.
    const char* suffix;
    // Receives the stereo original's path and the target path; the target must exist once it
    // returns.
    std::function<void(const QString& original, const QString& target)> make;
};

// Reads each non-empty line as tab-separated fields, taking the third field as the path and the
// first as its group number; if a path appears twice, QMap::insert keeps the later group.
QMap<QString, int> groupOfFile(const QString& output)
{
    QMap<QString, int> groups;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        groups.insert(fields.at(2), fields.at(0).toInt());
    }
    return groups;
}
}  // namespace

TEST(ContentInterop, VariantsJoinTheirOriginalAndUnrelatedStayApart)
{
    // Skips instead of failing when any of the five tools is missing, because every variant and
    // the identical-set check depend on them.
    for (const char* tool : {"sox", "lame", "flac", "id3v2", "jdupes"})
        if (findTool(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    const std::vector<Variant> variants = {
        {"MP3 128k", "mp3",
         [](auto& o, auto& t) {
             toolOutput("lame", {"--quiet", "-b", "128", o, t});
         }},
        {"FLAC", "flac",
         [](auto& o, auto& t) {
             toolOutput("flac", {"-s", "-o", t, o});
         }},
        {"-10 dB", "quiet.wav",
         [](auto& o, auto& t) {
             toolOutput("sox", {o, t, "vol", "-10dB"});
         }},
        {"mono", "mono.wav",
         [](auto& o, auto& t) {
             toolOutput("sox", {o, "-c", "1", t});
         }},
        {"leading silence", "pad.wav",
         [](auto& o, auto& t) {
             // Adds 2.13 seconds of silence before the audio and none after it, so the match must
             // survive a shifted start.
             toolOutput("sox", {o, t, "pad", "2.13", "0"});
         }},
        {"lame -V 9", "v9.mp3",
         [](auto& o, auto& t) {
             toolOutput("lame", {"--quiet", "-V", "9", o, t});
         }},
        {"re-tagged copy", "tagged.mp3",
         [](auto& o, auto& t) {
             toolOutput("lame", {"--quiet", "-b", "128", o, t});
             // Encodes like the 128k variant, then id3v2 rewrites the title tag of the encoded
             // file.
             toolOutput("id3v2", {"-t", "Ein anderer Titel", t});
         }},
        {"exact copy", "copy.wav", [](auto& o, auto& t) { QFile::copy(o, t); }},
    };
    QTemporaryDir dir;
    const QString music = dir.filePath("music");
    QDir().mkpath(music);
    QStringList originals;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const QString mono = dir.filePath(QStringLiteral("source%1.wav").arg(seed));
        writeFile(mono, melodyWav(seed, 40, 1.0, 44100));
        const QString original = music + QStringLiteral("/song%1.wav").arg(seed);
        // The mono source lies outside the music folder, so only the stereo original and its
        // variants are searched.
        toolOutput("sox", {mono, "-c", "2", original});
        originals << original;
        for (const Variant& v : variants)
            v.make(original, music + QStringLiteral("/song%1.%2").arg(seed).arg(v.suffix));
    }
    // Pink and brown noise, 40 seconds each, stereo at half volume, serve as recordings unrelated
    // to any song.
    toolOutput("sox", {"-n", "-r", "44100", "-c", "2", music + "/noise.wav", "synth", "40", "pinknoise", "vol", "0.5"});
    toolOutput("sox",
               {"-n", "-r", "44100", "-c", "2", music + "/brown.wav", "synth", "40", "brownnoise", "vol", "0.5"});

    // Sets the data environment variable to a folder inside the temporary directory before the
    // run.
    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    // Runs the content search over the music folder on two threads; the output is parsed only
    // after a zero exit code.
    const CliRun run = cli({"duplicates", "--content", "--all", "--no-store", "--threads", "2", music});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, int> group = groupOfFile(run.out);

    QMap<QString, int> found;
    int falseMatches = 0;
    for (int s = 0; s < originals.size(); ++s) {
        // A missing original maps to -1 and a missing variant to -2, so two files that are both
        // absent from the output never count as grouped together.
        const int home = group.value(originals[s], -1);
        for (const Variant& v : variants) {
            const int g = group.value(music + QStringLiteral("/song%1.%2").arg(s + 1).arg(v.suffix), -2);
            // Counts, per variant kind, how many of the four songs landed with their original; the
            // counts are printed afterwards.
            found[v.kind] += g == home ? 1 : 0;
            EXPECT_EQ(g, home) << v.kind << " of song " << s + 1;
        }
        // Checks each unordered pair of originals once; home >= 0 keeps an original that is absent
        // from the output out of the count.
        for (int other = s + 1; other < originals.size(); ++other)
            falseMatches += home >= 0 && group.value(originals[other], -3) == home ? 1 : 0;
    }
    EXPECT_EQ(falseMatches, 0);
    for (const QString& original : originals)
        for (const char* noise : {"/noise.wav", "/brown.wav"})
            EXPECT_NE(group.value(music + noise, -6), group.value(original)) << noise;
    for (auto it = found.begin(); it != found.end(); ++it)
        std::cout << "variant " << it.key().toStdString() << ": " << it.value() << " of " << originals.size()
                  << " grouped with the original\n";
    std::cout << "false matches between originals: " << falseMatches << "\n";

    // Every set of identical files lies inside one group.
    const QString jdupes = toolOutput("jdupes", {"-r", "-q", music});
    // jdupes separates sets with blank lines and lists one path per line; the defaults -4 and -5
    // make any set member missing from the search output fail.
    for (const QString& block : jdupes.split("\n\n", Qt::SkipEmptyParts)) {
        const QStringList set = block.split('\n', Qt::SkipEmptyParts);
        for (const QString& path : set)
            EXPECT_EQ(group.value(path, -4), group.value(set.first(), -5)) << path.toStdString();
    }

    // song1.v9.mp3 is the lame -V 9 encoding of the first original, so compare must report a match
    // with exit code 0.
    const CliRun same = cli({"compare", "--no-store", originals[0], music + "/song1.v9.mp3"});
    EXPECT_EQ(same.exitCode, 0) << same.out.toStdString() << same.err.toStdString();
    const CliRun different = cli({"compare", "--no-store", originals[0], originals[1]});
    EXPECT_EQ(different.exitCode, 1) << different.out.toStdString();
    std::cout << "compare same: " << same.out.toStdString() << "compare different: " << different.out.toStdString();
}
