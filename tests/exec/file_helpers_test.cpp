/*
 * Tests the file helpers on real files. It covers GetFileSize64 on regular, missing and FIFO
 * paths, and MoveFileSafe and CopyFileSafe with and without their fail-if-exists flag. It also
 * covers a move onto a second file system. Each test gets a fresh temporary folder through the
 * fixture, and the folder is removed when the test ends.
 */
#include "exec/file_helpers.h"

#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// path joins a name onto the test's own temporary folder.
struct FileHelpersTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
};
}  // namespace

TEST_F(FileHelpersTest, SizeOfFileAndOfMissingFile)
{
    writeFile(path("a"), QByteArray(1234, 'x'));
    EXPECT_EQ(GetFileSize64(path("a")), 1234);
    // A path that cannot be examined gives -1, not 0.
    EXPECT_EQ(GetFileSize64(path("missing")), -1);
}

TEST_F(FileHelpersTest, SizeOfAFifoWithoutWriter)
{
    const QByteArray fifo = QFile::encodeName(path("fifo"));
    // Opening a FIFO for reading blocks until a writer appears. So the size is taken on a separate
    // thread, with a 30-second limit.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::future<qint64> size = std::async(std::launch::async, [&] { return GetFileSize64(path("fifo")); });
    const bool returned = size.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!returned)
        ::close(::open(fifo.constData(), O_WRONLY | O_NONBLOCK));  // lets an open that waits for a writer go on
    EXPECT_TRUE(returned) << "GetFileSize64 waited for a writer";
    // A FIFO is expected to report size 0. get waits for the call, which on the failure path only
    // ends once the nonblocking writer open above has let it continue.
    EXPECT_EQ(size.get(), 0);
}

TEST_F(FileHelpersTest, PlainMoveNeverReplacesAnExistingTarget)
{
    writeFile(path("src"), "new");
    writeFile(path("dst"), "old");
    // The third argument is the fail-if-exists flag. With true, an existing target makes the move
    // fail and leaves both files as they were; with false, the target is replaced.
    EXPECT_FALSE(MoveFileSafe(path("src"), path("dst"), true));
    EXPECT_EQ(readFile(path("dst")), "old");
    EXPECT_EQ(readFile(path("src")), "new");

    EXPECT_TRUE(MoveFileSafe(path("src"), path("dst"), false));
    EXPECT_EQ(readFile(path("dst")), "new");
    EXPECT_FALSE(QFile::exists(path("src")));

    EXPECT_TRUE(MoveFileSafe(path("dst"), path("moved"), true));
    EXPECT_EQ(readFile(path("moved")), "new");
    EXPECT_FALSE(MoveFileSafe(path("missing"), path("x"), true));
}

TEST_F(FileHelpersTest, CopyKeepsContentModeAndTimeAndHonoursFailIfExists)
{
    writeFile(path("src"), QByteArray(300000, 'q'));
    // Mode 0640 is set on purpose, so that comparing permissions afterwards shows the mode was
    // carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(path("src")).constData(), 0640), 0);
    writeFile(path("dst"), "old");

    EXPECT_FALSE(CopyFileSafe(path("src"), path("dst"), true));
    EXPECT_EQ(readFile(path("dst")), "old");

    EXPECT_TRUE(CopyFileSafe(path("src"), path("dst"), false));
    EXPECT_EQ(readFile(path("dst")), readFile(path("src")));
    const QFileInfo from(path("src")), to(path("dst"));
    EXPECT_EQ(to.permissions(), from.permissions());
    EXPECT_EQ(to.lastModified(), from.lastModified());

    // A missing source fails even without the fail-if-exists flag.
    EXPECT_FALSE(CopyFileSafe(path("missing"), path("other"), false));
    // No temporary file is left behind by any of these.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"dst", "src"}));
}

TEST_F(FileHelpersTest, MoveAcrossFileSystemsCopiesFirst)
{
    // /dev/shm is a separate tmpfs on Linux machines; skip where it is not.
    QTemporaryDir other("/dev/shm/veltrasond-test-XXXXXX");
    if (!other.isValid())
        GTEST_SKIP() << "no /dev/shm";
    writeFile(path("src"), "payload");
    const QString target = other.filePath("dst");
    EXPECT_TRUE(MoveFileSafe(path("src"), target, true));
    EXPECT_EQ(readFile(target), "payload");
    EXPECT_FALSE(QFile::exists(path("src")));

    writeFile(path("src2"), "second");
    // The fail-if-exists flag still holds across file systems: the existing target keeps its
    // content and the source stays in place.
    EXPECT_FALSE(MoveFileSafe(path("src2"), target, true));
    EXPECT_EQ(readFile(target), "payload");
    EXPECT_EQ(readFile(path("src2")), "second");
}
