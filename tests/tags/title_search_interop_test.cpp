/*
 * Tests the title search end to end on real audio files, and skips every test when sox, lame or
 * ffmpeg cannot be found. The fixture synthesizes a master recording, a tagged MP3 copy of it in a
 * folder whose name has a space, and an unrelated recording. It fingerprints all three and adds
 * them to a store in a temporary directory. Tests call TitleSearch::search, mostly through a
 * helper that records each status text, and check the outcome, the matching files, the message and
 * the statuses. A last test checks takeTagsOfFile.
 */
#include "fingerprint/afp_decoder.h"
#include "fingerprint/afp_memory.h"
#include "functions/tags/title_search.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Expected failure texts, compared by exact equality, so any change of wording in the search
// breaks these tests.
const QString readFailure =
    QStringLiteral("Datei konnte nicht gelesen werden, bitte prüfen Sie die Decodereinstellungen");
const QString storeFailure = QStringLiteral("Fehler beim Laden der Datenbank");
const QString noMatch = QStringLiteral("Es wurde leider kein Treffer in der Datenbank gefunden");

void run(const QString& tool, const QStringList& args)
{
    QProcess process;
    // The tool is started by the path findTool resolves and gets up to 120000 ms to finish; a
    // nonzero exit code fails with the tool's stderr.
    process.start(findTool(tool), args);
    process.waitForFinished(120000);
    ASSERT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
}

// Recordings of 30 s (shorter ones give no fingerprint): a master, an MP3 copy of it with tags, and
// an unrelated recording; the store holds all three.
class TitleSearchInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp also skips the test body, so no test runs against a half-built
        // store.
        for (const char* tool : {"sox", "lame", "ffmpeg"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        ASSERT_TRUE(QDir(dir.path()).mkpath("store"));
        // lame writes the copy into this folder, so it must exist first; the space in its name
        // tests path handling.
        ASSERT_TRUE(QDir(dir.path()).mkpath("mit Leerzeichen"));
        run("sox",
            {"-n", "-r", "44100", "-c", "2", "-b", "16", master, "synth", "30", "pinknoise", "sine", "300", "tremolo",
             "0.7", "60"});
        run("lame", {"--quiet", "-b", "128", "--tt", "Kopie", "--ta", "Band", "--add-id3v2", master, copy});
        // Different noise, sine frequency and tremolo than the master, so this recording's
        // fingerprint does not match the other two.
        run("sox",
            {"-n", "-r", "44100", "-c", "2", "-b", "16", other, "synth", "30", "brownnoise", "sine", "900", "tremolo",
             "2.3", "80"});
        TAFPDecoder decoder;
        TAFPmemory memory;
        // The store is initialized before anything is added; an Add result below zero fails the
        // setup.
        ASSERT_TRUE(memory.Init(store));
        for (const QString& file : {master, copy, other}) {
            RAFP afp;
            ASSERT_TRUE(decoder.AFPDecode(file, afp)) << decoder.LastError().toStdString();
            ASSERT_GE(memory.Add(file, afp), 0);
        }
    }

    TitleSearch::Result search(TitleSearch& titles, const QString& file, const QString& ini = {})
    {
        // Cleared on each call, so statuses holds only the texts of the latest search.
        statuses.clear();
        return titles.search(file, store, ini, [this](const QString& status) { statuses << status; });
    }

    // Declared before the paths, because members initialize in declaration order and the paths
    // call dir.filePath.
    QTemporaryDir dir;
    const QString store = dir.filePath("store");
    const QString master = dir.filePath("master.wav");
    const QString copy = dir.filePath("mit Leerzeichen/Kopie.mp3");
    const QString other = dir.filePath("other.wav");
    QStringList statuses;
    ScriptedNotifierScope notifier;
};

TEST_F(TitleSearchInterop, FindsTheReencodedCopyButNeitherTheFileItselfNorAnotherRecording)
{
    TitleSearch titles;
    // The master matches only its MP3 copy, never its own entry in the store.
    TitleSearch::Result result = search(titles, master);
    EXPECT_EQ(result.outcome, TitleSearch::Outcome::Found);
    EXPECT_EQ(result.files, QStringList{copy});
    EXPECT_EQ(statuses,
              (QStringList{"Analysiere Datei", "Lade Daten", "Durchsuche Datenbank", "Identische Titel gefunden"}));

    // The store stays loaded; the fingerprint searched before is no file of the store.
    result = search(titles, copy);
    EXPECT_EQ(result.files, QStringList{master});
    result = search(titles, other);
    EXPECT_EQ(result.outcome, TitleSearch::Outcome::NoMatch);
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(result.message, noMatch);
    EXPECT_EQ(statuses.last(), "Keine Übereinstimmung gefunden");
}

