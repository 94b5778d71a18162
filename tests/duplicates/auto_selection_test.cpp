/*
 * Tests automatic selection in duplicate groups, from the ranking inside one group to the finished
 * list file. selectInGroup picks the file to keep and the deletable rows. The directory helpers
 * match whole folders. startAutoSelection reads the pending result table dp_work.tmp from the data
 * folder and writes dp_autowahl_log.txt. The AutoSelection fixture writes that table and reads the
 * list back. It sets the preferred folders (verz_bevorzugt) and never-delete folders (verz_nicht)
 * in session state, and TearDown resets them together with the locale.
 */
#include "functions/duplicates/auto_selection.h"

#include "exec/processing_status.h"
#include "functions/duplicates/auto_selection_directories.h"
#include "functions/duplicates/result_step.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {
// Every identity shares device 1, so equal inodes mean the same file under two names.
FileIdentity id(quint64 inode) { return {1, inode}; }

// kept is a row index, or -1 when the group is skipped. deletable lists row indices in the order
// expected.
struct SelectionCase {
    const char* name;
    std::vector<SelectionCandidate> members;
    int kept;
    std::vector<int> deletable;
};

TEST(SelectInGroup, KeepsTheBestFileAndListsTheOthers)
{
    // A missing identity stands for a file that no longer exists.
    const std::nullopt_t gone = std::nullopt;
    // The fields are path, size, priority, identity and an optional name count. By these cases,
    // the lowest priority is kept first, then the larger size, then more names, then the earlier
    // row. Rows at -99 are never listed, missing files are ignored, and a group with fewer than
    // two existing rows is skipped. A row with the kept file's identity is not listed.
    const SelectionCase cases[] = {
        {"equal priority keeps the larger", {{"/a", 10, 0, id(1)}, {"/b", 20, 0, id(2)}}, 1, {0}},
        {"equal sizes keep the earlier row",
         {{"/a", 10, 0, id(1)}, {"/b", 10, 0, id(2)}, {"/c", 10, 0, id(3)}},
         0,
         {1, 2}},
        {"a preferred folder is listed before a larger file elsewhere",
         {{"/del/a", 50, 1, id(1)}, {"/b", 10, 0, id(2)}},
         1,
         {0}},
        {"the first preferred entry goes before the second",
         {{"/first/a", 10, 2, id(1)}, {"/second/b", 10, 1, id(2)}},
         1,
         {0}},
        {"a folder to spare keeps its file", {{"/a", 90, 0, id(1)}, {"/spare/b", 10, -1, id(2)}}, 1, {0}},
        {"never-delete files keep the largest and list none",
         {{"/keep/a", 10, -99, id(1)}, {"/keep/b", 30, -99, id(2)}},
         1,
         {}},
        {"a spared file goes when a never-delete file stays",
         {{"/spare/a", 90, -1, id(1)}, {"/keep/b", 10, -99, id(2)}},
         1,
         {0}},
        {"a group with one existing file is skipped", {{"/a", 10, 0, id(1)}, {"/gone", 10, 0, gone}}, -1, {}},
        {"missing files are neither kept nor listed",
         {{"/gone", 99, 0, gone}, {"/a", 10, 0, id(1)}, {"/b", 5, 0, id(2)}},
         1,
         {2}},
        {"the kept file under a second name is never listed",
         {{"/a", 10, 0, id(1)}, {"/link/a", 10, 0, id(1)}, {"/c", 10, 0, id(3)}},
         0,
         {2}},
        {"the same path twice is one file", {{"/a", 10, 0, id(1)}, {"/a", 10, 0, id(1)}}, 0, {}},
        {"equal sizes keep the file with more names", {{"/a", 10, 0, id(1), 1}, {"/b", 10, 0, id(2), 2}}, 1, {0}},
        {"a larger file goes before more names", {{"/a", 11, 0, id(1), 1}, {"/b", 10, 0, id(2), 3}}, 0, {1}},
    };
    for (const SelectionCase& c : cases) {
        const GroupSelection selection = selectInGroup(c.members);
        EXPECT_EQ(selection.kept, c.kept) << c.name;
        EXPECT_EQ(selection.deletable, c.deletable) << c.name;
    }
}

TEST(AutoSelectionDirectories, EntriesMatchWholeFolders)
{
    // A folder entry ends in a slash, and the root stays "/".
    EXPECT_EQ(directoryEntry("/music/a"), "/music/a/");
    EXPECT_EQ(directoryEntry("/"), "/");
    // Matching is by prefix of the slash-terminated entry. /music/ab is therefore not inside
    // /music/a/, the folder itself is not inside, and case matters.
    EXPECT_TRUE(liesInDirectory("/music/a/x.mp3", "/music/a/"));
    EXPECT_TRUE(liesInDirectory("/music/a/b/x.mp3", "/music/a/"));
    EXPECT_TRUE(liesInDirectory("/music/x.mp3", "/"));
    EXPECT_FALSE(liesInDirectory("/music/ab/x.mp3", "/music/a/"));
    EXPECT_FALSE(liesInDirectory("/music/a", "/music/a/"));
    EXPECT_FALSE(liesInDirectory("/Music/a/x.mp3", "/music/a/"));
}

