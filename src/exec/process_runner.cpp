#include "exec/process_runner.h"

#include "exec/command_line.h"
#include "exec/file_identity.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>
// glibc 2.36 declares pidfd_open without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

extern char** environ;

namespace {

constexpr int kReadBlock = 1 << 16;       // a whole default pipe buffer
constexpr int kExitCheckIntervalMs = 10;  // only without pidfd_open (older kernels)
constexpr int kUnreadableExitCode = 255;  // killed by a signal, or reaped by someone else

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~UniqueFd() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// One captured output: the parent reads its pipe without blocking and copies into the device.
struct Capture {
    QIODevice* device = nullptr;
    UniqueFd readEnd;
    UniqueFd writeEnd;  // the child's end; closed in the parent once the child holds it
    qint64 kept = 0;
    bool endsWithNewline = true;

    bool open(QIODevice& target)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        device = &target;
        readEnd = UniqueFd(fds[0]);
        writeEnd = UniqueFd(fds[1]);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);  // the child's end stays blocking
        return true;
    }

    // Reads up to `size` bytes once. Returns the bytes read; 0 when nothing is waiting or the pipe
    // has ended (then it is closed).
    qint64 readOnce(char* buffer, qint64 size, qint64 maxbytes)
    {
        ssize_t n;
        do
            n = ::read(readEnd.get(), buffer, size_t(size));
        while (n < 0 && errno == EINTR);
        if (n > 0) {
            if (kept < maxbytes) {
                // A device that refuses the output wants no more: the program gets a broken pipe.
                if (device->write(buffer, n) < 0) {
                    readEnd.reset();
                    return 0;
                }
                kept += n;
                endsWithNewline = buffer[n - 1] == '\n';
            }
            return n;
        }
        if (n == 0 || errno != EAGAIN)
            readEnd.reset();
        return 0;
    }

    // After the child has ended, everything it wrote is already in the pipe, so at most one pipe
    // buffer is read. A helper process that inherited the pipe and keeps writing can't hold us up.
    void readLeftovers(char* buffer, qint64 maxbytes)
    {
        if (!readEnd.valid())
            return;
        const int capacity = ::fcntl(readEnd.get(), F_GETPIPE_SZ);
        qint64 budget = capacity > 0 ? capacity : kReadBlock;
        while (budget > 0 && readEnd.valid()) {
            const qint64 n = readOnce(buffer, std::min<qint64>(budget, kReadBlock), maxbytes);
            if (n == 0)
                break;
            budget -= n;
        }
    }
};

struct Outcome {
    enum Kind { NotStarted, Exited, TimedOut } kind = NotStarted;
    int code = 0;  // the system error for NotStarted, the exit code for Exited
};

