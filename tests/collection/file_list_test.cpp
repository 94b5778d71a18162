#include "collection/file_list.h"
#include "session/global_tables.h"
#include "session/shell_state.h"

#include <gtest/gtest.h>

TEST(FileList, AppendRuleFillsTheEmptyRowFirstAndResetEmptiesEverything)
{
    TdynGrid& list = tables().ar_Dateien;
    list.clearlikestringgrid();
    EXPECT_TRUE(isFileListEmpty());
    appendToFileList("/m/a.mp3");
    EXPECT_EQ(list.rowcount(), 1);
    appendToFileList("/m/a.mp3");  // no duplicate check
    appendToFileList("/m/b.mp3");
    EXPECT_EQ(list.rowcount(), 3);
    EXPECT_EQ(list.getcell(0, 2), "/m/b.mp3");
    EXPECT_FALSE(isFileListEmpty());

    shell().verzeichnisliste = {"!/m/"};
    shell().lastChosenFolder = "/m/";
    VerzeichniswahlZuruecksetzen();
    EXPECT_TRUE(isFileListEmpty());
    EXPECT_EQ(list.rowcount(), 1);
    EXPECT_TRUE(shell().verzeichnisliste.isEmpty());
    EXPECT_TRUE(shell().lastChosenFolder.isEmpty());
}
