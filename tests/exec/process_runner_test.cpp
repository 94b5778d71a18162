/*
 * Tests the process runner through its two entry points: RunProcessPiped, which writes stdout and
 * stderr into two QBuffers and appends a failure line to the error stream, and RunProcess, which
 * reports the same failure as text. runPiped wraps each piped call, times it and checks that both
 * buffers come back rewound before copying their data into a Captured. The cases cover exit codes,
 * a signal, missing programs, time-outs that must end a whole process group, the output limit,
 * descriptor leaks, template expansion and concurrent calls. livingProcessesInGroup reads /proc so
 * a test can wait until a killed group has gone.
 */
#include "exec/process_runner.h"

#include "exec/command_line.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Result of one piped run: the returned flag, both captured streams and the wall time the call
// took.
struct Captured {
    bool ok = false;
    QByteArray out;
    QByteArray err;
    qint64 elapsedMs = 0;
};

// The template takes a QStringList or a single command line, as the tests below pass both; the
// defaults allow 250 MiB of output and 60 s.
template <typename Command>
Captured runPiped(const Command& command, qint64 maxbytes = 262144000, int timeoutMs = 60000)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::ReadWrite);
    err.open(QIODevice::ReadWrite);
    QElapsedTimer clock;
    clock.start();
    Captured result;
    result.ok = RunProcessPiped(command, out, err, maxbytes, timeoutMs);
    result.elapsedMs = clock.elapsed();
    // Each buffer must be left at position 0, so a caller can read it from the start without
    // seeking.
    EXPECT_EQ(out.pos(), 0);
    EXPECT_EQ(err.pos(), 0);
    result.out = out.data();
    result.err = err.data();
    return result;
}

// The system's text for ENOENT in the local encoding, which both functions report when the program
// cannot be started.
QString missingFileText() { return QString::fromLocal8Bit(std::strerror(ENOENT)); }

// Processes of the group that still run. Zombies are left out: they hold nothing, and where init does
// not reap orphans (as in some containers) they stay listed for good.
int livingProcessesInGroup(pid_t group)
{
    int living = 0;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isProcess = false;
        entry.toInt(&isProcess);
        const QByteArray stat = isProcess ? readFile("/proc/" + entry + "/stat") : QByteArray();
        // The command name in parentheses may itself hold spaces or ')', so the fields are split
        // only after the last ')'; entries that are not numeric, or whose process has already
        // gone, give an empty stat and are skipped here.
        const qsizetype nameEnd = stat.lastIndexOf(')');
        if (nameEnd < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');  // state ppid pgrp ...
        // Index 0 is the state and index 2 the process group, counted from just after ") ".
        if (fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z")
            ++living;
    }
    return living;
}

}  // namespace

TEST(ProcessRunner, ResultOutputAndFailureLine)
{
    const struct {
        QStringList argv;
        bool ok;
        QByteArray out;
        QByteArray err;     // what RunProcessPiped leaves in the error stream
        QString errortext;  // what RunProcess reports
    } cases[] = {
        {{"sh", "-c", "printf out; printf 'err\\n' >&2"}, true, "out", "err\n", ""},
        {{"sh", "-c", "exit 3"}, false, "", "process exit code 3\n", "process exit code 3"},
        {{"sh", "-c", "echo partial; printf oops >&2; exit 3"},
         false,
         "partial\n",
         "oops\nprocess exit code 3\n",
         "process exit code 3"},
        {{"sh", "-c", "kill -9 $$"}, false, "", "process exit code 255\n", "process exit code 255"},
        // Without capture the output goes to /dev/null: more than a pipe holds must not stall.
        {{"sh", "-c", "head -c 3000000 /dev/zero | tr '\\0' x >&2; exit 0"}, true, "", QByteArray(3000000, 'x'), ""},
        {{"/nonexistent/decoder", "-i", "x"}, false, "", (missingFileText() + "\n").toLocal8Bit(), missingFileText()},
        {{"veltrasond-no-such-program"}, false, "", (missingFileText() + "\n").toLocal8Bit(), missingFileText()},
        {{}, false, "", (missingFileText() + "\n").toLocal8Bit(), missingFileText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.join(' ').toStdString());
        const Captured piped = runPiped(c.argv);
        EXPECT_EQ(piped.ok, c.ok);
        EXPECT_EQ(piped.out, c.out);
        EXPECT_EQ(piped.err, c.err);

        // errortext starts non-empty, so an empty result on success shows that RunProcess clears
        // it; the empty argv row is reported like a missing program.
        QString errortext = "stale";
        EXPECT_EQ(RunProcess(c.argv, errortext, 60000), c.ok);
        EXPECT_EQ(errortext, c.errortext);
    }
}

