/*
 * Reads and writes the big-endian integers of tag headers, either plain or syncsafe with seven
 * bits per byte.
 */
#include "media/tag_integers.h"

namespace {
quint32 bigEndian(QByteArrayView bytes, int count, int bitsPerByte)
{
    // Too few bytes give 0; bytes past count are ignored.
    if (bytes.size() < count)
        return 0;
    // With 7 bits, the top bit of each byte is masked off: 00 00 02 01 gives 2 * 128 + 1 = 257.
    const quint32 mask = (1u << bitsPerByte) - 1;
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << bitsPerByte) | (static_cast<quint8>(bytes[i]) & mask);
    return value;
}
}  // namespace

qint32 BytesToInt31(QByteArrayView bytes) { return static_cast<qint32>(bigEndian(bytes, 4, 8) & 0x7FFFFFFFu); }

qint32 BytesToInt24(QByteArrayView bytes) { return static_cast<qint32>(bigEndian(bytes, 3, 8)); }

quint16 BytesToInt16(QByteArrayView bytes) { return static_cast<quint16>(bigEndian(bytes, 2, 8)); }

quint32 SyncsafeToInt(QByteArrayView bytes) { return bigEndian(bytes, 4, 7); }

QByteArray IntToBytes32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[i] = static_cast<char>(value & 0xFF);
    return bytes;
}

QByteArray IntToSyncsafe(quint32 value)
{
    QByteArray bytes(4, '\0');
    // Only the low 28 bits fit; any higher bits are dropped.
    for (int i = 3; i >= 0; --i, value >>= 7)
        bytes[i] = static_cast<char>(value & 0x7F);
    return bytes;
}
