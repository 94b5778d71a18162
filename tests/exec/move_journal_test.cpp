/*
 * Tests the move journal. It covers the tab-separated line format for each step and the rejection
 * of damaged lines. It covers journaled moves whose run can later be undone step by step, and the
 * listing of runs newest first with the last run not yet undone on offer. It also covers a preview
 * journal that records steps without touching the disk, and the removal on undo of folders a run
 * created. Undo reports each step through a callback and returns a tally of restored, left-alone,
 * failed and removed-folder counts.
 */
#include "exec/move_journal.h"

#include "exec/journal_undo.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MoveJournal, LinesKeepEveryPathAndRefuseDamagedOnes)
{
    // Paths with tabs, backslashes, newlines and carriage returns must survive escaping, and so
    // must non-ASCII characters.
    for (const QString& path :
         {QStringLiteral("/m/Lied.mp3"), QStringLiteral("/m/a\tb\\n\nc\r.mp3"), QStringLiteral("/m/ä ß 漢字.flac")}) {
        // The positional fields are from, to, size and modified; a fifth, the copy flag, follows.
        const JournalStep step{path, path + "x", 123, 1700000000123};
        const std::optional<JournalStep> back = parseJournalLine(journalLine(step));
        ASSERT_TRUE(back) << journalLine(step).toStdString();
        EXPECT_EQ(back->from, step.from);
        EXPECT_EQ(back->to, step.to);
        EXPECT_EQ(back->size, 123);
        EXPECT_EQ(back->modified, 1700000000123);
    }
    EXPECT_TRUE(parseJournalLine(journalLine({"/a", "/b", 1, 2, true}))->copy);
    // A folder step with only from set must round-trip too; the designated initializers leave the
    // other fields at their defaults.
    const std::optional<JournalStep> folder = parseJournalLine(journalLine({.from = "/m/a\tb", .folder = true}));
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->folder);
    EXPECT_EQ(folder->from, "/m/a\tb");
    EXPECT_FALSE(parseJournalLine(journalLine({"/a", "/b", 1, 2}))->copy);
    // Each of these fails: an empty line, too few fields, a non-number size, the unknown escape
    // \q, an empty source, an unknown trailing word, and a folder entry without a path.
    for (const char* damaged :
         {"", "/a\t/b\t1", "/a\t/b\tx\t1", "/a\\q\t/b\t1\t1", "\t/b\t1\t1", "/a\t/b\t1\t1\tmove", "\tfolder"})
        EXPECT_FALSE(parseJournalLine(damaged)) << damaged;
}

// Each test keeps its journals in a Journal folder inside its temporary folder.
struct JournalRunTest : ::testing::Test {
    QTemporaryDir dir;
    QString journals = dir.filePath("Journal");
    QStringList reported;

    // Writes a file, default content "music", creating parent folders as needed.
    QString file(const QString& name, const QByteArray& bytes = "music")
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, bytes);
        return path;
    }
    // Runs a real undo and keeps only the lines reported by this call; the bool passed to the
    // callback is ignored.
    UndoTally undo(const QString& id)
    {
        reported.clear();
        return undoJournalRun(journals, id, [&](const QString& line, bool) { reported << line; });
    }
};

