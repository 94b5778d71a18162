/*
 * Checks the German fact text that fileFactsText builds for a path. A regular file gets nine
 * newline-separated lines. A symbolic link names its target in the kind line, and a folder gets
 * its own kind. A missing file gets a single sentence instead.
 */
#include "exec/file_facts.h"

#include "support/test_environment.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileFacts, NameFolderKindSizeTimesOwnerAndRights)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Lied.mp3");
    writeFile(file, QByteArray(2048, 'x'));
    // Owner read/write plus group read is what produces the rights line rw-r----- checked below.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    const QDateTime modified(QDate(2021, 3, 4), QTime(5, 6, 7));
    ASSERT_TRUE(handle.setFileTime(modified, QFileDevice::FileModificationTime));
    handle.close();

    const QStringList lines = fileFactsText(file).split('\n');
    // On failure the joined lines are printed, so the actual text can be seen.
    ASSERT_EQ(lines.size(), 9) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Name: Lied.mp3");
    EXPECT_EQ(lines[1], "Ordner: " + QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(lines[2], "Art: Datei");
    EXPECT_TRUE(lines[3].startsWith("Größe: ")) << lines[3].toStdString();
    // The size may carry a locale-dependent thousands separator, so any of three spellings of 2048
    // is accepted.
    EXPECT_TRUE(lines[3].contains("2048") || lines[3].contains("2,048") || lines[3].contains("2.048"));
    EXPECT_EQ(lines[4], "Geändert: 04.03.2021 05:06:07");
    EXPECT_TRUE(lines[7].startsWith("Besitzer: ")) << lines[7].toStdString();
    EXPECT_EQ(lines[8], "Rechte: rw-r-----");

    ASSERT_TRUE(QFile::link(file, dir.filePath("link.mp3")));
    EXPECT_EQ(fileFactsText(dir.filePath("link.mp3")).split('\n')[2], "Art: Symbolische Verknüpfung auf " + file);
    EXPECT_EQ(fileFactsText(dir.path()).split('\n')[2], "Art: Ordner");
    EXPECT_EQ(fileFactsText(dir.filePath("fehlt.mp3")),
              "Die Datei \"" + dir.filePath("fehlt.mp3") + "\" ist nicht vorhanden.");
}
