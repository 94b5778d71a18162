/*
 * Computes a zlib CRC-32 over a byte range of a file by positioned reads into the object's own
 * buffer, and fails rather than returning a partial checksum when a stop is requested while bytes
 * remain. GetCRC32 is the whole-file case with both offsets zero. Each call resets the stop flag
 * and the error text first, so a stop requested before a call starts has no effect on that call.
 */
#include "functions/duplicates/crc32.h"

#include "exec/file_identity.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {
constexpr size_t bufferSize = 1048577;
}  // namespace

TCRC32::TCRC32() : filebuffer(bufferSize) {}

TCRC32::~TCRC32() { fstopgenerierung = true; }

void TCRC32::stopchecksumgenerierung() { fstopgenerierung = true; }

bool TCRC32::GetCRC32(const QString& file, quint32& filecrc) { return GetCRC32_pos2pos(file, 0, 0, filecrc); }

bool TCRC32::GetCRC32_pos2pos(const QString& file, qint64 startoffset, qint64 endoffset, quint32& filecrc)
{
    filecrc = 0;
    // Cleared per call: a stopchecksumgenerierung issued between two calls is lost.
    fstopgenerierung = false;
    error_.clear();
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = SystemErrorText(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    qint64 remaining = ok ? static_cast<qint64>(info.st_size) : 0;
    if (ok && remaining <= 0) {
        error_ = QStringLiteral("filesize 0");
        ok = false;
    }
    qint64 position = std::max<qint64>(0, startoffset);
    // Offsets below zero count as zero. Example: size 100, start 10, end 20 gives remaining 70, so
    // bytes 10 to 79 are read.
    remaining -= position + std::max<qint64>(0, endoffset);
    if (ok && remaining <= 0) {
        error_ = QStringLiteral("range empty");
        ok = false;
    }
    uLong crc = ::crc32_z(0L, Z_NULL, 0);
    if (ok)
        ::posix_fadvise(fd, position, remaining, POSIX_FADV_SEQUENTIAL);
    while (ok && remaining > 0) {
        const size_t want = static_cast<size_t>(std::min<qint64>(remaining, static_cast<qint64>(bufferSize)));
        const ssize_t got = ::pread(fd, filebuffer.data(), want, position);
        // An interrupted read is retried at the same position.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error_ = got == 0 ? QStringLiteral("unexpected end of file") : SystemErrorText(errno);
            ok = false;
            break;
        }
        crc = ::crc32_z(crc, filebuffer.data(), static_cast<size_t>(got));
        position += got;
        remaining -= got;
        // The stop only counts while bytes remain, so a stop after the last piece still yields the
        // full checksum.
        if (fstopgenerierung && remaining > 0) {
            error_ = QStringLiteral("stopped");
            ok = false;
        }
    }
    ::close(fd);
    if (ok)
        filecrc = static_cast<quint32>(crc);
    return ok;
}
