/*
 * Runs the command-line tag commands on three MP3 files made and read back by a Python script.
 * SetUp skips the test unless every external tool is found, builds the files with the script's
 * "make" step, and points VELTRASOND_DATA into the temporary root. dump reads one file through the
 * script's "dump" step as JSON, with "frames", "audio", "eyed3" and "v1" objects. A test usually
 * takes every dump first, runs a dry run and then the real command, and compares the dumps
 * afterwards.
 */
#include "../app/cli_run.h"
#include "../media/media_fixtures.h"
#include "tags/cli_refusals.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tag commands on MP3 files tagged by mutagen, eyeD3 and lame: mutagen and eyeD3 read exactly the
// values meant to be written, every other frame and every picture stays as it was, the audio is
// untouched, and exported covers hold mutagen's picture bytes.

namespace {
// The script's path is built from VELTRASOND_SOURCE_DIR, which the build defines.
const QString script = QStringLiteral(VELTRASOND_SOURCE_DIR "/tests/tags/tag_edit_files.py");
// file(k) indexes this list, so k runs from 0 to 2 and the track numbers 01 to 03 come from these
// names.
const QStringList names = {"01 - Song A.mp3", "02 - Song B.mp3", "03 - Song C.mp3"};

struct TaggedFiles : ::testing::Test {
    QTemporaryDir root;
    QString folder() const { return root.filePath("files"); }
    QString file(int k) const { return folder() + "/" + names[k]; }

    void SetUp() override
    {
        for (const char* tool : {"lame", "sox", "ffmpeg", "eyeD3", "mutagen-inspect"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/setup.sh)";
        toolOutput("/usr/bin/python3", {script, "make", folder()});
        // Each test gets its own data folder inside the temporary root, so one run's stored state
        // cannot reach another test.
        qputenv("VELTRASOND_DATA", root.filePath("data").toUtf8());
    }
    QJsonObject dump(int k) const
    {
        return QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {script, "dump", file(k)}).toUtf8()).object();
    }
    // The dumps come in the order of names, so before[k] and dump(k) describe the same file.
    QList<QJsonObject> dumps() const { return {dump(0), dump(1), dump(2)}; }
    void run(const QStringList& args) const
    {
        // Adds "--yes" in front and the folder at the end. A nonzero exit fails the test and shows
        // the error output.
        const CliRun result = cli(QStringList{"--yes"} + args + QStringList{folder()});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    }
    // Every frame is as before except the changed ones, which have their new values; the audio too.
    static void expectOnlyChanged(const QJsonObject& before, const QJsonObject& after, const QJsonObject& changed)
    {
        // Changed keys overwrite or add to the frames of before. For example, {"TIT2", "Song A"}
        // replaces only the title and leaves every other frame to be compared unchanged.
        QJsonObject wanted = before["frames"].toObject();
        for (auto it = changed.begin(); it != changed.end(); ++it)
            wanted[it.key()] = it.value();
        EXPECT_EQ(after["frames"].toObject(), wanted);
        EXPECT_EQ(after["audio"], before["audio"]);
    }
};
}  // namespace

TEST_F(TaggedFiles, TagsFromNamesWritesTheSplitNameAndKeepsEveryOtherFrame)
{
    const QList<QJsonObject> before = dumps();
    // The preview names the values of the real run and writes nothing.
    const CliRun preview =
        cli({"tags-from-names", "--split", "track,title", "--album", "New Album", "--dry-run", folder()});
    EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(dumps(), before);
    for (int k = 0; k < 3; ++k)
        for (const QString& write : {"title = Song " + QString(QChar('A' + k)), QStringLiteral("album = New Album"),
                                     QStringLiteral("track = 0%1").arg(k + 1)})
            EXPECT_TRUE(preview.out.contains(file(k) + ": " + write + "\n")) << preview.out.toStdString();

    run({"tags-from-names", "--split", "track,title", "--album", "New Album"});
    for (int k = 0; k < 3; ++k) {
        const QJsonObject after = dump(k);
        const QString title = QStringLiteral("Song ") + QChar('A' + k);
        expectOnlyChanged(before[k], after,
                          {{"TIT2", title}, {"TALB", "New Album"}, {"TRCK", QStringLiteral("0%1").arg(k + 1)}});
        // The new title is also checked as eyeD3 reads it and in the ID3v1 tag, so both tags get
        // the split name.
        EXPECT_EQ(after["eyed3"].toObject()["title"], title);
        EXPECT_EQ(after["eyed3"].toObject()["album"], "New Album");
        EXPECT_EQ(after["v1"].toObject()["title"], title);
    }
}

