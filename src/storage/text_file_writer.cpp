/*
 * Collects lines, each with CR LF, in a string buffer and writes it out with writeFully once it
 * reaches 1 MiB, and again on Close. Rewrite and Append open the file itself; Replace writes
 * through a TReplacementFile, which Close commits. Any byte-order mark is placed in the buffer
 * first, so it reaches the file with the first flush.
 */
#include "storage/text_file_writer.h"

#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

int openForWriting(const QString& filename, int flags)
{
    const int fd = ::open(QFile::encodeName(filename).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0)
        throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Datei %1 kann nicht angelegt werden: %2"), filename, errno);
    return fd;
}

bool isEmptyFile(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_size == 0;
}
}  // namespace

TTextFileWriter::TTextFileWriter(const QString& filename, bool appendfile)
    : TTextFileWriter(filename, appendfile ? Mode::Append : Mode::Rewrite)
{}

TTextFileWriter::TTextFileWriter(const QString& filename, Mode mode) : ffilename(filename)
{
    // Reserving this once means the buffer needs no reallocation until it passes the flush
    // threshold by more than 4096 bytes.
    fbuffer.reserve(kBlockSize + 4096);
    switch (mode) {
        case Mode::Rewrite:
            fwtext = openForWriting(filename, O_TRUNC);
            fbuffer.append(kByteOrderMark);
            break;
        case Mode::Append:
            fwtext = openForWriting(filename, O_APPEND);
            // Appending to a file that already has content adds no second mark. When fstat fails,
            // isEmptyFile returns false and no mark is written.
            if (isEmptyFile(fwtext))  // otherwise the file could not be read back
                fbuffer.append(kByteOrderMark);
            break;
        case Mode::Replace:
            freplacement = std::make_unique<TReplacementFile>(filename);
            fwtext = freplacement->fd();
            fbuffer.append(kByteOrderMark);
            break;
    }
    fopen = true;
}

TTextFileWriter::~TTextFileWriter()
{
    // For a replacement nothing is flushed here. The TReplacementFile destructor closes its
    // descriptor and removes the temporary file.
    if (!fopen || freplacement)
        return;  // the replacement removes its unfinished temporary file itself
    try {
        flush();
    } catch (...) {
    }
    ::close(fwtext);
}

void TTextFileWriter::flush()
{
    writeFully(fwtext, fbuffer.data(), fbuffer.size(), ffilename);
    // The buffer is cleared only after every byte was written; if writeFully raises, the buffer
    // keeps its content.
    fbuffer.clear();
}

void TTextFileWriter::WriteLineRaw(std::string_view utf8)
{
    fbuffer.append(utf8);
    fbuffer.append(kLineEnd);
    // The flush happens only at or above kBlockSize, so a line longer than a block is written in
    // one piece.
    if (fbuffer.size() >= kBlockSize)
        flush();
}

void TTextFileWriter::WriteLine(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    WriteLineRaw({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

void TTextFileWriter::Close()
{
    if (!fopen)
        return;
    // fopen is cleared before any step can raise, so a failed Close is not retried and the
    // destructor leaves this file alone.
    fopen = false;
    // A replacement is flushed, then committed; commit syncs and closes the descriptor itself. If
    // flush raises, commit is skipped and the old file stays.
    if (freplacement) {
        flush();
        freplacement->commit();
        return;
    }
    try {
        flush();
    } catch (...) {
        ::close(fwtext);
        throw;
    }
    if (::close(fwtext) != 0)
        throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Fehler beim Schreiben der Datei %1: %2"), ffilename, errno);
}
