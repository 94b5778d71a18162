#pragma once

// WAV files built byte by byte: RIFF chunks, plain and extensible format chunks.

#include <QByteArray>
#include <QtEndian>

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray chunk(const char* id, const QByteArray& payload, bool pad = true)
{
    QByteArray bytes = QByteArray(id, 4) + le32(payload.size()) + payload;
    if (pad && payload.size() % 2 == 1)
        bytes += '\0';
    return bytes;
}
inline QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 align = channels * bits / 8;
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}
// The extensible form with a sub-format GUID whose first two bytes are the format tag.
inline QByteArray extensible(quint16 subTag, bool standardGuid = true)
{
    const QByteArray guidTail =
        standardGuid ? QByteArray("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12) : QByteArray(12, '\x42');
    return format(0xFFFE, 6, 48000, 16) + le16(22) + le16(16) + le32(0x3F) + le16(subTag) + le16(0) + guidTail;
}
inline QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(chunks.size() + 4) + "WAVE" + chunks; }