TEST(ProcessRunner, CommandLineIsSplitIntoArgumentsWithoutAShell)
{
    // Double quotes keep "a  b" with both spaces as one argument, while $HOME, $(id), the single
    // quotes and * arrive literally, since no shell expands them.
    const Captured run = runPiped(QString("printf \"%s|\" \"a  b\" $HOME '$(id)' *"));
    EXPECT_TRUE(run.ok) << run.err.toStdString();
    EXPECT_EQ(run.out, "a  b|$HOME|'$(id)'|*|");

    QString errortext;
    // A shell named in the command line still runs, so the split only keeps the runner itself from
    // adding one.
    EXPECT_FALSE(RunProcess(QString("sh -c \"exit 3\""), errortext, 60000));
    EXPECT_EQ(errortext, "process exit code 3");
}

TEST(ProcessRunner, TimeOutKillsTheWholeProcessGroup)
{
    // The children would end by themselves after 30 s; within 20 s only the kill ends them, however
    // loaded the machine.
    const Captured run = runPiped(QStringList{"sh", "-c", "echo $$; sleep 30 & sleep 30"}, 1000, 500);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.err, "processtimeout after 500 ms\n");
    // The 500 ms time-out is a lower bound on the elapsed time; the upper bound leaves room for a
    // loaded machine.
    EXPECT_GE(run.elapsedMs, 500);
    EXPECT_LT(run.elapsedMs, 20000);

    const pid_t group = run.out.trimmed().toInt();  // the shell leads its own group
    ASSERT_GT(group, 1);
    QElapsedTimer clock;
    clock.start();
    // Killed processes can take a moment to leave /proc, so the group is polled for up to 20 s
    // rather than checked once.
    while (livingProcessesInGroup(group) > 0 && clock.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_EQ(livingProcessesInGroup(group), 0);

    QString errortext;
    // RunProcess reports the same time-out text without the trailing newline.
    EXPECT_FALSE(RunProcess(QStringList{"sleep", "30"}, errortext, 300));
    EXPECT_EQ(errortext, "processtimeout after 300 ms");
}

TEST(ProcessRunner, HelperKeepingThePipeOpenDoesNotDelayTheResult)
{
    // The background sleep inherits the stdout pipe and holds it open for 30 s; the result has to
    // come when the shell itself exits.
    const Captured run = runPiped(QStringList{"sh", "-c", "sleep 30 & echo done"});
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.out, "done\n");
    EXPECT_LT(run.elapsedMs, 20000);  // far from the 30 s after which the helper closes the pipe
}

TEST(ProcessRunner, MaxBytesStopsKeepingButKeepsDraining)
{
    // A 1 MiB limit against 20 MB written to each stream, so both streams pass it.
    const qint64 limit = 1 << 20;
    const Captured run =
        runPiped(QStringList{"sh", "-c", "head -c 20000000 /dev/zero; head -c 20000000 /dev/zero >&2; exit 3"}, limit);
    EXPECT_FALSE(run.ok);
    EXPECT_GE(run.out.size(), limit);
    EXPECT_LT(run.out.size(), 2 * limit);  // at most one block beyond the limit
    EXPECT_GE(run.err.size(), limit);
    EXPECT_LT(run.err.size(), 2 * limit);
    // The failure line comes after the kept data: the last kept byte is a NUL from /dev/zero, then
    // the exit-code line.
    EXPECT_TRUE(run.err.endsWith(QByteArray(1, '\0') + "\nprocess exit code 3\n"));
}

