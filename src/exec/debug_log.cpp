/*
 * Keeps one process-wide debug state behind a mutex and rewrites the head of debug.tmp on every
 * DebugLog call. DebugStart closes any earlier file, opens the new one and resets the five-entry
 * ring. DebugLog adds an entry and writes header, last action and ring at offset 0. DebugDump
 * reads that head back, and DebugStop closes the file and may delete it. Warnings are shown only
 * after the lock is released.
 */
#include "exec/debug_log.h"

#include "exec/file_identity.h"
#include "platform/notifier.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {
constexpr int ringSize = 5;
constexpr qint64 maxFileBytes = 10240;
constexpr const char* fileName = "debug.tmp";
const QByteArray lineBreak = "\r\n";

struct DebugState {
    std::mutex lock;
    bool enabled = false;
    int fd = -1;
    QString header;
    QString folder;  // with trailing "/"
    qint32 counter = 0;
    std::array<QString, ringSize> ring;
    // Starts at -1, so the first entry goes to slot 0.
    int slot = -1;
};

DebugState& state()
{
    // Built on first use; initialisation of a function-local static is thread-safe.
    static DebugState s;
    return s;
}

// One byte per character: the file is read back the same way, and only the low 8 bits matter
// for the ASCII texts the log is made of.
QByteArray lowBytes(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(text.at(i).unicode() & 0xFF);
    return bytes;
}

// Closes the file; returns the error text of a failed close, empty on success.
QString closeFile(DebugState& s)
{
    QString error;
    if (s.fd >= 0 && ::close(s.fd) != 0)
        error =
            QCoreApplication::translate("DebugLog", "Debug_Done Fehler!") + QLatin1Char('\r') + SystemErrorText(errno);
    // The descriptor counts as closed even when close failed.
    s.fd = -1;
    return error;
}
}  // namespace

bool DebugStart(const QString& header, const QString& folder)
{
    DebugState& s = state();
    QString warning;
    bool started = false;
    {
        std::lock_guard guard(s.lock);
        // A failed close of the earlier file aborts the start; an empty folder only closes it and
        // returns false.
        if (QString closeError = closeFile(s); !closeError.isEmpty()) {
            warning = QCoreApplication::translate("DebugLog", "Debug_Init konnte nicht gestartet werden!");
        } else if (!folder.isEmpty()) {
            s.ring.fill(QStringLiteral("-"));
            s.counter = 0;
            s.slot = -1;
            s.header = header;
            s.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
            const QByteArray path = QFile::encodeName(s.folder + QLatin1String(fileName));
            // Opened without truncation: each write covers only the start, and the NUL after
            // "(EOF)" hides any longer stale tail from DebugDump.
            s.fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (s.fd < 0)
                warning = QCoreApplication::translate("DebugLog", "Debug_Init Fehler!") + QLatin1Char('\r')
                    + SystemErrorText(errno);
            else
                s.enabled = started = true;
        }
    }
    // Shown after the guard's scope has ended, so log calls from other threads are not held up
    // meanwhile.
    if (!warning.isEmpty())
        showWarning(warning);
    return started;
}

bool DebugStop(bool deletefile)
{
    DebugState& s = state();
    QString warning;
    {
        std::lock_guard guard(s.lock);
        warning = closeFile(s);
        if (warning.isEmpty() && deletefile && !s.folder.isEmpty()) {
            const QByteArray path = QFile::encodeName(s.folder + QLatin1String(fileName));
            // A file that is already gone is not an error.
            if (::unlink(path.constData()) != 0 && errno != ENOENT)
                warning = QCoreApplication::translate("DebugLog", "Debug_Done Fehler beim Löschen der Debugdatei!");
        }
    }
    if (!warning.isEmpty()) {
        showWarning(warning);
        return false;
    }
    return true;
}

bool DebugActive()
{
    DebugState& s = state();
    std::lock_guard guard(s.lock);
    return s.enabled && s.fd >= 0;
}

void DebugLog(const QString& text)
{
    DebugState& s = state();
    std::lock_guard guard(s.lock);
    if (!s.enabled || s.fd < 0)
        return;
    // Wraps to 0 one step before the largest qint32, so the counter never overflows.
    s.counter = s.counter + 1 >= 2147483647 ? 0 : s.counter + 1;
    s.slot = (s.slot + 1) % ringSize;
    s.ring[static_cast<size_t>(s.slot)] = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
        + QStringLiteral(" (") + QString::number(s.counter) + QStringLiteral(")> ") + text;

    QByteArray out;
    out.reserve(1024);
    out += lowBytes(s.header) + lineBreak;
    out += "letzte aktion: " + lowBytes(text) + lineBreak;
    out += "->letzte Aktionen" + lineBreak;
    for (const QString& entry : s.ring)
        out += lowBytes(entry) + lineBreak;
    out += "<-letzte Aktionen" + lineBreak;
    out += QByteArray("(EOF)\0\0", 7);
    if (out.size() > maxFileBytes)
        out.truncate(maxFileBytes);
    // pwrite replaces the head at offset 0 without moving the file position.
    [[maybe_unused]] ssize_t written = ::pwrite(s.fd, out.constData(), static_cast<size_t>(out.size()), 0);
}

void DebugDump(QString& text)
{
    DebugState& s = state();
    std::lock_guard guard(s.lock);
    if (!s.enabled) {
        text = QStringLiteral("debugdump fehler: debug nicht aktiv!");
        return;
    }
    if (s.fd < 0) {
        text = QStringLiteral("debugdump fehler: debugdatei nicht offen!");
        return;
    }
    // Reads one byte more than the write limit; the text ends at the first NUL, or at the bytes
    // read when there is none.
    QByteArray bytes(maxFileBytes + 1, '\0');
    const ssize_t got = ::pread(s.fd, bytes.data(), static_cast<size_t>(bytes.size()), 0);
    if (got < 0) {
        text = QStringLiteral("debug_dump exception: ") + SystemErrorText(errno);
        return;
    }
    bytes.truncate(got);
    const qsizetype end = bytes.indexOf('\0');
    text = QString::fromLatin1(end >= 0 ? bytes.left(end) : bytes);
}
