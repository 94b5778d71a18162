#include "media/media_info_wav.h"

#include "media/device_reads.h"
#include "media/media_formats.h"
#include "media/riff_chunks.h"
#include "media/tag_text.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {
constexpr qint64 minimumStreamSize = 100;
constexpr qint64 chunkHeaderSize = riffChunkHeaderSize;
constexpr qint64 plainFormatSize = 16;
constexpr qint64 extensibleFormatSize = 40;
constexpr qint64 subFormatOffset = 24;
// The sub-format GUIDs of the standard format tags share these last twelve bytes.
constexpr char subFormatBase[12] = {'\x00', '\x00', '\x10', '\x00', '\x80', '\x00',
                                    '\x00', '\xAA', '\x00', '\x38', '\x9B', '\x71'};

constexpr qint64 ds64Offset = 12;
constexpr qint64 ds64DataSize = 8;  // in the ds64 payload: RIFF size, data size, sample count
constexpr qint64 ds64MinimumSize = 24;
constexpr quint32 sizeInDs64 = 0xFFFFFFFFu;

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint32 le31(const char* p) { return le32(p) & 0x7FFFFFFFu; }

// Reads the fmt chunk's payload; false when it is too short to hold a format.
bool readFormat(QIODevice& stream, qint64 payload, qint64 size, tWAVEFORMATEX& format)
{
    char bytes[extensibleFormatSize];
    const qint64 length = std::min(size, extensibleFormatSize);
    if (length < plainFormatSize || !ReadExactlyAt(stream, payload, bytes, length))
        return false;
    format.wFormatTag = le16(bytes);
    format.nChannels = le16(bytes + 2);
    format.nSamplesPerSec = le31(bytes + 4);
    format.nAvgBytesPerSec = le31(bytes + 8);
    format.nBlockAlign = le16(bytes + 12);
    format.wBitsPerSample = le16(bytes + 14);
    format.cbSize = 0;
    const char* subFormat = bytes + subFormatOffset;
    if (format.wFormatTag == WAVE_FORMAT_EXTENSIBLE && length == extensibleFormatSize && le16(subFormat + 2) == 0
        && memcmp(subFormat + 4, subFormatBase, sizeof subFormatBase) == 0)
        format.wFormatTag = le16(subFormat);
    return true;
}

// RF64 (and BW64) keeps the sizes beyond 4 GiB in the ds64 chunk that comes first; the data
// chunk's own size field then says 0xFFFFFFFF. The 64-bit data size, or nothing without ds64.
std::optional<qint64> ds64DataSizeOf(QIODevice& stream, qint64 base)
{
    char chunk[chunkHeaderSize + ds64MinimumSize];
    if (!ReadExactlyAt(stream, base + ds64Offset, chunk, sizeof chunk) || memcmp(chunk, "ds64", 4) != 0
        || le32(chunk + 4) < ds64MinimumSize)
        return std::nullopt;
    return static_cast<qint64>(qFromLittleEndian<quint64>(chunk + chunkHeaderSize + ds64DataSize)
                               & 0x7FFFFFFFFFFFFFFFull);
}
}  // namespace

bool TMediaInfoWAV::ReadFrameHeaderWAV(const QString& Filename, RHeaderinf& Headerinf)
{
    if (Filename.isEmpty())
        return false;
    if (!DecodesHeader(Filename, HIF_WAV))
        return true;
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    return ReadFrameHeaderWAV(file, Headerinf);
}

bool TMediaInfoWAV::ReadFrameHeaderWAV(QIODevice& FileStream, RHeaderinf& Headerinf)
{
    beginHeaderRead(Headerinf, HIF_WAV);
    if (!FileStream.isOpen() || FileStream.isSequential())
        return false;
    const qint64 base = FileStream.pos();
    const qint64 streamSize = FileStream.size();
    const qint64 available = streamSize - base;
    char head[minimumStreamSize];
    if (available < minimumStreamSize || !ReadExactlyAt(FileStream, base, head, sizeof head))
        return false;
    const bool rf64 = memcmp(head, "RF64", 4) == 0 || memcmp(head, "BW64", 4) == 0;
    if ((!rf64 && memcmp(head, "RIFF", 4) != 0) || memcmp(head + 8, "WAVE", 4) != 0)
        return true;
    std::optional<qint64> ds64DataSize;
    if (rf64) {
        ds64DataSize = ds64DataSizeOf(FileStream, base);
        if (!ds64DataSize)
            return false;  // a file beyond 4 GiB without its sizes cannot be read
    }

    RHeaderInfWav& wave = Headerinf.Wave;
    qint64 dataSize = 0;
    // Chunk offsets strictly increase (every step is at least a header), so the walk ends.
    for (qint64 chunk = 12; chunk <= available - chunkHeaderSize;) {
        char header[chunkHeaderSize];
        if (!ReadExactlyAt(FileStream, base + chunk, header, chunkHeaderSize))
            return false;
        const QString id = TrimTagText(QString::fromLatin1(header, 4)).toLower();
        const qint64 size = le31(header + 4);
        const qint64 payload = base + chunk + chunkHeaderSize;
        if (id == QLatin1String("fmt") && readFormat(FileStream, payload, size, wave.WaveFormatEx))
            Headerinf.FormatReadOk = true;
        else if (id == QLatin1String("data")) {
            wave.datapos = payload;
            const quint32 declared = le32(header + 4);
            dataSize = rf64 && declared == sizeInDs64 ? *ds64DataSize : declared;
        }
        if (Headerinf.FormatReadOk && wave.datapos > 0)
            break;
        chunk = NextRiffChunk(FileStream, base, chunk, size);
    }

    // The samples are the data chunk's payload, as far as the file holds it; chunks after it (LIST,
    // id3, bext ...) are no sound.
    if (Headerinf.FormatReadOk && wave.WaveFormatEx.nAvgBytesPerSec != 0 && wave.datapos > 0)
        Headerinf.TimeSec =
            static_cast<double>(std::min(dataSize, streamSize - wave.datapos)) / wave.WaveFormatEx.nAvgBytesPerSec;
    return true;
}
