/*
 * Reads a FLAC file's first 100 bytes and decodes STREAMINFO when it is the first metadata block.
 * It then walks the metadata block headers from offset 4 to find where the audio frames begin. The
 * two steps share only the open file: the walk runs even when STREAMINFO is absent, and a failed
 * walk turns the whole read false.
 */
#include "media/media_info_flac.h"

#include "media/device_reads.h"
#include "media/media_formats.h"
#include "media/tag_integers.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {
// Covers the 4-byte marker, the 4-byte block header and the 34 STREAMINFO bytes that are decoded
// straight out of head.
constexpr qint64 minimumFileSize = 100;
constexpr qint64 blockHeaderSize = 4;
constexpr int streamInfoType = 0;
constexpr qint32 streamInfoLength = 34;
constexpr int invalidBlockType = 127;

// STREAMINFO's 34 bytes, as the FLAC format lays them out.
void decodeStreamInfo(const char* p, RHeaderinf& Headerinf)
{
    RHeaderInfFLAC& flac = Headerinf.Flac;
    flac.minBlockSize = BytesToInt16(QByteArrayView(p, 2));
    flac.maxBlockSize = BytesToInt16(QByteArrayView(p + 2, 2));
    flac.minFrameSize = BytesToInt24(QByteArrayView(p + 4, 3));
    flac.maxFrameSize = BytesToInt24(QByteArrayView(p + 7, 3));
    // 20 bits rate, 3 bits channels - 1, 5 bits bits per sample - 1, 36 bits total samples
    const quint64 packed = qFromBigEndian<quint64>(p + 10);
    // The 64 bits from p + 10 hold the fields highest bits first; a 44100 Hz stereo 16-bit stream
    // gives 44100 here, then (1 & 7) + 1 = 2 channels and (15 & 0x1F) + 1 = 16 bits.
    flac.samlingRate = static_cast<qint32>(packed >> 44);
    flac.channels = static_cast<qint32>((packed >> 41) & 0x7) + 1;
    flac.bitsPerSample = static_cast<qint32>((packed >> 36) & 0x1F) + 1;
    flac.totalNumberOfSamples = static_cast<qint64>(packed & 0xFFFFFFFFFull);
    memcpy(flac.md5AudioData.data(), p + 18, flac.md5AudioData.size());
    // A total of 0 means the sample count is unknown; together with the rate check, this keeps the
    // division away from zero and leaves TimeSec untouched.
    if (flac.totalNumberOfSamples > 0 && flac.samlingRate > 0)
        Headerinf.TimeSec = static_cast<double>(flac.totalNumberOfSamples) / flac.samlingRate;
    Headerinf.FormatReadOk = true;
}

// Masking the two lowest bits makes every 16-bit value from 0xFFF8 through 0xFFFB count as a frame
// sync.
bool isFrameSync(const char* p) { return (BytesToInt16(QByteArrayView(p, 2)) & 0xFFFC) == 0xFFF8; }

// The offset where the audio frames begin: after the block flagged last, at a frame sync met where
// a block header was expected, or after an invalid block; never beyond the file. nullopt on a read
// error.
std::optional<qint64> audioStart(QFile& file, qint64 fileSize)
{
    qint64 position = 4;
    while (position + blockHeaderSize <= fileSize) {
        char header[blockHeaderSize];
        if (!ReadExactlyAt(file, position, header, blockHeaderSize))
            return std::nullopt;
        if (isFrameSync(header))
            return position;
        const bool last = (header[0] & 0x80) != 0;
        const bool invalid = (header[0] & 0x7F) == invalidBlockType;
        // Each step adds at least the 4-byte header, so the walk always ends; a block length
        // running past the file is clipped to fileSize by the final min.
        position += blockHeaderSize + BytesToInt24(QByteArrayView(header + 1, 3));
        if (last || invalid)
            break;
    }
    return std::min(position, fileSize);
}
}  // namespace

bool TMediaInfoFLAC::ReadFrameHeaderFLAC(const QString& Filename, RHeaderinf& Headerinf)
{
    beginHeaderRead(Headerinf, HIF_FLAC);
    if (Filename.isEmpty())
        return false;
    if (!DecodesHeader(Filename, HIF_FLAC))
        return true;

    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 fileSize = file.size();
    char head[minimumFileSize];
    if (fileSize < minimumFileSize || !ReadExactlyAt(file, 0, head, sizeof head))
        return false;
    if (memcmp(head, "fLaC", 4) != 0)
        return true;

    if ((head[4] & 0x7F) == streamInfoType && BytesToInt24(QByteArrayView(head + 5, 3)) == streamInfoLength)
        decodeStreamInfo(head + 8, Headerinf);
    const std::optional<qint64> datapos = audioStart(file, fileSize);
    if (!datapos)
        return false;
    Headerinf.Flac.datapos = *datapos;
    return true;
}