TEST_F(JournalRunTest, UndoMovesBackWhatIsStillWhereTheRunLeftItAndReportsTheRest)
{
    const QString a = file("a.mp3"), b = file("b.mp3"), c = file("c.mp3"), d = file("d.mp3"), e = file("e.mp3");
    const QString sorted = dir.filePath("Sortiert/");
    QDir().mkpath(sorted);
    MoveJournal journal(journals, "Verzeichnisstruktur aus Tags aufbauen");
    // a is renamed twice in one run; the chain is undone from its end.
    ASSERT_TRUE(MoveFileJournaled(journal, a, sorted + "a1.mp3"));
    ASSERT_TRUE(MoveFileJournaled(journal, sorted + "a1.mp3", sorted + "a2.mp3"));
    ASSERT_TRUE(MoveFileJournaled(journal, b, sorted + "b.mp3"));
    ASSERT_TRUE(MoveFileJournaled(journal, c, sorted + "c.mp3"));
    ASSERT_TRUE(MoveFileJournaled(journal, d, sorted + "d.mp3"));
    file("taken.mp3", "other file");
    EXPECT_FALSE(MoveFileJournaled(journal, e, dir.filePath("taken.mp3")));  // refused: never happened
    // At least one step was recorded, so the journal file exists by now.
    ASSERT_FALSE(journal.path().isEmpty());

    // Meanwhile someone else changes b, moves c on and puts a new file where d was.
    writeFile(sorted + "b.mp3", "changed by someone");
    ASSERT_TRUE(QFile::rename(sorted + "c.mp3", dir.filePath("elsewhere.mp3")));
    file("d.mp3", "new file");

    const QString id = QFileInfo(journal.path()).completeBaseName();
    // Undo works backwards from the last step. d's old name is taken, c is gone and b's content
    // changed, so those three are left alone and reported. a's two renames are then reversed, a2
    // to a1 and a1 to a, giving restored 2 and leftAlone 3.
    const UndoTally tally = undo(id);
    EXPECT_TRUE(tally.found);
    EXPECT_EQ(tally.restored, 2);
    EXPECT_EQ(tally.leftAlone, 3);
    EXPECT_EQ(tally.failed, 0);
    EXPECT_EQ(reported,
              (QStringList{"Übersprungen, alter Name ist belegt: " + d,
                           "Übersprungen, Datei ist nicht mehr dort: " + sorted + "c.mp3",
                           "Übersprungen, Datei wurde seitdem verändert: " + sorted + "b.mp3",
                           sorted + "a2.mp3 -> " + sorted + "a1.mp3", sorted + "a1.mp3 -> " + a}));
    EXPECT_EQ(readFile(a), "music");
    // e was never moved, so it is untouched.
    EXPECT_EQ(readFile(e), "music");
    EXPECT_EQ(readFile(dir.filePath("taken.mp3")), "other file");
    EXPECT_EQ(readFile(sorted + "b.mp3"), "changed by someone");
    EXPECT_EQ(readFile(d), "new file");
    EXPECT_EQ(readFile(sorted + "d.mp3"), "music");

    // Once the way is free, undoing the run again brings back what is left.
    ASSERT_TRUE(QFile::remove(d));
    // Only d's step can be restored now, so restored is 1.
    const UndoTally again = undo(id);
    EXPECT_EQ(again.restored, 1);
    EXPECT_EQ(readFile(d), "music");
    // An id with no journal file gives found false.
    EXPECT_FALSE(undo("20000101-000000").found);
}

TEST_F(JournalRunTest, RunsAreListedNewestFirstAndTheLastOneNotUndoneIsOffered)
{
    // A missing journal folder yields no runs and nothing to undo.
    EXPECT_TRUE(journalRuns(journals).empty());
    EXPECT_FALSE(lastUndoableRun(journals));
    QDir().mkpath(journals);
    const QString first = journals + "/20261213-101500.txt";
    // Journal files are named by start time. A -2 suffix appears here on a second run at the same
    // time, and .undone before .txt marks an undone run. Each file holds the header, a title line
    // and then one line per step.
    writeFile(first, QByteArray(journalHeader) + "Erster\n" + journalLine({"/m/a", "/m/b", 1, 2}).toUtf8() + "\n");
    writeFile(journals + "/20261213-101500-2.txt",
              QByteArray(journalHeader) + "Zweiter\n" + journalLine({"/m/c", "/m/d", 1, 2}).toUtf8()
                  + "\n/m/cut short");  // a line the crash cut short does not count
    writeFile(journals + "/20261212-090000.undone.txt",
              QByteArray(journalHeader) + "Alt\n" + journalLine({"/m/e", "/m/f", 1, 2}).toUtf8() + "\n");

    // The -2 run sorts before the run without a suffix at the same time. Its cut-off last line is
    // not counted, so it has 1 step.
    const std::vector<JournalRun> runs = journalRuns(journals);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].id, "20261213-101500-2");
    EXPECT_EQ(runs[0].title, "Zweiter");
    EXPECT_EQ(runs[0].steps, 1);
    EXPECT_EQ(runs[0].time, QDateTime(QDate(2026, 12, 13), QTime(10, 15)));
    EXPECT_EQ(runs[1].id, "20261213-101500");
    EXPECT_EQ(runs[2].id, "20261212-090000");
    // .undone in the file name marks the run as undone, so lastUndoableRun passes it over.
    EXPECT_TRUE(runs[2].undone);
    EXPECT_EQ(lastUndoableRun(journals)->id, "20261213-101500-2");

    // /m/d does not exist, so the step is reported and skipped. The run still becomes undone, and
    // the older run becomes the offer.
    undo("20261213-101500-2");  // its file is gone: reported, and the run counts as undone
    EXPECT_EQ(reported, QStringList{"Übersprungen, Datei ist nicht mehr dort: /m/d"});
    EXPECT_EQ(lastUndoableRun(journals)->id, "20261213-101500");
}