TEST(ProcessRunner, ChildInheritsOnlyItsStandardDescriptorsAndNoneAreLeftOpen)
{
    // Counts entries of /proc/self/fd; the same count before and after shows that no run left a
    // descriptor open.
    const auto openDescriptors = [] { return QDir("/proc/self/fd").entryList(QDir::System).size(); };
    const int inheritable = ::dup(STDOUT_FILENO);  // without close-on-exec, as some library might leave one
    ASSERT_GE(inheritable, 0);
    const qsizetype before = openDescriptors();

    // The shell lists its own descriptor folder, so the extra descriptor from dup and the runner's
    // pipe ends must not have been inherited.
    const Captured run = runPiped(QStringList{"sh", "-c", "ls /proc/$$/fd"});
    EXPECT_EQ(run.out, "0\n1\n2\n");
    // Each failure path runs once (exit code, missing program, piped time-out, plain time-out), so
    // a descriptor left open by any of them shows in the count.
    runPiped(QStringList{"sh", "-c", "exit 3"});
    runPiped(QStringList{"veltrasond-no-such-program"});
    runPiped(QStringList{"sleep", "10"}, 1000, 100);
    QString errortext;
    RunProcess(QStringList{"sleep", "10"}, errortext, 100);
    EXPECT_EQ(openDescriptors(), before);
    ::close(inheritable);
}

TEST(ProcessRunner, FileNamesInATemplateStayOneArgumentEach)
{
    QTemporaryDir folder;
    // The script's path contains a space, so a quoted program name in the template has to stay one
    // argument.
    const QString printArgs = folder.filePath("print args");
    // The script prints each argument followed by a NUL, so argument boundaries can be compared
    // exactly.
    writeFile(printArgs, "#!/bin/sh\nprintf '%s\\0' \"$@\"\n");
    QFile::setPermissions(printArgs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString templ = "\"" + printArgs + "\" -i \"%i\" -y \"%o\"";
    // Names holding quotes, a placeholder, command substitution, backticks or a leading dash; each
    // must reach the script unchanged as a single argument.
    const QString names[] = {
        "a\" -y \"c.wav",
        "x %o y.wav",
        "$(touch " + folder.filePath("pwned") + ").wav",
        "`touch " + folder.filePath("pwned") + "`; \"%i\".wav",
        "-dash.wav",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString input = folder.filePath(name);
        const QString output = folder.filePath(name + ".out");
        const QStringList argv = ExpandCommandTemplate(templ, {{"%i", input}, {"%o", output}});
        const Captured run = runPiped(argv);
        ASSERT_TRUE(run.ok) << run.err.toStdString();
        QByteArray expected;
        for (const QString& argument : {QString("-i"), input, QString("-y"), output})
            expected += argument.toUtf8() + '\0';
        EXPECT_EQ(run.out, expected);
    }
    // Neither $(...) nor backticks may have run, so the file they would touch must not exist.
    EXPECT_FALSE(QFile::exists(folder.filePath("pwned")));
}

TEST(ProcessRunner, ConcurrentCallsKeepTheirOwnOutput)
{
    // Eight threads run ten commands each; every run passes its own id through $0 and expects
    // exactly that id back, with no output from another run.
    constexpr int kThreads = 8;
    constexpr int kRuns = 10;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t, &mismatches] {
            for (int r = 0; r < kRuns; ++r) {
                const QString id = QString("worker-%1-run-%2").arg(t).arg(r);
                QBuffer out;
                QBuffer err;
                out.open(QIODevice::ReadWrite);
                err.open(QIODevice::ReadWrite);
                const bool ok =
                    RunProcessPiped(QStringList{"sh", "-c", "printf %s \"$0\"; exit 1", id}, out, err, 1000, 60000);
                // A run counts as a mismatch if it succeeded, or if either stream holds anything
                // but its own expected text.
                if (ok || out.data() != id.toUtf8() || err.data() != "process exit code 1\n")
                    ++mismatches[size_t(t)];
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
}
