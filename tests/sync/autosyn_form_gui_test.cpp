/*
 * Drives the autosyn form through its widgets with scripted messages. The tests cover the field
 * defaults and remembered inventory paths, then loading a missing list, moving through its folders
 * and copying the chosen part. In a real main window they also create an inventory through the
 * folder-choice step. chooseFile is replaced by lambdas, so no file dialog opens, and the fixture
 * builds missing lists from real files.
 */
#include "app/composition/form_catalog.h"
#include "collection/file_list.h"
#include "collection/gui/folder_chooser.h"
#include "functions/sync/gui/autosyn_form.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/sync_workflow.h"
#include "session/gui/content_host.h"
#include "session/session.h"
#include "shell/gui/main_window.h"
#include "shell/language_store.h"
#include "storage/dyn_grid.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
struct AutosynForm : ShellTest {
    QTemporaryDir files;

    QString missingList(const QStringList& paths)
    {
        // Four columns, with the path in column 0 and the size in bytes in column 2; the other
        // columns stay empty.
        TdynGrid list;
        list.setcolcount(4);
        list.setrowcount(static_cast<int>(paths.size()));
        for (int r = 0; r < list.rowcount(); ++r) {
            list.setcell(0, r, paths[r]);
            list.setcell(2, r, QString::number(QFileInfo(paths[r]).size()));
        }
        const QString path = files.filePath("liste.Fehlbestand");
        // A failed save is recorded, but the test goes on with the path.
        EXPECT_TRUE(list.savetofile(path, missingListIdentifier));
        return path;
    }
    // The texts of column c, top to bottom.
    static QStringList column(const QTableWidget* grid, int c)
    {
        QStringList cells;
        for (int r = 0; r < grid->rowCount(); ++r)
            cells << grid->item(r, c)->text();
        return cells;
    }
};
}  // namespace

TEST_F(AutosynForm, InventoryFieldsFollowTheRememberedPaths)
{
    // Remembered before the form exists, so its constructor fills the first inventory field with
    // it.
    rememberInventoryPath(1, "/daten/Eins.Bestand");
    TDI_funktion_autosyn form;
    EXPECT_TRUE(form.isFunctionCW());
    EXPECT_EQ(form.bestand_server1->text(), "/daten/Eins.Bestand");
    EXPECT_TRUE(form.c_autosyn_komplex->isChecked());
    EXPECT_TRUE(form.erzeugeverz->isChecked());
    EXPECT_EQ(form.fehlbestand1_label->text(), "--");

    // Announced before the click because the confirmation comes during click(); the default reply
    // confirms.
    messages->expect(MessageKind::ConfirmYesNo,
                     "Wenn Sie den zweiten Bestand leer lassen werden späster alle Dateien "
                     "des Bestand 1 in den Fehlbestand übernommen!\n\r\n\rSind Sie sicher?");
    form.bestand2_leer->click();
    // Once confirmed, the second inventory field holds the "neu" list.
    EXPECT_EQ(form.bestand_server2->text(), dataListPath("neu", ".Bestand"));
    // Stands in for the file dialog, checks the start folder and filter it is given, and returns
    // the "neu" list.
    form.chooseFile = [&](QWidget*, const QString& folder, const QString& filter) {
        EXPECT_EQ(folder, shell().startpfad_write);
        EXPECT_EQ(filter, "Autosyn Bestand (*.Bestand *.bestand)");
        return dataListPath("neu", ".Bestand");
    };
    form.bestand1_laden->click();
    EXPECT_EQ(form.bestand_server1->text(), dataListPath("neu", ".Bestand"));
    // Loading also stores the path as the remembered one for inventory 1.
    EXPECT_EQ(rememberedInventoryPath(1), dataListPath("neu", ".Bestand"));

    // Both fields now hold the same path, so building the missing list is refused.
    messages->expect(MessageKind::Information, "Bitte wählen Sie zwei unterschiedliche Bestandsdateien aus!");
    form.fehlbestand1_erstellen->click();
}

