/*
 * Builds the Debian package from the configured build tree with cpack and inspects it with
 * dpkg-deb. The control data must name the package, the Qt, mpg123, sndfile and zlib libraries,
 * the Qt platform plugins and a recommended ffmpeg. The archive must hold both programs, the
 * picture library, the desktop entry, the metainfo, an icon and the shared data folder. A small
 * helper runs each tool and records a failure, without ending the test, when the exit code is not
 * zero.
 */
#include "app/tool_run.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// `cpack -G DEB` packs the installed files with the dependencies the programs need; dpkg-deb shows them.

namespace {
QString run(const QString& program, const QStringList& args, const QString& folder = {})
{
    // An empty environment is passed, so runTool keeps the inherited one. The folder becomes the
    // working directory only when it is given.
    const ToolRun ran = runTool(program, args, {}, folder);
    EXPECT_EQ(ran.exitCode, 0) << program.toStdString() << " " << args.join(' ').toStdString() << "\n"
                               << ran.output.toStdString();
    return ran.output;
}
}  // namespace

TEST(DebianPackage, DeclaresItsDependenciesAndHoldsTheDesktopFiles)
{
    // When any of the three tools is absent the test is skipped rather than failed.
    if (findTool("cpack").isEmpty() || findTool("dpkg-deb").isEmpty() || findTool("dpkg-shlibdeps").isEmpty())
        GTEST_SKIP() << "cpack, dpkg-deb and dpkg-shlibdeps are needed";
    QTemporaryDir out;
    run(findTool("cpack"), {"-G", "DEB", "--config", VELTRASOND_BUILD_DIR "/CPackConfig.cmake", "-B", out.path()},
        out.path());
    // Exactly one file may match. A second matching package fails the assertion, which prints
    // every file cpack left in the folder.
    const QStringList packages = QDir(out.path()).entryList({"veltrasond_*.deb"}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << QDir(out.path()).entryList().join(' ').toStdString();
    const QString deb = out.filePath(packages.first());

    const QString info = run(findTool("dpkg-deb"), {"--info", deb});
    for (const char* needed : {"Package: veltrasond", "libqt6widgets6", "libqt6core6", "libmpg123-0", "libsndfile1",
                               "qt6-qpa-plugins", "zlib1g", "Recommends: ffmpeg"})
        EXPECT_TRUE(info.contains(needed)) << needed << "\n" << info.toStdString();
    const QString contents = run(findTool("dpkg-deb"), {"--contents", deb});
    // The library entry has no "./usr" prefix, so this substring check matches it under any
    // library directory in the archive.
    for (const char* file :
         {"./usr/bin/veltrasond", "./usr/bin/veltrasond-cli", "/veltrasond/libveltrasond-pictures.so",
          "./usr/share/applications/org.veltrasond.Veltrasond.desktop",
          "./usr/share/metainfo/org.veltrasond.Veltrasond.metainfo.xml",
          "./usr/share/icons/hicolor/256x256/apps/org.veltrasond.Veltrasond.png", "./usr/share/veltrasond/"})
        EXPECT_TRUE(contents.contains(file)) << file << "\n" << contents.toStdString();
}