TEST_F(JournalRunTest, APreviewShowsTheStepsAndChangesNothing)
{
    const QString a = file("a.mp3");
    QStringList shown;
    // Built from a callback alone, the journal is a preview: moves go to the callback instead of
    // happening. Folders it makes are remembered, not created.
    MoveJournal preview([&](const QString& from, const QString& to) { shown << from + " -> " + to; });
    const QString folder = dir.filePath("Neu");
    EXPECT_TRUE(preview.makeFolder(folder, true));
    EXPECT_TRUE(preview.folderExists(folder));
    EXPECT_TRUE(MoveFileJournaled(preview, a, folder + "/a.mp3"));
    EXPECT_TRUE(preview.claimed(folder + "/a.mp3"));
    EXPECT_EQ(shown, QStringList{a + " -> " + folder + "/a.mp3"});
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // A preview creates no journal folder.
    EXPECT_FALSE(QFileInfo::exists(journals));

    MoveJournal journal(journals, "Test");
    ASSERT_TRUE(MoveFileJournaled(journal, a, dir.filePath("b.mp3")));
    const QString id = QFileInfo(journal.path()).completeBaseName();
    reported.clear();
    // The final true makes this a dry run. The step is counted and reported, but b.mp3 stays in
    // place and the run stays undoable.
    const UndoTally would = undoJournalRun(
        journals, id, [&](const QString& line, bool) { reported << line; }, true);
    EXPECT_EQ(would.restored, 1);
    EXPECT_EQ(reported, QStringList{dir.filePath("b.mp3") + " -> " + a});
    EXPECT_TRUE(QFile::exists(dir.filePath("b.mp3")));
    EXPECT_EQ(lastUndoableRun(journals)->id, id);
}

TEST_F(JournalRunTest, UndoRemovesTheFoldersTheRunMadeOnceTheyAreEmptyAgain)
{
    const QString a = file("a.mp3"), b = file("b.mp3"), c = file("c.mp3");
    const QString sorted = dir.filePath("Sortiert");  // there before the run
    QDir().mkpath(sorted);
    MoveJournal journal(journals, "Verzeichnisstruktur aus Tags aufbauen");
    // true lets makeFolder create several missing levels, here ABBA and 1976. false makes one
    // level only, so X/Y fails and leaves no X behind.
    ASSERT_TRUE(journal.makeFolder(sorted + "/ABBA/1976", true));
    ASSERT_TRUE(journal.makeFolder(sorted + "/Queen", false));
    ASSERT_TRUE(journal.makeFolder(sorted + "/Queen", false));  // there now: not made twice
    EXPECT_FALSE(journal.makeFolder(sorted + "/X/Y", false));   // one level only
    EXPECT_FALSE(QFileInfo::exists(sorted + "/X"));
    ASSERT_TRUE(MoveFileJournaled(journal, a, sorted + "/ABBA/1976/a.mp3"));
    ASSERT_TRUE(MoveFileJournaled(journal, b, sorted + "/ABBA/b.mp3"));
    ASSERT_TRUE(MoveFileJournaled(journal, c, sorted + "/Queen/c.mp3"));
    file("Sortiert/Queen/cover.jpg", "put there by someone else");
    const QString id = QFileInfo(journal.path()).completeBaseName();
    EXPECT_EQ(journalRuns(journals).front().steps, 3) << "folders are no files";

    // The preview counts what it would move out and names the same folders, and changes nothing.
    QStringList previewed;
    const UndoTally would = undoJournalRun(
        journals, id, [&](const QString& line, bool) { previewed << line; }, true);
    // Two folders would go, ABBA/1976 and ABBA, which are empty once a and b leave. Queen was made
    // by the run but keeps cover.jpg, and Sortiert existed before the run.
    EXPECT_EQ(would.foldersRemoved, 2);
    EXPECT_TRUE(QFileInfo(sorted + "/ABBA/1976").isDir());

    const UndoTally tally = undo(id);
    EXPECT_EQ(tally.restored, 3);
    EXPECT_EQ(tally.foldersRemoved, 2);
    // The real undo reports exactly the lines the preview gave.
    EXPECT_EQ(reported, previewed);
    EXPECT_TRUE(reported.contains("Leeren Ordner entfernen: " + sorted + "/ABBA/1976"));
    EXPECT_TRUE(reported.contains("Leeren Ordner entfernen: " + sorted + "/ABBA"));
    EXPECT_FALSE(QFileInfo::exists(sorted + "/ABBA"));
    EXPECT_EQ(readFile(sorted + "/Queen/cover.jpg"), "put there by someone else");
    EXPECT_TRUE(QFileInfo(sorted).isDir());
    EXPECT_EQ(readFile(a), "music");
}
