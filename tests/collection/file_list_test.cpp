/*
 * Tests the file list helpers on a five-column TdynGrid: appending with its empty-row rule,
 * resetting the selection and moving scanned rows in.
 */
#include "collection/file_list.h"

#include "collection/file_collection.h"
#include "storage/dyn_grid.h"

#include <gtest/gtest.h>

TEST(FileList, AppendRuleFillsTheEmptyRowFirstAndResetEmptiesEverything)
{
    TdynGrid list("ar_Dateien");
    list.setcolcount(5);
    // This leaves one empty row, which isFileListEmpty counts as empty and the first append fills
    // instead of adding a row.
    list.clearlikestringgrid();
    FileCollection files(list);
    EXPECT_TRUE(isFileListEmpty(list));
    appendToFileList(list, "/m/a.mp3");
    EXPECT_EQ(list.rowcount(), 1);
    appendToFileList(list, "/m/a.mp3");  // no duplicate check
    appendToFileList(list, "/m/b.mp3");
    EXPECT_EQ(list.rowcount(), 3);
    EXPECT_EQ(list.getcell(0, 2), "/m/b.mp3");
    EXPECT_FALSE(isFileListEmpty(list));

    files.verzeichnisliste = {"!/m/"};
    files.lastChosenFolder = "/m/";
    // Resetting returns the list to one empty row and clears the composition and the last chosen
    // folder.
    VerzeichniswahlZuruecksetzen(files);
    EXPECT_TRUE(isFileListEmpty(list));
    EXPECT_EQ(list.rowcount(), 1);
    EXPECT_TRUE(files.verzeichnisliste.isEmpty());
    EXPECT_TRUE(files.lastChosenFolder.isEmpty());
}

// Into an empty list the scanner's cells are moved, into a filled one copied: the list is the same
// as appending the paths one by one.
TEST(FileList, MovingTheScannedFilesAppendsThemAsCopyingWould)
{
    const QStringList scanned = {"/m/1.mp3", "/m/2.flac", "/m/ä/3.mp3"};
    // Runs once into an empty list and once into a list with one path, the two cases
    // moveToFileList handles.
    for (const QStringList& before : {QStringList{}, QStringList{"/m/0.mp3"}}) {
        TdynGrid list("ar_Dateien"), expected("ar_Dateien"), files("sd_dateien");
        for (TdynGrid* table : {&list, &expected}) {
            table->setcolcount(5);
            table->clearlikestringgrid();
            appendToFileList(*table, before);
        }
        appendToFileList(expected, scanned);
        files.setcolcount(1);
        files.setrowcount(scanned.size());
        for (int r = 0; r < scanned.size(); ++r)
            files.setcell(0, r, scanned[r]);
        // The result must equal the list built by appending the same paths.
        moveToFileList(list, files);
        ASSERT_EQ(list.rowcount(), expected.rowcount()) << before.size();
        for (int r = 0; r < expected.rowcount(); ++r)
            EXPECT_EQ(list.getcell(0, r), expected.getcell(0, r)) << r;
    }
}
