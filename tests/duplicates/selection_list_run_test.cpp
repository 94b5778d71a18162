/*
 * Tests the runs driven by the saved duplicate list dp_autowahl_log.txt: deleting or moving the
 * listed files, and finishing the evaluation. The ListRun fixture creates files in a temporary
 * folder and writes the list as blocks of paths, each closed by a "# Behaltene Datei:" line naming
 * the file kept for that block. Before each run it queues the confirmation text, which carries the
 * count of listed paths and must reach the scripted notifier word for word. RecordingLog collects
 * each logged line and the path count given to begin, and can stop the run at a chosen advance.
 * Each test then checks the log, the tally, which files remain and whether the list was removed.
 */
#include "functions/duplicates/selection_list_run.h"

#include "exec/file_identity.h"
#include "exec/journal_undo.h"
#include "functions/duplicates/result_step.h"
#include "session/run_journal.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {
// The questions name how many files of the list they will touch.
QString deleteQuestion(int files)
{
    return QStringLiteral(
               "Diese Funktion löscht alle Dateien die als doppelt erkannt worden sind. (Inhalt "
               "dp_autowahl_log.txt)\n\r\n\r\n\rDie Dateien werden in den Papierkorb geschoben.\n\rWollen "
               "Sie jetzt diese Funktion jetzt starten?\n\r\n\rBetroffene Dateien: %1")
        .arg(files);
}
// Asked instead of deleteQuestion when shell().settings.endgueltigloeschen is set; the files then
// do not go to the trash.
QString deleteForGoodQuestion(int files)
{
    return QStringLiteral(
               "Diese Funktion löscht alle Dateien die als doppelt erkannt worden sind. (Inhalt "
               "dp_autowahl_log.txt)\n\r\n\r\n\rACHTUNG: Die Dateien werden NICHT in den Papierkorb "
               "geschoben!\n\rWollen Sie jetzt diese Funktion jetzt starten?\n\r\n\rBetroffene Dateien: %1")
        .arg(files);
}
// Both move runs ask this, with or without the folder structure.
QString moveQuestion(int files)
{
    return QStringLiteral(
               "Diese Funktion verschiebt alle Dateien die als doppelt erkannt worden sind. (Inhalt "
               "dp_autowahl_log.txt)\n\rWollen Sie jetzt diese Funktion jetzt starten?\n\r\n\rBetroffene "
               "Dateien: %1")
        .arg(files);
}

// Records what a list run reports: every line and the count passed to begin, and it can end the
// run from advance.
class RecordingLog : public iListRunLog {
public:
    void begin(int pathCount) override
    {
        paths = pathCount;
        // Clearing here keeps only the lines of the run that last called begin.
        lines.clear();
    }
    void AddLog(const QString& line) override { lines << line; }
    // Counts each call and returns false only when the count reaches stopAt. With stopAt at -1 the
    // count starts at 0 and only grows, so it never matches and the run goes on; stopAt = 1 ends
    // the run at the first advance.
    bool advance() override { return ++advanced != stopAt; }

    QStringList lines;
    // -1 until a run calls begin.
    int paths = -1;
    int advanced = 0;
    int stopAt = -1;
};

struct ListRun : ShellTest {
    QTemporaryDir files;
    RecordingLog log;

