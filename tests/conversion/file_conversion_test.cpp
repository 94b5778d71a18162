/*
 * Tests how conversion chooses output paths, reserves output names and runs an encoder for one
 * file. FakeEncoder is a shell script that records its arguments separated by NUL bytes, finds the
 * path after -o and writes "encoded" there. ConversionJob builds its command from a template with
 * %i and %o. The OutputNames instance is shared across the calls of one test, just as it is across
 * one run, so clashes are numbered. The tests show that the encoder writes into a hidden
 * ".veltrasond-" folder beside the output, which is gone afterwards, and that existing files,
 * failures and clashing names are each handled without touching other files.
 */
#include "functions/conversion/file_conversion.h"

#include "functions/conversion/conversion_output.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An encoder that records its arguments NUL-separated and writes "encoded" to the file after -o.
struct FakeEncoder : ::testing::Test {
    QTemporaryDir dir;
    // These paths depend on dir, which is declared first and therefore already built.
    QString music = dir.filePath("music");
    QString argvFile = dir.filePath("argv.bin");
    // The space in the program name checks that the template quotes the program path.
    QString program = dir.filePath("fake encoder");
    // One instance per test acts as one run: names reserved by earlier calls count as clashes for
    // later ones.
    OutputNames names;

    void SetUp() override
    {
        QDir().mkpath(music);
        encoderDoes("printf encoded > \"$out\"");
    }
    // The encoder's work once it knows its output ($out).
    void encoderDoes(const QByteArray& work)
    {
        // `printf '%s\0' "$@"` writes each argument followed by a NUL byte. The loop then shifts
        // through the arguments and keeps the one after -o in $out, before the given work runs.
        writeExecutable(program,
                        "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + argvFile.toUtf8()
                            + "'\nwhile [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=\"$2\"; shift; done\n" + work + "\n");
    }
    ConversionJob job(const QString& outDir = {}) const
    {
        // The template quotes %i and %o. AwkwardNamesReachTheEncoderIntact shows that the names
        // still arrive as single, unexpanded arguments.
        return {.format = "mp3", .outDir = outDir, .commandTemplate = "\"" + program + "\" -i \"%i\" -o \"%o\""};
    }
    QString source(const QString& name)
    {
        const QString path = music + "/" + name;
        writeFile(path, "source " + name.toUtf8());
        return path;
    }
    QStringList recordedArguments() const
    {
        QStringList arguments;
        // Splitting on NUL yields one more item than there were arguments. For example, "-i\0a\0"
        // becomes ["-i", "a", ""].
        for (const QByteArray& a : readFile(argvFile).split('\0'))
            arguments << QFile::decodeName(a);
        arguments.removeLast();  // after the last NUL
        return arguments;
    }
    // Names in the folder, the hidden ones included.
    static QStringList entries(const QString& folder)
    {
        // Hidden entries are included so that a leftover ".veltrasond-" folder would show up.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
};
}  // namespace