TEST_F(TitleSearchInterop, DecoderComesFromTheSettingsFileWithHashesAsQuotes)
{
    struct Case {
        const char* name;
        QString decoder;
        TitleSearch::Outcome outcome;
    };
    const QString ffmpeg = findTool("ffmpeg");
    // The three cases cover a missing settings file, ffmpeg as an external decoder with # in place
    // of quotes around %i and %o, and a decoder path that does not exist.
    const Case cases[] = {
        {"missing settings file: built-in decoding", {}, TitleSearch::Outcome::Found},
        {"external decoder, paths quoted by #",
         "ExtDecoderVerwenden=1\nExtDecoderPipeModus=1\nExtDecoderPipeoutParam=pipe:1\nExtDecoderCMD=" + ffmpeg
             + " -loglevel quiet -i #%i# -f wav -y #%o#\n",
         TitleSearch::Outcome::Found},
        {"external decoder that fails",
         "ExtDecoderVerwenden=1\nExtDecoderCMD=" + dir.filePath("kein-decoder") + " #%i# #%o#\n",
         TitleSearch::Outcome::Failed},
    };
    for (const Case& c : cases) {
        // The file name comes from the case name, for example "settings-external decoder that
        // fails.ini".
        const QString ini = dir.filePath(QString("settings-%1.ini").arg(c.name));
        if (!c.decoder.isEmpty())
            writeFile(ini, "[DECODER]\n" + c.decoder.toUtf8());
        TitleSearch titles;
        const TitleSearch::Result result = search(titles, copy, ini);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.files, c.outcome == TitleSearch::Outcome::Found ? QStringList{master} : QStringList{})
            << c.name;
        // For the first case this shows that the search does not create a missing settings file.
        EXPECT_EQ(QFileInfo::exists(ini), !c.decoder.isEmpty()) << c.name;
    }
}

TEST_F(TitleSearchInterop, UnreadableFileOrMissingStoreEndTheSearchWithTheirText)
{
    // 5000 bytes of 'x' under an .mp3 name, which cannot be decoded.
    writeFile(dir.filePath("kaputt.mp3"), QByteArray(5000, 'x'));
    const QString emptyFolder = dir.filePath("leer");
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    struct Case {
        QString file;
        QString store;
        QString message;
        QString lastStatus;
    };
    // The first two cases fail at the analysis step and the last two at the loading step; an empty
    // store path counts as a failed load.
    const Case cases[] = {
        {dir.filePath("fehlt.mp3"), store, readFailure, "Analysiere Datei"},
        {dir.filePath("kaputt.mp3"), store, readFailure, "Analysiere Datei"},
        {master, emptyFolder, storeFailure, "Lade Daten"},
        {master, QString(), storeFailure, "Lade Daten"},
    };
    for (const Case& c : cases) {
        TitleSearch titles;
        statuses.clear();
        const TitleSearch::Result result =
            titles.search(c.file, c.store, {}, [this](const QString& status) { statuses << status; });
        EXPECT_EQ(result.outcome, TitleSearch::Outcome::Failed) << c.file.toStdString();
        EXPECT_EQ(result.message, c.message) << c.file.toStdString();
        EXPECT_EQ(statuses.last(), c.lastStatus) << c.file.toStdString();
    }
    // Looking for the store does not create one.
    EXPECT_FALSE(DataMemoryExists(emptyFolder));
    EXPECT_TRUE(DataMemoryExists(store));
}

TEST_F(TitleSearchInterop, TagsAreTakenFromTheChosenFileWhenItCarriesThem)
{
    RAdvancedTags advanced;
    RSimpleTags simple;
    QString error;
    EXPECT_TRUE(takeTagsOfFile(copy, advanced, simple, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(simple.Title, "Kopie");
    EXPECT_EQ(simple.Artist, "Band");
    EXPECT_EQ(advanced.Title, "Kopie");
    EXPECT_EQ(advanced.Artist, "Band");

    // Preset values show whether a failing call writes into the tag records.
    RAdvancedTags untouchedAdvanced;
    untouchedAdvanced.Title = "bleibt";
    RSimpleTags untouchedSimple;
    untouchedSimple.Title = "bleibt";
    const QString untagged = dir.filePath("ohne.mp3");
    run("lame", {"--quiet", "-b", "128", master, untagged});
    // A file without tags and a missing file both return false and leave both records unchanged.
    for (const QString& file : {untagged, dir.filePath("fehlt.mp3")}) {
        RAdvancedTags a = untouchedAdvanced;
        RSimpleTags s = untouchedSimple;
        EXPECT_FALSE(takeTagsOfFile(file, a, s, error)) << file.toStdString();
        EXPECT_EQ(a, untouchedAdvanced);
        EXPECT_EQ(s.Title, "bleibt");
    }
    // Only the last error is checked, so this is the text for the missing file.
    EXPECT_EQ(error,
              "Datei " + dir.filePath("fehlt.mp3") + " existiert nicht, daher konnte kein Tag übernommen werden");
}
}  // namespace
