/*
 * Installs the build into a fresh temporary prefix before each test with cmake --install, then
 * checks the installed layout. It looks for executable programs, the desktop entry and its keys,
 * the metainfo, a scalable icon and PNG icons in six sizes, and a translation. When
 * desktop-file-validate and appstreamcli are present, the entry and the metainfo are also
 * validated by them. A second test runs the installed command line program and checks that its
 * data folder lands under XDG_DATA_HOME, not next to the binary.
 */
#include "app/tool_run.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The build installed into a temporary prefix, as `cmake --install` and the Debian package do it.

namespace {
const QString appId = QStringLiteral("org.veltrasond.Veltrasond");

// Each test gets its own prefix, which QTemporaryDir deletes when the fixture is destroyed.
struct Installed : ::testing::Test {
    QTemporaryDir prefix;
    void SetUp() override
    {
        const ToolRun install =
            runTool(findTool("cmake"), {"--install", VELTRASOND_BUILD_DIR, "--prefix", prefix.path()});
        // A fatal failure here ends SetUp, and gtest then does not run the test body on a missing
        // install.
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    QString at(const QString& relative) const { return prefix.filePath(relative); }
};
}  // namespace

TEST_F(Installed, ProgramsDesktopEntryIconsAndMetainfoAreInPlaceAndValid)
{
    for (const char* file : {"bin/veltrasond", "bin/veltrasond-cli"})
        EXPECT_TRUE(QFileInfo(at(file)).isExecutable()) << file;
    QStringList expected = {"share/applications/" + appId + ".desktop", "share/metainfo/" + appId + ".metainfo.xml",
                            "share/icons/hicolor/scalable/apps/" + appId + ".svg",
                            "share/veltrasond/translations/veltrasond_en.qm"};
    // Both %1 take the same argument, so a size of 48 gives "share/icons/hicolor/48x48/apps/"
    // followed by the id and ".png".
    for (const int size : {16, 32, 48, 64, 128, 256})
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + appId + ".png";
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo(at(file)).isFile()) << file.toStdString();

    const QString desktop = readFile(at("share/applications/" + appId + ".desktop"));
    for (const char* line : {"Name=Veltrasond", "GenericName[de]=", "Comment[de]=", "Categories=AudioVideo;Audio;",
                             "MimeType=audio/mpeg;", "Icon=org.veltrasond.Veltrasond"})
        EXPECT_TRUE(desktop.contains(line)) << line;

    // Everything above still runs without the validators. Only the validation below is skipped.
    if (findTool("desktop-file-validate").isEmpty() || findTool("appstreamcli").isEmpty())
        GTEST_SKIP() << "desktop-file-validate and appstreamcli are needed (scripts/setup.sh)";
    const ToolRun entry = runTool(findTool("desktop-file-validate"), {at("share/applications/" + appId + ".desktop")});
    EXPECT_EQ(entry.exitCode, 0) << entry.output.toStdString();
    // Output and error are merged, so any warning from desktop-file-validate fails this check as
    // well as a non-zero exit.
    EXPECT_EQ(entry.output, "");
    const ToolRun metainfo =
        runTool(findTool("appstreamcli"), {"validate", "--no-net", at("share/metainfo/" + appId + ".metainfo.xml")});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
}

TEST_F(Installed, TheInstalledProgramKeepsItsDataUnderXdgNotBesideItself)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is removed so that only XDG_DATA_HOME can choose where the data goes.
    environment.remove("VELTRASOND_DATA");
    environment.insert("XDG_DATA_HOME", home.filePath("share"));
    const ToolRun list = runTool(at("bin/veltrasond-cli"), {"undo", "--list"}, environment);
    EXPECT_EQ(list.exitCode, 0) << list.output.toStdString();
    // The data folder must exist under the given XDG data home after the run, and no DATA folder
    // may appear beside the installed binary.
    EXPECT_TRUE(QFileInfo(home.filePath("share/Veltrasond_Portable/DATA")).isDir());
    EXPECT_FALSE(QFileInfo::exists(at("bin/DATA")));
}