TEST_F(TaggedFiles, CopyTagsSwapsAFieldInBothTagsAndExportsTheStoredPictures)
{
    const QList<QJsonObject> before = dumps();
    // The preview names the changes of the real run and writes nothing, no cover either.
    const QStringList files = QDir(folder()).entryList(QDir::Files);
    const CliRun preview =
        cli({"copy-tags", "--field", "title", "--swap-with", "artist", "--covers-export", "--dry-run", folder()});
    EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(dumps(), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), files);
    for (int k = 0; k < 3; ++k) {
        const QJsonObject frames = before[k]["frames"].toObject();
        EXPECT_TRUE(preview.out.contains(file(k) + " (V2) title: " + frames["TIT2"].toString() + " -> "
                                         + frames["TPE1"].toString() + "\n"))
            << preview.out.toStdString();
    }
    // The exported cover is named after the file's base name, followed by "_Cover" and the
    // picture's caption.
    EXPECT_TRUE(preview.out.contains("Cover: " + file(0) + " -> " + folder() + "/01 - Song A_CoverBand Orchestra.png"))
        << preview.out.toStdString();

    run({"copy-tags", "--field", "title", "--swap-with", "artist", "--covers-export"});
    for (int k = 0; k < 3; ++k) {
        const QJsonObject frames = before[k]["frames"].toObject();
        const QJsonObject after = dump(k);
        expectOnlyChanged(before[k], after, {{"TIT2", frames["TPE1"]}, {"TPE1", frames["TIT2"]}});
        EXPECT_EQ(after["eyed3"].toObject()["artist"], frames["TIT2"]);
    }
    // The ID3v1 title takes the swapped value as well, so the field is swapped in both tags.
    EXPECT_EQ(dump(0)["v1"].toObject()["title"], "Artist A");
    // The script's "apic" step writes picture 0 of the second file as mutagen reads it. The
    // exported cover must match it byte for byte.
    toolOutput("/usr/bin/python3", {script, "apic", file(1), "0", root.filePath("mutagen.jpg")});
    EXPECT_EQ(readFile(folder() + "/02 - Song B_CoverCover (front).jpg"), readFile(root.filePath("mutagen.jpg")));
    // A caption with "/" names no folder.
    EXPECT_TRUE(QFileInfo::exists(folder() + "/01 - Song A_CoverBand Orchestra.png"));
}

TEST_F(TaggedFiles, SchemaEditsOneTagFieldOrTestsASampleWithoutTouchingAFile)
{
    const QList<QJsonObject> before = dumps();
    // Upper-cases the title and removes "old ", after which each title is a single letter.
    run({"schema", "--target", "title", "--case", "upper", "--replace-text", "old ", "--replace-text-by", ""});
    for (int k = 0; k < 3; ++k)
        expectOnlyChanged(before[k], dump(k), {{"TIT2", QString(QChar('A' + k))}});

    // --test runs the chain on the sample text and touches no file. Every number becomes three
    // digits and bracketed numbers lose their brackets, while "[Testartist]" keeps its brackets.
    const CliRun test = cli({"schema", "--number-digits", "each:3", "--unbracket", "numbers:anywhere", "--test",
                             "(01) - [Testartist] _ (02) _ Testtitel - 03{}"});
    EXPECT_EQ(test.exitCode, 0) << test.err.toStdString();
    EXPECT_EQ(test.out, "001 - [Testartist] _ 002 _ Testtitel - 003{}\n");
    // An unknown case name is refused with exit code 2.
    EXPECT_EQ(cli({"schema", "--case", "loud", "--test", "x"}).exitCode, 2);
}

