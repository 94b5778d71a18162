/*
 * Runs the content search in-process through the session's duplicate-search start flow and checks
 * the result file it leaves. The fixture's search queues the confirmation answers in the order the
 * flow asks them, starts the search, waits for the end and returns the result bytes. One-thread
 * and two-thread runs, and runs with and without the stored fingerprint memory, must all give
 * identical bytes.
 */
#include "collection/file_list.h"
#include "duplicates/duplicate_search_fixture.h"
#include "exec/executor.h"
#include "fingerprint/afp_memory.h"
#include "functions/duplicates/content_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "session/session.h"
#include "support/generated_recordings.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

namespace {
struct ContentSearchRunTest : DuplicateSearchTest {
    QByteArray search(const ContentSearchOptions& options)
    {
        // An existing dp_work.tmp from an earlier search makes the flow ask about discarding it
        // before the start question, so this expectation must be queued first.
        if (QFile::exists(shell().startpfad_write + "/dp_work.tmp"))
            messages->expect(MessageKind::ConfirmYesNo,
                             "Das Ergebnis der vorherigen Duplikatsuche wurde noch nicht ausgewertet und wird beim "
                             "Start verworfen, trotzdem fortfahren?");
        messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?");
        // The lambda starts the content search with the given options for the run that
        // beginDuplicateSearch sets up; the begin call must succeed.
        EXPECT_TRUE(beginDuplicateSearch(true, [&](const auto& run) { return startContentSearch(run, options); }));
        waitForTheEnd();
        return result();
    }
};
}  // namespace

TEST_F(ContentSearchRunTest, GroupsTheSameRecordingAlikeOnOneAndTwoThreads)
{
    const QString a = file("a.wav", melodyWav(1));
    const QString b = file("b.wav", melodyWav(2));
    const QString quiet = file("a quiet.wav", melodyWav(1, 30, 0.316));
    // A hard link gives a.wav a second name in the file list; that name must not join any group.
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(files.filePath("a hard.wav")).constData()), 0);
    appendToFileList(tables().ar_Dateien, files.filePath("a hard.wav"));
    // Undecodable audio and a MIDI header must stay out of every group.
    file("broken.mp3", "not audio at all");
    file("song.mid", "MThd");
    const QString other = file("b copy.wav", melodyWav(2));

    // With useStored false, the memory file must still be absent after both runs.
    const QByteArray one = search({.useStored = false, .threads = 1});
    const QByteArray two = search({.useStored = false, .threads = 2});
    EXPECT_EQ(one, two);
    // Group 1 holds exactly two rows, a and its quieter version; group 2 holds b and its copy.
    EXPECT_EQ(one.count("¡1¡9999¡"), 2);
    EXPECT_EQ(one.count("¡2¡9999¡"), 2);
    const QString text = QString::fromUtf8(one);
    EXPECT_TRUE(text.contains(a + "¡¡") && text.contains(quiet + "¡¡")) << text.toStdString();
    EXPECT_TRUE(text.contains(b + "¡¡") && text.contains(other + "¡¡")) << text.toStdString();
    EXPECT_FALSE(text.contains(files.filePath("a hard.wav"))) << "a second name of a file is no duplicate of it";
    EXPECT_FALSE(text.contains("broken.mp3") || text.contains("song.mid"));
    EXPECT_TRUE(text.contains("% Übereinstimmung durch kleineren Datei bei Position"));
    EXPECT_FALSE(QFile::exists(shell().startpfad_write + "/" + TAFPmemory::memoryFileName()));

    // With the memory: the first run fills it, the second finds the same groups in it.
    const QByteArray filling = search({.threads = 2});
    EXPECT_TRUE(QFile::exists(shell().startpfad_write + "/" + TAFPmemory::memoryFileName()));
    EXPECT_EQ(search({.threads = 2}), filling);
    EXPECT_EQ(filling, one);
}
