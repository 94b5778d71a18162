/*
 * Tests ShellOpen, OpenWithDefaultApp and OpenInExplorer against fake helpers in a temporary
 * folder that replaces PATH for each test, so only the helpers a test adds can be found. Each fake
 * writes a .done marker last, after its other records. argumentsOf waits for that marker, reads
 * the recorded arguments and working folder, then deletes the marker so the next call to the same
 * fake can be awaited. Results are checked against the kShellOpen constants, and the D-Bus tests
 * also decode the file URI that was sent back into the original path.
 */
#include "exec/shell_open.h"

#include "support/hang_limit.h"
#include "support/test_environment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

// The desktop helpers are replaced by fake programs in a folder that is the whole PATH. Each fake
// logs its call, records its arguments (NUL-separated) and its working folder, then exits with a
// chosen code.
class ShellOpenTest : public ::testing::Test {
protected:
    // PATH is saved here and restored in TearDown; a test that adds no fake checks the case where
    // no helper exists at all.
    void SetUp() override
    {
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", bin_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    void addFake(const QString& name, int exitCode = 0)
    {
        const QString record = records_.filePath(name);
        const QString path = bin_.filePath(name);
        // %1 becomes the record path without extension, so each fake writes its .calls, .args,
        // .cwd and .done files beside it, the .done file last.
        writeFile(path,
                  QString("#!/bin/sh\n"
                          "printf '%s\\n' \"$*\" >> '%1.calls'\n"
                          "printf '%s\\0' \"$@\" > '%1.args'\n"
                          "pwd > '%1.cwd'\n"
                          ": > '%1.done'\n"
                          "exit %2\n")
                      .arg(record)
                      .arg(exitCode)
                      .toLocal8Bit());
        // Owner execute permission is needed for the script to be started by name.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool wasCalled(const QString& name) const { return QFile::exists(records_.filePath(name + ".done")); }
    // Every call so far, one line of arguments each.
    QStringList callsOf(const QString& name) const
    {
        // .calls is only ever appended to, so it still lists calls that argumentsOf has already
        // forgotten.
        return QString::fromLocal8Bit(readFile(records_.filePath(name + ".calls"))).split('\n', Qt::SkipEmptyParts);
    }

    // Waits for a detached fake to finish and returns its arguments; forgets the call.
    QStringList argumentsOf(const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls every 10 ms up to kHangLimitMs, since a detached helper can finish after the call
        // under test has returned.
        while (!wasCalled(name) && clock.elapsed() < kHangLimitMs)
            QThread::msleep(10);
        // A placeholder list that fails any comparison with real arguments, so a missing call
        // shows in the test output.
        if (!wasCalled(name))
            return {"<not called>"};
        QStringList arguments = QString::fromLocal8Bit(readFile(records_.filePath(name + ".args"))).split(QChar(0));
        arguments.removeLast();  // after the last terminator
        lastWorkingFolder_ = QString::fromLocal8Bit(readFile(records_.filePath(name + ".cwd"))).trimmed();
        // Removing only .done lets the next argumentsOf wait for a fresh call; that call
        // overwrites .args and .cwd.
        QFile::remove(records_.filePath(name + ".done"));
        return arguments;
    }

    QString makeFile(const QString& name)
    {
        const QString path = files_.filePath(name);
        writeFile(path, "x");
        return path;
    }

    QTemporaryDir files_;
    QString lastWorkingFolder_;

private:
    QTemporaryDir bin_;
    QTemporaryDir records_;
    QByteArray savedPath_;
};

TEST_F(ShellOpenTest, NothingIsDoneWithoutVerbOrFileOrForOtherVerbs)
{
    addFake("xdg-open");
    const QString file = makeFile("a.mp3");
    EXPECT_EQ(ShellOpen("", file, "", kShowNormal, ""), 2147483647);
    EXPECT_EQ(ShellOpen("Open", "", "", kShowNormal, ""), 2147483647);
    EXPECT_EQ(ShellOpen("Print", file, "", kShowNormal, ""), kShellOpenNoAssociation);
    // Then a call that does start xdg-open: one started by the calls above would have logged itself first.
    const QString other = makeFile("b.mp3");
    // Checking the full call log as well as the arguments shows that xdg-open ran exactly once in
    // this test.
    EXPECT_EQ(OpenWithDefaultApp(other), kShellOpenStarted);
    EXPECT_EQ(argumentsOf("xdg-open"), QStringList{other});
    EXPECT_EQ(callsOf("xdg-open"), QStringList{other});
}

TEST_F(ShellOpenTest, FilesAndLinksGoToXdgOpenAsOneArgument)
{
    addFake("xdg-open");
    // The name mixes quotes, spaces, a placeholder and command substitution, and it must arrive as
    // one argument.
    const QString odd = makeFile("a\" b %o $(touch x); c.mp3");
    makeFile("-rel.mp3");
    const QString mail = "mailto:support@example.org?subject=Fehler&body=a b \"c\"";
    const struct {
        QString file;
        QString expected;
    } cases[] = {
        {odd, odd},
        {"-rel.mp3", files_.filePath("-rel.mp3")},  // made absolute: never taken for an option
        {mail, mail},
        {"https://ffmpeg.org/download.html", "https://ffmpeg.org/download.html"},
    };
    // The relative name is resolved against the current folder, so the current folder is set to
    // files_ for the loop and restored after it.
    const QString savedCurrent = QDir::currentPath();
    QDir::setCurrent(files_.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_EQ(ShellOpen("Open", c.file, "", kShowNormal, ""), kShellOpenStarted);
        EXPECT_EQ(argumentsOf("xdg-open"), QStringList{c.expected});
    }
    QDir::setCurrent(savedCurrent);

    EXPECT_EQ(OpenWithDefaultApp(odd), kShellOpenStarted);
    EXPECT_EQ(argumentsOf("xdg-open"), QStringList{odd});
    EXPECT_EQ(OpenWithDefaultApp(files_.filePath("missing.mp3")), kShellOpenFileNotFound);
}

TEST_F(ShellOpenTest, WithoutXdgOpenNothingCanOpenTheFile)
{
    // No fake is added, so nothing on PATH can open the file.
    EXPECT_EQ(OpenWithDefaultApp(makeFile("a.mp3")), kShellOpenNoAssociation);
}

TEST_F(ShellOpenTest, FileWithParametersIsStartedAsAProgramInTheWorkingFolder)
{
    addFake("player");
    // The parameters are split like a command line without a shell: the quoted name stays one
    // argument and $HOME stays literal.
    EXPECT_EQ(ShellOpen("open", "player", "--queue \"a b.mp3\" $HOME", kShowNormal, files_.path()), kShellOpenStarted);
    EXPECT_EQ(argumentsOf("player"), QStringList({"--queue", "a b.mp3", "$HOME"}));
    // The working-folder argument becomes the helper's current folder.
    EXPECT_EQ(lastWorkingFolder_, files_.path());
    // A program that is not on PATH gives kShellOpenFileNotFound rather than
    // kShellOpenNoAssociation.
    EXPECT_EQ(ShellOpen("open", "no-such-player", "x", kShowNormal, ""), kShellOpenFileNotFound);
}

TEST_F(ShellOpenTest, ExplorerAsksTheFileManagerOverDBus)
{
    addFake("dbus-send");  // no xdg-open: success can only come from the D-Bus call
    // The folder name holds a comma, both kinds of quotes and spaces, which tests how the URI is
    // encoded.
    const QString folder = files_.filePath("Best, of 'Rock' \"2\"");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = makeFile("Best, of 'Rock' \"2\"/t,1.mp3");
    const struct {
        QString path;
        QString method;
    } cases[] = {
        {folder, "org.freedesktop.FileManager1.ShowFolders"},
        {file, "org.freedesktop.FileManager1.ShowItems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(OpenInExplorer(c.path), kShellOpenStarted);
        const QStringList arguments = argumentsOf("dbus-send");
        // Nine arguments in total: seven fixed options and names, then the array holding one URI,
        // then an empty string.
        ASSERT_EQ(arguments.size(), 9) << arguments.join('|').toStdString();
        EXPECT_EQ(
            arguments.mid(0, 7),
            QStringList({"--session", "--print-reply", "--reply-timeout=4000", "--dest=org.freedesktop.FileManager1",
                         "--type=method_call", "/org/freedesktop/FileManager1", c.method}));
        // Strips the "array:string:" prefix to reach the URI itself.
        const QString uri = arguments[7].mid(QString("array:string:").size());
        EXPECT_TRUE(arguments[7].startsWith("array:string:file:///"));
        EXPECT_FALSE(uri.contains(',')) << "dbus-send would split the array here";
        // The URI must decode back to exactly the original path.
        EXPECT_EQ(QUrl(uri).toLocalFile(), c.path);
        EXPECT_EQ(arguments[8], "string:");
    }
}

TEST_F(ShellOpenTest, ExplorerUsesGdbusWhenDbusSendIsMissing)
{
    // Only gdbus is present, so dbus-send cannot be found.
    addFake("gdbus");
    const QString folder = files_.filePath("it's");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(OpenInExplorer(folder), kShellOpenStarted);
    const QStringList arguments = argumentsOf("gdbus");
    ASSERT_EQ(arguments.size(), 12) << arguments.join('|').toStdString();
    EXPECT_EQ(
        arguments.mid(0, 10),
        QStringList({"call", "--session", "--timeout", "4", "--dest", "org.freedesktop.FileManager1", "--object-path",
                     "/org/freedesktop/FileManager1", "--method", "org.freedesktop.FileManager1.ShowFolders"}));
    // GVariant text: an array of one string, then an empty string; the quote in the name is encoded.
    const QString array = arguments[10];
    ASSERT_TRUE(array.startsWith("['file:///") && array.endsWith("']")) << array.toStdString();
    // Exactly two quotes: the apostrophe in "it's" must be encoded in the URI, or it would end the
    // GVariant string early.
    EXPECT_EQ(array.count('\''), 2);
    // mid(2, size - 4) removes the surrounding [' and '] to leave the bare URI.
    EXPECT_EQ(QUrl(array.mid(2, array.size() - 4)).toLocalFile(), folder);
    EXPECT_EQ(arguments[11], "''");
}

TEST_F(ShellOpenTest, ExplorerFallsBackToXdgOpenOnTheFolder)
{
    addFake("xdg-open");
    const QString file = makeFile("t.mp3");
    EXPECT_EQ(OpenInExplorer(files_.path()), kShellOpenStarted);  // no D-Bus tool at all
    EXPECT_EQ(argumentsOf("xdg-open"), QStringList{files_.path()});

    // A failing dbus-send counts as no answer; the file's folder, not the file, then goes to
    // xdg-open.
    addFake("dbus-send", 1);  // no file manager answers
    EXPECT_EQ(OpenInExplorer(file), kShellOpenStarted);
    EXPECT_EQ(argumentsOf("xdg-open"), QStringList{files_.path()});
    // Shows that the D-Bus call was tried before the fallback.
    EXPECT_TRUE(wasCalled("dbus-send"));

    // A path that does not exist gives kShellOpenFileNotFound even with helpers present.
    EXPECT_EQ(OpenInExplorer(files_.filePath("gone")), kShellOpenFileNotFound);
}