    QString file(const QString& name, const QByteArray& bytes = "music")
    {
        const QString path = files.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, bytes);
        return path;
    }
    QString listPath() const { return dataFolderFile("dp_autowahl_log.txt"); }
    int listed = 0;  // paths in the list last written
    // Writes the list with a UTF-8 byte-order mark and CRLF line ends, and counts as listed every
    // non-empty line not starting with '#'. Example: block({a, b}, kept) gives the lines "", a, b,
    // "# Behaltene Datei: kept", "", so listed is 2.
    void writeList(const QString& text)
    {
        writeFile(listPath(), "\xEF\xBB\xBF" + text.toUtf8());
        listed = 0;
        for (const QString& line : text.split("\r\n"))
            listed += !line.isEmpty() && !line.startsWith('#');
    }
    static QString block(const QStringList& paths, const QString& kept)
    {
        // The leading CRLF puts an empty line before each block, which separates it from the block
        // or comment before it.
        return "\r\n" + paths.join("\r\n") + "\r\n# Behaltene Datei: " + kept + "\r\n";
    }
    ListRunTally deleteAfterYes()
    {
        // The question must carry listed, the count of paths in the list. An expect without a
        // reply answers yes; the refused run below passes Reply{false, {}} to say no.
        messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(listed));
        return deleteListedDuplicates(log);
    }
    ListRunTally moveAfterYes(const QString& target, bool keepStructure)
    {
        messages->expect(MessageKind::ConfirmYesNo, moveQuestion(listed));
        // The target folder comes through a callback. An empty result ends the move with nothing
        // touched, as the test without a list checks.
        return moveListedDuplicates(
            log, [&] { return target; }, keepStructure);
    }
    static QString trashFiles()
    {
        // The freedesktop trash folder under the user's data location, where files sent to the
        // trash appear.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    }
    static QStringList finished(QStringList lines)
    {
        // Every completed run logs a starting line first, and an empty line and the finishing line
        // last.
        return QStringList{"Vorgang läuft ..."} + lines + QStringList{"", "*** Vorgang abgeschlossen"};
    }
};
}  // namespace

TEST_F(ListRun, DeletesTheListedFilesAndTheirLeftoversThenTheList)
{
    const QString a = file("a.mp3"), aKept = file("keep/a.mp3");
    // A leftover is named like a listed file with "(D)" appended; it is listed nowhere, yet it
    // goes along with that file.
    const QString aLeftover = file("a.mp3(D)");
    const QString b1 = file("b1.mp3"), b2 = file("b2.mp3"), bKept = file("keep/b.mp3");
    // listed is 4 here: a, already-gone.mp3, b1 and b2. The comment lines do not count.
    writeList("# Kopf\r\n" + block({a, files.filePath("already-gone.mp3")}, aKept) + block({b1, b2}, bKept)
              + "\r\n# Ende\r\n");

    const ListRunTally tally = deleteAfterYes();
    // already-gone.mp3 appears nowhere in the log, while the unlisted leftover is logged right
    // after a.
    EXPECT_EQ(log.lines, finished({a, aLeftover, b1, b2}));
    // begin receives the listed count, 4, which includes the path that no longer exists.
    EXPECT_EQ(log.paths, 4);
    EXPECT_TRUE(tally.completed);
    // done counts the leftover too: a, its leftover, b1 and b2 make 4.
    EXPECT_EQ(tally.done, 4);
    EXPECT_EQ(tally.skipped, 0);
    for (const QString& gone : {a, aLeftover, b1, b2})
        EXPECT_FALSE(QFile::exists(gone)) << gone.toStdString();
    EXPECT_TRUE(QFile::exists(aKept) && QFile::exists(bKept));
    // A completed run removes the list and ends the function.
    EXPECT_FALSE(QFile::exists(listPath()));
    EXPECT_FALSE(IsFunctionActive());
    // Without endgueltigloeschen the deleted files land in the trash with their contents.
    EXPECT_EQ(readFile(trashFiles() + "/b1.mp3"), "music");
}

TEST_F(ListRun, DeletesForGoodWhenTheSettingsSaySo)
{
    shell().settings.endgueltigloeschen = true;
    const QString a = file("for good.mp3"), kept = file("keep/for good.mp3");
    writeList(block({a}, kept));
    messages->expect(MessageKind::ConfirmYesNo, deleteForGoodQuestion(listed));
    EXPECT_EQ(deleteListedDuplicates(log).done, 1);
    EXPECT_FALSE(QFile::exists(a));
    // With the setting on, nothing of the file reaches the trash.
    EXPECT_FALSE(QFile::exists(trashFiles() + "/for good.mp3"));
}

