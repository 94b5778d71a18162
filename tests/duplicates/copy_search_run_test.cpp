/*
 * Drives the copy search through a test session's duplicate-search start flow. It checks the
 * result file, the dialogs and the cases where the start is refused. Each expected message is
 * queued on the fixture's message stub in the order the flow shows it. The tests cover a full run
 * and a size-only run, refusal with no file list or after a "No" answer, and the prompt naming
 * missing files and folders. They also cover an abort reported by the status frame and a work file
 * that cannot be deleted.
 */
#include "collection/file_list.h"
#include "duplicates/duplicate_search_fixture.h"
#include "exec/executor.h"
#include "exec/processing_status.h"
#include "functions/duplicates/copy_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {
using CopySearchRun = DuplicateSearchTest;

// UTF-8 byte order mark that the result file starts with.
const QByteArray bom = "\xEF\xBB\xBF";
// Asked whenever dp_work.tmp from an earlier search is still present.
const QString discardQuestion =
    "Das Ergebnis der vorherigen Duplikatsuche wurde noch nicht ausgewertet und wird beim "
    "Start verworfen, trotzdem fortfahren?";
}  // namespace

TEST_F(CopySearchRun, FindsCopiesSavesThePendingResultAndEnds)
{
    const QString a = file("a.mp3", QByteArray(5000, 'a'));
    // Same size as a.mp3 but different bytes, so only the content comparison keeps it out.
    file("x.mp3", QByteArray(5000, 'x'));  // same size, other content
    const QString b = file("b.mp3", QByteArray(5000, 'a'));
    // The two empty files are grouped in size-only mode but not in the complete content run.
    file("empty1.mp3", "");
    file("empty2.mp3", "");
    // A leftover auto-selection log that the run must remove.
    writeFile(shell().startpfad_write + "/dp_autowahl_log.txt", "old list");

    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?");
    ASSERT_TRUE(beginDuplicateSearch(true, [](const auto& run) {
        return startCopySearch(run, {CopySearchMode::CompleteContents, 2});
    }));
    waitForTheEnd();
    // A BOM, the header line, then one CRLF-terminated row per copy with path, size 5000 and group
    // 1; x.mp3 and the empty files are absent.
    EXPECT_EQ(result(), bom + "#DOPPELT\r\n" + a.toUtf8() + "¡¡5000¡1¡9999¡¡\r\n" + b.toUtf8() + "¡¡5000¡1¡9999¡¡\r\n");
    EXPECT_FALSE(QFile::exists(shell().startpfad_write + "/dp_autowahl_log.txt"));

    // Size only: the empty files form a group too, and so do the same-size files.
    messages->expect(MessageKind::ConfirmYesNo, discardQuestion)
        .expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?");
    ASSERT_TRUE(beginDuplicateSearch(true, [](const auto& run) {
        return startCopySearch(run, {CopySearchMode::SizeOnly, 1});
    }));
    waitForTheEnd();
    // The three 5000-byte files share group 1 and the two empty files form group 2.
    EXPECT_EQ(result().count("¡1¡9999¡"), 3);
    EXPECT_EQ(result().count("¡2¡9999¡"), 2);
}

TEST_F(CopySearchRun, StartIsRefusedWithoutAFileListAndOnNo)
{
    // The file list is still empty, so the flow refuses before asking anything.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    EXPECT_FALSE(beginDuplicateSearch(true, [](const auto& run) { return startCopySearch(run, {}); }));
    file("a.mp3", "a");
    messages->expect(MessageKind::Information, "Bitte Eingabe (Zusatzoptionen) vervollständigen");
    // With false as the first argument, the flow stops with the request to complete the additional
    // options.
    EXPECT_FALSE(beginDuplicateSearch(false, [](const auto&) { return true; }));
    // Reply{false, {}} answers "No" to the start question.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?", Reply{false, {}});
    EXPECT_FALSE(beginDuplicateSearch(true, [](const auto& run) { return startCopySearch(run, {}); }));
    EXPECT_FALSE(IsFunctionActive());

    writeFile(shell().startpfad_write + "/dp_work.tmp", "unevaluated");
    // Declining the discard question must leave the previous result file untouched.
    messages->expect(MessageKind::ConfirmYesNo, discardQuestion, Reply{false, {}});
    EXPECT_FALSE(beginDuplicateSearch(true, [](const auto& run) { return startCopySearch(run, {}); }));
    EXPECT_TRUE(QFile::exists(shell().startpfad_write + "/dp_work.tmp"));
}

TEST_F(CopySearchRun, MissingFilesAndTheirFoldersAreNamedBeforeTheStart)
{
    file("a.mp3", "a");
    QDir().mkpath(files.filePath("gone/deep"));
    file("gone/deep/b.mp3", "b");
    file("gone/c.mp3", "c");
    QDir(files.filePath("gone")).removeRecursively();  // e.g. a drive no longer mounted
    // Two of the three listed files are gone; only the folder "gone" is named, although gone/deep
    // is missing too.
    messages->expect(MessageKind::ConfirmYesNo,
                     "2 von 3 Dateien der Liste sind nicht mehr vorhanden (gelöscht, verschoben oder das Laufwerk ist "
                     "nicht verbunden)!\n\rNicht mehr vorhandene Verzeichnisse:\n\r"
                         + files.filePath("gone")
                         + "\n\r\n\rMit den vorhandenen Dateien fortfahren (Nein: zurück zur Auswahl)?",
                     Reply{false, {}});
    EXPECT_FALSE(beginDuplicateSearch(true, [](const auto&) { return true; }));
    EXPECT_FALSE(IsFunctionActive());
}

namespace {
// The user has aborted before the first row.
class AbortedFrame : public ProcessingStatus {
public:
    // Reports an abort at every check, so the run stops at its first check.
    bool checkabbruch() const override { return true; }
};
}  // namespace

TEST_F(CopySearchRun, AnAbortInAnEarlyPhaseIsRecordedAsAbortedAndNothingIsKept)
{
    AbortedFrame frame;
    // Installed before the start so the earliest phase sees the abort, and removed at the end so
    // later tests do not.
    testSession.installStatusFrame(&frame);
    file("a.mp3", "a");
    file("b.mp3", "a");
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?");
    // Aborted while the sizes are read in the GUI thread.
    beginDuplicateSearch(true, [](const auto& run) {
        return startCopySearch(run, {CopySearchMode::CompleteContents, 1});
    });
    waitForTheEnd();
    EXPECT_EQ(lastSearchOutcome(), RunOutcome::Aborted);
    EXPECT_EQ(lastRunOutcome(), RunOutcome::Aborted);
    // An aborted run keeps no result file.
    EXPECT_FALSE(QFile::exists(shell().startpfad_write + "/dp_work.tmp"));
    testSession.installStatusFrame(nullptr);
}

TEST_F(CopySearchRun, AnUndeletableWorkFileStopsTheSearchAndFreesTheWizard)
{
    file("a.mp3", "a");
    // A non-empty folder under the work file's name cannot be deleted as a file.
    QDir(shell().startpfad_write).mkdir("dp_work.tmp");  // a folder cannot be removed as a file
    writeFile(shell().startpfad_write + "/dp_work.tmp/keep", "x");
    messages->expect(MessageKind::ConfirmYesNo, discardQuestion)
        .expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?")
        .expect(MessageKind::Warning, "Fehler beim löschen der Datei dp_work.tmp");
    EXPECT_FALSE(beginDuplicateSearch(true, [](const auto& run) { return startCopySearch(run, {}); }));
    EXPECT_FALSE(IsFunctionActive());
}
