/*
 * Covers the German case mapping, file-name sanitising and the path helpers against fixed inputs,
 * and the cover-image search against a temporary album tree with a disc folder.
 */
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextHelpers, CaseMappingTouchesOnlyLettersAndUmlauts)
{
    // Only ASCII letters and ä, ö, ü change case; ß, ẞ and accented letters such as é and É stay
    // as they are.
    EXPECT_EQ(UpperDE("abc äöü ß é 1-z"), "ABC ÄÖÜ ß é 1-Z");
    EXPECT_EQ(LowerDE("ABC ÄÖÜ ẞ É 1-Z"), "abc äöü ẞ É 1-z");
}

TEST(PathHelpers, SafeFileName)
{
    struct Case {
        const char* text;
        char replacement;
        const char* expected;
    } cases[] = {
        {"AC/DC: Live?", '_', "AC_DC_ Live_"},
        {".hidden.", '_', "_hidden_"},
        {"  a*b<c>d|e\\f\"g  ", '_', "a_b_c_d_e_f_g"},
        {"tab\there\x01", '_', "tabhere"},
        {"AC/DC", ' ', "AC DC"},
        {".", '_', "_"},
        {"..", ' ', ""},    // both dots become blanks, the trim leaves nothing
        {"...", ' ', "_"},  // the middle dot alone would name the folder itself
        {". . .", ' ', "_"},
        {"a..b", '_', "a..b"},
    };
    // Forbidden characters become the replacement, control characters are dropped, outer blanks
    // are trimmed, and a dot at either end is replaced while inner dots stay, as a..b shows.
    for (const Case& c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.text), QLatin1Char(c.replacement)), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(PathHelpers, NamesAndFolders)
{
    // Only the last extension goes; dots in folder names do not count.
    EXPECT_EQ(NameWithoutExt("/music/a.b/song.name.mp3"), "song.name");
    EXPECT_EQ(NameWithoutExt("/music/a.b/README"), "README");
    EXPECT_EQ(FolderOf("/music/album/song.mp3"), "/music/album");
    // The root keeps its slash instead of becoming empty.
    EXPECT_EQ(FolderOf("/song.mp3"), "/");
    EXPECT_EQ(FileNameOf("/music/album/ song.mp3 "), "song.mp3");
    // Disc folders such as CD2, disc 1 or Disk are skipped to reach the album folder; a plain
    // one-letter folder like C is not.
    EXPECT_EQ(AlbumFolderName("/Music/Album/CD2/track.mp3"), "Album");
    EXPECT_EQ(AlbumFolderName("/Music/Album/disc 1/track.mp3"), "Album");
    EXPECT_EQ(AlbumFolderName("/Music/Album/Disk/track.mp3"), "Album");
    EXPECT_EQ(AlbumFolderName("/Music/Album/track.mp3"), "Album");
    EXPECT_EQ(AlbumFolderName("/Music/C/track.mp3"), "C");
    EXPECT_EQ(AlbumFolderName("/Music/Discovery/track.mp3"), "Music");  // "DISC..." counts, as the rule says
}

TEST(PathHelpers, FindFolderImageTakesTheFirstMatchPerPatternAndLooksAboveDiscFolders)
{
    QTemporaryDir root;
    const QString album = root.filePath("Album");
    const QString disc = album + "/CD1";
    ASSERT_TRUE(QDir().mkpath(disc));
    writeFile(disc + "/track.mp3", "x");
    EXPECT_EQ(FindFolderImage(disc + "/track.mp3", ""), "");

    writeFile(album + "/b.JPG", "jpg");
    writeFile(album + "/c.png", "png");
    // Of the two images the png wins although b.JPG sorts first, so the png pattern is tried
    // before the jpg one.
    EXPECT_EQ(FindFolderImage(disc + "/track.mp3", ""), album + "/c.png");

    writeFile(album + "/a.PNG", "");  // empty: the png pattern fails and the jpg pattern is tried
    EXPECT_EQ(FindFolderImage(disc + "/track.mp3", ""), album + "/b.JPG");

    writeFile(disc + "/cover.bmp", "bmp");
    // An image in the track's own folder comes before one in the album folder above it.
    EXPECT_EQ(FindFolderImage(disc + "/track.mp3", ""), disc + "/cover.bmp");
    // A given pattern replaces the default ones, so cover.bmp is no longer found.
    EXPECT_EQ(FindFolderImage(disc + "/track.mp3", "folder.*"), "");
}
