/*
 * Moves a file whose name has spaces and an umlaut into the trash, then runs trash-list and
 * expects the original full path after a space, ending its line. The test is skipped when the tool
 * is not installed.
 */
#include "exec/file_removal.h"

#include "support/test_environment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What the program puts into the trash, another trash tool sees and could restore.
TEST(TrashInterop, TrashListSeesTheTrashedFileUnderItsOriginalPath)
{
    const QString trashList = findTool("trash-list");
    if (trashList.isEmpty())
        GTEST_SKIP() << "trash-list is needed (scripts/setup.sh)";
    QTemporaryDir dir;
    const QString path = dir.filePath("Lied für den Papierkorb.mp3");
    writeFile(path, "content");
    FileRemover remover(false, {});
    ASSERT_TRUE(remover.remove(path).removed);

    QProcess list;
    list.start(trashList, {});
    // Waits up to 60 seconds for the listing.
    ASSERT_TRUE(list.waitForFinished(60000));
    const QString listed = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(" " + path + "\n")) << listed.toStdString();
}
