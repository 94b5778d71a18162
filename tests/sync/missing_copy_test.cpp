/*
 * Checks copyMissingFiles on real temporary folders. The tests cover which entries it copies for
 * the chosen folders and shown level, and whether it rebuilds the structure below that level. They
 * also cover how it reports an existing target, a missing source, a path leaving the target and a
 * stopped run. Finally they check that its journal lets undoJournalRun remove the copies.
 * RecordingLog stands in for the run log: it records lines and counts progress.
 */
#include "functions/sync/missing_copy.h"

#include "exec/journal_undo.h"
#include "exec/list_run_log.h"
#include "exec/move_journal.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class RecordingLog : public iListRunLog {
public:
    void begin(int count) override { total = count; }
    void AddLog(const QString& line) override { lines << line; }
    // Returns false from the stopAfter-th call on; the default of 2^30 never stops a run here.
    bool advance() override { return ++advanced < stopAfter; }
    int total = 0;
    int advanced = 0;
    int stopAfter = 1 << 30;
    QStringList lines;
};

struct MissingCopy : ::testing::Test {
    QTemporaryDir source;
    QTemporaryDir target;
    QTemporaryDir journals;
    // A folder of its own, so lastUndoableRun sees only this test's runs.
    MoveJournal journal{journals.path(), "Fehlbestand kopieren"};
    std::vector<MissingEntry> entries;

    void SetUp() override
    {
        for (const QString relative : {"Musik/A/x.mp3", "Musik/A/y.mp3", "Musik/B/z.mp3", "Andere/w.mp3"}) {
            const QString path = source.filePath(relative);
            QDir().mkpath(QFileInfo(path).path());
            // The relative path repeated 100 times gives each file its own content.
            writeFile(path, relative.toUtf8().repeated(100));
            entries.push_back({path, QFileInfo(path).size()});
        }
    }
    QString musik() const { return source.filePath("Musik"); }
    // The lines without the measured speed.
    static QStringList withoutSpeed(const QStringList& lines)
    {
        QStringList result;
        for (QString line : lines)
            result << line.replace(QRegularExpression(R"( \([0-9.]+MB/s\)| \(--MB/s\))"), " (MB/s)");
        return result;
    }
};
}  // namespace

TEST_F(MissingCopy, WithTheFolderStructureBelowTheShownLevel)
{
    RecordingLog log;
    const MissingCopyTally tally =
        copyMissingFiles(entries, {target.path(), {musik() + "/A", musik() + "/B"}, musik(), true}, log, journal);
    EXPECT_TRUE(tally.completed);
    // Only the three files below A and B are copied; Andere/w.mp3 lies outside the chosen folders.
    EXPECT_EQ(tally.copied, 3);
    EXPECT_EQ(readFile(target.filePath("A/x.mp3")), readFile(entries[0].path));
    EXPECT_EQ(readFile(target.filePath("B/z.mp3")), readFile(entries[2].path));
    EXPECT_FALSE(QFileInfo::exists(target.filePath("Andere")));
    // All four entries move the progress, including the one not copied.
    EXPECT_EQ(log.total, 4);
    EXPECT_EQ(log.advanced, 4);
    // Each folder line comes once, before the first file that lands in it.
    EXPECT_EQ(
        withoutSpeed(log.lines),
        (QStringList{"Kopiere Fehlbestand nach " + target.path(), "Verzeichnisstuktur des Quelllaufwerks wird erzeugt",
                     "", "Verzeichnis anlegen: " + target.path() + "/A/", entries[0].path + " (MB/s)",
                     entries[1].path + " (MB/s)", "Verzeichnis anlegen: " + target.path() + "/B/",
                     entries[2].path + " (MB/s)", "abgeschlossen"}));
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Hidden | QDir::Files).isEmpty());  // no temporary left

    // Undone, the copies go into the trash and the originals stay.
    const UndoTally undone =
        undoJournalRun(journals.path(), lastUndoableRun(journals.path())->id, [](const QString&, bool) {});
    EXPECT_EQ(undone.restored, 3);
    EXPECT_FALSE(QFileInfo::exists(target.filePath("A/x.mp3")));
    EXPECT_FALSE(QFileInfo::exists(target.filePath("B/z.mp3")));
    for (const MissingEntry& entry : entries)
        EXPECT_TRUE(QFileInfo::exists(entry.path)) << entry.path.toStdString();
}

TEST_F(MissingCopy, WithoutStructureAnExistingTargetIsKept)
{
    // A file of the user's where y.mp3 lands when there is no structure.
    writeFile(target.filePath("y.mp3"), "mine");
    RecordingLog log;
    const MissingCopyTally tally =
        copyMissingFiles(entries, {target.path(), {musik()}, source.path(), false}, log, journal);
    EXPECT_EQ(tally.copied, 2);
    // y.mp3 is counted as a problem and left unchanged.
    EXPECT_EQ(tally.problems, 1);
    EXPECT_EQ(readFile(target.filePath("y.mp3")), "mine");
    EXPECT_EQ(readFile(target.filePath("z.mp3")), readFile(entries[2].path));
    EXPECT_TRUE(log.lines.contains("Zieldatei existiert schon: " + target.filePath("y.mp3")));
}

TEST_F(MissingCopy, OnlyChosenFoldersAndNothingOutsideTheTarget)
{
    RecordingLog log;
    // Only the back row chosen: nothing.
    EXPECT_EQ(copyMissingFiles(entries, {target.path(), {".."}, musik(), true}, log, journal).copied, 0);
    EXPECT_TRUE(QDir(target.path()).isEmpty());

    // A crafted list must not climb out of the target; a vanished source is reported.
    std::vector<MissingEntry> crafted = {{musik() + "/../../escape.mp3", 5}, {musik() + "/A/gone.mp3", 5}};
    log.lines.clear();
    const MissingCopyTally tally = copyMissingFiles(crafted, {target.path(), {musik()}, musik(), true}, log, journal);
    EXPECT_EQ(tally.problems, 2);
    EXPECT_TRUE(log.lines.contains("Pfad führt aus dem Zielverzeichnis heraus: " + crafted[0].path));
    EXPECT_TRUE(log.lines.contains("Quelldatei existiert nicht: " + crafted[1].path));

    // Closing the log stops the run.
    RecordingLog stopping;
    // Stops at the first advance, so the run is not completed and logs its stop line last.
    stopping.stopAfter = 1;
    EXPECT_FALSE(copyMissingFiles(entries, {target.path(), {musik()}, musik(), false}, stopping, journal).completed);
    EXPECT_EQ(stopping.lines.last(), "abgebrochen");
}