TEST(ConversionOutput, PathRules)
{
    const struct {
        const char* input;
        const char* format;
        const char* outDir;
        const char* expected;
    } cases[] = {
        {"/m/a.flac", "mp3", "", "/m/a.mp3"},       {"/m/a.b.flac", "mp3", "", "/m/a.b.mp3"},
        {"/m/noext", "mp3", "", "/m/noext.mp3"},    {"/m/.hidden", "mp3", "", "/m/.hidden.mp3"},
        {"/m.d/file", "ogg", "", "/m.d/file.ogg"},  {"/m/a.flac", " .mp3 ", "", "/m/a.mp3"},
        {"/m/a.flac", "mp3", "/out", "/out/a.mp3"}, {"/m/a.flac", "mp3", " /out/ ", "/out/a.mp3"},
        {"/m/a.flac", "mp3", "/", "/a.mp3"},        {"/m/x.mp3", "mp3", "", "/m/x.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(conversionOutputPath(c.input, c.format, c.outDir), c.expected) << c.input << " " << c.outDir;
}

// A file already on disk is Taken and is not renamed around. A clash with a name this run already
// reserved is Renamed to the lowest free number: (1), then (3), because "a (2).mp3" exists on
// disk. Releasing (1) makes it available again. A name without an extension gets " (1)" appended
// at the end.
TEST_F(FakeEncoder, OutputNamesNeverTakeAnExistingFileAndNumberTheRunsOwnClashes)
{
    const QString a = music + "/a.mp3";
    const QString b = music + "/b.mp3";
    writeFile(b, "mine");
    writeFile(music + "/a (2).mp3", "mine too");
    using O = OutputNames::Outcome;
    EXPECT_EQ(names.reserve(b), std::pair(O::Taken, QString()));
    EXPECT_EQ(names.reserve(a), std::pair(O::Free, a));
    EXPECT_EQ(names.reserve(a), std::pair(O::Renamed, music + "/a (1).mp3"));
    EXPECT_EQ(names.reserve(a), std::pair(O::Renamed, music + "/a (3).mp3"));
    names.release(music + "/a (1).mp3");
    EXPECT_EQ(names.reserve(a), std::pair(O::Renamed, music + "/a (1).mp3"));
    EXPECT_EQ(names.reserve(music + "/noext"), std::pair(O::Free, music + "/noext"));
    EXPECT_EQ(names.reserve(music + "/noext"), std::pair(O::Renamed, music + "/noext (1)"));
}

TEST_F(FakeEncoder, AwkwardNamesReachTheEncoderIntact)
{
    // The names contain spaces, quotes, command substitution, backticks, the placeholders %o and
    // %i, a leading dash, non-ASCII letters, a backslash, and ; and &.
    const QString names_[] = {
        "a b.flac",   "q\"uote\".flac", "$(touch pwned).flac", "`touch pwned`.flac",    "%o and %i.flac",
        "-dash.flac", "ümlaut ä.flac",  "back\\slash.flac",    "semi;colon & amp.flac",
    };
    for (const QString& name : names_) {
        SCOPED_TRACE(name.toStdString());
        const QString input = source(name);
        const QString expected = conversionOutputPath(input, "mp3", {});
        const FileConversion done = convertFile(job(), input, names);
        EXPECT_EQ(done.meldung, "");
        EXPECT_EQ(done.output, expected);
        EXPECT_EQ(readFile(expected), "encoded");
        EXPECT_EQ(readFile(input), "source " + name.toUtf8());
        const QStringList argv = recordedArguments();
        // Exactly four arguments show that no name was split or expanded, and that "%o and %i" was
        // not substituted a second time.
        ASSERT_EQ(argv.size(), 4);
        EXPECT_EQ(argv.at(0), "-i");
        EXPECT_EQ(argv.at(1), input);
        EXPECT_EQ(argv.at(2), "-o");
        // A new name in a private folder beside the output, with the output's name.
        EXPECT_TRUE(argv.at(3).startsWith(music + "/.veltrasond-")) << argv.at(3).toStdString();
        EXPECT_TRUE(argv.at(3).endsWith("/" + QFileInfo(expected).fileName()));
    }
    // Neither the temporary folder nor the working directory has a "pwned" file, so the $( ) and
    // backtick names were passed as text and never run.
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/pwned"));
    // After a successful conversion the private folder beside the output has been removed.
    EXPECT_TRUE(entries(music).filter(".veltrasond-").isEmpty()) << entries(music).join(", ").toStdString();
}

TEST_F(FakeEncoder, FilesAlreadyThereAreNeverTouched)
{
    // Converting x.mp3 to mp3 maps onto the input itself, so it is skipped.
    const QString sameName = source("x.mp3");
    EXPECT_EQ(convertFile(job(), sameName, names).meldung,
              "Ausgabedatei ist gleich der Eingabedatei, Datei wird übersprungen.");

    // The same file under another name: a link to the music folder as the output folder.
    ASSERT_TRUE(QFile::link(music, dir.filePath("link")));
    // Through the link, the output path differs as a string but names the same file. The test
    // expects the same skip, so the comparison goes beyond comparing path strings.
    EXPECT_EQ(convertFile(job(dir.filePath("link")), sameName, names).meldung,
              "Ausgabedatei ist gleich der Eingabedatei, Datei wird übersprungen.");

    const QString input = source("song.flac");
    writeFile(music + "/song.mp3", "the user's own song.mp3");
    // An existing song.mp3 causes a skip before the encoder runs. argvFile can only exist if the
    // encoder ran, and no earlier call in this test ran it.
    const FileConversion done = convertFile(job(), input, names);
    EXPECT_EQ(done.output, "");
    EXPECT_EQ(done.meldung, "Ausgabedatei existiert bereits, Datei wird übersprungen.");
    EXPECT_EQ(readFile(music + "/song.mp3"), "the user's own song.mp3");
    EXPECT_FALSE(QFile::exists(argvFile)) << "the encoder ran";

    // A file that appears under the output's name while the encoder works stays as well.
    encoderDoes("printf foreign > '" + music.toUtf8() + "/late.mp3'; printf encoded > \"$out\"");
    // late.mp3 appears while the encoder runs. The finished output is then dropped rather than
    // written over the foreign file.
    EXPECT_EQ(convertFile(job(), source("late.flac"), names).meldung,
              "Ausgabedatei existiert bereits, Datei wird übersprungen.");
    EXPECT_EQ(readFile(music + "/late.mp3"), "foreign");
    EXPECT_TRUE(entries(music).filter(".veltrasond-").isEmpty());
}

TEST_F(FakeEncoder, AFailedEncoderLeavesNothingBehind)
{
    const struct {
        const char* name;
        QByteArray work;
        int timeoutMs;
        QString meldung;
    } cases[] = {
        {"exit code", "printf part > \"$out\"; exit 3", encoderTimeoutMs,
         "Dateikonvertierung fehlgeschlagen: process exit code 3"},
        {"no output", "true", encoderTimeoutMs,
         "Dateikonvertierung fehlgeschlagen: Der Encoder hat keine Ausgabedatei erzeugt"},
        {"time-out", "printf part > \"$out\"; sleep 30", 300,
         "Dateikonvertierung fehlgeschlagen: processtimeout after 300 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        encoderDoes(c.work);
        ConversionJob failing = job();
        failing.timeoutMs = c.timeoutMs;
        const QString input = source("a.flac");
        const FileConversion done = convertFile(failing, input, names);
        EXPECT_EQ(done.output, "");
        EXPECT_EQ(done.meldung, c.meldung);
        // Only the source remains, so the partial output and the private folder were both removed.
        EXPECT_EQ(entries(music), QStringList{"a.flac"});
    }
    // The name is free again for a later try.
    encoderDoes("printf encoded > \"$out\"");
    // The plain name comes back, not "a (1).mp3", so each failed call gave its reservation back to
    // names.
    EXPECT_EQ(convertFile(job(), music + "/a.flac", names).output, music + "/a.mp3");
}

TEST_F(FakeEncoder, AnotherFolderIsMadeAndSameNamesOfOneRunAreNumbered)
{
    // The target folder does not exist yet. Its nested path, which contains a space, is created by
    // the conversion.
    const QString target = dir.filePath("out/new folder");
    QDir().mkpath(music + "/cd1");
    QDir().mkpath(music + "/cd2");
    const FileConversion first = convertFile(job(target), source("cd1/track.flac"), names);
    const FileConversion second = convertFile(job(target), source("cd2/track.wav"), names);
    EXPECT_EQ(first.output, target + "/track.mp3");
    EXPECT_EQ(first.meldung, "");
    // Both sources have the base name "track" and share one target and one run, so the second is
    // numbered and the message reports the new name.
    EXPECT_EQ(second.output, target + "/track (1).mp3");
    EXPECT_EQ(second.meldung, "Gleichnamige Ausgabedatei, gespeichert als: " + target + "/track (1).mp3");
    EXPECT_EQ(entries(target), (QStringList{"track (1).mp3", "track.mp3"}));
}