TEST_F(TaggedFiles, ASplitNameGivesWhatKid3Gives)
{
    if (findTool("kid3-cli").isEmpty())
        GTEST_SKIP() << "kid3-cli is needed (scripts/setup.sh)";
    const QStringList set = {"AC-DC - Thunder.mp3", "Beatles - Yesterday.mp3", "Pink Floyd - Time.mp3"};
    // Each tool gets its own copy of the third file under every name in set, so both start from
    // the same bytes.
    for (const char* copy : {"ours", "kid3"}) {
        QDir().mkpath(root.filePath(copy));
        for (const QString& name : set)
            ASSERT_TRUE(QFile::copy(file(2), root.filePath(QString(copy) + "/" + name)));
    }
    QStringList kid3 = {"-c", "totag '%{artist} - %{title}' 2", "-c", "save"};
    for (const QString& name : set)
        kid3 << root.filePath("kid3/" + name);
    toolOutput(findTool("kid3-cli"), kid3);
    // --spaced is passed for the split here. The names in set include "AC-DC - Thunder.mp3", which
    // has a "-" inside the artist.
    const CliRun ours = cli({"--yes", "tags-from-names", "--split", "artist,title", "--spaced", root.filePath("ours")});
    EXPECT_EQ(ours.exitCode, 0) << ours.err.toStdString();
    for (const QString& name : set) {
        // Reads back artist and title from one copy, so the two tools' results compare as single
        // strings.
        const auto read = [&](const char* copy) {
            const QJsonObject frames =
                QJsonDocument::fromJson(
                    toolOutput("/usr/bin/python3", {script, "dump", root.filePath(QString(copy) + "/" + name)})
                        .toUtf8())
                    .object()["frames"]
                    .toObject();
            return frames["TPE1"].toString() + " | " + frames["TIT2"].toString();
        };
        EXPECT_EQ(read("ours"), read("kid3")) << name.toStdString();
    }
}

TEST_F(TaggedFiles, WrongCallsAreRefusedBeforeAnyFileIsTouched)
{
    const QList<QJsonObject> before = dumps();
    // Each argument list is run on the folder and must be refused with its message. The equal
    // dumps afterwards show that no refusal wrote anything.
    expectRefusals(
        {
            {{"tags-from-names", "--split", "title,artist", "--separators", ""},
             "Einer der benötigten Separatoren wurde nicht angegeben !"},
            {{"tags-from-names", "--rating", "3", "--no-id3v2"}, "--rating und --group brauchen das ID3v2-Tag"},
            {{"tags-from-names", "--no-id3v2", "--remove-id3v2"}, "--no-id3v2 und --remove-id3v2 schließen sich aus"},
            {{"tags-from-names", "--rating", "9"}, "Ungültiger Wert für --rating: 9"},
            {{"copy-tags", "--v1-to-v2", "--v2-to-v1"},
             "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 zu ID3v1 kopieren!"},
            {{"copy-tags", "--v1-to-v2", "--kill-v2"},
             "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 löschen!"},
            {{"copy-tags", "--field", "title", "--copy-to", "title"},
             "Einzeltag kopieren falsch ausgefüllt (quelle=ziel)!"},
            {{"copy-tags", "--field", "title"}, "Eine dieser Optionen fehlt: --delete"},
            {{"copy-tags", "--delete"}, "--delete braucht --field"},
            {{"schema", "--replace-char", "first:ab:c"}, "Ungültiger Wert für --replace-char: ab"},
            {{"schema", "--target", "name", "--always-write"}, "--always-write gilt nur für ein Tag-Feld"},
        },
        folder());
    EXPECT_EQ(dumps(), before);
}