TEST_F(AutosynForm, OpeningNavigatingAndCopyingAMissingList)
{
    QStringList sources;
    // Three files of 2 MiB each: two below Musik and one below Andere.
    for (const QString relative : {"Musik/A/x.mp3", "Musik/B/y.mp3", "Andere/z.mp3"}) {
        const QString path = files.filePath("quelle/" + relative);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, QByteArray(2 * 1024 * 1024, 'x'));
        sources << path;
    }
    TDI_funktion_autosyn form;
    // The list file is built once, when the lambda is created, and captured by value.
    form.chooseFile = [list = missingList(sources)](QWidget*, const QString&, const QString&) { return list; };
    form.fehlbestand_ladenzumkopieren->click();
    // Three files of 2 MiB give the totals "6 MB" and "3 Dateien".
    EXPECT_EQ(form.glabel1->text(), "6 MB");
    EXPECT_EQ(form.glabel2->text(), "3 Dateien");
    // Down from the top to the source folder.
    const QStringList parts = QDir::cleanPath(files.filePath("quelle")).split('/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // Folder rows read "[name]", and each double click goes down one part of the absolute path
        // until the source folder is shown.
        const int row = static_cast<int>(column(form.ar_copywahl, 0).indexOf("[" + part + "]"));
        ASSERT_GE(row, 0) << part.toStdString();
        form.ar_copywahl->setCurrentCell(row, 0);
        emit form.ar_copywahl->cellDoubleClicked(row, 0);
    }
    // At the source folder, the back row comes first, then both folders.
    EXPECT_EQ(column(form.ar_copywahl, 0), (QStringList{"<--", "[Musik]", "[Andere]"}));
    // Column 2 gives each folder's size in MB with six decimals, after the back row: Musik 2 × 2 =
    // 4, Andere 2.
    EXPECT_EQ(column(form.ar_copywahl, 2).mid(1), (QStringList{"4.000000", "2.000000"}));
    // Selecting the Musik row updates the selection labels to its share.
    form.ar_copywahl->selectRow(1);
    EXPECT_EQ(form.mlabel1->text(), "4 MB");
    EXPECT_EQ(form.mlabel2->text(), "2 Dateien");

    const QString target = files.filePath("ziel");
    QDir().mkpath(target);
    form.edtZielpfad->setText(target);
    // The default reply confirms, so the copy runs inside the click.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen Sie die gewählten Fehlbestände jetzt kopieren?");
    form.fehlbestand_kopieren->click();
    // The structure below the shown level is kept, so x.mp3 lands under Musik/A.
    EXPECT_EQ(readFile(target + "/Musik/A/x.mp3"), readFile(sources[0]));
    EXPECT_EQ(readFile(target + "/Musik/B/y.mp3"), readFile(sources[1]));
    // Andere was not selected, so nothing of it is copied.
    EXPECT_FALSE(QFileInfo::exists(target + "/Andere"));
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(AutosynForm, CreatingAnInventoryGoesThroughTheDirectoryStepAndBack)
{
    QTemporaryDir config;
    // The language store uses a scratch file, and registering the forms lets GetCW find them by
    // name.
    LanguageStore languages{config.filePath("sprache.ini")};
    registerAllForms();
    auto window = std::make_unique<TMainform>(languages);
    window->show();
    // Wait until the window's start sequence has shown the action choice.
    ASSERT_TRUE(QTest::qWaitFor([] { return GetCW("TDI_aktionsauswahl") != nullptr; }));
    SetSelectedFunction(autosynForm);
    ShowCW(autosynForm);
    auto* form = dynamic_cast<TDI_funktion_autosyn*>(GetCW(autosynForm));
    ASSERT_NE(form, nullptr);
    // Creating inventory 1 hands over to the folder-choice form.
    form->bestand1_erstellen->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return GetCW("TDI_Verzeichniswahl") != nullptr; }));

    // The folders chosen, step 3 again: the recreated form asks for the name and creates the inventory.
    const QString song = files.filePath("song.mp3");
    writeFile(song, QByteArray(5000, 'x'));
    // One file in the file list stands for what the folder step collected.
    appendToFileList(tables().ar_Dateien, song);
    // Both messages are announced before ShowCW, since creation starts from it.
    messages->expect(MessageKind::TextPrompt, "Bitte Namen für Bestandsliste eingeben:", Reply{true, "Eins"});
    const QString inventory = dataListPath("Eins", ".Bestand");
    messages->expect(MessageKind::Information, "Bestandsdatei erstellt und gespeichert als Eins in " + inventory);
    ShowCW(autosynForm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(inventory) && !IsFunctionActive(); }));
    // Fetched again through GetCW, because the earlier pointer belongs to the replaced form.
    form = dynamic_cast<TDI_funktion_autosyn*>(GetCW(autosynForm));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->bestand_server1->text(), inventory);
    EXPECT_EQ(rememberedInventoryPath(1), inventory);
    window.reset();
}