struct AutoSelection : ShellTest {
    QTemporaryDir files;

    void TearDown() override
    {
        // Tests change the session folders and the default locale, so both are reset before the
        // base TearDown.
        session().state<AutoSelectionDirectories>() = AutoSelectionDirectories{};
        QLocale::setDefault(QLocale::c());
        ShellTest::TearDown();
    }
    QString file(const QString& name, int size)
    {
        const QString path = files.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, QByteArray(size, 'x'));
        return path;
    }
    QString folder(const QString& name) { return files.filePath(name) + "/"; }
    // The pending result: path, size cell and group of every row.
    void pendingResult(const std::vector<std::tuple<QString, QString, int>>& rows)
    {
        // The table starts with a UTF-8 byte order mark and a #DOPPELT line. Each row ends in CRLF
        // and holds "¡"-separated cells: path, empty, size, group, 9999, then two empty cells.
        QByteArray text = "\xEF\xBB\xBF#DOPPELT\r\n";
        for (const auto& [path, size, group] : rows)
            text += (path + "¡¡" + size + "¡" + QString::number(group) + "¡9999¡¡\r\n").toUtf8();
        writeFile(dataFolderFile("dp_work.tmp"), text);
    }
    QByteArray list() { return readFile(dataFolderFile("dp_autowahl_log.txt")); }
};

const QByteArray header =
    "\xEF\xBB\xBF"
    "# \r\n"
    "# Folgende Dateien wurden als löschbare Duplikate vorhandener Dateien erkannt.\r\n"
    "# Es wurde jeweils die besste Datei behalten (unter Berücksichtigung aller Einstellungen)\r\n"
    "# \r\n"
    "# Sie können all diese Dateien im Aufräumfunktionen-Menü automatisch löschen oder verschieben lassen.\r\n"
    "# \r\n"
    "# Wollen Sie einzelne Dateien nicht löschen, entfernen Sie diese einfach aus diesem LOG,\r\n"
    "# oder starten Sie die manuelle Auswahl.\r\n"
    "# \r\n"
    "# Zusammenfassung der Funktion finden Sie am Ende dieses Logs. (Anzahl der Dateien und Datenmenge)\r\n"
    "# \r\n";
}  // namespace

namespace {
// Builds the expected completion text from a count and a byte total, with the megabytes shown as
// megabytes() formats them.
QString selectionDone(int files, qint64 bytes)
{
    return "Automatische Auswahl abgeschlossen!\n\r"
        + QString("%1 Dateien (%2 MB) wurden zum Entfernen vorgemerkt.").arg(files).arg(megabytes(bytes));
}
}  // namespace

TEST_F(AutoSelection, WritesTheListByteForByte)
{
    // The German locale makes the summary print "0,01 MB" with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString a = file("music/a.mp3", 3000), b = file("music/b.mp3", 5000);
    const QString d1 = file("del/d.mp3", 2000), d2 = file("music/d.mp3", 2000);
    const QString only = file("music/only.mp3", 100);
    const QString e1 = file("keep/e.mp3", 1000), e2 = file("music/e.mp3", 1000), e3 = file("music/e2.mp3", 1000);
    // Traced: group 1 keeps b and lists a. Group 2 lists d1 from the preferred folder. Group 3 is
    // skipped because gone.mp3 is missing. Group 4 keeps e1 from the never-delete folder and lists
    // e2 and e3. Groups appear in number order, not row order. The total 7000 = 3000 (a, empty
    // cell) + 2000 (d1, cell "0") + 1000 + 1000 (e3 has cell "x"), which matches the sizes on disk
    // rather than the cells.
    pendingResult({{a, "", 1},
                   {b, "5000", 1},
                   {e1, "1000", 4},
                   {d1, "0", 2},
                   {d2, "2000", 2},
                   {only, "100", 3},
                   {files.filePath("gone.mp3"), "100", 3},
                   {e2, "1000", 4},
                   {e3, "x", 4}});
    session().state<AutoSelectionDirectories>().verz_bevorzugt = {folder("del")};
    session().state<AutoSelectionDirectories>().verz_nicht = {folder("keep")};

    messages->expect(MessageKind::Information, selectionDone(4, 7000));
    const AutoSelectionResult result = startAutoSelection();
    EXPECT_EQ(result.outcome, AutoSelectionOutcome::Completed);
    EXPECT_EQ(result.count, 4);
    EXPECT_EQ(result.total, 7000);
    EXPECT_EQ(list(),
              header + "\r\n" + a.toUtf8() + "\r\n# Behaltene Datei: " + b.toUtf8() + "\r\n" + "\r\n" + d1.toUtf8()
                  + "\r\n# Behaltene Datei: " + d2.toUtf8() + "\r\n" + "\r\n" + e2.toUtf8() + "\r\n" + e3.toUtf8()
                  + "\r\n# Behaltene Datei: " + e1.toUtf8() + "\r\n"
                  + "\r\n# \r\n# Anzahl löschbare Duplikate: 4\r\n# Datenmenge der Dateien: 7000 (0,01 MB)\r\n# \r\n");
    EXPECT_FALSE(IsFunctionActive());
    // The result table in memory is emptied once the list is written.
    EXPECT_TRUE(tables().ar_doppelt.getcell(0, 0).isEmpty()) << "the working memory is released after the selection";
}

