/*
 * Tests FileRemover, which either moves a file into a trash or deletes it for good. It covers the
 * home trash under the generic data location and the per-user .Trash-<uid> folder on a separately
 * mounted tmpfs. It also covers a consent callback that is asked once when a file system has no
 * usable trash. Helpers check where a trashed file lies and what its .trashinfo record says. The
 * SecondFileSystem fixture mounts a 1m tmpfs and skips its tests where mounting is not allowed.
 */
#include "exec/file_removal.h"

#include "exec/file_identity.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// Maps <trash>/files/<name> to <trash>/info/<name>.trashinfo through a '..' step that stays in the
// returned path.
QString trashInfoOf(const QString& trashPath)
{
    const QFileInfo inTrash(trashPath);
    return inTrash.dir().absoluteFilePath(QStringLiteral("../info/") + inTrash.fileName() + ".trashinfo");
}

// The trashed file lies under a "files" folder of a trash, beside an info file naming where it was.
void expectTrashed(const RemovedFile& removed, const QString& original, const QString& trashRoot)
{
    // An ASSERT inside this helper returns only from the helper; the calling test goes on. The
    // failure message carries the errno text.
    ASSERT_TRUE(removed.removed) << SystemErrorText(removed.error).toStdString();
    EXPECT_FALSE(QFileInfo::exists(original));
    EXPECT_TRUE(removed.trashPath.startsWith(trashRoot + "/files/")) << removed.trashPath.toStdString();
    EXPECT_EQ(readFile(removed.trashPath), "content");
    const QByteArray info = readFile(trashInfoOf(removed.trashPath));
    EXPECT_TRUE(info.startsWith("[Trash Info]\n")) << info.toStdString();
    // Qt 6.4 writes the path as it is, later versions percent-encoded as the trash's rules ask.
    EXPECT_TRUE(info.contains("Path=" + original.toUtf8() + "\n")
                || info.contains("Path=" + QUrl::toPercentEncoding(original, "/") + "\n"))
        << info.toStdString();
    EXPECT_TRUE(info.contains("DeletionDate=")) << info.toStdString();
}

// Consent callback for cases where deleting for good must never be offered. Being called fails the
// test and refuses.
FileRemover::PermanentConsent neverAsked()
{
    return [](const QString& path) {
        ADD_FAILURE() << "asked to delete for good: " << path.toStdString();
        return false;
    };
}

// A private file system of its own (a small tmpfs), where the machine allows mounting one.
struct SecondFileSystem : ::testing::Test {
    QTemporaryDir dir;
    QString root;
    void SetUp() override
    {
        root = dir.filePath("mnt");
        QDir().mkpath(root);
        // Mounting needs privileges. Where it is refused, the fixture skips and shows the errno
        // text.
        if (::mount("tmpfs", QFile::encodeName(root).constData(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "cannot mount a second file system here: " << SystemErrorText(errno).toStdString();
    }
    void TearDown() override
    {
        // root is set even when the mount failed, in which case umount2 just fails. MNT_DETACH
        // detaches the mount without waiting for it to be idle.
        if (!root.isEmpty())
            ::umount2(QFile::encodeName(root).constData(), MNT_DETACH);
    }
    // Writes "content" into a file on the mounted file system and returns its path.
    QString file(const QString& name)
    {
        const QString path = root + "/" + name;
        writeFile(path, "content");
        return path;
    }
};
}  // namespace

TEST(FileRemoval, GoesIntoTheHomeTrashOrForGoodWhenChosen)
{
    QTemporaryDir dir;
    // The home trash checked here is <generic data location>/Trash.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    const QString path = dir.filePath("Lied ä #1.mp3");
    writeFile(path, "content");
    FileRemover toTrash(false, neverAsked());
    expectTrashed(toTrash.remove(path), path, trash);

    // A second file of the same name gets a name of its own in the trash.
    writeFile(path, "content");
    const RemovedFile second = toTrash.remove(path);
    expectTrashed(second, path, trash);
    EXPECT_NE(QFileInfo(second.trashPath).fileName(), "Lied ä #1.mp3");

    writeFile(path, "content");
    // The trash's file count is taken first, so the test can show that deleting for good added
    // nothing to it.
    const int trashed = static_cast<int>(QDir(trash + "/files").count());
    FileRemover forGood(true, neverAsked());
    const RemovedFile removed = forGood.remove(path);
    EXPECT_TRUE(removed.removed);
    EXPECT_TRUE(removed.trashPath.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(static_cast<int>(QDir(trash + "/files").count()), trashed);

    const RemovedFile missing = toTrash.remove(path);
    EXPECT_FALSE(missing.removed);
    EXPECT_EQ(missing.error, ENOENT);
    // Both removers refuse a folder with EISDIR, and the folder stays.
    for (FileRemover* remover : {&toTrash, &forGood})
        EXPECT_EQ(remover->remove(dir.path()).error, EISDIR);
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST_F(SecondFileSystem, GoesIntoTheTrashOfThatFileSystem)
{
    const QString path = file("a.mp3");
    FileRemover remover(false, neverAsked());
    expectTrashed(remover.remove(path), path, root + "/.Trash-" + QString::number(::getuid()));
}

TEST_F(SecondFileSystem, WithoutATrashItAsksOnceBeforeDeletingForGood)
{
    // A plain file where the trash folder would be made leaves the file system without a trash.
    writeFile(root + "/.Trash-" + QString::number(::getuid()), "");
    const QString a = file("a.mp3"), b = file("b.mp3");
    QStringList asked;
    FileRemover refused(false, [&](const QString& path) {
        asked << path;
        return false;
    });
    EXPECT_FALSE(refused.remove(a).removed);
    EXPECT_FALSE(refused.remove(b).removed);
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b));
    // The refusal is remembered: only a triggers the question, and b is refused without asking.
    EXPECT_EQ(asked, QStringList{a});

    FileRemover agreed(false, [&](const QString& path) {
        asked << path;
        return true;
    });
    const RemovedFile removed = agreed.remove(a);
    EXPECT_TRUE(removed.removed);
    EXPECT_TRUE(removed.trashPath.isEmpty());
    EXPECT_TRUE(agreed.remove(b).removed);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(b));
    // The second remover asks once more, for a only. So the answer is kept per remover and applies
    // to b as well.
    EXPECT_EQ(asked, (QStringList{a, a}));
}
