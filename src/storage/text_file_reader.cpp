/*
 * Reads the file through a growable buffer. The constructor reads until three bytes are present,
 * checks them against the byte-order mark and skips them. ReadLineRaw searches for LF between
 * fbegin and fend and calls fillBuffer when none is found. fillBuffer moves the unconsumed bytes
 * to the front, doubles the buffer when one line fills it, then reads more. EndOfFile may also
 * call fillBuffer, so it can invalidate a view that ReadLineRaw returned earlier.
 */
#include "storage/text_file_reader.h"

#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::size_t kBlockSize = 1 << 20;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}  // namespace

TTextFileReader::TTextFileReader(const QString& filename)
    : ffilename(filename),
      fbuffer(new char[kBlockSize]),
      fbuffersize(kBlockSize)
{
    frtext = ::open(QFile::encodeName(filename).constData(), O_RDONLY | O_CLOEXEC);
    if (frtext < 0)
        throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Datei %1 kann nicht geöffnet werden: %2"), filename, errno);
    ::posix_fadvise(frtext, 0, 0, POSIX_FADV_SEQUENTIAL);
    try {
        // A read may return fewer than three bytes, so reading repeats until three are in or the
        // file ends.
        while (fend < 3 && fillBuffer()) {
        }
        if (fend < 3 || std::memcmp(fbuffer.get(), kByteOrderMark, 3) != 0)
            throwFileError(
                QCoreApplication::translate(
                    "TextFileReader", "Datei %1 hat eine falsche Zeichenkodierung und kann daher nicht geladen werden!")
                    .arg(filename));
    } catch (...) {
        ::close(frtext);  // the destructor does not run for a failed constructor
        throw;
    }
    fopen = true;
    fbegin = 3;
}

TTextFileReader::~TTextFileReader()
{
    if (fopen)
        ::close(frtext);
}

bool TTextFileReader::fillBuffer()
{
    if (ffileexhausted)
        return false;
    if (fbegin > 0) {
        std::memmove(fbuffer.get(), fbuffer.get() + fbegin, fend - fbegin);
        fend -= fbegin;
        fbegin = 0;
    }
    // After the shift, fend equals the size only when no byte was consumed and the buffer is full,
    // that is, when one line without LF fills it. For example, the 1 MiB buffer grows to 2 MiB.
    if (fend == fbuffersize) {  // one line fills the whole buffer
        std::unique_ptr<char[]> larger(new char[fbuffersize * 2]);
        std::memcpy(larger.get(), fbuffer.get(), fend);
        fbuffer = std::move(larger);
        fbuffersize *= 2;
    }
    for (;;) {
        const ssize_t got = ::read(frtext, fbuffer.get() + fend, fbuffersize - fend);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Fehler beim Lesen der Datei %1: %2"), ffilename, errno);
        // Once ffileexhausted is set, fillBuffer returns false at once and never reads again.
        if (got == 0) {
            ffileexhausted = true;
            return false;
        }
        fend += static_cast<std::size_t>(got);
        return true;
    }
}

std::string_view TTextFileReader::ReadLineRaw()
{
    // searched marks where the LF search resumes, so bytes already checked are not scanned again
    // after a refill.
    std::size_t searched = fbegin;
    for (;;) {
        const char* start = fbuffer.get() + fbegin;
        const auto* lf = static_cast<const char*>(std::memchr(fbuffer.get() + searched, '\n', fend - searched));
        if (lf) {
            std::size_t length = static_cast<std::size_t>(lf - start);
            fbegin += length + 1;
            // Only a CR directly before the LF is dropped, so "ab\r\n" gives "ab"; a CR anywhere
            // else stays in the line.
            if (length > 0 && start[length - 1] == '\r')
                --length;
            return {start, length};
        }
        const std::size_t pending = fend - fbegin;
        // At the end of the file, the bytes left without an LF form the last line. They are
        // addressed from fend because fillBuffer may have moved them to the front. When nothing is
        // left, the result is empty.
        if (!fillBuffer()) {
            fbegin = fend;
            return {fbuffer.get() + fend - pending, pending};
        }
        // fillBuffer moved the pending bytes to start at fbegin (now 0), so the search continues
        // directly behind them.
        searched = fbegin + pending;
    }
}

QString TTextFileReader::ReadLine()
{
    const std::string_view line = ReadLineRaw();
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

// True only when every byte read is consumed and nothing more can be read. A file ending in LF
// therefore reports no empty extra line.
bool TTextFileReader::EndOfFile() { return fbegin == fend && !fillBuffer(); }