TEST_F(ListRun, AStaleListSkipsEveryBlockWhoseKeptFileHasGone)
{
    const QString a = file("a.mp3"), aKept = file("keep/a.mp3");
    const QString b = file("b.mp3"), bKept = file("keep/b.mp3");
    writeList(block({a}, aKept) + block({b}, bKept));
    // Meanwhile the manual evaluation kept a.mp3 and deleted the file the list keeps.
    ASSERT_TRUE(QFile::remove(aKept));

    const ListRunTally tally = deleteAfterYes();
    // The block whose kept file is gone is skipped whole and logged once with that kept path; the
    // other block still runs.
    EXPECT_EQ(log.lines, finished({"Gruppe übersprungen, behaltene Datei fehlt: " + aKept, b}));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    // skipped counts the paths of the skipped block, here only a.
    EXPECT_EQ(tally.skipped, 1);
}

TEST_F(ListRun, TheKeptFileUnderAnotherNameNeverGoes)
{
    const QString kept = file("music/song.mp3");
    const QString hardLink = files.filePath("link.mp3");
    // A hard link: the same file as kept, under a second name.
    ASSERT_EQ(::link(QFile::encodeName(kept).constData(), QFile::encodeName(hardLink).constData()), 0);
    // The folder reached through a link: the list names the kept file by its second path.
    ASSERT_TRUE(QFile::link(files.filePath("music"), files.filePath("alias")));
    const QString other = file("other.mp3"), otherKept = file("keep/other.mp3");
    // Block one names its own kept file through the hard link. Block two names block one's kept
    // file through the symlinked folder.
    writeList(block({hardLink, other}, kept) + block({files.filePath("alias/song.mp3")}, otherKept));

    const ListRunTally tally = deleteAfterYes();
    // Files are matched by identity, not by path. Block one is skipped whole because one of its
    // paths is its own kept file, so other.mp3 survives although it is a separate file. In block
    // two only the single path that is block one's kept file is skipped.
    EXPECT_EQ(log.lines,
              finished({"Gruppe übersprungen, Datei ist die behaltene Datei: " + hardLink,
                        "Übersprungen, behaltene Datei: " + files.filePath("alias/song.mp3")}));
    EXPECT_TRUE(QFile::exists(kept) && QFile::exists(hardLink) && QFile::exists(other));
    // 3 = hardLink and other.mp3 from the skipped group, plus alias/song.mp3.
    EXPECT_EQ(tally.skipped, 3);
    EXPECT_EQ(tally.done, 0);
}

TEST_F(ListRun, AHandEditedListIsReadAsTheUserLeftIt)
{
    const QString kept = file("keep/x.mp3");
    const QString keptLeftoverSource = file("y.mp3");
    const QString keptLeftover = file("y.mp3(D)");  // kept by the second block: the companion rule must spare it
    const QString added = file("added.mp3");
    const QString spaced = file("spaced.mp3");
    const QString keptErased = file("kept-erased.mp3");
    // No byte-order mark, LF line ends, comments of the user, a kept file named as a path, a kept
    // line whose path was erased, a path with a leading blank (a name of its own), and a block
    // without its kept line.
    writeFile(listPath(),
              ("# meine Liste\n\n" + keptLeftoverSource + "\n# Behaltene Datei: " + kept + "\n\n" + kept
               + "\n# Behaltene Datei:" + keptLeftover + "\n" + keptErased + "\n# Behaltene Datei:\n   \n#" + added
               + "\n " + spaced + "\n" + added + "\n")
                  .toUtf8());
    // Set by hand because writeList is bypassed. The blank-only line does not count, which leaves
    // y.mp3, x.mp3, kept-erased.mp3, the spaced path and added.mp3.
    listed = 5;

    const ListRunTally tally = deleteAfterYes();
    // Deleting y.mp3 would take y.mp3(D) along, but block two keeps that file, so it is skipped.
    // x.mp3 in block two is block one's kept file and is skipped alone. Block three's empty kept
    // path counts as missing. The block without a kept line still deletes added.mp3.
    EXPECT_EQ(
        log.lines,
        finished({keptLeftoverSource, "Übersprungen, behaltene Datei: " + keptLeftover,
                  "Übersprungen, behaltene Datei: " + kept, "Gruppe übersprungen, behaltene Datei fehlt: ", added}));
    // spaced.mp3 stays because the listed name with its leading blank is a different path.
    EXPECT_TRUE(QFile::exists(kept) && QFile::exists(keptLeftover) && QFile::exists(spaced)
                && QFile::exists(keptErased));
    EXPECT_FALSE(QFile::exists(added) || QFile::exists(keptLeftoverSource));
    EXPECT_EQ(log.paths, 5);
    EXPECT_TRUE(tally.completed);
}

