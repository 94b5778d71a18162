/*
 * Drives the inventory and missing-list runs through the shell test fixture and checks the saved
 * files line by line. The fixture writes fake MP3 files, tagged or not, and builds an inventory
 * from the shared file list. It starts each run only after queuing the prompts and messages the
 * run must show, and waitForEnd pumps the event loop until the background run stops. The tests
 * cover both missing-list directions, one and two threads, both komplex settings, an empty second
 * inventory, and the refusals that happen before anything runs.
 */
#include "collection/file_list.h"
#include "exec/executor.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/inventory_run.h"
#include "functions/sync/missing_list_run.h"
#include "media/advanced_tag.h"
#include "session/session.h"
#include "storage/dyn_grid.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {
struct SyncRuns : ShellTest {
    QTemporaryDir files;

    // Tagging makes the file larger than the given byte count. Expectations therefore use the real
    // size for tagged files and the literal count only for untagged ones.
    QString file(const QString& name, const QString& artist, const QString& title, int bytes = 20000)
    {
        const QString path = files.filePath(name);
        writeFile(path, QByteArray(bytes, 'x'));
        if (!artist.isEmpty() || !title.isEmpty()) {
            TAdvancedTag tag;
            EXPECT_TRUE(tag.loadfromfile(path, true));
            tag.setArtist(artist);
            tag.setTitle(title);
            EXPECT_TRUE(tag.savetofile(path, {}, true)) << tag.Error().toStdString();
        }
        return path;
    }
    static void waitForEnd()
    {
        QElapsedTimer clock;
        clock.start();
        // Events are processed in 20 ms slices for at most 30 seconds. The check afterwards fails
        // the test if the run is still active by then.
        while ((IsFunctionActive() || mca_runactive()) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(IsFunctionActive());
    }
    QString inventory(const QString& name, const QStringList& paths)
    {
        // The inventory is built from the shared file list, so the list is cleared first to keep
        // out paths from earlier calls.
        tables().ar_Dateien.clearlikestringgrid();
        appendToFileList(tables().ar_Dateien, paths);
        const QString path = dataListPath(name, ".Bestand");
        // The message is queued before the run starts, because the run shows it while it works.
        messages->expect(MessageKind::Information,
                         QStringLiteral("Bestandsdatei erstellt und gespeichert als %1 in %2").arg(name, path));
        EXPECT_TRUE(startInventoryCreation(name, SimilarSearchOptions{}));
        waitForEnd();
        return path;
    }
    // The rows of a saved list: its cells joined by '|', the identifier line first.
    static QStringList rows(const QString& path)
    {
        QStringList lines;
        // Saved lists use CRLF line ends and the character U+00A1 between cells. Replacing that
        // character with '|' keeps the expectations readable.
        for (QString line : QString::fromUtf8(readFile(path)).split("\r\n", Qt::SkipEmptyParts))
            lines << line.replace(QChar(0xA1), '|');
        return lines;
    }
    QString missingList(const QString& b1, const QString& b2, int fnr, bool komplex, int threads)
    {
        // The name includes direction, mode and thread count, so runs within one test never
        // overwrite each other's list.
        const QString name = QStringLiteral("F%1_%2_%3").arg(fnr).arg(komplex).arg(threads);
        const QString path = dataListPath(name, ".Fehlbestand");
        // The name prompt is answered with that name, so the list is saved at the path computed
        // above.
        messages->expect(MessageKind::TextPrompt, "Bitte Namen für Fehlbestandsliste eingeben:", Reply{true, name});
        messages->expect(MessageKind::Information,
                         QStringLiteral("Bestandsdatei erstellt und gespeichert als %1 in %2").arg(name, path));
        SimilarSearchOptions options;
        options.threads = threads;
        EXPECT_TRUE(startMissingList(b1, b2, fnr, komplex, options));
        waitForEnd();
        return path;
    }
};
}  // namespace

TEST_F(SyncRuns, InventoriesAndMissingListsInBothDirections)
{
    const QString a = file("a.mp3", "Madonna", "Holiday");
    const QString part1 = file("part1.mp3", "Artist Song", "Part 1");
    const QString untagged = file("Nena - Irgendwie.mp3", "", "");
    const QString small = file("small.mp3", "", "", 2048);
    const QString first = inventory("Eins", {a, part1, untagged, small});
    // An inventory row holds the path, the text, the size and two empty cells. Untagged files take
    // their base name as text.
    EXPECT_EQ(rows(first),
              (QStringList{"#BESTAND", a + "|Madonna Holiday|" + QString::number(QFileInfo(a).size()) + "|||",
                           part1 + "|Artist Song Part 1|" + QString::number(QFileInfo(part1).size()) + "|||",
                           untagged + "|Nena - Irgendwie|20000|||", small + "|small|2048|||"}));

    // Its upper-cased text equals that of a.mp3, so a.mp3 never counts as missing.
    const QString upper = file("b.mp3", "MADONNA", "holiday");  // differs only by case
    const QString part2 = file("part2.mp3", "Artist Song", "Part 2");
    const QString second = inventory("Zwei", {upper, part2});

    // Fehlbestand 1: what collection 1 lacks of collection 2.
    for (const bool komplex : {true, false}) {
        // Only part2 is missing from collection 1. A missing-list row holds the path, the
        // upper-cased text, the size and one empty cell.
        const QStringList one = rows(missingList(first, second, 1, komplex, 1));
        EXPECT_EQ(one,
                  (QStringList{"#FEHLBESTAND",
                               part2 + "|ARTIST SONG PART 2|" + QString::number(QFileInfo(part2).size()) + "||"}));
        // The two-thread run must give the same rows. The identifier line is dropped from both
        // sides before comparing.
        EXPECT_EQ(rows(missingList(first, second, 1, komplex, 2)).mid(1), one.mid(1));
    }
    // Fehlbestand 2 holds the rows of inventory 1 in their order; the small file never.
    const QStringList two = rows(missingList(first, second, 2, true, 2));
    // The result is the identifier line plus part1 and the untagged file. a.mp3 is matched by
    // b.mp3, and the 2048-byte file is left out.
    ASSERT_EQ(two.size(), 3);
    EXPECT_TRUE(two[1].startsWith(part1 + "|ARTIST SONG PART 1|"));
    EXPECT_TRUE(two[2].startsWith(untagged + "|NENA - IRGENDWIE|"));
}

