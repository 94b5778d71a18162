/*
 * Checks IsFileType with the built-in kind lists on names with odd case, spacing and dots, and
 * that an empty filter accepts any name.
 */
#include "media/file_types.h"

#include <gtest/gtest.h>

TEST(FileTypes, IsFileType)
{
    struct Case {
        const char* name;
        const QString* list;
        bool expected;
    } cases[] = {
        {"/m/song.mp3", &ft_audio, true},     {"/m/SONG.Mp3 ", &ft_audio, true},  // extension trimmed and upper-cased
        {"/m/README", &ft_audio, false},      {"/m/clip.m4v", &ft_video, true},
        {"/m/scan.tiff", &ft_image, true},    {"/m/scan.tif.bak", &ft_image, false},
        {"/m/a.mp3(d)", &ft_mp3, true},       {"/m/a.MP", &ft_mp3, false},  // a part of an entry is no match
        {"/m/x.it", &ft_audio, true},         {"/m/x.", &ft_audio, false},
        {"/m/my.dir/file", &ft_audio, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFileType(c.name, *c.list), c.expected) << c.name;
    // An empty filter accepts any name, with or without an extension.
    const QString noFilter;
    EXPECT_TRUE(IsFileType("/m/README", noFilter));
    EXPECT_TRUE(IsFileType("/m/a.xyz", noFilter));
}
