/*
 * Checks the pure helpers behind browsing a missing list. levelRows groups the entries under a
 * level into folder rows with summed sizes and file counts. levelAbove and ebene_ermitteln step
 * between levels, the megabyte labels format and round, and rerootEntries swaps the leading part
 * of each path. The shared list feeds each level check, and shown turns rows into text lines so a
 * whole level is compared at once.
 */
#include "functions/sync/missing_levels.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {
constexpr qint64 MiB = 1024 * 1024;

// Sizes are in bytes. The fifth entry, 3 GiB, needs more than 32 bits. The last entry shares a
// name prefix with the Musik folder, so matching folders by prefix alone would show up as an
// error.
const std::vector<MissingEntry> list = {
    {"/media/usb/Musik/A/x.mp3", 3 * MiB},      {"/media/usb/Musik/A/y.mp3", MiB / 2},
    {"/media/usb/Musik/B/z.mp3", 5 * MiB},      {"/media/usb/Musik/loose.mp3", MiB},
    {"/home/anna/Musik/q.mp3", 3 * 1024 * MiB},  // beyond 32 bits
    {"/media/usb/Musikalisch/w.mp3", MiB},
};

// Each row becomes one line: name, path, megabytes with six decimals, and file count.
QStringList shown(const std::vector<LevelRow>& rows)
{
    QStringList lines;
    for (const LevelRow& row : rows)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(row.name, row.path, formatLevelMegabytes(row.megabytes))
                     .arg(row.files);
    return lines;
}
}  // namespace

TEST(MissingLevels, LevelsSumsAndNavigation)
{
    // At the top level, media holds 3 + 0.5 + 5 + 1 + 1 = 10.5 MiB in 5 files, and home holds 3 ×
    // 1024 = 3072 MiB in one file.
    EXPECT_EQ(shown(levelRows(list, "")), (QStringList{"[media] /media 10.500000 5", "[home] /home 3072.000000 1"}));
    EXPECT_EQ(shown(levelRows(list, "/media/usb")),
              (QStringList{"<-- .. 0.000000 0", "[Musik] /media/usb/Musik 9.500000 4",
                           "[Musikalisch] /media/usb/Musikalisch 1.000000 1"}));
    // Files directly in the level are not folders; "/media/usb/Mus" is no level of ".../Musik/...".
    EXPECT_EQ(
        shown(levelRows(list, "/media/usb/Musik")),
        (QStringList{"<-- .. 0.000000 0", "[A] /media/usb/Musik/A 3.500000 2", "[B] /media/usb/Musik/B 5.000000 1"}));
    // Two cases give only the back row, with zero size and count: a level that holds only files,
    // and a name that is just a prefix of a folder.
    EXPECT_EQ(shown(levelRows(list, "/media/usb/Musik/A")), (QStringList{"<-- .. 0.000000 0"}));
    EXPECT_EQ(shown(levelRows(list, "/media/usb/Mus")), (QStringList{"<-- .. 0.000000 0"}));

    EXPECT_EQ(levelAbove("/media/usb/Musik"), "/media/usb");
    EXPECT_EQ(levelAbove("/media"), "");
    EXPECT_EQ(levelAbove(""), "");

    // With the last argument true, a file directly in the level gives an empty folder and name but
    // still succeeds. A level of ".." fails, and so does a path equal to the level.
    QString folder, name;
    EXPECT_TRUE(ebene_ermitteln("/media/usb/x.mp3", "/media", folder, name, true));
    EXPECT_EQ(folder, "/media/usb");
    EXPECT_EQ(name, "[usb]");
    EXPECT_TRUE(ebene_ermitteln("/media/x.mp3", "/media", folder, name, true));
    EXPECT_TRUE(folder.isEmpty() && name.isEmpty());
    EXPECT_TRUE(ebene_ermitteln("/media/usb/x.mp3", "/media", folder, name, false));
    EXPECT_FALSE(ebene_ermitteln("/media/usb/x.mp3", "..", folder, name, false));
    EXPECT_FALSE(ebene_ermitteln("/media", "/media", folder, name, true));
}

TEST(MissingLevels, LabelsUseAPointAndRoundHalvesToEven)
{
    // The current numeric locale is saved and later restored so other tests keep it. If the German
    // locale is not installed, setlocale leaves the locale unchanged and the check still holds.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where installed: a ',' locale
    EXPECT_EQ(formatLevelMegabytes(1.5), "1.500000");
    std::setlocale(LC_NUMERIC, saved.c_str());
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(roundedMegabytesLabel(2.5), "2 MB");
    EXPECT_EQ(roundedMegabytesLabel(3.5), "4 MB");
    EXPECT_EQ(roundedMegabytesLabel(0.4), "0 MB");
    // A list whose only entry has a blank path and zero size counts as empty.
    EXPECT_TRUE(isEmptyMissingList({{"  ", 0}}));
    EXPECT_FALSE(isEmptyMissingList(list));
}

TEST(MissingLevels, RerootingTheSource)
{
    // Input that is too short is refused first. A root without a trailing delimiter gets its own
    // message. An empty result means the root is accepted.
    EXPECT_EQ(rerootInputError("/m"), "Eingabe fehlerhaft");
    EXPECT_EQ(rerootInputError("/mnt"), "Eingabe muss mit einem Delimiter enden!");
    EXPECT_EQ(rerootInputError("/mnt/"), "");

    std::vector<MissingEntry> entries = {{"/media/usb/Musik/x.mp3", 1}, {"/home/anna/y.mp3", 2}, {"/a.mp3", 3}};
    // With an empty restriction, the first folder of each path is replaced by the new root, so
    // /media/usb/Musik/x.mp3 becomes /mnt/usb/Musik/x.mp3.
    rerootEntries(entries, "/mnt/", "");
    EXPECT_EQ(entries[0].path, "/mnt/usb/Musik/x.mp3");  // the first folder is replaced
    EXPECT_EQ(entries[1].path, "/mnt/anna/y.mp3");
    EXPECT_EQ(entries[2].path, "/a.mp3");  // no folder to replace

    entries = {{"/media/usb/Musik/x.mp3", 1}, {"/home/anna/y.mp3", 2}};
    rerootEntries(entries, "/run/media/stick/", "/media/usb/");  // a restriction the path starts with
    EXPECT_EQ(entries[0].path, "/run/media/stick/Musik/x.mp3");
    EXPECT_EQ(entries[1].path, "/home/anna/y.mp3");  // does not hold the restriction
}
