/*
 * Runs veltrasond-cli as a separate process. It checks the version and help output, the exit code
 * for an unknown command, and that the table command prints a table saved by TdynGrid, as
 * tab-separated text and as JSON.
 */
#include "cli_run.h"
#include "storage/dyn_grid.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Cli, VersionAndHelp)
{
    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The output must be exactly one line: the program name, then a dotted number whose groups
    // after the first have two digits each.
    EXPECT_TRUE(version.out.contains(QRegularExpression("^Veltrasond_Portable \\d+\\.\\d\\d\\.\\d\\d\\.\\d\\d\\n$")))
        << version.out.toStdString();
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("Befehle:\n  table "));
    const CliRun unknown = cli({"gibtsnicht"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.startsWith("Unbekannter Befehl: gibtsnicht"));
}

TEST(Cli, TablePrintsWhatTheTableSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("dp_work.tmp");
    TdynGrid table("t");
    table.setcolcount(3);
    table.setrowcount(2);
    table.setcell(0, 0, "/musik/ä b.mp3");
    table.setcell(1, 0, "x¡y");
    table.setcell(2, 1, "7");
    ASSERT_TRUE(table.savetofile(file, "#doppelt"));

    // The identifier is given in upper case while the table was saved with "#doppelt", so this
    // passes only if the command matches it ignoring case.
    const CliRun text = cli({"table", "--identifier", "#DOPPELT", file});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Cells are separated by tabs, each row ends in LF, and empty cells give empty fields. The
    // cell "x¡y" is expected to print as "x y".
    EXPECT_EQ(text.out, "/musik/ä b.mp3\tx y\t\n\t\t7\n");

    const CliRun json = cli({"table", "--identifier", "#DOPPELT", "--json", file});
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(object["columns"].toInt(), 3);
    EXPECT_EQ(object["rows"].toArray().at(1).toArray().at(2).toString(), "7");

    // A different identifier gives exit code 1 and a warning on stderr that names the file.
    const CliRun wrong = cli({"table", "--identifier", "#BESTAND", file});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.err, "Warnung: Datei ist keine " + file + " Datei!\n");
}