TEST_F(SyncRuns, AnEmptySecondInventoryMissesEverythingOfTheFirst)
{
    const QString a = file("a.mp3", "Madonna", "Holiday");
    const QString small = file("small.mp3", "", "", 1000);
    const QString first = inventory("Eins", {a, small});
    const QString empty = writeEmptyInventory();
    EXPECT_EQ(empty, dataListPath("neu", ".Bestand"));
    // An empty inventory still holds one row of empty cells.
    EXPECT_EQ(rows(empty), (QStringList{"#BESTAND", "|||||"}));
    // Direction 1 finds nothing missing, so the list keeps only its single empty row.
    EXPECT_EQ(rows(missingList(first, empty, 1, true, 2)), (QStringList{"#FEHLBESTAND", "||||"}));
    const QStringList two = rows(missingList(first, empty, 2, true, 2));
    ASSERT_EQ(two.size(), 2);
    EXPECT_TRUE(two[1].startsWith(a + "|MADONNA HOLIDAY|"));
}

TEST_F(SyncRuns, RefusalsBeforeAnythingRuns)
{
    const QString first = inventory("Eins", {file("a.mp3", "Madonna", "Holiday")});
    const QString notAnInventory = files.filePath("liste.Fehlbestand");  // a missing list, no inventory
    TdynGrid list;
    list.setcolcount(4);
    list.clearlikestringgrid();
    ASSERT_TRUE(list.savetofile(notAnInventory, "#FEHLBESTAND"));

    messages->expect(MessageKind::Information, "Bitte zunächst beide Bestandsdateien erstellen oder laden!");
    // A blank second path is refused as not loaded. A path that differs only by a trailing space
    // counts as the same file.
    EXPECT_FALSE(startMissingList(first, " ", 1, true, {}));
    messages->expect(MessageKind::Information, "Bitte wählen Sie zwei unterschiedliche Bestandsdateien aus!");
    EXPECT_FALSE(startMissingList(first, first + " ", 1, true, {}));

    messages->expect(MessageKind::Warning, "Beide Bestandsdateien müssen existieren!");
    // When a name is given, the files are checked for existence and then loaded. The blank-name
    // case below shows only the name warning, so the name is checked before any file is loaded.
    EXPECT_FALSE(startMissingList(first, files.filePath("nichts.Bestand"), 1, true, {}, QString("X")));
    messages->expect(MessageKind::Warning, "Datei ist keine " + notAnInventory + " Datei!");
    messages->expect(MessageKind::Warning, "Fehler beim Laden der Bestandsdatei");
    EXPECT_FALSE(startMissingList(first, notAnInventory, 1, true, {}, QString("X")));
    messages->expect(MessageKind::Warning, "Es muss ein Name angegeben werden");
    EXPECT_FALSE(startMissingList(first, notAnInventory, 1, true, {}, QString("   ")));
    messages->expect(MessageKind::Warning, "Datei ist keine " + notAnInventory + " Datei!");
    // hasListIdentifier shows the same warning by itself, so that warning is queued again above.
    EXPECT_FALSE(hasListIdentifier(notAnInventory, inventoryIdentifier));
    // None of the refusals left a run active.
    EXPECT_FALSE(IsFunctionActive());

    // The default name of a missing list and a cancelled name prompt.
    EXPECT_EQ(defaultMissingListName("/d/Eins.Bestand", "/d/Zwei.Bestand", 1), "Fehlbestand_Eins_zu_Zwei");
    EXPECT_EQ(defaultMissingListName("/d/Eins.Bestand", "/d/Zwei.Bestand", 2), "Fehlbestand_Zwei_zu_Eins");

    tables().ar_Dateien.clearlikestringgrid();
    messages->expect(
        MessageKind::Information,
        "Bitte wählen Sie mindestens ein Verzeichnis aus für das eine Bestandsdatei erstellt werden soll!");
    // With an empty file list, the name prompt is never shown.
    EXPECT_FALSE(askInventoryName(1));
    appendToFileList(tables().ar_Dateien, first);
    messages->expect(MessageKind::TextPrompt, "Bitte Namen für Bestandsliste eingeben:", Reply{true, " Mein/Bestand "});
    // The reply is trimmed and its slash becomes an underscore. The preset name is built from the
    // number passed in.
    EXPECT_EQ(askInventoryName(2), "Mein_Bestand");
    EXPECT_EQ(messages->shown().back().preset, "Bestand_2");
}
