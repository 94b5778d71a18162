/*
 * Tests the step-by-step workflow around inventories and the browsable view of a saved missing
 * list. beginInventoryCreation marks a creation as pending. takePendingInventoryCreation hands
 * over the inventory number once the file list has entries. The path chosen for each inventory
 * slot, or the empty inventory, is remembered per slot. MissingListView opens a list, labels its
 * totals, moves between levels by activating rows, and reroots its entries through prompts.
 */
#include "functions/sync/sync_workflow.h"

#include "collection/file_list.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/missing_list_view.h"
#include "session/session.h"
#include "storage/dyn_grid.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

namespace {
struct SyncWorkflow : ShellTest {
    QTemporaryDir files;

    // Path and size strings are taken in pairs into columns 0 and 2. An odd last string is
    // dropped.
    QString missingListFile(const QStringList& pathsAndSizes)
    {
        TdynGrid list;
        list.setcolcount(4);
        list.setrowcount(static_cast<int>(pathsAndSizes.size()) / 2);
        for (int r = 0; r < list.rowcount(); ++r) {
            list.setcell(0, r, pathsAndSizes[2 * r]);
            list.setcell(2, r, pathsAndSizes[2 * r + 1]);
        }
        const QString path = files.filePath("liste.Fehlbestand");
        EXPECT_TRUE(list.savetofile(path, missingListIdentifier));
        return path;
    }
};
}  // namespace

TEST_F(SyncWorkflow, InventoryPathsSurviveTheDirectoryStep)
{
    EXPECT_TRUE(beginInventoryCreation(2));
    EXPECT_EQ(GetSelectedFunction(), autosynForm);
    // With the file list still empty, nothing is handed over, so creation is started again before
    // a file is added.
    EXPECT_EQ(takePendingInventoryCreation(), 0);  // the file list is still empty
    EXPECT_TRUE(beginInventoryCreation(2));
    appendToFileList(tables().ar_Dateien, files.filePath("x.mp3"));
    EXPECT_EQ(takePendingInventoryCreation(), 2);
    EXPECT_EQ(takePendingInventoryCreation(), 0);  // taken once

    // While another function is marked active, a new creation is refused with a message.
    SetFunctionActive();
    messages->expect(
        MessageKind::Information,
        "Derzeit ist eine Funktion aktiv, daher kann die gewünschte Funktion nicht ausgeführt werden!\n\r");
    EXPECT_FALSE(beginInventoryCreation(1));
    SetFunctionInactive();

    // "Leer" after the confirmation; "Wählen" takes only inventories.
    const QString question =
        "Wenn Sie den zweiten Bestand leer lassen werden späster alle Dateien des Bestand 1 in "
        "den Fehlbestand übernommen!\n\r\n\rSind Sie sicher?";
    // Answering No to the confirmation gives no path.
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}});
    EXPECT_EQ(useEmptyInventory(), "");
    messages->expect(MessageKind::ConfirmYesNo, question);
    const QString empty = useEmptyInventory();
    // The empty inventory is remembered for slot 2, and it can also be chosen for slot 1.
    EXPECT_EQ(rememberedInventoryPath(2), empty);
    EXPECT_TRUE(chooseInventory(1, empty));
    EXPECT_EQ(rememberedInventoryPath(1), empty);
    const QString list = missingListFile({"/a/b.mp3", "5"});
    messages->expect(MessageKind::Warning, "Datei ist keine " + list + " Datei!");
    // A file carrying the missing-list identifier is refused, and slot 1 keeps its earlier path.
    EXPECT_FALSE(chooseInventory(1, list));
    EXPECT_EQ(rememberedInventoryPath(1), empty);
}

TEST_F(SyncWorkflow, BrowsingAMissingList)
{
    constexpr qint64 MiB = 1024 * 1024;
    MissingListView view;
    const QString file =
        missingListFile({"/media/usb/Musik/A/x.mp3", QString::number(3 * MiB), "/media/usb/Musik/y.mp3",
                         QString::number(MiB / 2), "/home/anna/z.mp3", QString::number(MiB)});
    ASSERT_TRUE(view.open(file));
    // The total is 3 + 0.5 + 1 = 4.5 MiB, shown as 4 MB because halves round to even.
    EXPECT_EQ(view.totalMegabytesLabel(), "4 MB");  // 4.5 rounds to even
    EXPECT_EQ(view.totalFilesLabel(), "3 Dateien");
    // The top level has two rows: [media] with 3.5 MiB in 2 files, and [home] with 1 MiB.
    ASSERT_EQ(view.rows().size(), 2u);
    EXPECT_EQ(view.chosenMegabytesLabel({0}), "4 MB");  // 3.5 rounds to even
    EXPECT_EQ(view.chosenFilesLabel({0, 1}), "3 Dateien");

    view.activate(0);  // [media]
    EXPECT_EQ(view.level(), "/media");
    view.activate(1);  // [usb]
    // At /media and at /media/usb, row 0 is the back row, so row 1 is the only folder.
    view.activate(1);  // [Musik]
    EXPECT_EQ(view.level(), "/media/usb/Musik");
    EXPECT_EQ(view.chosenFolders({0, 1}), QStringList{"/media/usb/Musik/A"});  // the back row is no folder
    messages->expect(MessageKind::Warning,
                     "Im gewählten Ordner gibt es keine Unterordner mehr, die Sie wählen "
                     "können. Bitte gehen Sie eine Ebene zurück!");
    // Folder A holds only files, so activating it shows a warning.
    view.activate(1);  // [A]: only files
    view.activate(0);
    EXPECT_EQ(view.level(), "/media/usb/Musik");

    // A root without a trailing delimiter is refused before the restriction is asked for.
    messages->expect(MessageKind::TextPrompt, "Bitte neues Quelllaufwerk eingeben:", Reply{true, "/mnt"});
    messages->expect(MessageKind::Warning, "Eingabe muss mit einem Delimiter enden!");
    view.askAndReroot();
    messages->expect(MessageKind::TextPrompt, "Bitte neues Quelllaufwerk eingeben:", Reply{true, "/mnt/"});
    messages->expect(MessageKind::TextPrompt,
                     "Hier können Sie eine optionale Einschränkung eingeben (z.B. C:\\)\r(Lassen Sie dieses Feld "
                     "einfach leer um alle Dateieinträge zu konvertieren)",
                     Reply{true, " /media/usb/ "});
    view.askAndReroot();
    // Rerooting returns the view to the top level. Only entries under the trimmed restriction
    // change.
    EXPECT_EQ(view.level(), "");
    EXPECT_EQ(view.entries()[0].path, "/mnt/Musik/A/x.mp3");
    EXPECT_EQ(view.entries()[2].path, "/home/anna/z.mp3");

    const QString empty = missingListFile({"", ""});
    messages->expect(MessageKind::Warning,
                     "Die Fehlbestandsdatei scheint leer zu sein, möglicherweise wurde kein Fehlbestand ermittelt!");
    // A list whose only row is blank counts as empty, so the view stays closed.
    EXPECT_FALSE(view.open(empty));
    EXPECT_FALSE(view.isOpen());
    messages->expect(MessageKind::Information,
                     "Keine Daten zum Konvertieren vorhanden, bitte Laden Sie zunächst eine Fehlbestandsdatei");
    // With no list open, rerooting only reports that nothing is loaded.
    view.askAndReroot();
}