TEST_F(AutoSelection, AnEmptySelectionHasNoDataSizeAndAnOldListIsReplaced)
{
    const QString a = file("keep/a.mp3", 10), b = file("keep/b.mp3", 10);
    // Both files lie in the never-delete folder, so the group keeps one and lists none.
    pendingResult({{a, "10", 1}, {b, "10", 1}});
    // An old list is written first. The expected list shows it replaced, not appended to, and with
    // no data size line when nothing is listed.
    writeFile(dataFolderFile("dp_autowahl_log.txt"), "\xEF\xBB\xBF/old/list/entry\r\n");
    session().state<AutoSelectionDirectories>().verz_nicht = {folder("keep")};
    messages->expect(MessageKind::Information, selectionDone(0, 0));
    EXPECT_EQ(startAutoSelection().count, 0);
    EXPECT_EQ(
        list(),
        header + "\r\n# Behaltene Datei: " + a.toUtf8() + "\r\n\r\n# \r\n# Anzahl löschbare Duplikate: 0\r\n# \r\n");
}

TEST_F(AutoSelection, ANameWithALineBreakIsNeitherKeptNorListed)
{
    // Only a lone CR survives the table file; an editor could turn it into a line of its own.
    const QString a = file("a", 10), broken = file("a\rb.mp3", 20), c = file("c.mp3", 5);
    // The broken file is the largest. Once it is excluded, a (10 bytes) is kept and c (5 bytes) is
    // the only one listed.
    pendingResult({{a, "10", 1}, {broken, "20", 1}, {c, "5", 1}});
    messages->expect(MessageKind::Information, selectionDone(1, 5));
    EXPECT_EQ(startAutoSelection().count, 1);
    EXPECT_TRUE(list().contains("\r\n" + c.toUtf8() + "\r\n# Behaltene Datei: " + a.toUtf8() + "\r\n"));
    EXPECT_FALSE(list().contains("a\rb"));
}

namespace {
// Aborts when the selection reaches the given group.
class AbortingFrame : public ProcessingStatus {
public:
    // A status frame that reports like the base class but calls closedByUser once the position
    // text names the given group.
    explicit AbortingFrame(int group) : group_(group) {}
    bool pos(const StatusPosition& position) override
    {
        // The base call comes first so that ordinary reporting and its return value are unchanged.
        const bool visible = ProcessingStatus::pos(position);
        if (position.datei == QStringLiteral("Position: %1").arg(group_))
            closedByUser();
        return visible;
    }

private:
    int group_;
};
}  // namespace

// Aborting on group 2 leaves group 1's entries in the list but writes no summary.
TEST_F(AutoSelection, AnAbortLeavesTheGroupsDoneWithoutSummary)
{
    const QString a = file("a.mp3", 10), b = file("b.mp3", 20), c = file("c.mp3", 10), d = file("d.mp3", 20);
    pendingResult({{a, "10", 1}, {b, "20", 1}, {c, "10", 2}, {d, "20", 2}});
    AbortingFrame frame(2);
    // The frame is a local object, so it is uninstalled right after the run.
    session().installStatusFrame(&frame);
    const AutoSelectionResult result = startAutoSelection();
    session().installStatusFrame(nullptr);
    EXPECT_EQ(result.outcome, AutoSelectionOutcome::Aborted);
    EXPECT_EQ(list(), header + "\r\n" + a.toUtf8() + "\r\n# Behaltene Datei: " + b.toUtf8() + "\r\n");
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(AutoSelection, WithoutUsableResultNothingIsSelected)
{
    // Without any result table, the missing-result notice is shown.
    messages->expect(MessageKind::Information, missingResultText());
    EXPECT_EQ(startAutoSelection().outcome, AutoSelectionOutcome::NotStarted);

    // Rows in group 0 form no duplicate group, so nothing is found and no list file is created.
    pendingResult({{file("a.mp3", 10), "10", 0}, {file("b.mp3", 10), "keine Zahl", 0}});
    messages->expect(MessageKind::Information, "Funktion abgeschlossen - keine Dateien gefunden!");
    EXPECT_EQ(startAutoSelection().outcome, AutoSelectionOutcome::NotStarted);
    EXPECT_FALSE(QFile::exists(dataFolderFile("dp_autowahl_log.txt")));

    // A table with another header line is rejected with two warnings.
    writeFile(dataFolderFile("dp_work.tmp"), "\xEF\xBB\xBF#ANDERES\r\n");
    messages->expect(MessageKind::Warning, QString("Datei ist keine %1 Datei!").arg(dataFolderFile("dp_work.tmp")))
        .expect(MessageKind::Warning, "Fehler beim Laden des Prozesses!");
    EXPECT_EQ(startAutoSelection().outcome, AutoSelectionOutcome::NotStarted);
    EXPECT_FALSE(IsFunctionActive());
}
