#pragma once

#include <QString>

#include <atomic>
#include <vector>

// CRC-32 (ISO 3309 / ITU-T V.42, as zlib, gzip and PNG compute it) of a file or of a byte range of
// it, read in 1 MiB pieces into a buffer the object owns. One object per worker thread.
class TCRC32 {
public:
    TCRC32();
    ~TCRC32();
    TCRC32(const TCRC32&) = delete;
    TCRC32& operator=(const TCRC32&) = delete;

    // filecrc is 0 unless the result is true.
    bool GetCRC32(const QString& file, quint32& filecrc);
    // The range starts startoffset bytes after the beginning and ends endoffset bytes before the end;
    // false when it is empty.
    bool GetCRC32_pos2pos(const QString& file, qint64 startoffset, qint64 endoffset, quint32& filecrc);
    // Makes a running checksum stop and fail (a checksum of part of a file must never be taken for
    // the file's).
    void stopchecksumgenerierung();
    // Why the last checksum failed.
    const QString& lastError() const { return error_; }

private:
    std::vector<unsigned char> filebuffer;
    std::atomic<bool> fstopgenerierung{false};
    QString error_;
};
