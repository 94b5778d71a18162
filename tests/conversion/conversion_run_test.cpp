/*
 * Runs whole conversions through beginConversion, using a short shell script as the encoder and
 * files placed in the shared file table. The fixture installs a RecordingFrame as the session's
 * status frame, so per-file messages can be read back, and removes it before the shell fixture
 * tears down. The tests cover refusals before any start, a run over ten files on two threads, and
 * an abort by the user.
 */
#include "functions/conversion/conversion_run.h"

#include "collection/file_list.h"
#include "exec/processing_status.h"
#include "functions/conversion/encoder_choices.h"
#include "media/codec_presets.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace {
// Keeps the log of the run.
class RecordingFrame : public ProcessingStatus {
public:
    // Keeps the base behaviour and adds a "file name: message" line, so checks need not contain
    // the temporary path.
    void addlog(const QString& datei, const QString& meldung) override
    {
        ProcessingStatus::addlog(datei, meldung);
        log << QFileInfo(datei).fileName() + ": " + meldung;
    }
    QStringList log;
};

struct ConversionRunTest : ShellTest {
    QTemporaryDir files;
    QString music = files.filePath("music");
    RecordingFrame frame;

    void SetUp() override
    {
        ShellTest::SetUp();
        QDir().mkpath(music);
        // With the free part cleared, the template begins encoder -i "%i", so $2 is the input; the
        // script writes that name into its last argument, the output.
        const QString encoder = files.filePath("encoder");
        // Writes its input's name into the output (the last argument).
        writeExecutable(encoder, "#!/bin/sh\nfor last; do :; done\nbasename \"$2\" > \"$last\"\n");
        CodecSettings& codecs = shell().settings.codecs;
        applyFfmpegEncoderPreset(codecs, encoder);
        codecs.ExtEncoderParamFrei.clear();
        // The output part is just the file, making it the last argument the script writes to.
        codecs.ExtEncoderParamOut = "\"%o\"";
        session().installStatusFrame(&frame);
    }
    void TearDown() override
    {
        // Uninstalled before the shell fixture is torn down, so the session holds no pointer to
        // the frame.
        session().installStatusFrame(nullptr);
        ShellTest::TearDown();
    }
    QString file(const QString& name)
    {
        const QString path = music + "/" + name;
        // Each source made here contains "source", so a changed source shows up in the checks.
        writeFile(path, "source");
        appendToFileList(tables().ar_Dateien, path);
        return path;
    }
    ConversionOptions options() const { return defaultConversionOptions(conversionChoices(shell().settings.codecs)); }
    // Polls for up to 30 s in 20 ms slices until neither IsFunctionActive nor mca_runactive
    // reports activity; the final check fails if time ran out.
    static void waitForTheEnd()
    {
        QElapsedTimer clock;
        clock.start();
        while ((IsFunctionActive() || mca_runactive()) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(IsFunctionActive());
    }
};
}  // namespace

TEST_F(ConversionRunTest, NothingStartsWithoutFilesChoicesOrConsent)
{
    // An empty file table is refused first, before the options are checked.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    EXPECT_EQ(beginConversion(shell().settings.codecs, options()), nullptr);

    file("a.flac");
    ConversionOptions noFolder = options();
    noFolder.nextToSource = false;
    messages->expect(MessageKind::Warning,
                     "Es muss ein Ausgabeverzeichnis gewählt werden oder die Option deaktiviert werden!");
    EXPECT_EQ(beginConversion(shell().settings.codecs, noFolder), nullptr);

    // Declining the start question returns null and runs nothing.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?", Reply{false, {}});
    EXPECT_EQ(beginConversion(shell().settings.codecs, options()), nullptr);
    EXPECT_FALSE(IsFunctionActive());
    EXPECT_FALSE(QFile::exists(music + "/a.mp3"));
}

TEST_F(ConversionRunTest, EveryFileIsConvertedAndProblemsAreLogged)
{
    file("a.flac");
    // same.mp3 would map onto itself and taken.ogg onto the existing taken.mp3, so both are
    // skipped and the other eight are converted.
    const QString same = file("same.mp3");
    file("b.wav");
    file("taken.ogg");
    writeFile(music + "/taken.mp3", "mine");
    for (int i = 0; i < 6; ++i)
        file(QStringLiteral("more %1.wav").arg(i));
    ConversionOptions twoThreads = options();
    twoThreads.threads = 2;
    bool closed = false;
    // One start confirmation and one Fertig message for the whole run.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?")
        .expect(MessageKind::Information, "Fertig!");
    const std::shared_ptr<ConversionOutcome> outcome =
        beginConversion(shell().settings.codecs, twoThreads, [&] { closed = true; });
    ASSERT_NE(outcome, nullptr);
    EXPECT_TRUE(IsFunctionActive());
    waitForTheEnd();

    EXPECT_TRUE(outcome->finished);
    EXPECT_TRUE(closed);
    // outputs follows the order of the file table, with an empty entry for each skipped file:
    // index 1 is same.mp3 and index 3 is taken.ogg.
    ASSERT_EQ(outcome->outputs.size(), 10u);
    EXPECT_EQ(outcome->outputs.at(0), music + "/a.mp3");
    EXPECT_EQ(outcome->outputs.at(1), "");
    EXPECT_EQ(outcome->outputs.at(2), music + "/b.mp3");
    EXPECT_EQ(outcome->outputs.at(3), "");
    EXPECT_EQ(readFile(music + "/a.mp3"), "a.flac\n");
    EXPECT_EQ(readFile(music + "/more 5.mp3"), "more 5.wav\n");
    // The existing output and the source that equals its own output keep their contents.
    EXPECT_EQ(readFile(music + "/taken.mp3"), "mine");
    EXPECT_EQ(readFile(same), "source");
    // Two threads log in no fixed order, so the lines are sorted before comparing.
    frame.log.sort();
    EXPECT_EQ(frame.log,
              (QStringList{"same.mp3: Ausgabedatei ist gleich der Eingabedatei, Datei wird übersprungen.",
                           "taken.ogg: Ausgabedatei existiert bereits, Datei wird übersprungen."}));
    EXPECT_EQ(frame.view().aktion.trimmed(), "Abgeschlossen");
}

TEST_F(ConversionRunTest, AnAbortEndsTheRunWithoutFertig)
{
    for (int i = 0; i < 20; ++i)
        file(QStringLiteral("%1.flac").arg(i));
    ConversionOptions oneThread = options();
    oneThread.threads = 1;
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?");
    bool closed = false;
    const auto outcome = beginConversion(shell().settings.codecs, oneThread, [&] { closed = true; });
    ASSERT_NE(outcome, nullptr);
    // Closing the frame right after the start stops the run: with one thread and twenty files,
    // fewer than twenty outputs exist, and neither the finished flag nor the close callback is
    // set.
    frame.closedByUser();
    waitForTheEnd();
    EXPECT_FALSE(outcome->finished);
    EXPECT_FALSE(closed);
    EXPECT_LT(
        std::count_if(outcome->outputs.begin(), outcome->outputs.end(), [](const QString& o) { return !o.isEmpty(); }),
        20);
}
