/*
 * Provides the shared test setup and file and memory helpers. prepareTestEnvironment points the
 * program's data folder and the XDG folders at one temporary home that lives until the program
 * exits. It also installs a strict scripted notifier and the Qt picture codec.
 */
#include "support/test_environment.h"

#include "pictures/qt_picture_codec.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

void prepareTestEnvironment()
{
    // Nothing a test does may touch the data, configuration or locks of a real user.
    static QTemporaryDir home;
    for (const char* folder : {"data", "config", "runtime", "share"})
        QDir(home.path()).mkpath(folder);
    // The runtime folder is made owner-only, as Qt expects of XDG_RUNTIME_DIR.
    QFile::setPermissions(home.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("VELTRASOND_DATA", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("share").toUtf8());  // the home trash lies below it
    qputenv("XDG_RUNTIME_DIR", home.filePath("runtime").toUtf8());
    // Static and never given expectations, so any message shown outside a ScriptedNotifierScope
    // fails its test.
    static ScriptedNotifier strict;
    installNotifier(&strict);
    installPictureCodec(&qtPictureCodec());
}

QString findTool(const QString& name) { return QStandardPaths::findExecutable(name); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The ASSERT returns only from writeFile, so the calling test goes on after a failed write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void writeExecutable(const QString& path, const QByteArray& script)
{
    writeFile(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::size_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the count of resident pages; times the page size it gives
    // bytes, and 0 when it cannot be read.
    return fields.size() > 1 ? fields[1].toULongLong() * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

std::size_t heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in use from the heap and hblkhd counts bytes in mapped blocks.
    return info.uordblks + info.hblkhd;
}
