#include "collection/file_list.h"

#include "collection/file_collection.h"
#include "storage/dyn_grid.h"

#include <gtest/gtest.h>

TEST(FileList, AppendRuleFillsTheEmptyRowFirstAndResetEmptiesEverything)
{
    TdynGrid list("ar_Dateien");
    list.setcolcount(5);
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
    VerzeichniswahlZuruecksetzen(files);
    EXPECT_TRUE(isFileListEmpty(list));
    EXPECT_EQ(list.rowcount(), 1);
    EXPECT_TRUE(files.verzeichnisliste.isEmpty());
    EXPECT_TRUE(files.lastChosenFolder.isEmpty());
}