TEST_F(ListRun, NothingHappensWithoutListOrYesAndAStopKeepsTheList)
{
    // Without a list the run only informs and does not report completed.
    messages->expect(MessageKind::Information, missingResultText());
    EXPECT_FALSE(deleteListedDuplicates(log).completed);

    const QString a = file("a.mp3"), b = file("b.mp3"), kept = file("kept.mp3");
    writeList(block({a, b}, kept));
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(listed), Reply{false, {}});
    deleteListedDuplicates(log);
    messages->expect(MessageKind::ConfirmYesNo, moveQuestion(listed));
    // A move whose target callback returns an empty path touches nothing and logs nothing.
    moveListedDuplicates(
        log, [] { return QString(); }, true);
    EXPECT_TRUE(QFile::exists(a) && QFile::exists(b));
    EXPECT_TRUE(log.lines.isEmpty());

    // advance returns false at its first call. a is already deleted by then, so b and the list
    // remain and a warning reports the stop.
    log.stopAt = 1;
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(listed))
        .expect(MessageKind::Warning, "Exception: Vorgang von Benutzr abgebrochen");
    const ListRunTally tally = deleteListedDuplicates(log);
    EXPECT_FALSE(tally.completed);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b) && QFile::exists(listPath()));
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(ListRun, MovingWithoutStructureNumbersTakenNamesUpTo25)
{
    QTemporaryDir target;
    const QString kept = file("kept.mp3");
    const QString x = file("a/x.mp3", "moved x"), y = file("b/y.mp3", "moved y"), bare = file("a/README", "bare");
    writeFile(target.filePath("x.mp3"), "there before");
    writeFile(target.filePath("README"), "there before");
    writeFile(target.filePath("y.mp3"), "there before");
    // Every numbered name from y(2).mp3 to y(25).mp3 is taken in the target.
    for (int n = 2; n <= 25; ++n)
        writeFile(target.filePath(QString("y(%1).mp3").arg(n)), "there before");
    writeList(block({x, y, bare}, kept));

    // Without structure each file goes straight into the target, and a taken name gets "(n)"
    // before the extension, counting from 2. So x.mp3 becomes x(2).mp3, and README, having no
    // extension, becomes README(2). With y(2) to y(25) all taken, y fails with EEXIST and stays
    // where it was, yet the run still completes.
    const ListRunTally tally = moveAfterYes(target.path(), false);
    EXPECT_EQ(log.lines,
              finished({x, "Fehler beim Verschieben/Umbenennen " + SystemErrorText(EEXIST) + " " + y, bare}));
    EXPECT_EQ(readFile(target.filePath("x(2).mp3")), "moved x");
    EXPECT_EQ(readFile(target.filePath("README(2)")), "bare");
    EXPECT_EQ(readFile(target.filePath("x.mp3")), "there before");
    EXPECT_EQ(readFile(y), "moved y");
    EXPECT_FALSE(QFile::exists(x));
    EXPECT_EQ(tally.done, 2);
    // failed counts y; done counts x and README.
    EXPECT_EQ(tally.failed, 1);
    EXPECT_TRUE(tally.completed);
}

