/*
 * Runs gawk over a saved table, so that the file format is checked by a program outside Qt.
 */
#include "storage/dyn_grid.h"
#include "support/test_environment.h"

#include <QProcess>
#include <gtest/gtest.h>

// gawk, splitting at '¡', must find exactly colcount separators on every data line of a saved
// table, whatever the cells hold.
TEST(TdynGridInterop, GawkCountsOneSeparatorPerColumnOnEveryLine)
{
    const QString gawk = findTool("gawk");
    // Skipped rather than failed where gawk cannot be found.
    if (gawk.isEmpty())
        GTEST_SKIP() << "gawk is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("t.Bestand");
    TdynGrid grid("ar_test");
    grid.setcolcount(4);
    grid.setrowcount(3);
    grid.setcell(0, 0, QString::fromUtf8("á¡x"));
    grid.setcell(1, 1, "zeile\r\nzwei\n");
    grid.setcell(3, 2, QString::fromUtf8("¡¡"));
    ASSERT_TRUE(grid.savetofile(file, "#bestand"));

    QProcess awk;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Under a UTF-8 locale, gawk treats the two-byte '¡' as one separator character.
    environment.insert("LC_ALL", "C.UTF-8");
    awk.setProcessEnvironment(environment);
    // The first line is printed unchanged, and every other line prints its field count minus one,
    // which is its number of separators.
    awk.start(gawk, {"-F", QString::fromUtf8("¡"), "NR == 1 { print $0; next } { print NF - 1 }", file});
    ASSERT_TRUE(awk.waitForFinished(10000));
    // Four separators on each data line, although cells held '¡' and line breaks.
    EXPECT_EQ(QString::fromUtf8(awk.readAllStandardOutput()), QString::fromUtf8("\uFEFF#BESTAND\r\n4\n4\n4\n"));
}
