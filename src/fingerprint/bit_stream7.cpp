/*
 * Packs byte values into a 7-bit stream behind a 2-byte count, and unpacks them after checking the
 * count against the bytes present.
 */
#include "fingerprint/bit_stream7.h"

#include <QtEndian>

#include <stdexcept>

QByteArray TBitStream7::Encode(const RAFPValArray& RawData)
{
    const auto count = static_cast<qsizetype>(RawData.size());
    if (count > maxValues)
        throw std::runtime_error("TBitStream7 Encode() max 65535");
    // The buffer is zero-filled so values can be ORed in. encodedSize rounds 7 * count bits up to
    // whole bytes.
    QByteArray bytes(encodedSize(count), '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(count), bytes.data());
    auto* stream = reinterpret_cast<uchar*>(bytes.data()) + DataOffset;
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype bit = 7 * k;
        const unsigned value = (RawData[k] & 0x7Fu) << (bit % 8);
        stream[bit / 8] |= static_cast<uchar>(value);
        // Value k starts at bit 7k. For example, k = 2 starts at bit 6 of byte 1, so the shifted
        // value exceeds a byte and its top 5 bits spill into byte 2.
        if (value > 0xFF)
            stream[bit / 8 + 1] |= static_cast<uchar>(value >> 8);
    }
    return bytes;
}

bool TBitStream7::Decode(const QByteArray& EncData, RAFPValArray& values)
{
    values.clear();
    if (EncData.size() < DataOffset)
        return false;
    const qsizetype count = qFromLittleEndian<quint16>(EncData.constData());
    if (encodedSize(count) > EncData.size())
        return false;
    const auto* stream = reinterpret_cast<const uchar*>(EncData.constData()) + DataOffset;
    values.resize(static_cast<size_t>(count));
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype bit = 7 * k;
        unsigned value = stream[bit / 8] >> (bit % 8);
        // Only bit offsets 0 and 1 keep all 7 bits inside one byte; from offset 2 on, the rest
        // comes from the next byte.
        if (bit % 8 > 1)
            value |= static_cast<unsigned>(stream[bit / 8 + 1]) << (8 - bit % 8);
        values[k] = static_cast<std::uint8_t>(value & 0x7F);
    }
    return true;
}