class SpawnSettings {
public:
    // Standard input from /dev/null; output into the captures (stdout, stderr), or to /dev/null;
    // nothing else inherited; default signal handling; a process group of its own.
    explicit SpawnSettings(const std::vector<Capture*>& captures)
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (captures.empty()) {
            posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        } else {
            posix_spawn_file_actions_adddup2(&actions_, captures[0]->writeEnd.get(), STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions_, captures[1]->writeEnd.get(), STDERR_FILENO);
        }
        // Other code of this process may hold descriptors without O_CLOEXEC.
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);

        posix_spawnattr_init(&attributes_);
        sigset_t signalSet;
        sigemptyset(&signalSet);
        posix_spawnattr_setsigmask(&attributes_, &signalSet);
        sigfillset(&signalSet);
        posix_spawnattr_setsigdefault(&attributes_, &signalSet);
        posix_spawnattr_setpgroup(&attributes_, 0);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // Returns 0 and the child's id, or the system error.
    int spawn(const QStringList& argv, pid_t& pid) const
    {
        std::vector<QByteArray> encoded;
        encoded.reserve(size_t(argv.size()));
        std::vector<char*> pointers;
        for (const QString& argument : argv) {
            encoded.push_back(QFile::encodeName(argument));
            pointers.push_back(encoded.back().data());
        }
        pointers.push_back(nullptr);
        const char* program = pointers.front();
        // A name without '/' is looked up in PATH, as a shell would.
        return std::strchr(program, '/') != nullptr
            ? posix_spawn(&pid, program, &actions_, &attributes_, pointers.data(), environ)
            : posix_spawnp(&pid, program, &actions_, &attributes_, pointers.data(), environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// Collects the captured output while the child runs, until it ends or the time runs out; on time-out
// kills the child's whole process group. The child is always reaped.
Outcome superviseChild(pid_t pid, const std::vector<Capture*>& captures, qint64 maxbytes, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    const UniqueFd exitNotice(::pidfd_open(pid, 0));  // becomes readable when the child ends
    const auto buffer = std::make_unique<char[]>(kReadBlock);

    std::optional<int> status;  // wait status once the child has ended
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd fds[3];
        Capture* polled[3] = {};
        nfds_t count = 0;
        for (Capture* capture : captures)
            if (capture->readEnd.valid()) {
                polled[count] = capture;
                fds[count++] = {capture->readEnd.get(), POLLIN, 0};
            }
        if (exitNotice.valid())
            fds[count++] = {exitNotice.get(), POLLIN, 0};
        const int waitMs =
            int(exitNotice.valid() ? left.count() : std::min<qint64>(left.count(), kExitCheckIntervalMs));
        if (::poll(fds, count, waitMs) > 0)
            for (nfds_t i = 0; i < count; ++i)
                if (polled[i] != nullptr && fds[i].revents != 0)
                    polled[i]->readOnce(buffer.get(), kReadBlock, maxbytes);
        if (exitNotice.valid() && fds[count - 1].revents == 0)
            continue;

        int waitStatus = 0;
        const pid_t reaped = ::waitpid(pid, &waitStatus, WNOHANG);
        if (reaped == pid)
            status = waitStatus;
        // Failing with other than EINTR: someone else reaped the child, its exit code is lost.
        ended = reaped == pid || (reaped < 0 && errno != EINTR);
    }

    if (!ended) {
        ::kill(-pid, SIGKILL);
        int waitStatus = 0;
        while (::waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
        }
    }
    for (Capture* capture : captures)
        capture->readLeftovers(buffer.get(), maxbytes);
    if (!ended)
        return {Outcome::TimedOut, 0};
    const bool exitCodeKnown = status && WIFEXITED(*status);
    return {Outcome::Exited, exitCodeKnown ? WEXITSTATUS(*status) : kUnreadableExitCode};
}

// Runs argv with its output going into the captures (stdout, stderr), or to /dev/null without them.
Outcome runChild(const QStringList& argv, const std::vector<Capture*>& captures, qint64 maxbytes, int timeoutMs)
{
    if (argv.isEmpty() || argv.front().isEmpty())
        return {Outcome::NotStarted, ENOENT};
    pid_t pid = 0;
    const int error = SpawnSettings(captures).spawn(argv, pid);
    for (Capture* capture : captures)
        capture->writeEnd.reset();
    if (error != 0)
        return {Outcome::NotStarted, error};
    return superviseChild(pid, captures, maxbytes, timeoutMs);
}

// The failure line for an outcome; empty for success.
QString failureText(const Outcome& outcome, int timeoutMs)
{
    switch (outcome.kind) {
        case Outcome::NotStarted:
            return SystemErrorText(outcome.code);
        case Outcome::TimedOut:
            return QStringLiteral("processtimeout after %1 ms").arg(timeoutMs);
        case Outcome::Exited:
            break;
    }
    return outcome.code == 0 ? QString() : QStringLiteral("process exit code %1").arg(outcome.code);
}

}  // namespace

bool RunProcessPiped(const QStringList& argv, QIODevice& outstream, QIODevice& errstream, qint64 maxbytes,
                     int timeoutMs)
{
    Capture out;
    Capture err;
    const Outcome outcome = out.open(outstream) && err.open(errstream)
        ? runChild(argv, {&out, &err}, maxbytes, timeoutMs)
        : Outcome{Outcome::NotStarted, errno};
    const QString failure = failureText(outcome, timeoutMs);
    if (!failure.isEmpty())
        errstream.write((err.endsWithNewline ? "" : "\n") + failure.toUtf8() + '\n');
    outstream.seek(0);
    errstream.seek(0);
    return failure.isEmpty();
}

bool RunProcessPiped(const QString& cmdline, QIODevice& outstream, QIODevice& errstream, qint64 maxbytes, int timeoutMs)
{
    return RunProcessPiped(SplitCommandLine(cmdline), outstream, errstream, maxbytes, timeoutMs);
}

bool RunProcess(const QStringList& argv, QString& errortext, int timeoutMs)
{
    errortext = failureText(runChild(argv, {}, 0, timeoutMs), timeoutMs);
    return errortext.isEmpty();
}

bool RunProcess(const QString& cmdline, QString& errortext, int timeoutMs)
{
    return RunProcess(SplitCommandLine(cmdline), errortext, timeoutMs);
}
