/*
 * Checks how start-up chooses its program, data and translation folders and the settings file. It
 * also checks that an uncreatable data folder raises, how the one-processor switch and the files
 * to edit are taken from the arguments, and that one lock per name keeps a second instance out.
 */
#include "session/startup.h"

#include "platform/single_instance.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using Startup = ShellTest;

TEST_F(Startup, PathsFoldersAndSettingsFile)
{
    const ShellState& s = shell();
    EXPECT_EQ(s.startpfad_read, program.path());
    EXPECT_EQ(s.startpfad_write, data.path());
    EXPECT_TRUE(QFileInfo(data.filePath("Konfigs")).isDir());
    EXPECT_TRUE(QFileInfo(data.filePath("Backup")).isDir());
    EXPECT_EQ(settingsFilePath(), data.filePath("Veltrasond_Portable.ini"));
    EXPECT_TRUE(QFile::exists(settingsFilePath()));
    // The version has four groups separated by dots. The first can have any number of digits, and
    // each of the other three has exactly two.
    EXPECT_TRUE(s.programversion.contains(QRegularExpression("^\\d+\\.\\d\\d\\.\\d\\d\\.\\d\\d$")));
    EXPECT_FALSE(s.isUWP);
}

TEST(StartupPaths, DataFolderChoice)
{
    QTemporaryDir program;
    const QByteArray saved = qgetenv("VELTRASOND_DATA");
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qunsetenv("VELTRASOND_DATA");
    // Without an override, a writable program folder holds its data in DATA beside the program.
    EXPECT_EQ(resolveDataFolder(program.path()), program.path() + "/DATA");
    qputenv("XDG_DATA_HOME", "/xdg/data");
    // The program folder cannot be written, so the data goes to Veltrasond_Portable/DATA under
    // XDG_DATA_HOME.
    EXPECT_EQ(resolveDataFolder("/nonexistent/bin"),
              "/xdg/data/Veltrasond_Portable/DATA");  // program folder not writable
    // Installed, the program keeps its data under XDG even where it could write beside itself.
    QDir().mkpath(program.filePath("bin"));
    // A bin folder with a share/veltrasond sibling counts as installed. Translations are then read
    // from share/veltrasond/translations rather than from beside the program.
    QDir().mkpath(program.filePath("share/veltrasond"));
    EXPECT_EQ(resolveDataFolder(program.filePath("bin")), "/xdg/data/Veltrasond_Portable/DATA");
    EXPECT_EQ(translationsFolder(program.filePath("bin")), program.filePath("share/veltrasond/translations"));
    EXPECT_EQ(translationsFolder(program.path()), program.filePath("translations"));
    qputenv("XDG_DATA_HOME", savedDataHome);
    qputenv("VELTRASOND_DATA", "/elsewhere/data/");
    // VELTRASOND_DATA overrides both choices, and its trailing slash is dropped.
    EXPECT_EQ(resolveDataFolder(program.path()), "/elsewhere/data");
    qputenv("VELTRASOND_DATA", saved);
}

TEST(StartupPaths, UncreatableDataFolderRaises)
{
    Session testSession;
    const QByteArray saved = qgetenv("VELTRASOND_DATA");
    // No folder can be created under /proc. preparePaths must raise a runtime_error that names the
    // path.
    qputenv("VELTRASOND_DATA", "/proc/veltrasond/DATA");
    try {
        preparePaths("/tmp/veltrasond");
        ADD_FAILURE() << "must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Kann Verzeichnis nicht erzeugen: /proc/veltrasond/DATA");
    }
    qputenv("VELTRASOND_DATA", saved);
}

TEST(StartupPaths, OneProcessorArgument)
{
    EXPECT_TRUE(wantsSingleProcessor({"onecore"}));
    // Blanks around the argument, a single leading '/' and letter case are all accepted.
    EXPECT_TRUE(wantsSingleProcessor({"x", " /OneCore "}));
    // A leading '-', extra letters and an empty argument do not match.
    EXPECT_FALSE(wantsSingleProcessor({"-ONECORE", "ONECORES", ""}));
}

TEST(StartupPaths, FilesToEditAreTheArgumentsThatAreFiles)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("b.mp3"), "x");
    writeFile(folder.filePath("a.mp3"), "x");
    const QString relative = QDir::current().relativeFilePath(folder.filePath("a.mp3"));
    // Only arguments that name existing files are kept, in argument order. The switch, the folder
    // and the missing file are dropped, and the relative path comes back absolute.
    EXPECT_EQ(
        filesToEdit({"ONECORE", folder.filePath("b.mp3"), folder.path(), folder.filePath("missing.mp3"), relative}),
        (QStringList{folder.filePath("b.mp3"), folder.filePath("a.mp3")}));
    EXPECT_TRUE(filesToEdit({}).isEmpty());
}

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstIsGone)
{
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    {
        SingleInstance first("veltrasond");
        ASSERT_TRUE(first.acquired());
        // The lock file lies in XDG_RUNTIME_DIR and is named after the instance with ".lock"
        // added.
        EXPECT_EQ(first.lockFile(), runtime.filePath("veltrasond.lock"));
        SingleInstance second("veltrasond");
        EXPECT_FALSE(second.acquired());
        // A lock under another name is independent of the first one.
        SingleInstance other("veltrasond-cli");
        EXPECT_TRUE(other.acquired());
    }
    // Once the holders have been destroyed at the end of the block, the lock can be taken again.
    SingleInstance again("veltrasond");
    EXPECT_TRUE(again.acquired());
    qputenv("XDG_RUNTIME_DIR", saved);
}