TEST_F(ListRun, MovingWithStructureRecreatesTheFoldersAndNeverReplaces)
{
    QTemporaryDir target;
    const QString kept = file("kept.mp3");
    const QString x = file("music/a/x.mp3", "moved x"), y = file("music/b/y.mp3", "moved y");
    // With structure, the source's full path is appended to the target folder, so x lands in a
    // copy of its own folder path under the target.
    const QString xTarget = target.path() + x, yTarget = target.path() + y;
    QDir().mkpath(QFileInfo(yTarget).path());
    writeFile(yTarget, "there before");
    writeList(block({x, y}, kept));

    moveAfterYes(target.path(), true);
    // A file at the structured target is never replaced: y fails with EEXIST and remains in place.
    EXPECT_EQ(log.lines, finished({x, "Fehler beim Verschieben/Umbenennen " + SystemErrorText(EEXIST) + " " + y}));
    EXPECT_EQ(readFile(xTarget), "moved x");
    EXPECT_EQ(readFile(yTarget), "there before");
    EXPECT_EQ(readFile(y), "moved y");
    EXPECT_TRUE(QFile::exists(kept));
    // The list is removed even though one move failed.
    EXPECT_FALSE(QFile::exists(listPath()));

    // The run's journal takes x back and removes the folder it made for it; y never moved, so nothing
    // of it is undone, and its folder, there before, stays.
    const std::optional<JournalRun> run = lastUndoableRun(journalFolder());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->title, "Duplikate verschieben");
    QStringList undone;
    const UndoTally tally =
        undoJournalRun(journalFolder(), run->id, [&](const QString& line, bool) { undone << line; });
    // restored is 1 although two lines are reported; the second line is the folder removal.
    EXPECT_EQ(tally.restored, 1);
    EXPECT_EQ(undone, (QStringList{xTarget + " -> " + x, "Leeren Ordner entfernen: " + QFileInfo(xTarget).path()}));
    EXPECT_EQ(readFile(x), "moved x");
    EXPECT_EQ(readFile(yTarget), "there before");
}

TEST_F(ListRun, FinishingMovesBothFilesIntoTheBackupFolder)
{
    writeFile(dataFolderFile("dp_work.tmp"), "groups");
    writeFile(dataFolderFile("dp_autowahl_log.txt"), "list");
    const QString question =
        "Auswertung abschließen (Fortsetzen nicht mehr möglich)?\n\r"
        "(wenn Sie später fortsetzen wollen, schließen Sie das Menü einfach)";
    // A fixed time, so the backup names are known in advance.
    const QDateTime when(QDate(2024, 5, 1), QTime(10, 20, 30));
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}});
    // Refusing returns false and leaves both files in place.
    EXPECT_FALSE(finishEvaluation(when));
    EXPECT_TRUE(QFile::exists(dataFolderFile("dp_work.tmp")));

    // A backup of the same second is never replaced: that file stays where it is.
    writeFile(dataFolderFile("Backup/dp_autowahl_log.txt2024-05-01_10-20-30"), "older list");
    messages->expect(MessageKind::ConfirmYesNo, question)
        .expect(MessageKind::Warning, "Fehler beim Verschieben/Umbenennen\rdp_autowahl_log.txt !");
    // A clash on one file only warns. The call still returns true and moves dp_work.tmp, while the
    // list stays in the data folder.
    EXPECT_TRUE(finishEvaluation(when));
    // A backup name is the file name with the time appended as year-month-day_hour-minute-second.
    EXPECT_EQ(readFile(dataFolderFile("Backup/dp_work.tmp2024-05-01_10-20-30")), "groups");
    EXPECT_FALSE(QFile::exists(dataFolderFile("dp_work.tmp")));
    EXPECT_EQ(readFile(dataFolderFile("Backup/dp_autowahl_log.txt2024-05-01_10-20-30")), "older list");
    EXPECT_EQ(readFile(dataFolderFile("dp_autowahl_log.txt")), "list");
}
