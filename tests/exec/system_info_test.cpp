/*
 * Checks the version strings and the operating-system, processor and temp-folder queries on the
 * Linux machine running the tests.
 */
#include "exec/system_info.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(SystemInfo, VersionForms)
{
    EXPECT_EQ(FormatAppVersion(5, 3, 2, 17, true), "5.03.02.17");
    // The short form drops the build number and shows the third part as a letter suffix, with no
    // suffix when it is 0, as in 1.00.
    EXPECT_EQ(FormatAppVersion(5, 3, 2, 17, false), "5.03b");
    EXPECT_EQ(FormatAppVersion(1, 0, 0, 1, false), "1.00");
    EXPECT_TRUE(GetAppVersionStr(true).contains(QRegularExpression("^\\d+\\.\\d\\d\\.\\d\\d\\.\\d\\d$")));
}

TEST(SystemInfo, OperatingSystemAndFolders)
{
    int major = 0, minor = 0;
    QString text;
    ASSERT_TRUE(GetOSVersionText(major, minor, text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Linux %1.%2 [").arg(major).arg(minor))) << text.toStdString();
    EXPECT_FALSE(IsWine());
    EXPECT_FALSE(NoSystemDecoder());
    EXPECT_GE(GetProcessorCount(), 1);
    EXPECT_TRUE(QFileInfo(GetTempDir()).isDir());
    // No trailing slash, and the same value on each call.
    EXPECT_FALSE(GetTempDir().endsWith('/'));
    EXPECT_EQ(GetTempDir(), GetTempDir());
}
